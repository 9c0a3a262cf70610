// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What pexal-cli shows while a batch runs: a progress bar on stderr when it is
// a terminal, each result line on stdout when asked to echo, and each refused
// line on stderr (lote --continuar).
//
// The bar shows the share of the input read (MostraParcela), not the window's
// per-line steps: those are all 0 in a file of more than a hundred lines.
// For another program (--progresso) the share goes to stderr as lines
// "progresso: N%" instead, one for each whole percent reached.

#include "lote/Lote.h"

namespace CLI {
class App;
}

namespace pexal {

enum class ModoProgresso {
    Nenhum,
    Barra,  // redrawn on one line of a terminal
    Linhas, // "progresso: N%" lines
};

// Adds --progresso to a long-running command.
void AdicionaOpcaoProgresso(CLI::App& comando, bool& linhas);
// Lines when asked for; otherwise the bar when stderr is a terminal and
// `barraCabe` (nothing else writes on its line).
ModoProgresso EscolheProgresso(bool linhasPedidas, bool barraCabe);

class ObservadorTerminal : public ObservadorLote {
public:
    ObservadorTerminal(ModoProgresso progresso, bool ecoaLinhas);
    ~ObservadorTerminal() override; // leaves no bar behind
    ObservadorTerminal(const ObservadorTerminal&) = delete;
    ObservadorTerminal& operator=(const ObservadorTerminal&) = delete;

    void LinhaCalculada(const std::string& linha) override;
    // The message of a refused line on stderr, one line each.
    void LinhaRecusada(std::uint64_t linha, const std::string& mensagem) override;
    // "Aviso: ..." on stderr.
    void Aviso(const std::string& texto) override;
    void ZeraProgresso() override;

    // The bar at `percentual` (0 to 100) of the run.
    void MostraParcela(int percentual);

private:
    void Desenha();
    void Apaga();

    ModoProgresso Progresso;
    bool EcoaLinhas;
    bool BarraNaTela = false;
    bool MesmoTerminal = false; // stdout and stderr share the screen
    int Posicao = 0;            // 0 to 100
    bool LinhaEscrita = false;  // a "progresso" line already went out
};

} // namespace pexal
