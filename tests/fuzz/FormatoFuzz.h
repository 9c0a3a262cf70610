// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first byte of a fuzz input picks the separators, so that the readers
// that take them are driven under several of them.

#include "text/FormatoRegional.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pexal {

inline const std::array<FormatoRegional, 4> FormatosFuzz{{
    {",", ".", "/"},               // Brazil
    {".", ",", "/"},               // decimal point
    {",", "\xE2\x80\xAF", "."},    // narrow no-break space, date dots
    {"\xD9\xAB", "\xD9\xAC", "-"}, // Arabic decimal and thousands marks
}};

// The separators chosen by the first byte and the rest of the input.
struct EntradaFuzz {
    const FormatoRegional& Formato;
    std::string_view Texto;
};

inline EntradaFuzz SeparaFormatoFuzz(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho == 0)
        return {FormatosFuzz[0], {}};
    return {FormatosFuzz[dados[0] % FormatosFuzz.size()],
            {reinterpret_cast<const char*>(dados) + 1, tamanho - 1}};
}

} // namespace pexal
