// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Date texts in the short date format, day first: "dd/MM/yyyy" with the
// date separator of a FormatoRegional.

#include "text/FormatoRegional.h"

#include <chrono>
#include <string>
#include <string_view>

namespace pexal {

// Reads day, month and year separated by the date separator of `formato`; blanks
// around the numbers are allowed, years of one or two digits are 2000 + year.
// Throws ErroData for anything that is not a valid calendar date.
std::chrono::year_month_day TextoParaData(const FormatoRegional& formato,
                                          std::string_view texto);

// "dd/MM/yyyy" with the date separator of `formato`.
std::string DataParaTexto(const FormatoRegional& formato, std::chrono::year_month_day data);

} // namespace pexal
