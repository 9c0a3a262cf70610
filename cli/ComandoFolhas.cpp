// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ComandoFolhas.h"

#include "cli/CapturaSinais.h"

#include "modulos/Modulos.h"
#include "cli/NumerosDasOpcoes.h"
#include "cli/ObservadorTerminal.h"
#include "cli/SistemaOperacional.h"
#include "gis/FormatoSaida.h"
#include "lote/Arquivos.h"
#include "sheets/Articulacao.h"
#include "sheets/CsvFolhas.h"
#include "text/Codificacao.h"
#include "text/Erros.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>

namespace pexal {

namespace {

// Writes the sheets of one scale that cover an area or hold a point. ExecutaFolhas checks the
// options, builds the Articulacao and picks a writer by the output's extension: CSV text here, or
// polygons through the GIS module. Both writers are fed by Percorre, which pulls the frames one by
// one, shows the progress and throws when a signal has come. Conclui is called after Percorre
// returns, so an interrupted run skips it and the unfinished output does not replace an earlier
// file.
constexpr std::size_t BytesPorEscrita = 1 << 20;

// Gives every frame to `grava`, showing the progress as `progresso` says.
// SIGINT, SIGTERM or SIGHUP stops it between frames (the earlier file stays).
void Percorre(Articulacao& articulacao, ModoProgresso progresso,
              const std::function<void(const FolhaArticulada&)>& grava) {
    // Must live as long as the loop, since SinalRecebido reports what arrived from this
    // construction on. The previous handlers come back when the function ends, by return or by
    // exception.
    const CapturaSinais sinais;
    ObservadorTerminal barra(progresso, false);
    const std::uint64_t total = articulacao.Total();
    // No percentage equals -1, so the first frame is always shown, even at 0%.
    int percentual = -1;
    FolhaArticulada folha;
    while (articulacao.Proxima(folha)) {
        // Tested after a frame is fetched and before it is written, so the frame in hand is
        // dropped. The exception maps to exit code 4.
        if (SinalRecebido()) {
            barra.ZeraProgresso();
            throw ErroEntradaSaida("Articulação interrompida pelo sinal " +
                                   std::to_string(SinalRecebido()) +
                                   "; o arquivo anterior ficou como estava.");
        }
        grava(folha);
        // Multiplied before the integer division: 37 of 250 frames give 3700 / 250 = 14, while 37
        // / 250 would give 0.
        const auto agora = static_cast<int>(articulacao.Entregues() * 100 / total);
        // The bar is touched only when the whole percentage changes, so 100,000 frames cause about
        // a hundred updates.
        if (agora != percentual)
            barra.MostraParcela(percentual = agora);
    }
    barra.ZeraProgresso();
}

// The CSV of the frames on stdout ("-") or in a file put in place only when
// complete (an earlier file stays if the run stops).
void GravaCsv(Articulacao& articulacao, const std::string& nome, ModoProgresso progresso) {
    // Exactly one of the two is filled. Both are declared at function level because destino refers
    // to the chosen one until the end.
    std::optional<SaidaProvisoria> arquivo;
    std::optional<SaidaArquivo> padrao;
    if (nome == "-")
        padrao.emplace(stdout);
    else
        arquivo.emplace(nome, nullptr);
    DestinoSaida& destino = padrao ? static_cast<DestinoSaida&>(*padrao) : *arquivo;
    // The header enters the buffer first and leaves with the first block of rows.
    std::string bytes = CabecalhoCsvFolhas();
    const auto esvazia = [&] {
        destino.Escreve(bytes.data(), bytes.size());
        bytes.clear();
    };
    Percorre(articulacao, progresso, [&](const FolhaArticulada& folha) {
        AcrescentaCsvFolha(bytes, folha);
        // The size is tested after a row is added, so a block can pass 1,048,576 bytes by part of
        // a row; rows are never split between writes.
        if (bytes.size() >= BytesPorEscrita)
            esvazia();
    });
    // The order matters: the last partial block is written, then flushed, and then the file is put
    // in place. A write error thrown by either of the first two steps keeps the earlier file.
    esvazia();
    destino.Descarrega();
    if (arquivo)
        arquivo->Conclui();
}

} // namespace

CLI::App* RegistraFolhas(CLI::App& app, OpcoesFolhas& opcoes) {
    CLI::App* comando = app.add_subcommand(
        "folhas", "Articulação das folhas IBGE de uma escala que cobrem uma área (ou a folha "
                  "de um ponto): polígonos com nome, escala e cantos, ou CSV");
    auto* area = comando
                     ->add_option("--area", opcoes.Area,
                                  "Área: SUL OESTE NORTE LESTE em graus decimais, negativos ao "
                                  "sul e a oeste (--area -23,7 -46,9 -23,4 -46,4; escreva -0,5, "
                                  "não -,5)")
                     ->type_name("GRAUS")
                     ->expected(4);
    auto* ponto = comando
                      ->add_option("--ponto", opcoes.Ponto,
                                   "Ponto: LAT LON em graus decimais (--ponto -23,55 -46,63)")
                      ->type_name("GRAUS")
                      ->expected(2);
    // CLI11 refuses the two together; the case of neither is caught in ExecutaFolhas.
    area->excludes(ponto);
    comando
        ->add_option("--escala", opcoes.Escala,
                     "1:1000000, 1:500000, 1:250000, 1:100000, 1:50000, 1:25000 ou 1:10000")
        ->required();
    comando
        ->add_option("--saida", opcoes.Saida,
                     "Arquivo .gpkg, .geojson, .kml, .shp (polígonos no sistema geográfico do "
                     "datum; KML em WGS-84) ou .csv (nome;escala;sul;oeste;norte;leste); - "
                     "grava o CSV na saída padrão")
        ->required();
    AdicionaOpcaoProgresso(*comando, opcoes.Progresso);
    AdicionaOpcoesComuns(*comando, opcoes.Comuns);
    return comando;
}

LugarFolhas LugarDasOpcoes(const OpcoesFolhas& opcoes, const FormatoRegional& formato) {
    return {LeNumerosDaOpcao(formato, opcoes.Area, "--area"),
            LeNumerosDaOpcao(formato, opcoes.Ponto, "--ponto")};
}

CodigoSaida ExecutaFolhas(const OpcoesFolhas& opcoes) {
    const FormatoRegional separadores = FormatoDasOpcoes(opcoes.Comuns);
    // Of this request only the datum is used, and only for polygons, but the call also checks the
    // common options for CSV output.
    const PedidoPonto pedido = PedidoDasOpcoes(opcoes.Comuns, separadores, Hoje());
    // The two are equal when both are empty or both are filled; the parser has already refused the
    // second case.
    if (opcoes.Area.empty() == opcoes.Ponto.empty())
        throw ErroUso("dê --area SUL OESTE NORTE LESTE ou --ponto LAT LON");
    const LugarFolhas lugar = LugarDasOpcoes(opcoes, separadores);
    const int escala = EscalaDoTexto(opcoes.Escala);
    Articulacao articulacao =
        lugar.Area.empty() ? Articulacao::DoPonto(lugar.Ponto.at(0), lugar.Ponto.at(1), escala)
                           : Articulacao(lugar.Area.at(0), lugar.Area.at(1), lugar.Area.at(2),
                                         lugar.Area.at(3), escala);

    // No bar when the CSV goes to the same terminal.
    const ModoProgresso progresso =
        EscolheProgresso(opcoes.Progresso, !(opcoes.Saida == "-" && EhTerminal(stdout)));
    // Without a value when the extension is not a known one, which is why "-" is tested by name on
    // the next line.
    const std::optional<FormatoSaidaLote> formato = FormatoDaExtensao(opcoes.Saida);
    if (opcoes.Saida == "-" || formato == FormatoSaidaLote::Csv) {
        GravaCsv(articulacao, opcoes.Saida, progresso);
        return CodigoSaida::Sucesso;
    }
    // Texto is a format of the shared enum that cannot hold polygons, so it is refused like an
    // unknown extension, before any file is created.
    if (!formato || formato == FormatoSaidaLote::Texto)
        throw ErroUso("--saida: use um arquivo .gpkg, .geojson, .kml, .shp ou .csv.");
#ifdef PEXAL_COM_MODULO_GIS
    const std::unique_ptr<GravadorFolhas> saida =
        CarregaModuloGis().CriaFolhas(opcoes.Saida, *formato, pedido.Datum);
    Percorre(articulacao, progresso,
             [&](const FolhaArticulada& folha) { saida->Grava(folha); });
    saida->Conclui();
    return CodigoSaida::Sucesso;
#else
    (void)pedido;
    // Reached only by the polygon formats, since CSV has already returned above.
    throw ErroUso("--saida: esta versão grava só .csv.");
#endif
}

} // namespace pexal
