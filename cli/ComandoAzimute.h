// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// pexal-cli azimute: one azimuth (magnetic, true or grid) of a point on a date
// to the other two.

#include "cli/CodigosSaida.h"
#include "cli/OpcoesComuns.h"
#include "cli/PontoDasOpcoes.h"

#include <string>

namespace CLI {
class App;
}

namespace pexal {

struct OpcoesAzimute {
    OpcoesComuns Comuns;
    OpcoesCoordenadas Ponto;
    std::string De;      // magnetico, verdadeiro or quadricula
    std::string Azimute; // packed ggg,mmss
};

CLI::App* RegistraAzimute(CLI::App& app, OpcoesAzimute& opcoes);

// Prints "magnético: …", "verdadeiro: …" and "quadrícula: …".
CodigoSaida ExecutaAzimute(const OpcoesAzimute& opcoes);

} // namespace pexal
