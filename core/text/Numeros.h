// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number texts: lenient readers, the writer with given separators and the two-digit integer text.

#include "text/FormatoRegional.h"

#include <string>
#include <string_view>

namespace pexal {

// Reads the longest readable beginning of a number ("," or "." as decimal mark); never fails.
double TextoParaReal(std::string_view texto);
// Keeps digits, the first decimal separator of `formato`, one sign and one
// exponent; throws ErroConversao.
double LeNumero(const FormatoRegional& formato, std::string_view texto);
// Fixed decimals with the separators of `formato`, optionally grouping thousands.
std::string NumeroParaTexto(const FormatoRegional& formato, int casas, bool comMilhar,
                            double valor);
// The same text appended to `destino` (no temporary string: for hot loops).
void AcrescentaNumero(std::string& destino, const FormatoRegional& formato, int casas,
                      bool comMilhar, double valor);
// At least two characters, a leading zero for one digit.
std::string DoisDigitos(int valor);

} // namespace pexal
