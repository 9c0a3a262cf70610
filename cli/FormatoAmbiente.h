// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The separators of the environment's locale (LANG, LC_ALL, LC_NUMERIC, LC_TIME).

#include "text/FormatoRegional.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace pexal {

// Decimal and thousands separators of the numeric locale, date separator of
// the time locale's date format ("/" when it has no single one); UTF-8.
// Leaves the process in the "C" locale, which the core's text routines do not
// depend on anyway.
FormatoRegional FormatoDoAmbiente();

// The length in bytes of the UTF-8 character at the start of a non-empty text
// (1 for a byte that does not start one).
std::size_t TamanhoCaractere(std::string_view texto);

// The separator of the fields of a date format such as "%d.%m.%Y"; empty
// unless the same single character separates all three.
std::string SeparadorDoFormatoData(std::string_view formato);

} // namespace pexal
