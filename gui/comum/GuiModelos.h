// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's models: the model files of the same folders as the command
// line (PEXAL_MODELOS, the user's data folder, share/pexal/modelos beside the
// program's bin folder), and the model chosen in the window, kept between runs.

#include "geomag/EscolhaModelo.h"

#include <QString>

namespace pexal {

// The model files of the folders that the environment names.
CatalogoModelos CatalogoDoAmbiente();

// The name of the model last chosen in the window; "automatico" when none
// was saved. Kept in the settings of organisation and application "PEXAL".
QString EscolhaSalva();
void SalvaEscolha(const QString& nome);

} // namespace pexal
