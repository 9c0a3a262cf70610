// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bearings as deeds write them: a rumo (an angle of 0 to 90 degrees from north
// or south towards east or west, "45°30'NE", "N 45°30' E"), an azimuth
// ("az 225°30'15\"", "225°30'15\"") or decimal degrees ("225,5").

#include <string>
#include <string_view>

namespace pexal {

// How a rumo is written: the quadrant after the angle ("45°30'15\" NE") or
// around it ("N 45°30'15\" E").
enum class EstiloRumo { QuadranteDepois, QuadranteEmVolta };

// The azimuth (decimal degrees, 0 up to 360, clockwise from the north the
// bearing refers to) of a bearing text. Read:
//  - a rumo with the quadrant after, before or around the angle; N or S first,
//    then E or L (east), O or W (west); case and blanks ignored;
//  - an azimuth, "az", "az." or "azimute" before it or nothing, 0 up to 360;
//  - angles as degrees (° or º), minutes (' ’ ′) and seconds (" ” ″ or ''),
//    later parts optional, a number without a sign taking the next unit, and
//    decimals (comma or point) on the last part only.
// Throws ErroCampo for the field "rumo", the text and what is wrong with it
// ("rumo acima de 90°", "quadrante 'NN' não existe").
double LeRumo(std::string_view texto);

// The rumo of an azimuth (decimal degrees) in whole seconds, with the
// Portuguese quadrant letters (NE, SE, SO, NO). Quadrants are half-open
// clockwise: 0 is "0°00'00\" NE", 90 is "90°00'00\" SE", 270 is "90°00'00\" NO".
std::string TextoRumo(double azimute, EstiloRumo estilo = EstiloRumo::QuadranteDepois);

} // namespace pexal
