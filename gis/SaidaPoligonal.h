// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recomputed deed's perimeter through GDAL/OGR (GeoPackage, GeoJSON, KML,
// shapefile), three layers:
//   poligono  the figure (polygon): leitura, perimetro, erro, precisao,
//             area_quad, area_local (metres, m²);
//   vertices  points: leitura, nome, este, norte (metres), lat, lon (degrees);
//   lados     line strings: leitura, de, ate, rumo (as written), az_verd,
//             az_quad, az_mag_hj (degrees), dist, dist_quad (metres).
// "leitura" is the north the bearings were read in (magnetico, verdadeiro,
// quadricula): an unknown north gives both figures. Adjusted coordinates
// when the figure was adjusted.
// CRS: the datum's UTM south zone by its EPSG code (SIRGAS 2000 31978-31985,
// SAD-69 29188-29195, WGS-84 32718-32725, Córrego Alegre 22521-22525); LTM,
// RTM, a northern or another zone get the transverse Mercator of the
// calculation written out on the datum's geographic CRS. KML: WGS-84 degrees.
// One file holds the three layers (GeoPackage, KML); a shapefile or GeoJSON
// holds one: NOME.EXT is the polygon, NOME_vertices.EXT and NOME_lados.EXT
// beside it.

#include "geodesy/Datums.h"
#include "gis/FormatoSaida.h"
#include "ponto/Poligonal.h"

#include <optional>
#include <string>

namespace pexal {

// EPSG code of the datum's UTM south zone with that central meridian
// (decimal degrees); none where EPSG has no such code.
std::optional<int> EpsgUtmSul(DatumGeodesico datum, double meridianoCentral);

// Writes `resultado` to `nome`, created anew; formato: Gpkg, GeoJson, Kml or
// Shp. Throws ErroEntradaSaida.
void GravaPoligonal(const std::string& nome, FormatoSaidaLote formato,
                    const ResultadoPoligonal& resultado);

} // namespace pexal
