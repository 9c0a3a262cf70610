// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's point boxes hold values, not text: entering a box shows
// its field in a plain editing form, leaving it reads the text into the field
// and shows the value again in a display form. Geodetic boxes take packed
// sexagesimal values; plane coordinates and the altitude are plain numbers.

#include "gui/estado/EstadoCalculo.h"

#include <string>
#include <string_view>

namespace pexal {

enum class CaixaPonto {
    Meridiano,     // central meridian (plane systems only)
    LatitudeNorte, // latitude, or northing with plane coordinates
    LongitudeEste, // longitude, or easting with plane coordinates
    Altitude,
};

// The editing text of the box's field, e.g. "-27,30150000" or "7000000,0000".
std::string TextoEdicao(const EstadoCalculo& estado, CaixaPonto caixa, TipoCoordenada tipo);

// Reads the box's text into its field. Throws ErroCampo, leaving the field as
// it was, for a text that is not a number, a value that is not finite, an
// angle with 60 or more minutes or seconds, a latitude outside -90..90 or a
// longitude or central meridian outside -180..180.
void LeCaixa(EstadoCalculo& estado, CaixaPonto caixa, TipoCoordenada tipo, std::string_view texto);

// The display text of the box's field, e.g. " -27°30'15,0000" or "7.000.000,0000".
std::string TextoExibicao(const EstadoCalculo& estado, CaixaPonto caixa, TipoCoordenada tipo);

} // namespace pexal
