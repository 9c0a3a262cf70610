// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number and angle texts of the traverse's outputs: decimal comma and, where
// asked, thousands point, whatever the run's separators.

#include <chrono>
#include <string>
#include <string_view>

namespace pexal {

// `casas` decimals, decimal comma, thousands point when `milhar`; never
// "-0,00": "7.412.345,678".
std::string NumeroVirgula(double valor, int casas, bool milhar = false);

// A signed angle, seconds with `casas` decimals (0 to 6): "-21°30'15\"",
// "-23°32'51,1234\"".
std::string AnguloComSinal(double graus, int casas = 0);

// "dd/mm/aaaa".
std::string TextoData(std::chrono::year_month_day data);

// A central meridian: "45° W", "43°30' W", "3° E".
std::string TextoMeridiano(double graus);

// The number of characters (UTF-8 code points) of a text.
std::size_t Caracteres(std::string_view texto);

} // namespace pexal
