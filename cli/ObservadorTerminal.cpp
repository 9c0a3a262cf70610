// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ObservadorTerminal.h"

#include "cli/SistemaOperacional.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <string>

namespace pexal {

namespace {
// Reports the progress and messages of a run on stderr while calculated lines may be echoed to
// stdout. The bar stays on the terminal's current line, and BarraNaTela tells whether it is there,
// so text bound for the same screen must first call Apaga. Desenha puts the bar back from Posicao,
// which MostraParcela updates.
constexpr int LarguraBarra = 40;
}

void AdicionaOpcaoProgresso(CLI::App& comando, bool& linhas) {
    comando.add_flag("--progresso", linhas,
                     "Escreve o andamento em stderr, uma linha \"progresso: N%\" a cada "
                     "ponto percentual, para outro programa acompanhar (sem esta opção, a "
                     "barra aparece só num terminal)");
}

// A request for lines wins even on a terminal. The bar needs stderr to be one, because it is
// redrawn in place with a carriage return.
ModoProgresso EscolheProgresso(bool linhasPedidas, bool barraCabe) {
    if (linhasPedidas)
        return ModoProgresso::Linhas;
    return barraCabe && EhTerminal(stderr) ? ModoProgresso::Barra : ModoProgresso::Nenhum;
}

// MesmoTerminal is false when stdout is redirected, and echoed lines then leave the bar alone.
ObservadorTerminal::ObservadorTerminal(ModoProgresso progresso, bool ecoaLinhas)
    : Progresso(progresso), EcoaLinhas(ecoaLinhas),
      MesmoTerminal(progresso == ModoProgresso::Barra && EhTerminal(stdout)) {}

ObservadorTerminal::~ObservadorTerminal() {
    Apaga();
}

// The bar is not redrawn here; the next MostraParcela does it, even for an unchanged percentage.
void ObservadorTerminal::Aviso(const std::string& texto) {
    Apaga();
    std::fflush(stdout);
    std::fputs(("Aviso: " + texto + "\n").c_str(), stderr);
}

void ObservadorTerminal::LinhaRecusada(std::uint64_t /*linha*/, const std::string& mensagem) {
    // Read before Apaga, which clears the flag.
    const bool redesenha = BarraNaTela;
    Apaga();
    std::fflush(stdout);
    std::fputs(mensagem.c_str(), stderr);
    std::fputc('\n', stderr);
    if (redesenha)
        Desenha();
}

void ObservadorTerminal::LinhaCalculada(const std::string& linha) {
    if (!EcoaLinhas)
        return;
    const bool redesenha = MesmoTerminal && BarraNaTela;
    if (redesenha)
        Apaga();
    std::fputs(linha.c_str(), stdout);
    std::fputc('\n', stdout);
    if (redesenha) {
        // stdout is buffered: without the flush the bar could reach the screen before the line it
        // should follow.
        std::fflush(stdout);
        Desenha();
    }
}

void ObservadorTerminal::MostraParcela(int percentual) {
    // Keeps both string lengths in Desenha from going negative.
    percentual = std::clamp(percentual, 0, 100);
    switch (Progresso) {
    case ModoProgresso::Nenhum:
        return;
    case ModoProgresso::Linhas:
        // LinhaEscrita lets the first line out even when the percentage is not above Posicao, as
        // with a start at 0.
        if (percentual > Posicao || !LinhaEscrita) {
            Posicao = percentual;
            LinhaEscrita = true;
            std::fflush(stdout);
            std::fprintf(stderr, "progresso: %d%%\n", Posicao);
            std::fflush(stderr);
        }
        return;
    case ModoProgresso::Barra:
        if (BarraNaTela && percentual == Posicao)
            return;
        Posicao = percentual;
        Desenha();
    }
}

void ObservadorTerminal::ZeraProgresso() {
    if (Progresso == ModoProgresso::Linhas)
        return; // the lines only go forward
    Posicao = 0;
    Apaga();
}

void ObservadorTerminal::Desenha() {
    // Integer division rounds down: 50 fills 20 of 40 places, 99 fills 39, and only 100 fills the
    // bar.
    const int cheios = Posicao * LarguraBarra / 100;
    const std::string barra = std::string(static_cast<std::size_t>(cheios), '#') +
                              std::string(static_cast<std::size_t>(LarguraBarra - cheios), '.');
    std::fprintf(stderr, "\r[%s] %3d%%", barra.c_str(), Posicao);
    BarraNaTela = true;
}

void ObservadorTerminal::Apaga() {
    if (!BarraNaTela)
        return;
    // The drawn bar takes 47 columns (40 plus brackets, a space and four for the percentage), so
    // 48 blanks cover it.
    std::fprintf(stderr, "\r%*s\r", LarguraBarra + 8, "");
    BarraNaTela = false;
}

} // namespace pexal
