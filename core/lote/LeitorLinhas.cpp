// SPDX-License-Identifier: GPL-3.0-or-later
#include "lote/LeitorLinhas.h"

#include <algorithm>
#include <utility>
#include <cstring>

namespace pexal {

namespace {
constexpr char CtrlZ = 26;
constexpr int CamposLidos = 3;
constexpr std::size_t BlocoMinimo = 4096; // bytes, for a source of known size

// The block for a source: a small file needs no large one.
std::size_t TamanhoDoBloco(const FonteEntrada& fonte, std::size_t tamanhoBloco) {
    // A block of 0 bytes would make each read return 0, which TemByte takes for the end.
    std::size_t tamanho = std::max<std::size_t>(tamanhoBloco, 1);
    // With the default block, a source of 100 bytes gets 4096 and one of 10000 gets 10000. The
    // result never exceeds the block asked for.
    if (const auto total = fonte.Tamanho(); total && *total < tamanho)
        tamanho = std::max(static_cast<std::size_t>(*total), std::min(BlocoMinimo, tamanho));
    return tamanho;
}
} // namespace

// TamanhoBloco is declared before Bloco in the class and so is set first; the allocation depends
// on that order.
LeitorLinhas::LeitorLinhas(FonteEntrada& fonte, std::size_t tamanhoBloco, Modo modo)
    : Fonte(fonte), TamanhoBloco(TamanhoDoBloco(fonte, tamanhoBloco)),
      Bloco(std::make_unique_for_overwrite<char[]>(TamanhoBloco)), ModoLinha(modo) {}

// A refill overwrites the block, so pointers into it do not survive a call that reads.
bool LeitorLinhas::TemByte() {
    if (Inicio < Fim)
        return true;
    if (Terminou)
        return false;
    Inicio = 0;
    Fim = Fonte.Le(Bloco.get(), TamanhoBloco);
    if (Fim == 0)
        Terminou = true;
    return Fim > 0;
}

void LeitorLinhas::Guarda(std::string& linha, const char* inicio, const char* fim) {
    if (ModoLinha == Modo::Inteira) {
        GuardaResto(linha, inicio, fim);
        return;
    }
    // A line may arrive in several pieces, cut by block ends or a Ctrl+Z, so the separator count
    // and field length are members and carry on from the last piece.
    while (inicio < fim && Separadores < CamposLidos && Longo == 0) {
        const auto* separador = static_cast<const char*>(std::memchr(inicio, ';', fim - inicio));
        const char* fimCampo = separador ? separador : fim;
        const auto tamanho = static_cast<std::size_t>(fimCampo - inicio);
        if (TamanhoCampo + tamanho > LimiteCampo) {
            Longo = Separadores + 1;
            return;
        }
        TamanhoCampo += tamanho;
        if (!separador) {
            linha.append(inicio, fim);
            return;
        }
        // The third ";" is kept only when more fields follow it: "a;b;c;d" becomes "a;b;c" in
        // TresCampos and stays whole in ComExtras.
        if (++Separadores == CamposLidos) {
            const bool comExtras = ModoLinha == Modo::ComExtras;
            linha.append(inicio, comExtras ? separador + 1 : separador);
            if (comExtras)
                GuardaResto(linha, separador + 1, fim);
            return;
        }
        linha.append(inicio, separador + 1);
        TamanhoCampo = 0;
        inicio = separador + 1;
    }
    // Takes the later pieces of a line whose three fields were complete before this call.
    if (ModoLinha == Modo::ComExtras && Separadores >= CamposLidos && Longo == 0)
        GuardaResto(linha, inicio, fim);
}

void LeitorLinhas::GuardaResto(std::string& linha, const char* inicio, const char* fim) {
    if (Longa)
        return;
    // A piece that does not fit is dropped whole, and so are all later ones, so the kept text has
    // no gap.
    if (linha.size() + static_cast<std::size_t>(fim - inicio) > LimiteLinhaInteira) {
        Longa = true;
        return;
    }
    linha.append(inicio, fim);
}

bool LeitorLinhas::SoQuebrasAteOFim(bool& passouQuebra) {
    passouQuebra = false;
    bool cr = false;
    std::uint64_t ctrlZ = 0; // in the line being passed over
    Pendentes.clear();
    while (TemByte()) {
        const char c = Bloco[Inicio];
        // An LF right after a CR belongs to the same break: it neither ends another line nor stops
        // the scan.
        if (c == '\r' || (c == '\n' && !cr)) {
            // The first break ends the line the caller is reading, which returns that line itself;
            // only later ones are queued. Equal neighbours share an entry, so a million empty
            // lines cost one. After the mark, "\n\n\n", a Ctrl+Z, "\n" and "x" queue (2, 0) and
            // (1, 1).
            if (passouQuebra) {
                if (!Pendentes.empty() && Pendentes.back().second == ctrlZ)
                    ++Pendentes.back().first;
                else
                    Pendentes.emplace_back(1, ctrlZ);
            }
            passouQuebra = true;
            ctrlZ = 0;
        } else if (c == CtrlZ) {
            ++ctrlZ;
        } else if (c != '\n') {
            ProximaCtrlZ = passouQuebra ? ctrlZ : 0;
            return false;
        }
        cr = c == '\r';
        ++Inicio;
    }
    return true;
}

bool LeitorLinhas::Proxima(std::string& linha, std::uint64_t& bytes) {
    linha.clear();
    bytes = 0;
    Separadores = 0;
    TamanhoCampo = 0;
    Longo = 0;
    Longa = false;
    ComCtrlZ = false;

    // Lines already passed over come before any new reading, to keep the input order.
    if (!Pendentes.empty()) {
        auto& [quantas, ctrlZ] = Pendentes.front();
        bytes = ctrlZ;
        ComCtrlZ = ctrlZ > 0;
        if (--quantas == 0)
            Pendentes.pop_front();
        return true;
    }
    bytes = std::exchange(ProximaCtrlZ, 0);
    ComCtrlZ = bytes > 0;
    if (!TemByte())
        return false;
    // The LF is looked for here, not when the CR is met, because the two may lie in different
    // blocks. If it was the last byte, no further line exists: "a\r\n" is one line.
    if (PulaLF) {
        PulaLF = false;
        if (Bloco[Inicio] == '\n') {
            ++Inicio;
            if (!TemByte())
                return false;
        }
    }

    while (TemByte()) {
        const char* inicio = Bloco.get() + Inicio;
        const char* fim = Bloco.get() + Fim;
        const char* quebra = std::find_if(inicio, fim, [](char c) { return c == '\r' || c == '\n'; });
        const bool temQuebra = quebra != fim;
        const auto* ctrlZ = static_cast<const char*>(std::memchr(inicio, CtrlZ, quebra - inicio));
        if (ctrlZ)
            quebra = ctrlZ;

        // Must come before SoQuebrasAteOFim, which may refill the block and so replace the bytes
        // these pointers refer to.
        Guarda(linha, inicio, quebra);
        bytes += static_cast<std::uint64_t>(quebra - inicio);
        Inicio = static_cast<std::size_t>(quebra - Bloco.get());
        if (ctrlZ) {
            // The old end-of-file mark ends the input only as its last bytes.
            ++Inicio;
            bool passouQuebra = false;
            if (SoQuebrasAteOFim(passouQuebra)) {
                Terminou = true;
                Inicio = Fim;
                // A mark alone after the last break adds no line, while "a" and a mark still gives
                // "a". A line with an earlier Ctrl+Z is returned even when otherwise empty, so
                // that it can be refused.
                return bytes > 0 || ComCtrlZ;
            }
            ComCtrlZ = true;
            ++bytes;
            // The scan already consumed this line's break, so the line is complete. Otherwise
            // reading goes on in the same line: "a", Ctrl+Z, "b" gives "ab" with `bytes` 3.
            if (passouQuebra)
                return true;
            continue;
        }
        if (temQuebra) {
            PulaLF = Bloco[Inicio] == '\r';
            ++Inicio;
            return true;
        }
    }
    // The source ended without a break; what was gathered is the last line.
    return true;
}

} // namespace pexal
