// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sub-commands of pexal-cli: each with its options, how it registers
// them (its name and help with them) and how it runs.

#include "cli/CodigosSaida.h"

#include <functional>
#include <memory>
#include <vector>

namespace CLI {
class App;
}

namespace pexal {

class Comando {
public:
    virtual ~Comando() = default;
    // Adds the sub-command and its options to `app`.
    virtual CLI::App* Registra(CLI::App& app) = 0;
    // Runs it with the options read.
    virtual CodigoSaida Executa() = 0;
};

// A command whose options are an `Opcoes` value.
template <class Opcoes>
class ComandoComOpcoes final : public Comando {
public:
    using Registrador = CLI::App* (*)(CLI::App&, Opcoes&);
    using Executor = CodigoSaida (*)(const Opcoes&);

    ComandoComOpcoes(Registrador registra, Executor executa)
        : registra_(registra), executa_(executa) {}

    CLI::App* Registra(CLI::App& app) override { return registra_(app, opcoes_); }
    CodigoSaida Executa() override { return executa_(opcoes_); }

private:
    Opcoes opcoes_;
    Registrador registra_;
    Executor executa_;
};

// Every sub-command of this build, in the order of the help page.
std::vector<std::unique_ptr<Comando>> TabelaComandos();

} // namespace pexal
