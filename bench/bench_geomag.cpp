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

// The pair of syntheses of one point, 2012.5 and a year later (the cost does not
// depend on the years), in one pass as
// the calculations make it.
void ParDeSinteses(ModeloGeomagnetico& modelo, const Ponto& p) {
    auto d = modelo.CalculaDeclinacoes(p.altitude, p.latitude, p.longitude, 2012.5, 2013.5);
    benchmark::DoNotOptimize(d);
}

// The seven elements and their rates, as `ponto --detalhes` asks for them.
void CampoCompleto(ModeloGeomagnetico& modelo, const Ponto& p) {
    auto c = modelo.CalculaCampo(p.altitude, p.latitude, p.longitude, 2012.5);
    benchmark::DoNotOptimize(c);
}

// One point after another, each a new one; the model loaded once (a batch
// file) or before each point (a single point).
template <auto Sintese, bool CargaPorPonto, const ModeloCampo& (*Modelo)()>
void PorPonto(benchmark::State& estado) {
    const auto pontos = PontosDoBrasil(4096);
    const ModeloCampo& campo = Modelo();
    const double ano = campo.Epocas.back().Ano + 0.5; // decimal year
    ModeloGeomagnetico modelo;
    modelo.Carrega(campo, ano, WgsA, WgsB);
    std::size_t i = 0;
    for (auto _ : estado) {
        const Ponto& p = pontos[i++ % pontos.size()];
        if (CargaPorPonto)
            modelo.Carrega(campo, ano, WgsA, WgsB);
        Sintese(modelo, p);
    }
    estado.SetItemsProcessed(estado.iterations());
}

void ParPorPontoNoLote(benchmark::State& estado) {
    PorPonto<ParDeSinteses, false, ModeloIgrf10Wmm2010>(estado);
}
void CargaEParPorPonto(benchmark::State& estado) {
    PorPonto<ParDeSinteses, true, ModeloIgrf10Wmm2010>(estado);
}
void ParPorPontoWmm2025(benchmark::State& estado) {
    PorPonto<ParDeSinteses, false, ModeloWmm2025>(estado);
}
void ParPorPontoIgrf14(benchmark::State& estado) {
    PorPonto<ParDeSinteses, false, ModeloIgrf14>(estado);
}
void ParPorPontoWmmhr2025(benchmark::State& estado) {
    PorPonto<ParDeSinteses, false, ModeloWmmhr2025>(estado);
}
void CampoPorPontoWmmhr2025(benchmark::State& estado) {
    PorPonto<CampoCompleto, false, ModeloWmmhr2025>(estado);
}
// Points along one latitude, as a row of a grid.
void ParNaLinhaWmmhr2025(benchmark::State& estado) {
    const ModeloCampo& campo = ModeloWmmhr2025();
    ModeloGeomagnetico modelo;
    modelo.Carrega(campo, 2025.5, WgsA, WgsB);
    double longitude = -74;
    for (auto _ : estado) {
        longitude = longitude > -34 ? -74 : longitude + 1.0 / 60;
        auto d = modelo.CalculaDeclinacoesNaLinha(0, -15, longitude, 2025.5, 2026.5);
        benchmark::DoNotOptimize(d);
    }
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(ParPorPontoNoLote)->ComputeStatistics("min", Menor);
BENCHMARK(CargaEParPorPonto)->ComputeStatistics("min", Menor);
BENCHMARK(ParPorPontoWmm2025)->ComputeStatistics("min", Menor);
BENCHMARK(ParPorPontoIgrf14)->ComputeStatistics("min", Menor);
BENCHMARK(ParPorPontoWmmhr2025)->ComputeStatistics("min", Menor);
BENCHMARK(CampoPorPontoWmmhr2025)->ComputeStatistics("min", Menor);
BENCHMARK(ParNaLinhaWmmhr2025)->ComputeStatistics("min", Menor);

} // namespace
