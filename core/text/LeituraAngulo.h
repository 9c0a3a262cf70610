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

// How an angle field of a batch line without a degree sign is read.
enum class CampoSemGrau {
    Compacto,      // packed: -29,354428
    Decimal,       // decimal degrees: -29.5956 (CSV)
    GrausInteiros, // whole degrees only (the gms format): a fraction is refused
};

// An angle field of a batch line (UTF-8): sexagesimal when it has a degree
// sign, else as `semGrau` says; the sign written or given by a hemisphere
// letter or word, as LeAnguloTexto reads them, in -limite..limite. A text
// that is not an angle is refused as "não é um número válido".
double LeAnguloDoCampo(const FormatoRegional& formato, std::string_view texto, EixoAngulo eixo,
                       double limite, std::string_view campo, CampoSemGrau semGrau);

} // namespace pexal
