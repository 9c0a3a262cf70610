// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// pexal-cli poligonal: the perimeter of an old deed recomputed from its
// bearings and distances; and pexal-cli rumo: one bearing in the three norths.

#include "cli/CodigosSaida.h"
#include "cli/OpcoesComuns.h"
#include "cli/PontoDasOpcoes.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace pexal {

// What both commands take about the deed's bearings.
struct OpcoesRumos {
    std::string De = "magnetico";          // magnetico, verdadeiro, quadricula or desconhecido
    std::optional<std::string> DataOrigem; // DD/MM/AAAA, needed for magnetic bearings
};

struct OpcoesPoligonal {
    OpcoesComuns Comuns;
    OpcoesCoordenadas Inicio; // the start vertex; --altitude is the area's
    OpcoesRumos Rumos;
    std::string Entrada;                    // "-" is stdin
    std::string VerticeInicial = "V1";
    bool Compensar = false;
    bool DistanciasNaQuadricula = false;
    std::string Saida = "-";                // .csv: CSV; anything else: the report
    std::optional<std::string> Memorial;    // file of the memorial
    std::string NorteMemorial = "quadricula";
    const CLI::App* Comando = nullptr;      // to ask whether --meridiano-central was given
};

struct OpcoesRumo {
    OpcoesComuns Comuns;
    OpcoesCoordenadas Ponto;
    OpcoesRumos Rumos;
    std::string Texto;
};

CLI::App* RegistraPoligonal(CLI::App& app, OpcoesPoligonal& opcoes);
CodigoSaida ExecutaPoligonal(const OpcoesPoligonal& opcoes);

CLI::App* RegistraRumo(CLI::App& app, OpcoesRumo& opcoes);
CodigoSaida ExecutaRumo(const OpcoesRumo& opcoes);

} // namespace pexal
