// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The model folders that the process environment names, read in one place
// for both programs.

#include "geomag/EscolhaModelo.h"

#include <filesystem>

namespace pexal {

// PEXAL_MODELOS, XDG_DATA_HOME, HOME and APPDATA of this process (UTF-8, on
// Windows whatever the code page), with the program's installed model folder.
AmbienteModelos AmbienteDoProcesso(std::filesystem::path pastaInstalada);

// The catalogue of the model files in the folders of AmbienteDoProcesso.
CatalogoModelos CatalogoDoProcesso(const std::filesystem::path& pastaInstalada);

} // namespace pexal
