// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first byte of a fuzz input picks the process-wide separators, so that
// the readers that follow the locale are driven under several of them.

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

// Sets the separators chosen by the first byte and returns the rest.
inline std::string_view AplicaFormatoFuzz(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho == 0) {
        DefineFormato(FormatosFuzz[0]);
        return {};
    }
    DefineFormato(FormatosFuzz[dados[0] % FormatosFuzz.size()]);
    return {reinterpret_cast<const char*>(dados) + 1, tamanho - 1};
}

} // namespace pexal
