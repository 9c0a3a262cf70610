// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The formats of a batch's output file.

#include <optional>
#include <string>

namespace pexal {

enum class FormatoSaidaLote { Texto, Csv, Gpkg, GeoJson, Kml, Shp };

// The format that a result file's extension asks for (case ignored):
// .csv .gpkg .geojson/.json .kml .shp; none for any other.
std::optional<FormatoSaidaLote> FormatoDaExtensao(const std::string& nome);

} // namespace pexal
