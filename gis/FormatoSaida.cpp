// SPDX-License-Identifier: GPL-3.0-or-later
#include "gis/FormatoSaida.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace pexal {

// Chooses the format from the name alone, so the file need not exist. Only the last extension
// counts: "a.SHP" gives Shp, while "a.shp.xml" gives none.
std::optional<FormatoSaidaLote> FormatoDaExtensao(const std::string& nome) {
    std::string extensao = std::filesystem::path(nome).extension().string();
    // Taken as unsigned char because tolower is undefined for negative values.
    std::transform(extensao.begin(), extensao.end(), extensao.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extensao == ".csv") return FormatoSaidaLote::Csv;
    if (extensao == ".gpkg") return FormatoSaidaLote::Gpkg;
    if (extensao == ".geojson" || extensao == ".json") return FormatoSaidaLote::GeoJson;
    if (extensao == ".kml") return FormatoSaidaLote::Kml;
    if (extensao == ".shp") return FormatoSaidaLote::Shp;
    return std::nullopt;
}

} // namespace pexal
