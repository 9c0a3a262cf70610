// SPDX-License-Identifier: GPL-3.0-or-later
// Plane-to-geodetic conversion and meridian convergence over a grid of points.

#include "geodesy/Convergencia.h"
#include "geodesy/UTransf.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

struct PontoPlano {
    double Este, Norte; // metres, UTM south
};

struct PontoGeodesico {
    double Latitude, Longitude; // decimal degrees
};

// 64 × 64 points over a UTM zone of southern Brazil.
std::vector<PontoPlano> GradePlana() {
    std::vector<PontoPlano> pontos;
    for (int i = 0; i < 64; ++i)
        for (int j = 0; j < 64; ++j)
            pontos.push_back({166000.0 + i * 10500.0, 6200000.0 + j * 45000.0});
    return pontos;
}

// 64 × 64 points from 34° S to 5° N and 74° W to 34° W.
std::vector<PontoGeodesico> GradeGeodesica() {
    std::vector<PontoGeodesico> pontos;
    for (int i = 0; i < 64; ++i)
        for (int j = 0; j < 64; ++j)
            pontos.push_back({-34.0 + i * 0.62, -74.0 + j * 0.63});
    return pontos;
}

// UTM, southern hemisphere, central meridian 51° W.
constexpr pexal::ProjecaoPlana Utm51Sul{-51.0, 500000.0, 10000000.0, 0.9996, true};

void BM_PlanoParaGeodesica(benchmark::State& estado) {
    const std::vector<PontoPlano> pontos = GradePlana();
    for (auto _ : estado) {
        for (const PontoPlano& p : pontos) {
            const pexal::PontoGeodesico g =
                pexal::PlanoParaGeodesica(pexal::ConstantesSad69, Utm51Sul, p.Este, p.Norte);
            benchmark::DoNotOptimize(g.Latitude);
            benchmark::DoNotOptimize(g.Longitude);
        }
    }
    estado.SetItemsProcessed(estado.iterations() * static_cast<int64_t>(pontos.size()));
}
BENCHMARK(BM_PlanoParaGeodesica);

void BM_CalculaConvergencia(benchmark::State& estado) {
    const std::vector<PontoGeodesico> pontos = GradeGeodesica();
    for (auto _ : estado) {
        for (const PontoGeodesico& p : pontos)
            benchmark::DoNotOptimize(
                pexal::CalculaConvergencia(p.Latitude, p.Longitude, 6378160.0, 6356774.7192));
    }
    estado.SetItemsProcessed(estado.iterations() * static_cast<int64_t>(pontos.size()));
}
BENCHMARK(BM_CalculaConvergencia);

} // namespace
