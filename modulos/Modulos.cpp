// SPDX-License-Identifier: GPL-3.0-or-later
#include "modulos/Modulos.h"

#include "text/Erros.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace pexal {

namespace {

std::filesystem::path PastaDoPrograma() {
    std::error_code erro;
    const auto programa = std::filesystem::read_symlink("/proc/self/exe", erro);
    return erro ? std::filesystem::path() : programa.parent_path();
}

// What the factory `fabrica` of the first of the two places that holds
// `arquivo` gives. `falta` ends the message when neither holds it: the
// package to install and what for.
template <class Modulo>
Modulo* Carrega(const char* arquivo, const char* fabrica, const char* falta) {
    const std::string instalado = CaminhoModulo(arquivo, true);
    for (const std::string& caminho : {CaminhoModulo(arquivo, false), instalado}) {
        if (!std::filesystem::exists(caminho))
            continue;
        void* biblioteca = dlopen(caminho.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!biblioteca)
            throw ErroEntradaSaida("Não foi possível carregar o módulo '" + caminho + "': " +
                                   dlerror());
        using Fabrica = Modulo* (*)();
        const auto funcao = reinterpret_cast<Fabrica>(dlsym(biblioteca, fabrica));
        if (!funcao)
            throw ErroEntradaSaida("O módulo '" + caminho + "' é de outra versão do PEXAL.");
        return funcao();
    }
    throw ErroEntradaSaida("Falta o módulo '" + instalado + "'. " + falta);
}

} // namespace

std::string CaminhoModulo(const char* arquivo, bool instalado) {
    const std::filesystem::path pasta = PastaDoPrograma();
    return (instalado ? pasta / PEXAL_MODULOS_INSTALADOS / arquivo : pasta / arquivo)
        .lexically_normal()
        .string();
}

// A static initialised by a call that throws is initialised again on the next call.
ModuloGis& CarregaModuloGis() {
    static ModuloGis& modulo = *Carrega<ModuloGis>(
        ArquivoModuloGis, FabricaModuloGis,
        "Instale o pacote pexal-sig para gravar GeoPackage, GeoJSON, KML, Shapefile e GeoTIFF.");
    return modulo;
}

ModuloDesenho& CarregaModuloDesenho() {
    static ModuloDesenho& modulo = *Carrega<ModuloDesenho>(
        ArquivoModuloDesenho, FabricaModuloDesenho,
        "Instale o pacote pexal para desenhar o diagrama e o mapa.");
    return modulo;
}

const char* MotivoSemSig() {
    return "instale o pacote pexal-sig para gravá-los";
}

bool ModuloGisPresente() {
    return std::filesystem::exists(CaminhoModulo(ArquivoModuloGis, false)) ||
           std::filesystem::exists(CaminhoModulo(ArquivoModuloGis, true));
}

} // namespace pexal
