// SPDX-License-Identifier: GPL-3.0-or-later
#include "geomag/AmbienteModelos.h"

#include "text/Codificacao.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace pexal {

namespace {

// The value of an environment variable as UTF-8; empty when unset.
std::string Variavel(const char* nome) {
#ifdef _WIN32
    const std::wstring largo = std::filesystem::path(nome).wstring();
    // The wide call gives Unicode text, where the narrow one would depend on the code page.
    const wchar_t* valor = _wgetenv(largo.c_str());
    return valor ? Utf8DoCaminho(std::filesystem::path(valor)) : std::string();
#else
    const char* valor = std::getenv(nome);
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    return valor ? valor : "";
#endif
}

} // namespace

AmbienteModelos AmbienteDoProcesso(std::filesystem::path pastaInstalada) {
    AmbienteModelos ambiente;
    // Unset variables stay empty, and PastasDeModelos passes over empty ones.
    ambiente.PexalModelos = Variavel("PEXAL_MODELOS");
    ambiente.XdgDataHome = Variavel("XDG_DATA_HOME");
    ambiente.Home = Variavel("HOME");
    ambiente.AppData = Variavel("APPDATA");
    ambiente.PastaInstalada = std::move(pastaInstalada);
    return ambiente;
}

CatalogoModelos CatalogoDoProcesso(const std::filesystem::path& pastaInstalada) {
    // The catalogue keeps the folder order, so files from PEXAL_MODELOS come before the installed
    // ones.
    return CarregaCatalogo(PastasDeModelos(AmbienteDoProcesso(pastaInstalada)));
}

} // namespace pexal
