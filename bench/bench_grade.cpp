// SPDX-License-Identifier: GPL-3.0-or-later
// The declination grid: rows at a fixed latitude (what depends on the latitude
// once per row) against the same nodes column by column (the latitude changes
// at every node), and one thread against two.
#include "mapas/GradeDeclinacao.h"
#include "geomag/ModelosEmbutidos.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace pexal;

namespace {

// Brazil at 0.1 degree: 401 x 401 nodes.
const AreaGrade Brasil{-34, -74, 6, -34, 0.1};

void GradePorLinhas(benchmark::State& estado) {
    CalculadoraGrade calculadora(ModeloWmm2025(), DatumGeodesico::Sirgas2000, 2025.0, Brasil,
                                 static_cast<unsigned>(estado.range(0)));
    const DimensoesGrade d = calculadora.Dimensoes();
    std::vector<float> declinacao(static_cast<std::size_t>(d.Colunas) * d.Linhas),
        variacao(declinacao.size());
    for (auto _ : estado) {
        calculadora.CalculaLinhas(0, d.Linhas, declinacao.data(), variacao.data());
        benchmark::DoNotOptimize(declinacao.data());
    }
    estado.SetItemsProcessed(estado.iterations() * d.Colunas * d.Linhas);
}
BENCHMARK(GradePorLinhas)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// For comparison: one thread, the nodes taken column by column.
void GradePorColunas(benchmark::State& estado) {
    const DimensoesGrade d = DimensoesDaGrade(Brasil);
    const Datum& datum = DadosDoDatum(DatumGeodesico::Sirgas2000);
    ModeloGeomagnetico modelo;
    modelo.Carrega(ModeloWmm2025(), 2025.0, datum.SemiEixoA, datum.SemiEixoB);
    for (auto _ : estado) {
        for (int coluna = 0; coluna < d.Colunas; ++coluna)
            for (int linha = 0; linha < d.Linhas; ++linha) {
                auto r = modelo.CalculaDeclinacoesNaLinha(0, LatitudeDaLinha(Brasil, linha),
                                                   LongitudeDaColuna(Brasil, coluna), 2025.0,
                                                   2026.0);
                benchmark::DoNotOptimize(r);
            }
    }
    estado.SetItemsProcessed(estado.iterations() * d.Colunas * d.Linhas);
}
BENCHMARK(GradePorColunas)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
