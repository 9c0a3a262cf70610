// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ComandoPonto.h"

#include "cli/PontoDasOpcoes.h"
#include "text/Numeros.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace pexal {

namespace {

void ImprimeLinha(const std::string& texto) {
    std::fputs(texto.c_str(), stdout);
    std::fputc('\n', stdout);
}

void ImprimeValor(const char* chave, int casas, double valor) {
    ImprimeLinha(std::string(chave) + ": " + NumeroParaTexto(casas, false, valor));
}

// The other elements of the field and the yearly rate of each.
void ImprimeCampo(const CampoDoPonto& c) {
    ImprimeValor("inclinação (graus)", 6, c.Valor.I);
    ImprimeValor("intensidade total (nT)", 1, c.Valor.F);
    ImprimeValor("componente norte (X) (nT)", 1, c.Valor.X);
    ImprimeValor("componente leste (Y) (nT)", 1, c.Valor.Y);
    ImprimeValor("componente vertical (Z) (nT)", 1, c.Valor.Z);
    ImprimeValor("variação da inclinação (graus/ano)", 6, c.Taxa.I);
    ImprimeValor("variação da intensidade total (nT/ano)", 1, c.Taxa.F);
    ImprimeValor("variação da componente norte (X) (nT/ano)", 1, c.Taxa.X);
    ImprimeValor("variação da componente leste (Y) (nT/ano)", 1, c.Taxa.Y);
    ImprimeValor("variação da componente vertical (Z) (nT/ano)", 1, c.Taxa.Z);
}

// "chave: valor" lines, decimal degrees with the decimal separator in force.
void ImprimeDetalhes(const ResultadoCalculo& r) {
    ImprimeLinha("modelo: " + r.Modelo);
    ImprimeValor("declinação (graus)", 6, r.Declinacao);
    ImprimeValor("variação anual (graus/ano)", 6, r.Variacao);
    ImprimeValor("convergência (graus)", 6, r.Convergencia);
    ImprimeValor("convergência da quadrícula (graus)", 6, r.ConvergenciaQuadricula);
    ImprimeValor("declinação de quadrícula (graus)", 6, r.DeclinacaoQuadricula);
    ImprimeValor("intensidade horizontal (nT)", 1, r.IntensidadeHorizontal);
    if (r.Incerteza)
        ImprimeValor("incerteza da declinação (graus)", 2, *r.Incerteza);
    ImprimeCampo(r.Campo);
}

} // namespace

CLI::App* RegistraPonto(CLI::App& app, OpcoesPonto& opcoes) {
    CLI::App* comando = app.add_subcommand(
        "ponto", "Calcula um ponto: imprime a linha de resultado (DATA; LATITUDE; LONGITUDE; "
                 "ALTITUDE; DECLINAÇÃO MAGNÉTICA; VARIAÇÃO ANUAL; CONVERGÊNCIA MERIDIANA)");
    AdicionaOpcoesCoordenadas(*comando, opcoes.Ponto);
    comando->add_flag("--detalhes", opcoes.Detalhes,
                      "Imprime também, uma por linha (chave: valor, em graus decimais), o "
                      "modelo, a declinação, a variação anual, a convergência (no fuso UTM), a "
                      "convergência da quadrícula e a declinação de quadrícula (no meridiano "
                      "central em uso), a intensidade horizontal, quando o modelo a publica, a "
                      "incerteza da declinação e, depois, a inclinação, a intensidade total, "
                      "as componentes norte (X), leste (Y) e vertical (Z, para baixo) e a "
                      "variação anual de cada uma (graus, nT, nT/ano, graus/ano)");
    AdicionaOpcoesComuns(*comando, opcoes.Comuns);
    return comando;
}

CodigoSaida ExecutaPonto(const OpcoesPonto& opcoes) {
    const PedidoPonto pedido = PedidoDoPonto(opcoes.Comuns, opcoes.Ponto);
    AvisoValidade aviso(opcoes.Comuns.Estrito);
    const auto resultado = CalculaPontoDasOpcoes(opcoes.Comuns, pedido, aviso);
    if (!resultado)
        return aviso.Interrompe();

    ImprimeLinha(resultado->Linha);
    if (opcoes.Detalhes)
        ImprimeDetalhes(*resultado);
    return CodigoSaida::Sucesso;
}

} // namespace pexal
