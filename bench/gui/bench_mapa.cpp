// SPDX-License-Identifier: GPL-3.0-or-later
// The isogonic map window's work: the grid and its lines at half and a
// quarter of a degree on one and two threads, the outlines read from the
// resource, and the whole map painted at the window's size and as a PNG's.
#include "mapas/Isolinhas.h"
#include "geomag/ModelosEmbutidos.h"
#include "desenho/DesenhoMapa.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace pexal;

namespace {

void Isogonas(benchmark::State& estado) {
    AreaGrade area = AreaMapa;
    area.Passo = static_cast<double>(estado.range(0)) / 100;
    for (auto _ : estado) {
        IsogonasArea r = CalculaIsogonas(ModeloWmm2025(), DatumGeodesico::Sirgas2000, 2025.5, area,
                                         1, static_cast<unsigned>(estado.range(1)));
        benchmark::DoNotOptimize(r.Linhas.data());
    }
}
BENCHMARK(Isogonas)
    ->ArgsProduct({{50, 25}, {1, 2}})
    ->ArgNames({"passo_centesimos", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void Contornos(benchmark::State& estado) {
    for (auto _ : estado)
        benchmark::DoNotOptimize(ContornosAmericaDoSul());
}
BENCHMARK(Contornos)->Unit(benchmark::kMillisecond);

void Pinta(benchmark::State& estado) {
    DadosMapa mapa;
    mapa.Isogonas =
        CalculaIsogonas(ModeloWmm2025(), DatumGeodesico::Sirgas2000, 2025.5, AreaMapa, 1, 2).Linhas;
    mapa.Paises = ContornosAmericaDoSul();
    mapa.Ponto = PontoGeografico{-47.88, -15.79};
    mapa.Titulo = QStringLiteral("Declinação magnética em 01/07/2025");
    mapa.Subtitulo = QStringLiteral("Modelo wmm2025");
    const int lado = static_cast<int>(estado.range(0));
    QImage imagem(lado, lado, QImage::Format_RGB32);
    for (auto _ : estado) {
        QPainter pintor(&imagem);
        PintaMapa(pintor, mapa, QRectF(imagem.rect()));
    }
}
BENCHMARK(Pinta)->Arg(700)->Arg(1600)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
