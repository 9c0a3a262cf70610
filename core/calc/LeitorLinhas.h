#pragma once
// Splits the bytes of a batch input into lines: CR LF, a lone CR or a lone LF
// ends a line, a byte 26 (Ctrl+Z) ends the input, the last
// line needs no break.

#include "calc/Lote.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pexal {

class LeitorLinhas {
public:
    // `linhaInteira`: keeps the fields after the third too (up to 64 KiB of a
    // line), for the outputs that carry them.
    explicit LeitorLinhas(FonteEntrada& fonte, std::size_t tamanhoBloco = 1 << 20,
                          bool linhaInteira = false);

    // Reads the next line; false at the end of the input. `linha` receives the
    // line's bytes up to its third ";" (the three fields that are read: the rest
    // is ignored, so a huge line costs no memory); `bytes` counts every byte of
    // the line as read, without the line break.
    bool Proxima(std::string& linha, std::uint64_t& bytes);

private:
    // True when a byte is waiting; reads the next block if needed.
    bool TemByte();
    // Appends [inicio, fim) of the block to the kept part of the line.
    void Guarda(std::string& linha, const char* inicio, const char* fim);

    FonteEntrada& Fonte;
    std::vector<char> Bloco;
    std::size_t Inicio = 0;
    std::size_t Fim = 0;
    bool Terminou = false; // end of the source or Ctrl+Z
    bool PulaLF = false;   // the last line ended with CR: an LF next belongs to it
    int Separadores = 0;   // ";" kept in the current line
    bool LinhaInteira = false;
};

} // namespace pexal
