// SPDX-License-Identifier: GPL-3.0-or-later
#include "geomag/DataParaAno.h"

#include <chrono>
#include <gtest/gtest.h>

using namespace pexal;
using namespace std::chrono;

namespace {

// Checks that AnoDaData turns a date into a decimal year: the year plus the days elapsed since 1
// January, divided by the length of that year, so that 1 January gives the whole number.
TEST(AnoDaDataTest, DecimalYears) {
    const struct {
        year_month_day data;
        double ano; // 6 decimals
    } casos[] = {
        {2010y / January / 1d, 2010.000000},
        {2010y / December / 31d, 2010.997260},
        {2008y / February / 29d, 2008.161644}, // leap year, January and February over 365
        {2008y / March / 1d, 2008.163934},
        {2008y / December / 31d, 2008.997268},
        {1900y / March / 1d, 1900.161644}, // 1900 is common
        {2000y / March / 1d, 2000.163934}, // 2000 is leap
        {2010y / July / 1d, 2010.495890},
        {2099y / January / 1d, 2099.000000},
        {year{100} / January / 1d, 100.000000},
        {year{1} / January / 1d, 1.000000},
        {year{99} / January / 1d, 99.000000},
        {2012y / March / 6d, 2012.177596},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.data.year()));
        // Half a unit of the sixth decimal, matching the rounding of the table: 2010-07-01 is
        // 181/365 = 0.495890.
        EXPECT_NEAR(AnoDaData(c.data), c.ano, 0.5e-6);
    }
}

} // namespace
