// SPDX-License-Identifier: GPL-3.0-or-later
// LeNumero gives a number or throws the conversion error, under several
// separators; a number it gives is finite (out of range is an error too).

#include "FormatoFuzz.h"
#include "text/Erros.h"
#include "text/Numeros.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const auto [formato, texto] = pexal::SeparaFormatoFuzz(dados, tamanho);
    try {
        if (!std::isfinite(pexal::LeNumero(formato, texto)))
            __builtin_trap();
    } catch (const pexal::ErroConversao&) {
    }
    return 0;
}
