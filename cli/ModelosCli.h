// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line's models: the catalogue of model files from the
// environment's folders, and `pexal-cli modelos`.

#include "geomag/EscolhaModelo.h"
#include "cli/CodigosSaida.h"

namespace CLI {
class App;
}

namespace pexal {

// The model files of PEXAL_MODELOS, the user's data folder and the installed
// folder; files left out are reported on stderr.
CatalogoModelos CatalogoDoAmbiente();

CLI::App* RegistraModelos(CLI::App& app);

// One line per model: "nome;início;fim;origem".
CodigoSaida ExecutaModelos();

} // namespace pexal
