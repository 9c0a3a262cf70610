// SPDX-License-Identifier: GPL-3.0-or-later
// TextoParaReal reads any text: it never throws and never gives NaN.

#include "text/Numeros.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
    if (std::isnan(pexal::TextoParaReal(texto)))
        __builtin_trap();
    return 0;
}
