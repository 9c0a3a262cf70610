// SPDX-License-Identifier: GPL-3.0-or-later
#include "mapas/GradeDeclinacao.h"

#include "text/Erros.h"

#include <cmath>
#include <limits>
#include <thread>

namespace pexal {

// Samples declination and its yearly change over a latitude/longitude grid. The constructor
// validates the area through DimensoesDaGrade before loading one model per thread, and
// CalculaLinhas then splits the requested rows among those models. Each thread uses only its own
// model and writes only its own rows, so no locking is needed within a call.
DimensoesGrade DimensoesDaGrade(const AreaGrade& area) {
    // The negated comparison also rejects NaN, which fails every comparison.
    if (!(area.Passo > 0) || !std::isfinite(area.Passo))
        throw ErroCampo("passo", "deve ser maior que 0.");
    if (!(area.Sul >= -90 && area.Norte <= 90 && area.Sul < area.Norte))
        throw ErroCampo("área", "sul e norte devem estar entre -90 e 90, o sul abaixo do norte.");
    if (!(area.Oeste >= -180 && area.Leste <= 180 && area.Oeste < area.Leste))
        throw ErroCampo("área",
                        "oeste e leste devem estar entre -180 e 180, o oeste antes do leste.");
    // A tolerance keeps the edge that the step reaches up to rounding.
    const double colunas = std::floor((area.Leste - area.Oeste) / area.Passo + 1e-9) + 1;
    // For a span of 0.3 and a step of 0.1 the quotient falls just below 3; the tolerance restores
    // it, giving 4 rows instead of 3.
    const double linhas = std::floor((area.Norte - area.Sul) / area.Passo + 1e-9) + 1;
    // Compared as doubles, before the casts, so an oversized count cannot overflow int.
    if (colunas * linhas > static_cast<double>(std::numeric_limits<int>::max()))
        throw ErroCampo("passo", "a grade teria pontos demais.");
    return {static_cast<int>(colunas), static_cast<int>(linhas)};
}

CalculadoraGrade::CalculadoraGrade(const ModeloCampo& campo, DatumGeodesico datum, double ano,
                                   const AreaGrade& area, unsigned threads)
    : Area(area), Tamanho(DimensoesDaGrade(area)), Ano(ano), Modelos(std::max(threads, 1u)) {
    const Datum& dados = DadosDoDatum(datum);
    for (ModeloGeomagnetico& modelo : Modelos)
        modelo.Carrega(campo, ano, dados.SemiEixoA, dados.SemiEixoB);
}

void CalculadoraGrade::CalculaLinha(ModeloGeomagnetico& modelo, int linha, float* declinacao,
                                    float* variacao) {
    const double latitude = LatitudeDaLinha(Area, linha);
    for (int coluna = 0; coluna < Tamanho.Colunas; ++coluna) {
        const DeclinacoesDoPonto d = modelo.CalculaDeclinacoesNaLinha(
            0.0, latitude, LongitudeDaColuna(Area, coluna), Ano, Ano + 1);
        // The variation is the difference between the declinations at Ano + 1 and Ano, taken in
        // double before narrowing to float.
        declinacao[coluna] = static_cast<float>(d.Declinacao);
        variacao[coluna] = static_cast<float>(d.DeclinacaoSeguinte - d.Declinacao);
    }
}

void CalculadoraGrade::CalculaLinhas(int primeira, int quantas, float* declinacao,
                                     float* variacao) {
    const auto threads = static_cast<int>(Modelos.size());
    const auto parte = [&](int t) {
        // Rows are dealt in turn: with 3 threads and 7 rows, thread 0 takes 0, 3 and 6. `i` counts
        // from `primeira`, so the output arrays start at the first requested row.
        for (int i = t; i < quantas; i += threads)
            CalculaLinha(Modelos[static_cast<std::size_t>(t)], primeira + i,
                         declinacao + static_cast<std::ptrdiff_t>(i) * Tamanho.Colunas,
                         variacao + static_cast<std::ptrdiff_t>(i) * Tamanho.Colunas);
    };
    // Declared after `parte`, so the joining destructors run while it still exists, and every row
    // is complete on return. The calling thread does share 0 itself.
    std::vector<std::jthread> outras;
    for (int t = 1; t < threads; ++t)
        outras.emplace_back(parte, t);
    parte(0);
}

} // namespace pexal
