// SPDX-License-Identifier: GPL-3.0-or-later
// pexal-cli: the calculations of PEXAL without windows.

#include "Versao.h"
#include "cli/ErrosDeUso.h"
#include "cli/CodigosSaida.h"
#include "cli/TabelaComandos.h"
#include "cli/SistemaOperacional.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace pexal {

namespace {

// The two literals are joined by the compiler, so PEXAL_VERSAO must expand to a string literal.
constexpr const char* TextoVersao = "PEXAL " PEXAL_VERSAO;

// Portuguese headings for CLI11's help.
std::shared_ptr<CLI::Formatter> FormatadorPortugues() {
    // The first text of each label is the key CLI11 looks up; a key spelled differently leaves the
    // English word in the help.
    auto formatador = std::make_shared<CLI::Formatter>();
    formatador->label("Usage", "Uso");
    formatador->label("OPTIONS", "OPÇÕES");
    formatador->label("SUBCOMMAND", "COMANDO");
    formatador->label("SUBCOMMANDS", "COMANDOS");
    formatador->label("Positionals", "Argumentos");
    formatador->label("REQUIRED", "OBRIGATÓRIO");
    formatador->label("Needs", "Requer");
    formatador->label("Excludes", "Exclui");
    formatador->label("TEXT", "TEXTO");
    formatador->column_width(34);
    return formatador;
}

// CLI11 prints this text as it is, so the final line break has to be here.
std::string MensagemDeUso(const CLI::App*, const CLI::Error& erro) {
    return TraduzErroDeUso(erro.what()) + "\nUse --help para ver as opções.\n";
}

// Must run before the commands are registered: a CLI11 subcommand copies the formatter, the option
// defaults and the failure message from its parent when it is created.
void ConfiguraAplicativo(CLI::App& app) {
    app.formatter(FormatadorPortugues());
    app.option_defaults()->group("Opções");
    app.set_help_flag("-h,--help", "Mostra esta ajuda e sai");
    app.set_version_flag("--version", TextoVersao, "Mostra a versão e sai");
    app.failure_message(MensagemDeUso);
    app.footer(TextoCodigosSaida());
    // Exactly one command: running with none ends as a parse error.
    app.require_subcommand(1);
    // CLI11 reads "/name" as an option on Windows; there it is a path.
    app.allow_windows_style_options(false);
}

// Subcommands get the Portuguese help flag and heading of the application.
void ConfiguraComando(CLI::App& comando) {
    comando.set_help_flag("-h,--help", "Mostra esta ajuda e sai");
    comando.group("Comandos");
}

// Last step of each way out of ExecutaPexalCli, so that output lost to a full disk or closed pipe
// does not end as success.
int Termina(CodigoSaida codigo) {
    // ferror also catches a write that failed earlier, when the flush itself has nothing left to
    // report.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("Erro ao gravar na saída padrão\n", stderr);
        // Only success is replaced; an earlier error keeps its own code.
        if (codigo == CodigoSaida::Sucesso)
            codigo = CodigoSaida::ErroArquivo;
    }
    return static_cast<int>(codigo);
}

} // namespace

int ExecutaPexalCli(int argc, char** argv) {
    CLI::App app("PEXAL - Cálculo da declinação magnética, da convergência meridiana, do "
                 "meridiano central e da carta IBGE de um ponto, pela linha de comando.",
                 "pexal-cli");
    ConfiguraAplicativo(app);
    // The commands own the option values that the parser fills, so this vector must live until
    // Executa returns.
    const std::vector<std::unique_ptr<Comando>> comandos = TabelaComandos();
    std::vector<CLI::App*> subcomandos;
    for (const auto& comando : comandos) {
        // Keeps the order of `comandos`: the loop that runs the command pairs both vectors by
        // index.
        subcomandos.push_back(comando->Registra(app));
        ConfiguraComando(*subcomandos.back());
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& erro) {
        // CLI11 also throws for --help and --version, and exit returns 0 for them. Any other
        // number it returns becomes ErroUso.
        const int codigo = app.exit(erro, std::cout, std::cerr);
        return Termina(codigo == 0 ? CodigoSaida::Sucesso : CodigoSaida::ErroUso);
    }

    try {
        for (std::size_t i = 0; i < comandos.size(); ++i)
            if (subcomandos[i]->parsed())
                return Termina(comandos[i]->Executa());
        // Reached only when no command in the table was marked as parsed.
        return Termina(CodigoSaida::ErroInterno);
    } catch (const std::exception& erro) {
        const CodigoSaida codigo = CodigoDoErro(erro);
        // Sends out the results already written before the message, so they keep their order when
        // both streams share a terminal.
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", erro.what());
        if (codigo == CodigoSaida::ErroUso)
            std::fputs("Use --help para ver as opções.\n", stderr);
        return Termina(codigo);
    }
}

} // namespace pexal

int main(int argc, char** argv) {
    // Comes before any reading or writing, because it changes how the streams treat bytes.
    pexal::PreparaFluxosPadrao();
    std::vector<std::string> argumentos = pexal::ArgumentosUtf8(argc, argv);
    std::vector<char*> ponteiros;
    // The pointers lead into the strings of `argumentos`, which must not change from here on. The
    // closing null follows the argv convention and is left out of the count.
    for (std::string& argumento : argumentos)
        ponteiros.push_back(argumento.data());
    ponteiros.push_back(nullptr);
    return pexal::ExecutaPexalCli(static_cast<int>(argumentos.size()), ponteiros.data());
}
