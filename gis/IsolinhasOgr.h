// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Isogonic lines (traced by the core) as a vector file through OGR.

#include "geodesy/Datums.h"
#include "mapas/Isolinhas.h"

#include <string>
#include <vector>

namespace pexal {

// As ModuloGis::GravaIsolinhas: layer "isogonas", columns id and declinacao;
// a closed line ends on its first point.
bool GravaIsolinhas(const std::string& nome, DatumGeodesico datum,
                    const std::vector<Isolinha>& linhas);

} // namespace pexal
