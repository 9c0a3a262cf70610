// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Date text (day, month, year as runs of digits) to decimal year.

#include <cstdint>
#include <string>

namespace pexal {

// The year as a real number whose fraction is the part of the year passed. Day
// and month out of range carry into the next month or year; years typed with
// one or two digits are 2000 + year, four digits are the year typed. Throws
// ErroData for a text with fewer than three runs of digits or a value that
// does not fit in 32 bits.
double DataParaAno(std::string texto);

} // namespace pexal
