// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ModelosCli.h"

#include "cli/SistemaOperacional.h"
#include "geomag/AmbienteModelos.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace pexal {

namespace {

// share/pexal/modelos beside the bin folder that holds this program.
std::filesystem::path PastaInstalada() {
    const std::filesystem::path executavel = CaminhoDoPrograma();
    // Going on with an empty path would give a relative share/pexal/modelos, which depends on the
    // working directory.
    if (executavel.empty())
        return {};
    // The first parent_path drops the program's name and the second its folder: /usr/bin/pexal-cli
    // leads to /usr/share/pexal/modelos.
    return executavel.parent_path().parent_path() / "share" / "pexal" / "modelos";
}

// %g drops trailing zeros, so 2025.0 gives "2025" and 2024.5 stays "2024.5".
std::string Ano(double ano) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%g", ano);
    return texto;
}

} // namespace

CatalogoModelos CatalogoDoAmbiente() {
    CatalogoModelos catalogo = CatalogoDoProcesso(PastaInstalada());
    // Reported on stderr, so that the list ExecutaModelos writes to stdout holds only models.
    for (const std::string& erro : catalogo.Erros)
        std::fprintf(stderr, "Modelo ignorado: %s\n", erro.c_str());
    return catalogo;
}

CLI::App* RegistraModelos(CLI::App& app) {
    return app.add_subcommand("modelos",
                              "Lista os modelos geomagnéticos disponíveis, um por linha: "
                              "nome;início;fim;origem (embutido ou o caminho do arquivo)");
}

CodigoSaida ExecutaModelos() {
    // Kept in a local for the whole loop, since the list below holds pointers to models, not
    // copies.
    const CatalogoModelos catalogo = CatalogoDoAmbiente();
    for (const ModeloCampo* modelo : ModelosDisponiveis(catalogo))
        std::printf("%s;%s;%s;%s\n", modelo->Nome.c_str(), Ano(modelo->Inicio).c_str(),
                    Ano(modelo->Fim).c_str(), modelo->Origem.c_str());
    return CodigoSaida::Sucesso;
}

} // namespace pexal
