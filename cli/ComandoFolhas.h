// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// pexal-cli folhas: the map sheets of one scale that cover an area or hold a
// point, as polygons (GeoPackage, GeoJSON, KML, shapefile) or CSV.

#include "cli/CodigosSaida.h"
#include "cli/OpcoesComuns.h"

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace pexal {

// The numbers as typed, read with the command's separators.
struct OpcoesFolhas {
    OpcoesComuns Comuns;
    std::vector<std::string> Area;  // south, west, north, east, decimal degrees
    std::vector<std::string> Ponto; // latitude, longitude, decimal degrees
    std::string Escala;        // "1:25000"
    std::string Saida;         // .gpkg .geojson .kml .shp .csv, or "-": CSV on stdout
    bool Progresso = false;    // "progresso: N%" lines on stderr
};

CLI::App* RegistraFolhas(CLI::App& app, OpcoesFolhas& opcoes);

// The area or the point of the options (the other one empty) in decimal
// degrees, read with `formato` (FormatoDasOpcoes); throws ErroCampo naming
// the option for a text that is not a number.
struct LugarFolhas {
    std::vector<double> Area;  // south, west, north, east
    std::vector<double> Ponto; // latitude, longitude
};
LugarFolhas LugarDasOpcoes(const OpcoesFolhas& opcoes, const FormatoRegional& formato);

CodigoSaida ExecutaFolhas(const OpcoesFolhas& opcoes);

} // namespace pexal
