// SPDX-License-Identifier: GPL-3.0-or-later
// Angle and number texts on the batch path: one result line writes three angles
// at 8 decimals and one number; a second-form input line reads two angles.
#include "text/FormatoRegional.h"
#include "text/Numeros.h"
#include "text/Sexagesimal.h"

#include <benchmark/benchmark.h>
#include <string>

using namespace pexal;

namespace {

void FormataGmsOitoCasas(benchmark::State& estado) {
    double graus = -29.595633333333;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(FormataGms(8, graus));
        graus += 1e-7;
    }
}
BENCHMARK(FormataGmsOitoCasas);

void NumeroParaTextoComMilhar(benchmark::State& estado) {
    const FormatoRegional formato{",", ".", "/"};
    double valor = 7003456.789;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(NumeroParaTexto(formato, 4, true, valor));
        valor += 0.001;
    }
}
BENCHMARK(NumeroParaTextoComMilhar);

void TextoParaRealAngulo(benchmark::State& estado) {
    const std::string texto = "-29,354428";
    for (auto _ : estado)
        benchmark::DoNotOptimize(TextoParaReal(texto));
}
BENCHMARK(TextoParaRealAngulo);

void GmsTextoParaRealAngulo(benchmark::State& estado) {
    const FormatoRegional formato{",", ".", "/"};
    const std::string texto = "-29\xC2\xB0"
                              "35'44,28";
    for (auto _ : estado)
        benchmark::DoNotOptimize(GmsTextoParaReal(formato, texto));
}
BENCHMARK(GmsTextoParaRealAngulo);

} // namespace
