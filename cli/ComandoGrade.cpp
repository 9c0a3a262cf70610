// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ComandoGrade.h"

#include "lote/Arquivos.h"

#include "cli/AvisoValidade.h"
#include "cli/CapturaSinais.h"
#include "cli/ModelosCli.h"
#include "modulos/Modulos.h"
#include "cli/NumerosDasOpcoes.h"
#include "cli/ObservadorTerminal.h"
#include "cli/SistemaOperacional.h"
#include "geomag/DataParaAno.h"
#include "geomag/EscolhaModelo.h"
#include "lote/Arquivos.h"
#include "mapas/GradeDeclinacao.h"
#include "mapas/Isolinhas.h"
#include "text/Datas.h"
#include "text/Erros.h"
#include "text/LeituraCampos.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>
#include <thread>

namespace pexal {

namespace {

// Computes declination and annual variation over an area, writes them as a two-band GeoTIFF and,
// if asked, adds isogonic lines. ExecutaGrade checks options, output files and the model's
// validity before it creates anything, then computes and writes the rows in blocks, looking for a
// stop signal between them. Lines for a vector file are traced from the grid's own declinations,
// gathered block by block; an SVG map calculates its own, coarser grid. The GeoTIFF is concluded
// last, after the lines.
constexpr int LinhasPorBloco = 64; // rows computed and written at a time

// The extension of `nome` in lower case, with its dot.
std::string Extensao(const std::string& nome) {
    std::string extensao = std::filesystem::path(nome).extension().string();
    // The lambda takes unsigned char because tolower is undefined for negative values, which the
    // bytes of accented letters can be. "Mapa.TIF" gives ".tif".
    std::transform(extensao.begin(), extensao.end(), extensao.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extensao;
}

bool EhSvg(const std::string& nome) { return Extensao(nome) == ".svg"; }

// Refuses, before anything is written, the options that would fail later.
void VerificaOpcoes(const OpcoesGrade& opcoes) {
    const std::string saida = Extensao(opcoes.Saida);
    if (saida != ".tif" && saida != ".tiff")
        throw ErroUso("--saida: a grade é um GeoTIFF; use um arquivo .tif ou .tiff.");
    if (opcoes.Isogonas) {
        const std::string isogonas = Extensao(*opcoes.Isogonas);
        if (isogonas != ".gpkg" && isogonas != ".geojson" && isogonas != ".json" &&
            isogonas != ".shp" && isogonas != ".svg")
            throw ErroUso("--isogonas: use um arquivo .gpkg, .geojson, .shp ou .svg.");
    }
}

// The isogonic lines of the area drawn over the country outlines, as SVG: the
// map window's drawing, from a grid of at most about 400 steps a side.
void GravaMapaSvg(const FormatoRegional& formato, const std::string& nome,
                  const ModeloCampo& campo, DatumGeodesico datum, double ano,
                  std::chrono::year_month_day data, AreaGrade area, double intervalo,
                  unsigned threads) {
    // Area is a copy, so the GeoTIFF keeps its own step. For an area of 39° by 40° the step
    // becomes at least 40 / 400 = 0.1: a step of 0.02 is raised to 0.1, one of 0.5 stays.
    area.Passo =
        std::max(area.Passo, std::max(area.Norte - area.Sul, area.Leste - area.Oeste) / 400);
    IsogonasArea isogonas = CalculaIsogonas(campo, datum, ano, area, intervalo, threads);
    MapaIsogonas mapa;
    mapa.Area = isogonas.Area;
    mapa.Isogonas = std::move(isogonas.Linhas);
    mapa.Data = DataParaTexto(formato, data);
    mapa.SeparadorDecimal = formato.SeparadorDecimal;
    mapa.Modelo = campo.Nome;
    mapa.Datum = datum;
    mapa.Intervalo = intervalo;
    CarregaModuloDesenho().GravaMapa(mapa, nome);
}

// The isogonic lines of the grid's declination every `intervalo` degrees
// from 0 (the agonic line included).
std::vector<Isolinha> IsogonasDaGrade(const AreaGrade& area, const DimensoesGrade& tamanho,
                                      const std::vector<float>& declinacao, double intervalo) {
    // Starting from +infinity and -infinity, the first number found replaces both.
    float minimo = std::numeric_limits<float>::infinity(), maximo = -minimo;
    for (const float valor : declinacao)
        if (!std::isnan(valor)) {
            minimo = std::min(minimo, valor);
            maximo = std::max(maximo, valor);
        }
    // Still inverted when the grid holds no number at all; there is then no range to draw levels
    // in.
    if (minimo > maximo)
        return {};
    return TracaIsolinhas(area, tamanho, declinacao, NiveisIsolinhas(minimo, maximo, intervalo));
}

// A signal stopped the run: the earlier files stay as they were.
[[noreturn]] void Interrompida() {
    // Thrown as ErroEntradaSaida, so the run ends with exit code 4.
    throw ErroEntradaSaida("Grade interrompida pelo sinal " + std::to_string(SinalRecebido()) +
                           "; os arquivos anteriores ficaram como estavam.");
}

} // namespace

CLI::App* RegistraGrade(CLI::App& app, OpcoesGrade& opcoes) {
    CLI::App* comando = app.add_subcommand(
        "grade", "Grava uma grade GeoTIFF da declinação (banda 1) e da variação anual (banda 2), "
                 "em graus, sobre uma área, e opcionalmente as linhas isogônicas");
    comando
        ->add_option("--area", opcoes.Area,
                     "Área: SUL OESTE NORTE LESTE em graus decimais, negativos ao sul e a oeste "
                     "(--area -33,5 -74 5,5 -34; escreva -0,5, não -,5)")
        ->type_name("GRAUS")
        ->expected(4)
        ->required();
    // The default_str here only feeds the help text. The value used when the option is absent is
    // PassoPadrao, in NumerosDasOpcoes, so a change to one needs the other; the same holds for
    // --intervalo and IntervaloPadrao.
    comando->add_option("--passo", opcoes.Passo, "Distância entre os pontos da grade, em graus")
        ->type_name("GRAUS")
        ->default_str("0,1");
    comando->add_option("--saida", opcoes.Saida, "Arquivo GeoTIFF (.tif), criado de novo")
        ->required();
    comando->add_option("--isogonas", opcoes.Isogonas,
                        "Grava também as linhas isogônicas (.gpkg, .geojson ou .shp), cada uma "
                        "com sua declinação na coluna declinacao; a agônica (0°) incluída; ou "
                        ".svg: o mapa das linhas sobre os contornos dos países");
    comando->add_option("--intervalo", opcoes.Intervalo, "Graus entre as linhas isogônicas")
        ->type_name("GRAUS")
        ->default_str("1");
    comando->add_flag("--forcar", opcoes.Forcar,
                      "Substitui as saídas mesmo quando são somente leitura");
    AdicionaOpcaoProgresso(*comando, opcoes.Progresso);
    // Zero is refused when typed, which leaves it free to mean all cores in ExecutaGrade.
    comando
        ->add_option("--nucleos", opcoes.Nucleos,
                     "Número de núcleos que calculam a grade (padrão: todos)")
        ->type_name("N")
        ->check(CLI::Range(1u, 1024u));
    AdicionaOpcoesComuns(*comando, opcoes.Comuns);
    return comando;
}

NumerosGrade NumerosDasOpcoes(const OpcoesGrade& opcoes, const FormatoRegional& formato) {
    const std::vector<double> area = LeNumerosDaOpcao(formato, opcoes.Area, "--area");
    NumerosGrade numeros;
    // The order is that of the option: south, west, north, east, and then the step. The parser
    // asks for four numbers, and at() throws if another caller passes fewer.
    numeros.Area = {area.at(0), area.at(1), area.at(2), area.at(3),
                    opcoes.Passo ? LeNumeroDigitado(formato, *opcoes.Passo, "--passo")
                                 : PassoPadrao};
    numeros.Intervalo = opcoes.Intervalo
                            ? LeNumeroDigitado(formato, *opcoes.Intervalo, "--intervalo")
                            : IntervaloPadrao;
    // Written as a negation so that NaN is refused too: NaN <= 0 would be false and let it
    // through.
    if (!(numeros.Intervalo > 0))
        throw ErroUso("--intervalo: use um número de graus maior que zero.");
    return numeros;
}

CodigoSaida ExecutaGrade(const OpcoesGrade& opcoes) {
    VerificaOpcoes(opcoes);
    // Both outputs are checked before the calculation, so one that may not be replaced stops the
    // run at once and not after a long grid.
    ConfereSubstituivel(opcoes.Saida, opcoes.Forcar);
    if (opcoes.Isogonas)
        ConfereSubstituivel(*opcoes.Isogonas, opcoes.Forcar);
    const FormatoRegional formato = FormatoDasOpcoes(opcoes.Comuns);
    const NumerosGrade numeros = NumerosDasOpcoes(opcoes, formato);
    const PedidoPonto pedido = PedidoDasOpcoes(opcoes.Comuns, formato, Hoje());
    const double ano = AnoDaData(pedido.Data);
    CatalogoModelos catalogo = CatalogoDoAmbiente();
    // The model is held by reference from a call on catalogo, so keep catalogo alive for as long
    // as campo is used.
    const ModeloCampo& campo = ResolveModelo(catalogo, opcoes.Comuns.Modelo, ano);
    AvisoValidade aviso(opcoes.Comuns.Estrito);
    // One date serves the whole grid, so the warning is given once, here, and not per point. With
    // --estrito the answer is false and the run ends with exit code 5 before any output is
    // created.
    if (const auto texto = AvisoDeValidade(campo, ano)) {
        const ConfirmaAviso confirma = aviso.Confirmacao();
        if (confirma && !confirma(*texto))
            return aviso.Interrompe();
    }

    const AreaGrade& area = numeros.Area;
    // hardware_concurrency may return 0 when the number is unknown; the maximum keeps at least one
    // thread.
    const unsigned threads =
        opcoes.Nucleos > 0 ? opcoes.Nucleos : std::max(1u, std::thread::hardware_concurrency());
    CalculadoraGrade calculadora(campo, pedido.Datum, ano, area, threads);
    const DimensoesGrade tamanho = calculadora.Dimensoes();

    // Separates the two ways to the lines: a vector file needs the whole declination band kept in
    // memory, the SVG map does not.
    const bool vetorial = opcoes.Isogonas && !EhSvg(*opcoes.Isogonas);
    if (opcoes.Isogonas && !vetorial) {
#ifndef PEXAL_COM_MODULO_DESENHO
        // Refused here, before the GeoTIFF is created and the grid computed.
        throw ErroUso("--isogonas: esta versão não grava .svg.");
#endif
    }
    ModuloGis& gis = CarregaModuloGis();
    DescricaoGrade descricao{area, tamanho, pedido.Datum, DataParaTexto(formato, pedido.Data),
                             campo.Nome};
    // Declared before grade, so it is destroyed after it: signals are still only noted while an
    // unfinished grid is being released.
    const CapturaSinais sinais;
    const auto grade = gis.CriaGeoTiff(opcoes.Saida, descricao);

    ObservadorTerminal barra(EscolheProgresso(opcoes.Progresso, true), false);
    // With isogonic lines the grid takes the bar up to 90%, leaving the rest for tracing and
    // writing them.
    const int fimCalculo = opcoes.Isogonas ? 90 : 100;
    const std::size_t porLinha = static_cast<std::size_t>(tamanho.Colunas);
    // Sized for a full block and reused by each one: 400 columns make 64 * 400 = 25,600 values per
    // band.
    std::vector<float> declinacao(LinhasPorBloco * porLinha);
    std::vector<float> variacao(declinacao.size());
    std::vector<float> todas; // the whole band 1, for the isogonic lines
    if (vetorial)
        todas.reserve(porLinha * static_cast<std::size_t>(tamanho.Linhas));
    for (int primeira = 0; primeira < tamanho.Linhas; primeira += LinhasPorBloco) {
        if (SinalRecebido())
            Interrompida();
        // The last block may be shorter: 150 rows are done as 64, 64 and 22.
        const int quantas = std::min(LinhasPorBloco, tamanho.Linhas - primeira);
        calculadora.CalculaLinhas(primeira, quantas, declinacao.data(), variacao.data());
        grade->GravaLinhas(primeira, quantas, declinacao.data(), variacao.data());
        // Copies only the rows just computed. In a last block of 22 rows the other 42 still hold
        // values of the block before, and taking them would shift the band out of step with the
        // grid's dimensions.
        if (vetorial)
            todas.insert(todas.end(), declinacao.begin(), declinacao.begin() + quantas * porLinha);
        // Widened to long long so that the product cannot overflow an int on tall grids. With 128
        // of 150 rows done and a ceiling of 90, 11520 / 150 gives 76%.
        barra.MostraParcela(static_cast<int>(static_cast<long long>(primeira + quantas) *
                                             fimCalculo / tamanho.Linhas));
    }
    if (vetorial) {
        // The extension has passed VerificaOpcoes by now; false means that the GIS module does not
        // write that format.
        if (!gis.GravaIsolinhas(*opcoes.Isogonas, pedido.Datum,
                                IsogonasDaGrade(area, tamanho, todas, numeros.Intervalo)))
            throw ErroUso("--isogonas: use um arquivo .gpkg, .geojson, .shp ou .svg.");
    } else if (opcoes.Isogonas) {
        // Gets the area with the grid's step, which it may coarsen in its own copy, and none of
        // the values computed above.
        GravaMapaSvg(formato, *opcoes.Isogonas, campo, pedido.Datum, ano, pedido.Data, area,
                     numeros.Intervalo, threads);
    }
    if (SinalRecebido())
        Interrompida();
    // Every exception thrown above skips this call. The bar reaches 100% after it has succeeded,
    // not when the last row is written.
    grade->Conclui();
    barra.MostraParcela(100);
    barra.ZeraProgresso();
    return CodigoSaida::Sucesso;
}

} // namespace pexal
