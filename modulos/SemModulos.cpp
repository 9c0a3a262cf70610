// SPDX-License-Identifier: GPL-3.0-or-later
// A build without loadable modules (the Windows cross-build: no GDAL, and the
// window links its painters): every request for a module is refused.
#include "modulos/Modulos.h"

#include "text/Erros.h"

namespace pexal {

ModuloGis& CarregaModuloGis() {
    throw ErroEntradaSaida("Esta versão do PEXAL não grava arquivos de SIG (GeoPackage, "
                           "GeoJSON, KML, Shapefile, GeoTIFF): grave texto ou CSV.");
}

ModuloDesenho& CarregaModuloDesenho() {
    throw ErroEntradaSaida("Esta versão do pexal-cli não desenha o diagrama nem o mapa.");
}

const char* MotivoSemSig() {
    return "esta versão não os grava";
}

bool ModuloGisPresente() {
    return false;
}

std::string CaminhoModulo(const char* arquivo, bool /*instalado*/) {
    return arquivo;
}

} // namespace pexal
