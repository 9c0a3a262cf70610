#pragma once
// pexal-cli carta: the chart window's seven sheet names.

#include "cli/CodigosSaida.h"
#include "cli/OpcoesComuns.h"

#include <string>

namespace CLI {
class App;
}

namespace pexal {

struct OpcoesCarta {
    OpcoesComuns Comuns;
    std::string Latitude; // ggg,mmss as typed into the window's boxes
    std::string Longitude;
};

CLI::App* RegistraCarta(CLI::App& app, OpcoesCarta& opcoes);

// Prints the names from 1:1,000,000 to 1:10,000, one per line; a point
// without sheets throws ErroEntrada and prints nothing.
CodigoSaida ExecutaCarta(const OpcoesCarta& opcoes);

} // namespace pexal
