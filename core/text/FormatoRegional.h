// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The process-wide separators that number and date texts follow. Set once at
// start-up (by default decimal "," thousands "." date "/", the program's own
// format; the system's locale when the user asks for it) and explicitly by
// tests; read by the text routines.

#include <string>

namespace pexal {

struct FormatoRegional {
    std::string SeparadorDecimal = ",";  // UTF-8, usually one character
    std::string SeparadorMilhar = ".";
    std::string SeparadorData = "/";
};

const FormatoRegional& FormatoAtual();
void DefineFormato(const FormatoRegional& formato);

// Why the separators would break number texts or the result line, in
// Portuguese; empty when they are fine. Refused: an empty decimal or date
// separator, ";" (the field separator), a digit, a sign or "e" in a number
// separator, a digit in the date separator, a character that Windows-1252 cannot
// hold, the decimal separator also used as the thousands or date separator.
std::string ProblemaDoFormato(const FormatoRegional& formato);

} // namespace pexal
