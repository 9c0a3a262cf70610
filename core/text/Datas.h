// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Date texts in the process's short date format, day first: "dd/MM/yyyy"
// with the locale's date separator.

#include <chrono>
#include <string>
#include <string_view>

namespace pexal {

// Reads day, month and year separated by the locale's date separator; blanks
// around the numbers are allowed, years of one or two digits are 2000 + year.
// Throws ErroData for anything that is not a valid calendar date.
std::chrono::year_month_day TextoParaData(std::string_view texto);

// "dd/MM/yyyy" with the locale's date separator.
std::string DataParaTexto(std::chrono::year_month_day data);

} // namespace pexal
