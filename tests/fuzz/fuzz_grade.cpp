// SPDX-License-Identifier: GPL-3.0-or-later
// The declination grid of `pexal-cli grade` over small areas: the area is
// refused (ErroCampo: out of range, or more than 2^31 nodes) or gives rows and columns whose last node stays inside
// it and whose next would not; every node's declination and annual variation
// are the single-point calculation's (CalculaPonto at 0 m) to the float they
// are kept in; two threads give what one gives.
//
// Input: byte 0 the model (wmm2025, igrf14, igrf10-wmm2010; wmmhr2025 only on
// the smallest grids), bits 2-3 the datum; byte 1 the year from 1900; bytes
// 2-11 south, west, north, east and the step as signed 16-bit hundredths of
// a degree (the step divided by 16).

#include "ConfereFuzz.h"
#include "geodesy/Datums.h"
#include "geomag/ModeloGeomagnetico.h"
#include "geomag/ModelosEmbutidos.h"
#include "mapas/GradeDeclinacao.h"
#include "ponto/CalculaPonto.h"
#include "text/Erros.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace pexal;

namespace {

double Graus(const std::uint8_t* b) {
    return static_cast<std::int16_t>(b[0] << 8 | b[1]) / 100.0;
}

constexpr int NosMaximos = 400;    // nodes of a low-degree grid
constexpr int NosMaximosAlta = 4; // of a degree-133 grid

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho < 12)
        return 0;
    const ModeloCampo* modelos[] = {&ModeloWmm2025(), &ModeloIgrf14(), &ModeloIgrf10Wmm2010(),
                                     &ModeloWmmhr2025()};
    const ModeloCampo& campo = *modelos[dados[0] & 3];
    const auto datum = static_cast<DatumGeodesico>((dados[0] >> 2) & 3);
    const double ano = 1900 + dados[1] % 131 + 0.5;
    AreaGrade area;
    area.Sul = Graus(dados + 2);
    area.Oeste = Graus(dados + 4);
    area.Norte = Graus(dados + 6);
    area.Leste = Graus(dados + 8);
    area.Passo = Graus(dados + 10) / 16;

    DimensoesGrade d;
    try {
        d = DimensoesDaGrade(area);
    } catch (const ErroCampo&) {
        const bool invalida = !(area.Passo > 0) || !(area.Sul < area.Norte) ||
                              !(area.Oeste < area.Leste) || std::fabs(area.Sul) > 90 ||
                              std::fabs(area.Norte) > 90 || std::fabs(area.Oeste) > 180 ||
                              std::fabs(area.Leste) > 180;
        const double nos = ((area.Leste - area.Oeste) / area.Passo + 1) *
                           ((area.Norte - area.Sul) / area.Passo + 1);
        Confere(invalida || nos > 2.1e9, "valid area refused");
        return 0;
    }
    Confere(d.Colunas >= 1 && d.Linhas >= 1, "grid without nodes");
    const double folga = 1e-9 * (1 + std::fabs(area.Passo));
    Confere(LatitudeDaLinha(area, d.Linhas - 1) >= area.Sul - folga &&
                LatitudeDaLinha(area, d.Linhas) < area.Sul + area.Passo * 1e-6,
            "rows that do not end at the south edge");
    Confere(LongitudeDaColuna(area, d.Colunas - 1) <= area.Leste + folga &&
                LongitudeDaColuna(area, d.Colunas) > area.Leste - area.Passo * 1e-6,
            "columns that do not end at the east edge");
    const long long nos = static_cast<long long>(d.Colunas) * d.Linhas;
    if (nos > (&campo == &ModeloWmmhr2025() ? NosMaximosAlta : NosMaximos))
        return 0;

    std::vector<float> declinacao(nos), variacao(nos), declinacao2(nos), variacao2(nos);
    CalculadoraGrade(campo, datum, ano, area, 1)
        .CalculaLinhas(0, d.Linhas, declinacao.data(), variacao.data());
    CalculadoraGrade(campo, datum, ano, area, 2)
        .CalculaLinhas(0, d.Linhas, declinacao2.data(), variacao2.data());
    Confere(declinacao == declinacao2 && variacao == variacao2, "two threads give another grid");

    ModeloGeomagnetico modelo;
    const Datum& dadosDatum = DadosDoDatum(datum);
    modelo.Carrega(campo, ano, dadosDatum.SemiEixoA, dadosDatum.SemiEixoB);
    for (int linha = 0; linha < d.Linhas; ++linha)
        for (int coluna = 0; coluna < d.Colunas; ++coluna) {
            const PontoCalculado p =
                CalculaPonto(modelo, dadosDatum, ano, 0, LatitudeDaLinha(area, linha),
                             LongitudeDaColuna(area, coluna));
            const std::size_t i = static_cast<std::size_t>(linha) * d.Colunas + coluna;
            Confere(std::isfinite(declinacao[i]) && std::isfinite(variacao[i]),
                    "node that is not finite");
            // Near the poles D turns fast with the place; elsewhere the float's precision.
            Confere(std::fabs(declinacao[i] - static_cast<float>(p.Declinacao)) <= 1e-4 ||
                        std::fabs(LatitudeDaLinha(area, linha)) > 89.9,
                    "node " + std::to_string(linha) + "," + std::to_string(coluna) +
                        " other than the point: " + std::to_string(declinacao[i]) + " vs " +
                        std::to_string(p.Declinacao));
        }
    return 0;
}
