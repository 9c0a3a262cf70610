// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modules pexal-cli loads on first use, so that commands that need
// neither GDAL nor Qt load neither.

#include "desenho/ModuloDesenho.h"
#include "gis/ModuloGis.h"

#include <string>

namespace pexal {

// The module, loaded on the first call.
// Throws ErroEntradaSaida naming the file when the module is missing or broken.
ModuloGis& CarregaModuloGis();
ModuloDesenho& CarregaModuloDesenho();

// Where `arquivo` is looked for: beside the program (the build tree), then
// in the library folder's pexal/ (installed).
std::string CaminhoModulo(const char* arquivo, bool instalado);

} // namespace pexal
