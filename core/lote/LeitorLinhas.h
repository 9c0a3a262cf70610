// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Splits the bytes of a batch input into lines: CR LF, a lone CR or a lone LF
// ends a line, the last line needs no break. A byte 26 (Ctrl+Z, the old
// end-of-file mark) ends the input when only line breaks follow it; anywhere
// else it marks its line (CtrlZNoMeio) for refusal. A byte-order mark is handled first (FonteDecodificada).
// Memory stays bounded whatever the length of a line.

#include "lote/FonteDecodificada.h"
#include "lote/Lote.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace pexal {

// The longest field that is read, in bytes; a longer one refuses its line.
inline constexpr std::size_t LimiteCampo = 4096;
// The longest line that is kept whole, in bytes; a longer one refuses its line.
inline constexpr std::size_t LimiteLinhaInteira = 64 * 1024;

class LeitorLinhas {
public:
    // What is kept of a line.
    enum class Modo {
        TresCampos, // up to the third ";"
        ComExtras,  // also the fields after the third, for the outputs that carry them
        Inteira,    // every byte (CSV input, whose separator may not be ";")
    };

    // Reads blocks of `tamanhoBloco` bytes, or fewer for a source of known
    // smaller size (at least 4 KiB).
    explicit LeitorLinhas(FonteEntrada& fonte, std::size_t tamanhoBloco = 1 << 20,
                          Modo modo = Modo::TresCampos);

    // Reads the next line; false at the end of the input. `linha` receives the
    // line's bytes up to its third ";" (the three fields that are read: the rest
    // is ignored, so a huge line costs no memory), or in the other modes the
    // whole line; `bytes` counts every byte of the line as read, without the
    // line break.
    bool Proxima(std::string& linha, std::uint64_t& bytes);
    // 0, or the 1-based number of a field of the last line that is longer than
    // LimiteCampo: `linha` then holds only the fields before it.
    int CampoLongo() const { return Longo; }
    // True when the last line (Modo::ComExtras or Inteira) is longer than
    // LimiteLinhaInteira: `linha` then holds only its beginning.
    bool LinhaLonga() const { return Longa; }
    // True when the last line holds a Ctrl+Z that is not at the end of the
    // input (the byte itself is left out of `linha`).
    bool CtrlZNoMeio() const { return ComCtrlZ; }

private:
    // True when a byte is waiting; reads the next block if needed.
    bool TemByte();
    // Appends [inicio, fim) of the block to the kept part of the line.
    void Guarda(std::string& linha, const char* inicio, const char* fim);
    // After a Ctrl+Z: consumes what follows while it is only line breaks and
    // Ctrl+Z; true when that reaches the end of the input. Otherwise stops at
    // the next other byte, `passouQuebra` telling whether the current line
    // ended on the way; the whole lines passed go to Pendentes and the Ctrl+Z
    // bytes that begin the line going on at that byte to ProximaCtrlZ.
    bool SoQuebrasAteOFim(bool& passouQuebra);
    // Appends the rest of the line, up to LimiteLinhaInteira.
    void GuardaResto(std::string& linha, const char* inicio, const char* fim);

    FonteDecodificada Fonte;
    std::size_t TamanhoBloco;
    std::unique_ptr<char[]> Bloco; // not cleared: only the bytes read are looked at
    std::size_t Inicio = 0;
    std::size_t Fim = 0;
    bool Terminou = false; // end of the source or Ctrl+Z
    bool PulaLF = false;   // the last line ended with CR: an LF next belongs to it
    int Separadores = 0;   // ";" kept in the current line
    std::size_t TamanhoCampo = 0; // bytes of the field being kept
    int Longo = 0;                // see CampoLongo
    bool Longa = false;           // see LinhaLonga
    bool ComCtrlZ = false;        // see CtrlZNoMeio
    // Lines passed over after a Ctrl+Z, by runs: how many, and the Ctrl+Z
    // bytes each holds (0: an empty line; more: a line refused for them).
    std::deque<std::pair<std::uint64_t, std::uint64_t>> Pendentes;
    std::uint64_t ProximaCtrlZ = 0; // Ctrl+Z bytes that begin the next line
    Modo ModoLinha;
};

} // namespace pexal
