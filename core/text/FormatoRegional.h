#pragma once
// The process-wide separators that number and date texts follow. Set once at
// start-up (the windows from the system locale, the command line from the
// environment) and explicitly by tests; read by the text routines.

#include <string>

namespace pexal {

struct FormatoRegional {
    std::string SeparadorDecimal = ",";  // UTF-8, usually one character
    std::string SeparadorMilhar = ".";
    std::string SeparadorData = "/";
};

const FormatoRegional& FormatoAtual();
void DefineFormato(const FormatoRegional& formato);

} // namespace pexal
