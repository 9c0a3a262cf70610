// SPDX-License-Identifier: GPL-3.0-or-later
#include "geomag/ModeloGeomagnetico.h"
#include "geomag/ModelosEmbutidos.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <random>
#include <vector>

using namespace pexal;

namespace {

constexpr double WgsA = 6378137, WgsB = 6356752.3142; // metres

// The machine is shared: with --benchmark_repetitions the least time is the telling one.
double Menor(const std::vector<double>& tempos) {
    return *std::min_element(tempos.begin(), tempos.end());
}

struct Ponto {
    double altitude, latitude, longitude; // metres, degrees
};

std::vector<Ponto> PontosDoBrasil(int quantos) {
    std::mt19937 gerador(42);
    std::uniform_real_distribution<double> lat(-34, 5), lon(-74, -34), alt(0, 3000);
    std::vector<Ponto> pontos(quantos);
    for (auto& p : pontos)
        p = {alt(gerador), lat(gerador), lon(gerador)};
    return pontos;
}

// The pair of syntheses of one point, 2012.5 and a year later, in one pass as
// the calculations make it.
void ParDeSinteses(ModeloGeomagnetico& modelo, const Ponto& p) {
    auto d = modelo.CalculaDeclinacoes(p.altitude, p.latitude, p.longitude, 2012.5, 2013.5);
    benchmark::DoNotOptimize(d);
}

// For comparison: the same pair as two separate syntheses.
void DuasSinteses(ModeloGeomagnetico& modelo, const Ponto& p) {
    for (double ano : {2012.5, 2013.5}) {
        auto d = modelo.CalculaDeclinacao(p.altitude, p.latitude, p.longitude, ano);
        benchmark::DoNotOptimize(d);
    }
}

// One point after another, each a new one; the model loaded once (a batch
// file) or before each point (a single point).
template <auto Sintese, bool CargaPorPonto> void PorPonto(benchmark::State& estado) {
    const auto pontos = PontosDoBrasil(4096);
    const ModeloCampo& campo = ModeloIgrf10Wmm2010();
    ModeloGeomagnetico modelo;
    modelo.Carrega(campo, 2012.5, WgsA, WgsB);
    std::size_t i = 0;
    for (auto _ : estado) {
        const Ponto& p = pontos[i++ % pontos.size()];
        if (CargaPorPonto)
            modelo.Carrega(campo, 2012.5, WgsA, WgsB);
        Sintese(modelo, p);
    }
    estado.SetItemsProcessed(estado.iterations());
}

void ParPorPontoNoLote(benchmark::State& estado) {
    PorPonto<ParDeSinteses, false>(estado);
}
void DuasSintesesPorPontoNoLote(benchmark::State& estado) {
    PorPonto<DuasSinteses, false>(estado);
}
void CargaEParPorPonto(benchmark::State& estado) {
    PorPonto<ParDeSinteses, true>(estado);
}
BENCHMARK(ParPorPontoNoLote)->ComputeStatistics("min", Menor);
BENCHMARK(DuasSintesesPorPontoNoLote)->ComputeStatistics("min", Menor);
BENCHMARK(CargaEParPorPonto)->ComputeStatistics("min", Menor);

} // namespace
