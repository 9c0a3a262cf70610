// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The optional modules, loaded on first use: pexal-gis (GDAL) and
// pexal-desenho (Qt Gui and Svg). A program that needs neither GDAL nor Qt for
// a job loads neither; the window reaches GDAL only through pexal-gis, so it
// runs without the package pexal-sig, with text and CSV outputs.
// Loading is safe from any thread; a failed load is tried again on the next call.

#include "desenho/ModuloDesenho.h"
#include "gis/ModuloGis.h"

#include <string>

namespace pexal {

// The module, loaded on the first call. Throws ErroEntradaSaida naming the
// file and the package to install when the module is missing or broken.
ModuloGis& CarregaModuloGis();
ModuloDesenho& CarregaModuloDesenho();

// True when pexal-gis is where CarregaModuloGis looks (it may still fail to load).
bool ModuloGisPresente();
// Why the GIS formats are not offered, to end a sentence: "instale o pacote
// pexal-sig para gravá-los" where the module can be installed.
const char* MotivoSemSig();

// Where `arquivo` is looked for: beside the program (the build tree), then
// in the library folder's pexal/ (installed).
std::string CaminhoModulo(const char* arquivo, bool instalado);

} // namespace pexal
