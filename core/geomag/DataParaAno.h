// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A calendar date to the decimal year the models take.

#include <chrono>

namespace pexal {

// The year as a real number whose fraction is the part of the year passed:
// the days before the date over 365, or, in a leap year from March on, the
// days before it plus one over 366. `data` is a valid date.
double AnoDaData(std::chrono::year_month_day data);

} // namespace pexal
