// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ComandoPonto.h"

#include "cli/PontoDasOpcoes.h"
#include "text/Numeros.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace pexal {

namespace {

// Runs the ponto subcommand, from option binding to printed answer. RegistraPonto ties the command
// line to an OpcoesPonto, and ExecutaPonto, called after parsing, turns it into a request,
// calculates it and prints the result line on stdout. With Detalhes set, ImprimeDetalhes then
// writes one "chave: valor" line per quantity and hands the remaining field elements to
// ImprimeCampo. The regional format read with the point is passed down to every number, so details
// use the same separators as the calculation was given.
void ImprimeLinha(const std::string& texto) {
    std::fputs(texto.c_str(), stdout);
    std::fputc('\n', stdout);
}

// The unit is part of the text in `chave`, so a change of unit has to touch both the key and
// `casas`.
void ImprimeValor(const FormatoRegional& formato, const char* chave, int casas, double valor) {
    ImprimeLinha(std::string(chave) + ": " + NumeroParaTexto(formato, casas, false, valor));
}

// The other elements of the field and the yearly rate of each.
void ImprimeCampo(const FormatoRegional& formato, const CampoDoPonto& c) {
    ImprimeValor(formato, "inclinação (graus)", 6, c.Valor.I);
    ImprimeValor(formato, "intensidade total (nT)", 1, c.Valor.F);
    ImprimeValor(formato, "componente norte (X) (nT)", 1, c.Valor.X);
    ImprimeValor(formato, "componente leste (Y) (nT)", 1, c.Valor.Y);
    ImprimeValor(formato, "componente vertical (Z) (nT)", 1, c.Valor.Z);
    // The rates follow the order and the `casas` of the values above. Declination and horizontal
    // intensity are absent from both blocks because ImprimeDetalhes has already printed them.
    ImprimeValor(formato, "variação da inclinação (graus/ano)", 6, c.Taxa.I);
    ImprimeValor(formato, "variação da intensidade total (nT/ano)", 1, c.Taxa.F);
    ImprimeValor(formato, "variação da componente norte (X) (nT/ano)", 1, c.Taxa.X);
    ImprimeValor(formato, "variação da componente leste (Y) (nT/ano)", 1, c.Taxa.Y);
    ImprimeValor(formato, "variação da componente vertical (Z) (nT/ano)", 1, c.Taxa.Z);
}

// "chave: valor" lines, decimal degrees with the decimal separator of `formato`.
void ImprimeDetalhes(const FormatoRegional& formato, const ResultadoCalculo& r) {
    ImprimeLinha("modelo: " + r.Modelo);
    ImprimeValor(formato, "declinação (graus)", 6, r.Declinacao);
    ImprimeValor(formato, "variação anual (graus/ano)", 6, r.Variacao);
    ImprimeValor(formato, "convergência (graus)", 6, r.Convergencia);
    ImprimeValor(formato, "convergência da quadrícula (graus)", 6, r.ConvergenciaQuadricula);
    ImprimeValor(formato, "declinação de quadrícula (graus)", 6, r.DeclinacaoQuadricula);
    ImprimeValor(formato, "intensidade horizontal (nT)", 1, r.IntensidadeHorizontal);
    // Without an uncertainty the line is left out instead of printing a zero, so a program reading
    // this output has to look for keys and not count lines.
    if (r.Incerteza)
        ImprimeValor(formato, "incerteza da declinação (graus)", 2, *r.Incerteza);
    ImprimeCampo(formato, r.Campo);
}

} // namespace

// The options are bound by reference, so `opcoes` must outlive the parsing of `app`. The returned
// subcommand belongs to `app` and must not be deleted by the caller.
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
    const PontoLido lido = PedidoDoPonto(opcoes.Comuns, opcoes.Ponto);
    AvisoValidade aviso(opcoes.Comuns.Estrito);
    const auto resultado = CalculaPontoDasOpcoes(lido.Formato, opcoes.Comuns, lido.Pedido, aviso);
    // With no result, nothing has been printed on stdout here, and `aviso`, which went through the
    // calculation, supplies the exit code.
    if (!resultado)
        return aviso.Interrompe();

    ImprimeLinha(resultado->Linha);
    if (opcoes.Detalhes)
        ImprimeDetalhes(lido.Formato, *resultado);
    return CodigoSaida::Sucesso;
}

} // namespace pexal
