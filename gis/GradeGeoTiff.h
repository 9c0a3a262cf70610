// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The declination grid as a GeoTIFF written row block by row block.

#include "gis/ModuloGis.h"

#include <memory>
#include <string>

namespace pexal {

// Creates `nome` anew (BigTIFF if needed): two Float32 bands "declinacao"
// and "variacao_anual", the datum's CRS, the grid's nodes at pixel centres,
// metadata DATA and MODELO. Throws ErroEntradaSaida.
std::unique_ptr<GravadorGrade> CriaGeoTiff(const std::string& nome, const DescricaoGrade& grade);

} // namespace pexal
