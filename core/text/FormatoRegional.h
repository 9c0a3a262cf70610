// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The separators that number and date texts follow, passed to the text
// routines as a value. The programs choose them once at start-up (by default
// decimal "," thousands "." date "/", the program's own format; the system's
// locale when the user asks for it).

#include <string>

namespace pexal {

struct FormatoRegional {
    std::string SeparadorDecimal = ",";  // UTF-8, usually one character
    std::string SeparadorMilhar = ".";
    std::string SeparadorData = "/";

    bool operator==(const FormatoRegional&) const = default;
};

// Why the separators would break number texts or the result line, in
// Portuguese; empty when they are fine. Refused: an empty decimal or date
// separator, ";" (the field separator), a digit, a sign or "e" in a number
// separator, a digit in the date separator, a character that Windows-1252 cannot
// hold, the decimal separator also used as the thousands or date separator.
std::string ProblemaDoFormato(const FormatoRegional& formato);

} // namespace pexal
