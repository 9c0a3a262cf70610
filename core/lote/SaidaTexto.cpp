// SPDX-License-Identifier: GPL-3.0-or-later
#include "lote/SaidaLote.h"

#include "lote/Arquivos.h"

#include <algorithm>

namespace pexal {

namespace {

constexpr std::size_t LimiteBufferSaida = 1 << 20; // bytes gathered before a write

} // namespace

SaidaEmBytes::SaidaEmBytes(SaidaProvisoria& arquivo) : Destino(arquivo), Arquivo(&arquivo) {}

void SaidaEmBytes::Conclui() {
    if (Arquivo)
        Arquivo->Conclui();
}

std::string SaidaEmBytes::Interrompe() noexcept {
    return Arquivo ? Arquivo->Interrompe() : std::string();
}

std::string SaidaEmBytes::Nome() const {
    return Arquivo ? Arquivo->Nome() : std::string();
}

void SaidaTexto::Escreve(std::string_view bytes) {
    // Grows as a short run needs, up to the limit and a line more.
    if (Bytes.size() + bytes.size() > Bytes.capacity())
        Bytes.reserve(std::min(std::max(2 * Bytes.capacity(), Bytes.size() + bytes.size()),
                               LimiteBufferSaida + 4096));
    Bytes.append(bytes);
    if (Bytes.size() >= LimiteBufferSaida)
        Esvazia();
}

void SaidaTexto::Termina() {
    try {
        Esvazia();
        Destino.Descarrega();
    } catch (...) {
        SalvaAposErro();
        throw;
    }
}

// Keeps what was written, unless writing itself failed (the bytes would then
// be written twice); a second error would hide the first and is dropped.
void SaidaTexto::SalvaAposErro() noexcept {
    if (Falhou)
        return;
    try {
        Esvazia();
        Destino.Descarrega();
    } catch (...) {
    }
}

void SaidaTexto::Esvazia() {
    if (Bytes.empty())
        return;
    Falhou = true;
    Destino.Escreve(Bytes.data(), Bytes.size());
    Falhou = false;
    Bytes.clear();
}

} // namespace pexal
