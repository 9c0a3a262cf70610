// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ObservadorTerminal.h"

#include "cli/SistemaOperacional.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace pexal {

namespace {
constexpr int LarguraBarra = 40;
}

ObservadorTerminal::ObservadorTerminal(bool mostraBarra, bool ecoaLinhas)
    : MostraBarra(mostraBarra), EcoaLinhas(ecoaLinhas),
      MesmoTerminal(mostraBarra && EhTerminal(stdout)) {}

ObservadorTerminal::~ObservadorTerminal() {
    Apaga();
}

void ObservadorTerminal::Aviso(const std::string& texto) {
    Apaga();
    std::fflush(stdout);
    std::fputs(("Aviso: " + texto + "\n").c_str(), stderr);
}

void ObservadorTerminal::LinhaRecusada(std::uint64_t /*linha*/, const std::string& mensagem) {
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
        std::fflush(stdout);
        Desenha();
    }
}

void ObservadorTerminal::MostraParcela(int percentual) {
    percentual = std::clamp(percentual, 0, 100);
    if (!MostraBarra || (BarraNaTela && percentual == Posicao))
        return;
    Posicao = percentual;
    Desenha();
}

void ObservadorTerminal::ZeraProgresso() {
    Posicao = 0;
    Apaga();
}

void ObservadorTerminal::Desenha() {
    const int cheios = Posicao * LarguraBarra / 100;
    const std::string barra = std::string(static_cast<std::size_t>(cheios), '#') +
                              std::string(static_cast<std::size_t>(LarguraBarra - cheios), '.');
    std::fprintf(stderr, "\r[%s] %3d%%", barra.c_str(), Posicao);
    BarraNaTela = true;
}

void ObservadorTerminal::Apaga() {
    if (!BarraNaTela)
        return;
    std::fprintf(stderr, "\r%*s\r", LarguraBarra + 8, "");
    BarraNaTela = false;
}

} // namespace pexal
