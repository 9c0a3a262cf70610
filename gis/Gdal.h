// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the GIS outputs share on top of GDAL: registration, the datum's CRS
// and GDAL's last error as the program's message.

#include "geodesy/Datums.h"
#include "gis/FormatoSaida.h"

#include <ogr_spatialref.h>

class GDALDataset;
#include <string>

namespace pexal {

// Registers GDAL's drivers once and keeps its messages off stderr.
void IniciaGdal();

// GDAL's vector driver of a GIS format (gpkg, geojson, kml, shp); "" for another.
const char* DriverOgr(FormatoSaidaLote formato);

// A vector dataset of that format made anew at `nome`, an earlier file of the
// name (and a shapefile's companions) removed first; a folder is refused.
// Messages name `nomeDado` (the user's name for a file made elsewhere first),
// or `nome` when it is empty.
GDALDataset* CriaArquivoOgr(const std::string& nome, FormatoSaidaLote formato,
                            const std::string& nomeDado = {});

// EPSG code of the datum's geographic CRS (SAD-69 4618, Córrego Alegre 4225,
// WGS-84 4326, SIRGAS-2000 4674).
int EpsgDoDatum(DatumGeodesico datum);

// The geographic CRS with longitude first, as GIS files store x, y.
OGRSpatialReference CrsDoDatum(DatumGeodesico datum);
OGRSpatialReference CrsEpsg(int codigo);

// Throws ErroEntradaSaida "`acao` 'nome': GDAL's last message".
[[noreturn]] void FalhaGdal(const std::string& acao, const std::string& nome);

} // namespace pexal
