// SPDX-License-Identifier: GPL-3.0-or-later
// The whole batch run, file to file, on generated files of points in each of
// the three input formats. The files are written once into the temporary
// folder (pexal-bench-*.txt) and reused by later runs.
//
//   build/release/pexal_bench --benchmark_filter=Lote --benchmark_repetitions=3
//   /usr/bin/time -v build/release/pexal_bench --benchmark_filter='Lote/Compacto/pontos:1000000/nucleos:1$'
// "nucleos:1" is the run on one thread, "nucleos:0" on every core: compare
// them from the same run.
// Times and rates are wall-clock: the threads of the run are not in the
// main thread's CPU time.
// With repetitions, "_min" is the least time: the figure least disturbed by
// other work on the machine.

#include "lote/Arquivos.h"
#include "lote/Lote.h"
#include "lote/SaidaLote.h"
#include "geomag/ModelosEmbutidos.h"
#include "text/FormatoRegional.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace pexal;

enum Formato { Gms, Compacto, Utm };

// Sexagesimal parts of an angle in decimal degrees, seconds to 2 decimals.
struct Partes {
    char sinal;
    int graus, minutos, centesimos; // centesimos: hundredths of a second
};

Partes PartesDe(double graus) {
    const long total = std::lround(std::fabs(graus) * 360000.0);
    return {graus < 0 ? '-' : ' ', static_cast<int>(total / 360000),
            static_cast<int>(total / 6000 % 60), static_cast<int>(total % 6000)};
}

// One point line of the format; points over Brazil (or one UTM zone south).
std::string LinhaPonto(Formato formato, std::mt19937_64& sorteio) {
    std::uniform_real_distribution<double> lat(-33.0, 5.0), lon(-73.0, -35.0),
        norte(6200000.0, 9900000.0), este(170000.0, 830000.0), alt(0.0, 2000.0);
    char linha[128];
    if (formato == Utm) {
        std::snprintf(linha, sizeof linha, "%.3f;%.3f;%.2f", norte(sorteio), este(sorteio),
                      alt(sorteio));
    } else {
        const Partes a = PartesDe(lat(sorteio)), b = PartesDe(lon(sorteio));
        if (formato == Gms) // Windows-1252: the degree sign is byte 176
            std::snprintf(linha, sizeof linha, "%c%d\xB0%02d'%02d.%02d;%c%d\xB0%02d'%02d.%02d;%.2f",
                          a.sinal, a.graus, a.minutos, a.centesimos / 100, a.centesimos % 100,
                          b.sinal, b.graus, b.minutos, b.centesimos / 100, b.centesimos % 100,
                          alt(sorteio));
        else
            std::snprintf(linha, sizeof linha, "%c%d.%02d%02d%02d;%c%d.%02d%02d%02d;%.2f", a.sinal,
                          a.graus, a.minutos, a.centesimos / 100, a.centesimos % 100, b.sinal,
                          b.graus, b.minutos, b.centesimos / 100, b.centesimos % 100, alt(sorteio));
    }
    // A decimal comma, as Brazilian files have it.
    std::string texto(linha);
    for (char& c : texto)
        if (c == '.')
            c = ',';
    return texto;
}

fs::path ArquivoDePontos(Formato formato, long pontos) {
    static const char* const nomes[] = {"gms", "compacto", "utm"};
    const fs::path nome =
        fs::temp_directory_path() /
        ("pexal-bench-" + std::string(nomes[formato]) + "-" + std::to_string(pontos) + ".txt");
    if (!fs::exists(nome)) {
        const fs::path parcial = nome.string() + ".parcial";
        std::ofstream arquivo(parcial, std::ios::binary);
        std::mt19937_64 sorteio(20100101);
        arquivo << "LATITUDE;LONGITUDE;ALTITUDE\r\n";
        for (long i = 0; i < pontos; ++i)
            arquivo << LinhaPonto(formato, sorteio) << "\r\n";
        arquivo.close();
        fs::rename(parcial, nome);
    }
    return nome;
}

// The run of the points of `formato` on 1 July of `ano` (8 March 2006 when 0)
// with `campo`.
void LoteComModelo(benchmark::State& state, Formato formato, const ModeloCampo& campo, int ano) {
    const long pontos = state.range(0);
    ConfiguracaoLote config; // the program's own separators
    config.ArquivoEntrada = ArquivoDePontos(formato, pontos).string();
    config.ArquivoSaida = config.ArquivoEntrada + "-Saida";
    config.DataCalculo = ano ? std::chrono::year{ano} / std::chrono::July / 1
                             : std::chrono::year{2006} / std::chrono::March / 8;
    config.Formato = formato == Compacto ? FormatoAngulo::Compacto : FormatoAngulo::Gms;
    config.Tipo = formato == Utm ? TipoCoordenada::Utm : TipoCoordenada::Geodesica;
    config.Nucleos = static_cast<unsigned>(state.range(1)); // 0: every core

    ModeloGeomagnetico modelo;
    ObservadorLote observador;
    ResultadoLote resultado;
    const ConfirmaAviso semAviso;
    for (auto _ : state) {
        const ModeloDoLote preparo = PreparaModeloLote(config, campo, modelo);
        EntradaArquivo entrada(config.ArquivoEntrada);
        SaidaProvisoria arquivo(config.ArquivoSaida, &config.ArquivoEntrada);
        SaidaTexto saida(arquivo);
        ProcessaLote(entrada, saida, {config, preparo, modelo, semAviso, observador, resultado});
        entrada.Fecha();
        if (resultado.Pontos != static_cast<std::uint64_t>(pontos))
            state.SkipWithError("not every point was calculated");
    }
    state.SetItemsProcessed(state.iterations() * pontos);
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(fs::file_size(config.ArquivoEntrada)));
    fs::remove(config.ArquivoSaida);
}

void Lote(benchmark::State& state, Formato formato) {
    LoteComModelo(state, formato, ModeloIgrf10Wmm2010(), 0);
}

// Each built-in model on a date that it serves in the automatic choice (the
// first case is Lote/Compacto's), on the same points.
void LoteModelo(benchmark::State& state, const ModeloCampo& (*campo)(), int ano) {
    LoteComModelo(state, Compacto, campo(), ano);
}

double Menor(const std::vector<double>& tempos) {
    return *std::min_element(tempos.begin(), tempos.end());
}

} // namespace

BENCHMARK_CAPTURE(Lote, Gms, Gms)
    ->ArgNames({"pontos", "nucleos"})
    ->ArgsProduct({{100000, 1000000}, {1, 0}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Menor);
BENCHMARK_CAPTURE(Lote, Compacto, Compacto)
    ->ArgNames({"pontos", "nucleos"})
    ->ArgsProduct({{100000, 1000000}, {1, 0}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Menor);
BENCHMARK_CAPTURE(Lote, Utm, Utm)
    ->ArgNames({"pontos", "nucleos"})
    ->ArgsProduct({{100000, 1000000}, {1, 0}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Menor);

BENCHMARK_CAPTURE(LoteModelo, igrf10_wmm2010_2006, ModeloIgrf10Wmm2010, 0)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Menor);
BENCHMARK_CAPTURE(LoteModelo, igrf10_wmm2010_2010, ModeloIgrf10Wmm2010, 2010)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Menor);
BENCHMARK_CAPTURE(LoteModelo, igrf14_1987, ModeloIgrf14, 1987)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Menor);
BENCHMARK_CAPTURE(LoteModelo, igrf14_2020, ModeloIgrf14, 2020)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Menor);
BENCHMARK_CAPTURE(LoteModelo, wmm2025_2026, ModeloWmm2025, 2026)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Menor);
