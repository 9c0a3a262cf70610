// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Azimuths from the three norths: true (NV), grid (NQ) and magnetic (NM).
// True = magnetic + D; grid = true - convergence; all in decimal degrees,
// from 0 up to 360.

#include <optional>
#include <string>
#include <string_view>

namespace pexal {

enum class NorteAzimute { Magnetico, Verdadeiro, Quadricula };

struct TresAzimutes {
    double Magnetico = 0, Verdadeiro = 0, Quadricula = 0; // decimal degrees, 0 to 360
};

// The angle reduced to 0 (included) up to 360 (excluded), decimal degrees.
double ReduzAzimute(double graus);

// The three azimuths from one of them; `declinacao` is D (east positive),
// `convergencia` the grid convergence (true to grid north, clockwise), degrees.
TresAzimutes ConverteAzimute(NorteAzimute de, double azimute, double declinacao,
                             double convergencia);

// Sexagesimal text in whole seconds, as "123°04'05\"", from 0°00'00" to
// 359°59'59" (a value that rounds up to 360° shows as 0°).
std::string TextoAzimute(double graus);

// "magnetico", "verdadeiro" or "quadricula" (accents and case are ignored).
std::optional<NorteAzimute> NorteDoNome(std::string_view nome);

} // namespace pexal
