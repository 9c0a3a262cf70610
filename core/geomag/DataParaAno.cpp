// SPDX-License-Identifier: GPL-3.0-or-later
#include "geomag/DataParaAno.h"

namespace pexal {

namespace {

// Days before the first of each month (1..12) in a common year.
constexpr int InicioMes[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

} // namespace

double AnoDaData(std::chrono::year_month_day data) {
    const int ano = static_cast<int>(data.year());
    const unsigned mes = static_cast<unsigned>(data.month());
    const int diaDoAno = static_cast<int>(static_cast<unsigned>(data.day())) + InicioMes[mes] -
                         1; // zero-based, common year
    if (data.year().is_leap() && mes > 2)
        return static_cast<double>(ano) + static_cast<double>(diaDoAno + 1) / 366;
    return static_cast<double>(ano) + static_cast<double>(diaDoAno) / 365;
}

} // namespace pexal
