// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's share of a batch run: the memo receiving every result
// line, gathered by the run's observer and handed over in one piece, and the
// progress bar, against the run itself. Run on purpose:
//
//   QT_QPA_PLATFORM=offscreen build/release/pexal_bench_gui

#include "FluxosMemoria.h"
#include "gui/comum/GuiMemoLinhas.h"
#include "gui/principal/GuiMemoLote.h"
#include "lote/Lote.h"
#include "lote/SaidaLote.h"
#include "geomag/ModelosEmbutidos.h"
#include "text/FormatoRegional.h"
#include "gui/comum/GuiFormato.h"

#include <QApplication>
#include <QProgressBar>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace pexal;

const ConfirmaAviso semAviso; // no validity warning is asked

// Packed-format point lines over Brazil, as a file of the program holds them.
std::string ArquivoDePontos(int pontos) {
    std::mt19937_64 sorteio(20060308);
    std::uniform_int_distribution<int> grausLat(0, 32), grausLon(35, 72), minSeg(0, 59),
        alt(0, 2000);
    std::string arquivo = "LATITUDE;LONGITUDE;ALTITUDE\r\n";
    for (int i = 0; i < pontos; ++i) {
        char linha[64];
        // Minutes and seconds below 60 each: the batch refuses 60 and more.
        const int lat = grausLat(sorteio), latMin = minSeg(sorteio), latSeg = minSeg(sorteio);
        const int lon = grausLon(sorteio), lonMin = minSeg(sorteio), lonSeg = minSeg(sorteio);
        std::snprintf(linha, sizeof linha, "-%d,%02d%02d;-%d,%02d%02d;%d,5\r\n", lat, latMin,
                      latSeg, lon, lonMin, lonSeg, alt(sorteio));
        arquivo += linha;
    }
    return arquivo;
}

ConfiguracaoLote Configuracao() {
    ConfiguracaoLote config;
    config.DataCalculo = std::chrono::year{2006} / std::chrono::March / std::chrono::day{8};
    config.Formato = FormatoAngulo::Compacto;
    return config;
}

// The memo and bar of the window, at their designed sizes.
struct Janela {
    MemoLinhas Memo;
    QProgressBar Barra;
    Janela() {
        Memo.resize(617, 89);
        Barra.resize(545, 16);
        Memo.show();
        Barra.show();
    }
};

void Executa(benchmark::State& state, bool comMemo) {
    DefineFormatoJanela({",", ".", "/"});
    const int pontos = static_cast<int>(state.range(0));
    const std::string entrada = ArquivoDePontos(pontos);
    const ConfiguracaoLote config = Configuracao();
    for (auto _ : state) {
        state.PauseTiming();
        auto janela = std::make_unique<Janela>();
        ModeloGeomagnetico modelo;
        FonteMemoria fonte(entrada);
        DestinoMemoria destino;
        ResultadoLote resultado;
        state.ResumeTiming();
        const ModeloDoLote preparo = PreparaModeloLote(config, ModeloIgrf10Wmm2010(), modelo);
        if (comMemo) {
            MemoLote memo(&janela->Memo, &janela->Barra);
            SaidaTexto saida(destino);
            ProcessaLote(fonte, saida, {config, preparo, modelo, semAviso, memo, resultado});
            memo.Descarrega();
            janela->Memo.Atualiza();
        } else {
            ObservadorLote nenhum;
            SaidaTexto saida(destino);
            ProcessaLote(fonte, saida, {config, preparo, modelo, semAviso, nenhum, resultado});
        }
        state.PauseTiming();
        if (resultado.Pontos != static_cast<std::uint64_t>(pontos))
            state.SkipWithError("not every point was calculated");
        janela.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * pontos);
}

// The result lines of a run, kept for the memo alone.
struct ColetaLinhas : ObservadorLote {
    std::vector<std::string> Linhas;
    void LinhaCalculada(const std::string& linha) override { Linhas.push_back(linha); }
};

std::vector<std::string> LinhasDeResultado(int pontos) {
    DefineFormatoJanela({",", ".", "/"});
    const ConfiguracaoLote config = Configuracao();
    ModeloGeomagnetico modelo;
    const std::string entrada = ArquivoDePontos(pontos);
    FonteMemoria fonte(entrada); // reads from `entrada` in place
    DestinoMemoria destino;
    ResultadoLote resultado;
    ColetaLinhas coleta;
    const ModeloDoLote preparo = PreparaModeloLote(config, ModeloIgrf10Wmm2010(), modelo);
    SaidaTexto saida(destino);
    ProcessaLote(fonte, saida, {config, preparo, modelo, semAviso, coleta, resultado});
    return std::move(coleta.Linhas);
}

// The memo's share alone: the lines of a run handed to the batch's observer one
// by one, handed over to the memo, then the memo painted.
void SoMemo(benchmark::State& state) {
    const std::vector<std::string> linhas = LinhasDeResultado(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto janela = std::make_unique<Janela>();
        state.ResumeTiming();
        {
            MemoLote memo(&janela->Memo, &janela->Barra);
            for (const std::string& linha : linhas)
                memo.LinhaCalculada(linha);
            memo.Descarrega();
            janela->Memo.Atualiza();
        }
        state.PauseTiming();
        if (janela->Memo.NumeroLinhas() != static_cast<qsizetype>(linhas.size()))
            state.SkipWithError("not every line reached the memo");
        janela.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(linhas.size()));
}

void LoteSemJanela(benchmark::State& state) {
    Executa(state, false);
}
void LoteComMemo(benchmark::State& state) {
    Executa(state, true);
}

} // namespace

BENCHMARK(LoteSemJanela)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoteComMemo)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SoMemo)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
