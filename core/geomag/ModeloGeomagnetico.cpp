// SPDX-License-Identifier: GPL-3.0-or-later
#include "geomag/ModeloGeomagnetico.h"

#include <algorithm>
#include <cmath>

namespace pexal {

namespace {

template <typename T, std::size_t L, std::size_t C> void Zera(T (&matriz)[L][C]) {
    std::fill(&matriz[0][0], &matriz[0][0] + L * C, T{});
}

template <typename T, std::size_t L> void Zera(T (&vetor)[L]) {
    std::fill(vetor, vetor + L, T{});
}

} // namespace

void ModeloGeomagnetico::Carrega(const ModeloCampo& modelo, double ano, double semiEixoA,
                                 double semiEixoB) {
    EstadoGeomagnetico& e = Dados;
    e = EstadoGeomagnetico{};
    const EpocaCampo& epoca = EpocaDoAno(modelo, ano);
    e.GrauMaximo = epoca.Grau;
    e.EpocaModelo = epoca.Ano;
    e.SemiEixoA = semiEixoA;
    e.SemiEixoB = semiEixoB;
    const int n0 = e.GrauMaximo;

    for (int n = 1; n <= n0; ++n) {
        for (int m = 0; m <= n; ++m) {
            e.Coeficientes[n][m] = epoca.Campo.G[n][m];
            e.VarSecular[n][m] = epoca.Taxas.G[n][m];
            if (m > 0) {
                e.Coeficientes[m - 1][n] = epoca.Campo.H[n][m];
                e.VarSecular[m - 1][n] = epoca.Taxas.H[n][m];
            }
        }
    }

    // Schmidt quasi-normalisation folded into the coefficients, and the
    // constants K(n,m) of the Legendre recursion.
    e.Legendre[0][0] = 1;
    for (int n = 1; n <= n0; ++n) {
        e.Legendre[n][0] = e.Legendre[n - 1][0] * (2 * n - 1) / n;
        double j = 2;
        for (int m = 0; m <= n; ++m) {
            e.Recorrencia[n][m] = double((n - 1) * (n - 1) - m * m) / ((2 * n - 1) * (2 * n - 3));
            if (m > 0) {
                e.Legendre[n][m] = e.Legendre[n][m - 1] * std::sqrt((n - m + 1) * j / (n + m));
                j = 1;
                e.Coeficientes[m - 1][n] *= e.Legendre[n][m];
                e.VarSecular[m - 1][n] *= e.Legendre[n][m];
            }
            e.Coeficientes[n][m] *= e.Legendre[n][m];
            e.VarSecular[n][m] *= e.Legendre[n][m];
        }
    }
    e.Recorrencia[1][1] = 0;

    e.CossenoM[0] = 1;
    e.Legendre[0][0] = 1;
    e.LegendrePolo[0] = 1;
    UltimoPonto.reset();
    DtPar.reset();
    Zera(CoefG);
    Zera(CoefH);
    Zera(SenoPar);
    Zera(CossenoPar);
}

} // namespace pexal
