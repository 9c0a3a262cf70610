// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one reader of typed angles (boxes, --lat/--lon/--azimute, meridians):
// the packed form (-15,4730) or the sexagesimal one (-15°47'30", with ′ ″ or
// ' ", spaces and decimal seconds), the sign written or given by a hemisphere
// letter or word (S/N/O/W/L/E, Sul/Norte/Oeste/Leste). A minute or second of
// exactly 60 carries into the next unit. Throws ErroCampo naming the field.

#include "text/FormatoRegional.h"

#include <string_view>

namespace pexal {

// Which hemisphere letters an angle takes.
enum class EixoAngulo {
    Latitude,  // N, S, Norte, Sul
    Longitude, // L, E, O, W, Leste, Oeste
    Azimute,   // none
};

// The typed angle in decimal degrees within -limite..limite (for an azimuth:
// 0..limite). An empty text asks for the value ("Digite a latitude (ex.: ...)").
// The range message writes numbers with `formato`.
double LeAnguloTexto(const FormatoRegional& formato, std::string_view texto, EixoAngulo eixo,
                     double limite, std::string_view campo);

} // namespace pexal
