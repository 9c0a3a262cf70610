#include "text/FormatoRegional.h"

namespace pexal {

namespace {
FormatoRegional& Formato() {
    static FormatoRegional formato;
    return formato;
}
} // namespace

const FormatoRegional& FormatoAtual() { return Formato(); }

void DefineFormato(const FormatoRegional& formato) { Formato() = formato; }

} // namespace pexal
