// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Angles as packed sexagesimal values (ggg.mmss...) and as display text
// ("ggg°mm'ss,ss"). Decimal degrees everywhere else, north and east positive.

#include "text/FormatoRegional.h"

#include <string>
#include <string_view>

namespace pexal {

// The degree sign as the program writes it (UTF-8).
inline constexpr std::string_view SinalGrau = "\xC2\xB0";

// Packed sexagesimal value to decimal degrees.
double GmsParaGraus(double gms);
// A typed angle, the packed value read leniently (TextoParaReal), in decimal degrees.
double AnguloDigitado(std::string_view texto);
// Decimal degrees to packed sexagesimal value.
double GrausParaGms(double graus);
// Display text with n decimals (2 to 12) of the packed value; degree sign at character 5.
std::string FormataGms(int casas, double graus);
// The same text without the leading blanks that align it in the result line.
std::string FormataGmsAparado(int casas, double graus);
// The same text appended to `destino` (no temporary string: for hot loops).
void AcrescentaGms(std::string& destino, int casas, double graus);
// File text such as "-29°35'44,28" to the packed text "-29,354428" (digits and
// "-" kept, the degree sign becomes the decimal separator of `formato`).
std::string GmsTextoParaCompacto(const FormatoRegional& formato, std::string_view texto);
// File text such as "-29°35'44,28" to the packed value; throws ErroConversao.
double GmsTextoParaReal(const FormatoRegional& formato, std::string_view texto);

} // namespace pexal
