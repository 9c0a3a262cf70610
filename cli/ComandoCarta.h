// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// pexal-cli carta: the chart window's seven sheet names, or a sheet's
// corners from its name.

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
    std::string Folha;    // a sheet name instead of the point
};

CLI::App* RegistraCarta(CLI::App& app, OpcoesCarta& opcoes);

// Prints the names from 1:1,000,000 to 1:10,000, one per line; a point
// without sheets throws ErroEntrada and prints nothing. With Folha prints
// "canto sudoeste: LAT LON", "canto nordeste: LAT LON" and "centro: LAT LON";
// a name that is not a sheet throws ErroNomeFolha.
CodigoSaida ExecutaCarta(const OpcoesCarta& opcoes);

} // namespace pexal
