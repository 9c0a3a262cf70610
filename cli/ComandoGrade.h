// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// pexal-cli grade: a GeoTIFF of declination and annual variation over an
// area, and optionally its isogonic lines.

#include "cli/CodigosSaida.h"
#include "cli/OpcoesComuns.h"

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace pexal {

struct OpcoesGrade {
    OpcoesComuns Comuns;
    std::vector<double> Area;              // south, west, north, east, decimal degrees
    double Passo = 0.1;                    // decimal degrees
    std::string Saida;                     // the GeoTIFF
    std::optional<std::string> Isogonas;   // .gpkg, .geojson, .shp or .svg
    double Intervalo = 1;                  // between isogonic lines, degrees
    unsigned Nucleos = 0;                  // threads; 0: one per core
};

CLI::App* RegistraGrade(CLI::App& app, OpcoesGrade& opcoes);

CodigoSaida ExecutaGrade(const OpcoesGrade& opcoes);

} // namespace pexal
