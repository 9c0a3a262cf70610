// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// pexal-cli meridiano: the central-meridian window's four results.

#include "cli/CodigosSaida.h"
#include "cli/OpcoesComuns.h"

#include <string>

namespace CLI {
class App;
}

namespace pexal {

struct OpcoesMeridiano {
    OpcoesComuns Comuns;
    std::string Longitude; // ggg,mmss as typed into the window's box
};

CLI::App* RegistraMeridiano(CLI::App& app, OpcoesMeridiano& opcoes);

// Prints UTM, RTM and LTM central meridians and the UTM zone, one per line.
CodigoSaida ExecutaMeridiano(const OpcoesMeridiano& opcoes);

} // namespace pexal
