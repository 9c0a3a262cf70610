// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// pexal-cli ponto: one point, as "Calcular" on the "Manual" page.

#include "cli/CodigosSaida.h"
#include "cli/OpcoesComuns.h"
#include "cli/PontoDasOpcoes.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace pexal {

struct OpcoesPonto {
    OpcoesComuns Comuns;
    OpcoesCoordenadas Ponto;
    bool Detalhes = false;
};

CLI::App* RegistraPonto(CLI::App& app, OpcoesPonto& opcoes);

// Prints the result line, and with Detalhes the three result boxes.
CodigoSaida ExecutaPonto(const OpcoesPonto& opcoes);

} // namespace pexal
