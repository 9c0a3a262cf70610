// SPDX-License-Identifier: GPL-3.0-or-later
#include "lote/FonteDecodificada.h"

#include "text/Codificacao.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace pexal {

namespace {

constexpr std::size_t BlocoUtf16 = 1 << 16; // bytes

} // namespace

void FonteDecodificada::Detecta() {
    std::string inicio;
    char bytes[3];
    // The source may give fewer bytes than asked, so one read is not enough to tell a mark. An
    // input shorter than three bytes ends the loop early.
    while (inicio.size() < 3) {
        const std::size_t lidos = Fonte.Le(bytes, 3 - inicio.size());
        if (lidos == 0)
            break;
        inicio.append(bytes, lidos);
    }
    if (inicio.starts_with("\xEF\xBB\xBF")) {
        Forma = Modo::Bytes;
        inicio.erase(0, 3);
    } else if (inicio.starts_with("\xFF\xFE") || inicio.starts_with("\xFE\xFF")) {
        Forma = inicio[0] == '\xFF' ? Modo::Utf16Le : Modo::Utf16Be;
        // The third byte read is already half of the first unit and must not be lost: for FF FE 41
        // 00, the 41 waits here until the next read brings the 00.
        Resto = inicio.substr(2);
        Cru.resize(BlocoUtf16);
        return;
    } else {
        Forma = Modo::Bytes;
    }
    Pendente = std::move(inicio);
}

bool FonteDecodificada::DecodificaBloco() {
    Pendente.clear();
    Entregues = 0;
    // A block can yield no text, as when a single byte arrives; returning then would look like the
    // end of the input.
    while (Pendente.empty() && !Fim) {
        const std::size_t lidos = Fonte.Le(Cru.data(), Cru.size());
        std::string unidades = std::move(Resto);
        Resto.clear();
        unidades.append(Cru.data(), lidos);
        if (lidos == 0)
            Fim = true;
        // What is left undecoded goes in front of the next block. Fim tells the decoder that
        // nothing more will follow.
        const std::size_t usados =
            AcrescentaUtf16ComoUtf8(Pendente, unidades, Forma == Modo::Utf16Le, Fim);
        Resto.assign(unidades, usados, std::string::npos);
    }
    return !Pendente.empty();
}

std::size_t FonteDecodificada::Le(char* destino, std::size_t tamanho) {
    if (Forma == Modo::Indefinido)
        Detecta();
    if (Entregues == Pendente.size()) {
        if (Forma == Modo::Bytes) {
            // The bytes read for detection are used up, so later reads go straight to the source.
            // Entregues must return to 0 with the size, or the two would differ and the
            // subtraction below would wrap around.
            if (!Pendente.empty()) {
                Pendente.clear();
                Pendente.shrink_to_fit();
                Entregues = 0;
            }
            return Fonte.Le(destino, tamanho);
        }
        if (!DecodificaBloco())
            return 0;
    }
    const std::size_t n = std::min(tamanho, Pendente.size() - Entregues);
    std::memcpy(destino, Pendente.data() + Entregues, n);
    Entregues += n;
    return n;
}

} // namespace pexal
