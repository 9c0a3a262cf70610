#pragma once
// pexal-cli ponto: one point, as "Calcular" on the "Manual" page.

#include "cli/CodigosSaida.h"
#include "cli/OpcoesComuns.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace pexal {

struct OpcoesPonto {
    OpcoesComuns Comuns;
    std::optional<std::string> Latitude, Longitude; // geodetic, packed ggg,mmss
    std::optional<std::string> Norte, Este;         // plane, metres
    std::string Altitude = "0";
    bool Detalhes = false;
};

CLI::App* RegistraPonto(CLI::App& app, OpcoesPonto& opcoes);

// Prints the result line, and with Detalhes the three result boxes.
CodigoSaida ExecutaPonto(const OpcoesPonto& opcoes);

} // namespace pexal
