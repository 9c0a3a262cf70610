// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Strict readers of named fields (boxes, options, batch fields): a text that
// is not a number, a value that is not finite, an angle with 60 or more
// minutes or seconds and a coordinate out of range throw ErroCampo naming the
// field ("latitude", "altitude", ...).

#include "text/FormatoRegional.h"

#include <string_view>

namespace pexal {

// A number written with "," or "." as the decimal mark and no thousands
// separator (batch fields), blanks around allowed; its value as TextoParaReal
// reads it.
double LeNumeroDoCampo(std::string_view texto, std::string_view campo);

// A number with the separators of `formato` (LeNumero), finite.
double LeNumeroDigitado(const FormatoRegional& formato, std::string_view texto,
                        std::string_view campo);

// A packed sexagesimal angle (-29,354428: degrees, then two digits of minutes
// and two of seconds) to decimal degrees; a value of 360 or more is given
// back as it is, for the range check to refuse.
double LeAnguloCompacto(std::string_view texto, std::string_view campo);

// A sexagesimal angle text (-29°35'44,28, the decimal separator of `formato`)
// to decimal degrees.
double LeAnguloGms(const FormatoRegional& formato, std::string_view texto, std::string_view campo);

// A value in decimal degrees within -limite..limite (90 for a latitude, 180
// for a longitude), finite; the message writes numbers with `formato`.
void ConfereGraus(const FormatoRegional& formato, double graus, double limite,
                  std::string_view campo);

// A value that is finite.
void ConfereFinito(double valor, std::string_view campo);

// An altitude in metres from AltitudeMinima to AltitudeMaxima: below the
// deepest sea floor or far above the field models' range it means a typing
// or unit error, not a place.
inline constexpr double AltitudeMinima = -12000, AltitudeMaxima = 1000000; // metres
void ConfereAltitude(double metros, std::string_view campo);

} // namespace pexal
