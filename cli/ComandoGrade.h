// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// pexal-cli grade: a GeoTIFF of declination and annual variation over an
// area, and optionally its isogonic lines.

#include "cli/CodigosSaida.h"
#include "cli/OpcoesComuns.h"
#include "mapas/GradeDeclinacao.h"

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace pexal {

inline constexpr double PassoPadrao = 0.1;   // decimal degrees
inline constexpr double IntervaloPadrao = 1; // degrees

// The numbers as typed, read with the command's separators.
struct OpcoesGrade {
    OpcoesComuns Comuns;
    std::vector<std::string> Area;         // south, west, north, east, decimal degrees
    std::optional<std::string> Passo;      // decimal degrees; none: PassoPadrao
    std::string Saida;                     // the GeoTIFF
    std::optional<std::string> Isogonas;   // .gpkg, .geojson, .shp or .svg
    std::optional<std::string> Intervalo;  // between isogonic lines, degrees; none: IntervaloPadrao
    unsigned Nucleos = 0;                  // threads; 0: one per core
    bool Forcar = false;                   // read-only outputs are replaced too
    bool Progresso = false;                // "progresso: N%" lines on stderr
};

CLI::App* RegistraGrade(CLI::App& app, OpcoesGrade& opcoes);

// The numbers of the options read with `formato` (FormatoDasOpcoes).
struct NumerosGrade {
    AreaGrade Area;       // with the step
    double Intervalo = 0; // degrees between isogonic lines
};

// Throws ErroCampo naming the option for a text that is not a number, and
// ErroUso for an interval that is not above zero.
NumerosGrade NumerosDasOpcoes(const OpcoesGrade& opcoes, const FormatoRegional& formato);

CodigoSaida ExecutaGrade(const OpcoesGrade& opcoes);

} // namespace pexal
