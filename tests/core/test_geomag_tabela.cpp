// SPDX-License-Identifier: GPL-3.0-or-later
#include "geomag/ModeloCampo.h"
#include "geomag/ModeloGeomagnetico.h"
#include "geomag/ModelosEmbutidos.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

using namespace pexal;

namespace {

constexpr double WgsA = 6378137, WgsB = 6356752.3142; // WGS-84, metres

const EpocaCampo* EpocaDe(const ModeloCampo& modelo, double ano) {
    for (const EpocaCampo& epoca : modelo.Epocas)
        if (epoca.Ano == ano)
            return &epoca;
    return nullptr;
}

TEST(ModeloIgrf10Wmm2010Test, HoldsTheTwentyThreeEpochsInOrder) {
    struct Esperado {
        double epoca;
        double g10, g11, h11, taxaG10, taxaG11, taxaH11;
    };
    const Esperado epocas[] = {
        {1900, -31543, -2298, 5922, 0, 0, 0},
        {1905, -31464, -2298, 5909, 0, 0, 0},
        {1910, -31354, -2297, 5898, 0, 0, 0},
        {1915, -31212, -2306, 5875, 0, 0, 0},
        {1920, -31060, -2317, 5845, 0, 0, 0},
        {1925, -30926, -2318, 5817, 0, 0, 0},
        {1930, -30805, -2316, 5808, 0, 0, 0},
        {1935, -30715, -2306, 5812, 0, 0, 0},
        {1940, -30654, -2292, 5821, 0, 0, 0},
        {1945, -30594, -2285, 5810, 0, 0, 0},
        {1950, -30554, -2250, 5815, 0, 0, 0},
        {1955, -30500, -2215, 5820, 0, 0, 0},
        {1960, -30421, -2169, 5791, 0, 0, 0},
        {1965, -30334, -2119, 5776, 0, 0, 0},
        {1970, -30220, -2068, 5737, 0, 0, 0},
        {1975, -30100, -2013, 5675, 0, 0, 0},
        {1980, -29992, -1956, 5604, 0, 0, 0},
        {1985, -29873, -1905, 5500, 0, 0, 0},
        {1990, -29775, -1848, 5406, 0, 0, 0},
        {1995, -29692, -1784, 5306, 0, 0, 0},
        {2000, -29619.4, -1728.2, 5186.1, 0, 0, 0},
        {2005, -29556.8, -1671.8, 5080.0, 8.8, 10.8, -21.3},
        {2010, -29496.6, -1586.3, 4944.4, 11.6, 16.5, -25.9},
    };
    const ModeloCampo& modelo = ModeloIgrf10Wmm2010();
    ASSERT_EQ(modelo.Epocas.size(), std::size(epocas));

    for (std::size_t i = 0; i < std::size(epocas); ++i) {
        const Esperado& esperado = epocas[i];
        const EpocaCampo& epoca = modelo.Epocas[i];
        SCOPED_TRACE(esperado.epoca);
        const int grau = esperado.epoca < 2000 ? 10 : esperado.epoca < 2010 ? 13 : 12;
        EXPECT_EQ(epoca.Ano, esperado.epoca);
        EXPECT_EQ(epoca.Grau, grau);

        const CoeficientesGauss& c = epoca.Campo;
        const CoeficientesGauss& t = epoca.Taxas;
        EXPECT_EQ(c.G[1][0], esperado.g10);
        EXPECT_EQ(c.G[1][1], esperado.g11);
        EXPECT_EQ(c.H[1][1], esperado.h11);
        EXPECT_EQ(t.G[1][0], esperado.taxaG10);
        EXPECT_EQ(t.G[1][1], esperado.taxaG11);
        EXPECT_EQ(t.H[1][1], esperado.taxaH11);

        for (int n = 0; n < DimensaoModelo; ++n) {
            for (int m = 0; m < DimensaoModelo; ++m) {
                SCOPED_TRACE(testing::Message() << "(" << n << "," << m << ")");
                // Nothing outside 1 <= n <= degree, m <= n, and no h for m = 0.
                if (n == 0 || n > grau || m > n) {
                    EXPECT_EQ(c.G[n][m], 0);
                    EXPECT_EQ(t.G[n][m], 0);
                }
                if (n == 0 || n > grau || m > n || m == 0) {
                    EXPECT_EQ(c.H[n][m], 0);
                    EXPECT_EQ(t.H[n][m], 0);
                }
                // Rates only for 2005 (degrees 1 to 8) and 2010.
                if (esperado.epoca < 2005 || (esperado.epoca == 2005 && n > 8)) {
                    EXPECT_EQ(t.G[n][m], 0);
                    EXPECT_EQ(t.H[n][m], 0);
                }
                // Whole nT up to 1995.
                if (esperado.epoca < 2000) {
                    EXPECT_EQ(c.G[n][m], std::trunc(c.G[n][m]));
                    EXPECT_EQ(c.H[n][m], std::trunc(c.H[n][m]));
                }
            }
        }
    }
}

TEST(ModeloIgrf10Wmm2010Test, FurtherCoefficientsMatchThePublishedFiles) {
    const struct {
        double epoca;
        int n, m;
        double g, h, taxaG, taxaH;
    } casos[] = {
        {2005, 2, 1, 3047.0, -2594.9, -6.9, -23.3},
        {2005, 8, 8, -5.0, -0.1, 0.5, 0.4}, // last degree with rates
        {2005, 13, 13, -0.3, -1.0, 0, 0},   // last coefficient of IGRF 2005
        {2000, 13, 13, 0.1, -0.9, 0, 0},    // DGRF 2000
        {2010, 2, 1, 3026.1, -2707.7, -4.4, -22.5},
        {2010, 3, 3, 634.0, -536.6, -7.7, -2.6},
        {2010, 12, 12, 0.0, 0.9, 0.1, 0.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.epoca << " (" << c.n << "," << c.m << ")");
        const EpocaCampo* epoca = EpocaDe(ModeloIgrf10Wmm2010(), c.epoca);
        ASSERT_NE(epoca, nullptr);
        EXPECT_EQ(epoca->Campo.G[c.n][c.m], c.g);
        EXPECT_EQ(epoca->Campo.H[c.n][c.m], c.h);
        EXPECT_EQ(epoca->Taxas.G[c.n][c.m], c.taxaG);
        EXPECT_EQ(epoca->Taxas.H[c.n][c.m], c.taxaH);
    }
}

// The epoch of a year, and Carrega binding it.
TEST(ModeloIgrf10Wmm2010Test, ChoosesTheEpochThatCoversTheYear) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double ano, epoca;
        int grau;
    } casos[] = {
        {1899.9, 1900, 10},  {1904.999, 1900, 10}, {1905.0, 1905, 10},  {1950.0, 1950, 10},
        {1999.99, 1995, 10}, {2000.0, 2000, 13},   {2009.99, 2005, 13}, {2010.0, 2010, 12},
        {2014.99, 2010, 12}, {2015.0, 2010, 12},   {2017.5, 2010, 12},  {2099.0, 2010, 12},
        {-5.0, 1900, 10},    {1e300, 2010, 12},    {-inf, 1900, 10},    {inf, 2010, 12},
        {nan, 1900, 10},
    };
    ModeloGeomagnetico modelo;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ano);
        EXPECT_EQ(EpocaDoAno(ModeloIgrf10Wmm2010(), c.ano).Ano, c.epoca);
        modelo.Carrega(ModeloIgrf10Wmm2010(), c.ano, WgsA, WgsB);
        EXPECT_EQ(modelo.Estado().EpocaModelo, c.epoca);
        EXPECT_EQ(modelo.Estado().GrauMaximo, c.grau);
    }
}

// Due before 1900 and more than 6 years after the epoch in use (after 2016),
// which is the epoch Carrega binds for the same year.
TEST(ModeloIgrf10Wmm2010Test, WarnsBefore1900AndMoreThanSixYearsAfterTheEpoch) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double ano, epoca;
        bool avisa;
    } casos[] = {
        {1899.5, 1900, true},   {1899.999, 1900, true},  {-5.0, 1900, true},
        {-1000.0, 1900, true},  {-inf, 1900, true},      {1900.0, 1900, false},
        {1950.0, 1950, false},  {1904.999, 1900, false}, {2004.999, 2000, false},
        {2009.99, 2005, false}, {2011.001, 2010, false}, {2016.0, 2010, false},
        {2016.01, 2010, true},  {2017.0, 2010, true},    {2099.0, 2010, true},
        {inf, 2010, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ano);
        EXPECT_EQ(EpocaDoAno(ModeloIgrf10Wmm2010(), c.ano).Ano, c.epoca);
        const std::optional<std::string> aviso = AvisoDeValidade(ModeloIgrf10Wmm2010(), c.ano);
        ASSERT_EQ(aviso.has_value(), c.avisa);
        if (aviso) {
            EXPECT_EQ(*aviso, TextoAvisoValidade);
        }
    }
}

TEST(CarregaTest, FoldsTheSchmidtFactorsIntoTheCoefficients) {
    ModeloGeomagnetico modelo;
    modelo.Carrega(ModeloIgrf10Wmm2010(), 2010.0, WgsA, WgsB);
    const auto& e = modelo.Estado();
    EXPECT_EQ(e.GrauMaximo, 12);
    EXPECT_EQ(e.EpocaModelo, 2010);
    EXPECT_DOUBLE_EQ(e.Coeficientes[1][0], -29496.6);
    EXPECT_DOUBLE_EQ(e.Coeficientes[1][1], -1586.3);
    EXPECT_DOUBLE_EQ(e.Coeficientes[0][1], 4944.4);
    EXPECT_DOUBLE_EQ(e.Coeficientes[2][0], -3594.9);
    EXPECT_NEAR(e.Coeficientes[2][1], 5241.3589, 0.5e-4);
    EXPECT_NEAR(e.Coeficientes[0][2], -4689.8740, 0.5e-4);
    EXPECT_DOUBLE_EQ(e.VarSecular[1][0], 11.6);
    EXPECT_DOUBLE_EQ(e.VarSecular[0][1], -25.9);
    EXPECT_NEAR(e.VarSecular[0][2], -22.5 * std::sqrt(3.0), 1e-12);
    EXPECT_EQ(e.Coeficientes[0][0], 0);
    for (int i = 0; i <= 13; ++i) {
        EXPECT_EQ(e.Coeficientes[13][i], 0) << i; // beyond N = 12
        EXPECT_EQ(e.Coeficientes[i][13], 0) << i;
    }
}

TEST(CarregaTest, SchmidtFactorsAndRecursionConstants) {
    ModeloGeomagnetico modelo;
    modelo.Carrega(ModeloIgrf10Wmm2010(), 2005.0, WgsA, WgsB); // degree 13
    const auto& e = modelo.Estado();
    const auto& S = e.Legendre;
    const auto& K = e.Recorrencia;
    EXPECT_EQ(S[0][0], 1);
    EXPECT_DOUBLE_EQ(S[1][0], 1);
    EXPECT_DOUBLE_EQ(S[1][1], 1);
    EXPECT_DOUBLE_EQ(S[2][0], 1.5);
    EXPECT_DOUBLE_EQ(S[2][1], std::sqrt(3.0));
    EXPECT_DOUBLE_EQ(S[2][2], std::sqrt(3.0) / 2);
    EXPECT_DOUBLE_EQ(S[3][0], 2.5);

    // Closed form: S(n,0) = (2n-1)!!/n!, S(n,m) = S(n,0) sqrt(2 n!^2 / ((n-m)! (n+m)!)).
    const auto fatorial = [](int k) { return std::tgamma(k + 1.0); };
    for (int n = 1; n <= 13; ++n) {
        double duploFatorial = 1;
        for (int k = 2 * n - 1; k > 1; k -= 2)
            duploFatorial *= k;
        const double s0 = duploFatorial / fatorial(n);
        for (int m = 0; m <= n; ++m) {
            const double s = m == 0 ? s0
                                    : s0 * std::sqrt(2 * fatorial(n) * fatorial(n) /
                                                     (fatorial(n - m) * fatorial(n + m)));
            EXPECT_NEAR(S[n][m], s, 1e-12 * s) << n << "," << m;
        }
    }

    EXPECT_EQ(K[1][1], 0);
    EXPECT_DOUBLE_EQ(K[2][0], 1.0 / 3);
    EXPECT_EQ(K[2][1], 0);
    EXPECT_DOUBLE_EQ(K[3][0], 4.0 / 15);
    EXPECT_DOUBLE_EQ(K[3][1], 1.0 / 5);
    EXPECT_EQ(K[3][2], 0);
    EXPECT_DOUBLE_EQ(K[13][12], (144.0 - 144) / (25 * 23));
    EXPECT_DOUBLE_EQ(K[13][5], (144.0 - 25) / (25 * 23));
}

TEST(CarregaTest, EpochsBefore2005HaveNoRates) {
    for (double ano : {1950.0, 2000.0}) {
        SCOPED_TRACE(ano);
        ModeloGeomagnetico modelo;
        modelo.Carrega(ModeloIgrf10Wmm2010(), ano, WgsA, WgsB);
        for (const auto& linha : modelo.Estado().VarSecular)
            for (double v : linha)
                EXPECT_EQ(v, 0);
    }
}

TEST(CarregaTest, ReloadingReplacesTheModelAndClearsTheSynthesisState) {
    ModeloGeomagnetico modelo;
    modelo.Carrega(ModeloIgrf10Wmm2010(), 2005.0, WgsA, WgsB);
    modelo.CalculaDeclinacao(0, 90, -48.5, 2005.0);
    ASSERT_NE(modelo.Estado().LegendrePolo[13], 0);
    modelo.Carrega(ModeloIgrf10Wmm2010(), 2010.0, WgsA, WgsB);
    const auto& e = modelo.Estado();
    // Degree 13 of the earlier epoch is gone.
    for (int i = 0; i <= 13; ++i) {
        EXPECT_EQ(e.Coeficientes[13][i], 0) << i;
        EXPECT_EQ(e.Legendre[13][i], 0) << i;
        EXPECT_EQ(e.Recorrencia[13][i], 0) << i;
        EXPECT_EQ(e.DerivLegendre[12][i], 0) << i;
    }
    EXPECT_EQ(e.Legendre[0][0], 1);
    EXPECT_EQ(e.CossenoM[0], 1);
    EXPECT_EQ(e.SenoM[1], 0);
    EXPECT_EQ(e.LegendrePolo[0], 1);
    for (int n = 1; n <= 13; ++n)
        EXPECT_EQ(e.LegendrePolo[n], 0) << n;
}

} // namespace
