// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// pexal-cli diagrama: the declination diagram of a point or of a sheet's
// centre, written as SVG, PDF or PNG without a display.

#include "cli/CodigosSaida.h"
#include "cli/OpcoesComuns.h"
#include "cli/PontoDasOpcoes.h"

#include <string>

namespace CLI {
class App;
}

namespace pexal {

struct OpcoesDiagrama {
    OpcoesComuns Comuns;
    OpcoesCoordenadas Ponto;
    std::string Folha; // a sheet name instead of the point: its centre
    std::string Saida; // .svg, .pdf or .png
};

CLI::App* RegistraDiagrama(CLI::App& app, OpcoesDiagrama& opcoes);

CodigoSaida ExecutaDiagrama(const OpcoesDiagrama& opcoes);

} // namespace pexal
