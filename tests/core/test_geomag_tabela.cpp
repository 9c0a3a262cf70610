// SPDX-License-Identifier: GPL-3.0-or-later
#include "geomag/LeitorModelos.h"
#include "geomag/ModeloCampo.h"
#include "geomag/ModeloGeomagnetico.h"
#include "geomag/ModelosEmbutidos.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

using namespace pexal;

namespace {

// Checks the built-in coefficients, the choice of the epoch for a year and the field computed from
// a loaded model. The first tests compare the stored table exactly with numbers written here. The
// next go from a year to its epoch through EpocaDoAno, Carrega and AvisoDeValidade, which must
// agree. The last run the synthesis: Carrega has to come before CalculaCampo, since it binds the
// epoch and the ellipsoid, and a reused model must match a new one.
constexpr double WgsA = 6378137, WgsB = 6356752.3142; // WGS-84, metres

// Finds an epoch by exact comparison, which works because the epochs are whole years. Returns null
// when none matches; otherwise the pointer aims into modelo.Epocas and lasts only while that
// vector is unchanged.
const EpocaCampo* EpocaDe(const ModeloCampo& modelo, double ano) {
    for (const EpocaCampo& epoca : modelo.Epocas)
        if (epoca.Ano == ano)
            return &epoca;
    return nullptr;
}

// Walks table and model in step: the dipole coefficients are compared one by one, and the rest of
// each epoch is checked by rules on where zeros and whole numbers must stand.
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

        // The square from 0 to 13 also visits places with no coefficient, such as (3,5), or (11,0)
        // in a degree 10 epoch. Valor(n, m) is asked there and must answer 0.
        for (int n = 0; n <= 13; ++n) {
            for (int m = 0; m <= 13; ++m) {
                SCOPED_TRACE(testing::Message() << "(" << n << "," << m << ")");
                // Nothing outside 1 <= n <= degree, m <= n, and no h for m = 0.
                if (n == 0 || n > grau || m > n) {
                    EXPECT_EQ(c.G.Valor(n, m), 0);
                    EXPECT_EQ(t.G.Valor(n, m), 0);
                }
                if (n == 0 || n > grau || m > n || m == 0) {
                    EXPECT_EQ(c.H.Valor(n, m), 0);
                    EXPECT_EQ(t.H.Valor(n, m), 0);
                }
                // Rates only for 2005 (degrees 1 to 8) and 2010.
                if (esperado.epoca < 2005 || (esperado.epoca == 2005 && n > 8)) {
                    EXPECT_EQ(t.G.Valor(n, m), 0);
                    EXPECT_EQ(t.H.Valor(n, m), 0);
                }
                // Whole nT up to 1995.
                if (esperado.epoca < 2000) {
                    // A number equals its truncation only when it has no fractional part, for
                    // negatives too.
                    EXPECT_EQ(c.G.Valor(n, m), std::trunc(c.G.Valor(n, m)));
                    EXPECT_EQ(c.H.Valor(n, m), std::trunc(c.H.Valor(n, m)));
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
    // Infinities and NaN have rows of their own: ordering comparisons with NaN are false, and the
    // expected result is the first epoch, as for a year before 1900.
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
    // One object takes all the loads, so Epoca() and Grau() must follow each of them, down as well
    // as up: 2009.99 leaves degree 13 and 2010.0 brings it to 12.
    ModeloGeomagnetico modelo;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ano);
        EXPECT_EQ(EpocaDoAno(ModeloIgrf10Wmm2010(), c.ano).Ano, c.epoca);
        modelo.Carrega(ModeloIgrf10Wmm2010(), c.ano, WgsA, WgsB);
        EXPECT_EQ(modelo.Epoca(), c.epoca);
        EXPECT_EQ(modelo.Grau(), c.grau);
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
    // Age counts from the epoch in use: 2016.0 - 2010 = 6 gives no warning, 2016.01 does. 2009.99
    // is only 4.99 years after 2005. A year before 1900 has a negative age, so the age limit alone
    // would not catch it.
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

// A single coefficient g(n,m) or h(n,m) of 1 nT at the epoch gives, at the
// equator of a sphere (a = b = the reference radius, no rotation to the
// normal) and longitude 0, the closed forms of the Schmidt semi-normalised
// functions: X = dP(n,m)/dtheta g, Z = -(n+1) P(n,m) g, Y = -m P(n,m) h.
double PSetorialNoEquador(int n) {
    // Worked in logarithms, with lgamma(2n + 1) = ln (2n)!, because for n = 133 the factorial 266!
    // is beyond the range of a double. For n = 1 it gives sqrt(2 * 2) / (2 * 1) = 1, the value the
    // table has for (1,1).
    return std::exp(0.5 * (std::log(2.0) + std::lgamma(2 * n + 1.0)) - n * std::log(2.0) -
                    std::lgamma(n + 1.0));
}

TEST(CarregaTest, SingleCoefficientsGiveTheSchmidtFunctions) {
    // RaioReferencia is in kilometres and Carrega takes metres. At altitude 0 on this sphere the
    // factor (reference radius / r)^(n+2) is 1, so the components are the bare functions.
    const double r = ModeloGeomagnetico::RaioReferencia * 1000; // metres
    const struct {
        int n, m;
        double p, dp; // P(n,m) and dP(n,m)/dtheta at theta = 90 degrees
    } casos[] = {
        {1, 0, 0, -1},
        {1, 1, 1, 0},
        {2, 0, -0.5, 0},
        {2, 1, 0, -std::sqrt(3.0)},
        {2, 2, std::sqrt(3.0) / 2, 0},
        {3, 1, -std::sqrt(6.0) / 4, 0},
        {3, 3, std::sqrt(10.0) / 4, 0},
        {4, 0, 3.0 / 8, 0},
        // P(n,n) = sqrt(2 (2n)!) / (2^n n!) at the equator
        {40, 40, PSetorialNoEquador(40), 0},
        {133, 133, PSetorialNoEquador(133), 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.n << "," << c.m);
        for (const bool ehH : {false, true}) {
            // h(n,0) multiplies sin(0) and contributes nothing, so there is no such case to test.
            if (ehH && c.m == 0)
                continue;
            std::string cof = "    2025.0           TESTE       01/01/2025\n";
            // Every coefficient up to the degree gets a line, zeros included: 9044 lines for
            // degree 133. The columns are n, m, g, h and the two rates.
            for (int n = 1; n <= c.n; ++n)
                for (int m = 0; m <= n; ++m) {
                    const bool este = n == c.n && m == c.m;
                    cof += std::to_string(n) + " " + std::to_string(m) + " " +
                           (este && !ehH ? "1" : "0") + " " + (este && ehH ? "1" : "0") +
                           " 0 0\n";
                }
            cof += "999999999999999999999999999999999999999999999999\n";
            const ModeloCampo campo = LeArquivoCof(cof, "TESTE.COF");
            ModeloGeomagnetico modelo;
            modelo.Carrega(campo, 2025, r, r);
            const ElementosCampo e = modelo.CalculaCampo(0, 0, 0, 2025).Valor;
            // Z carries a factor n + 1, so its rounding error grows with the degree. For
            // (133,133), P is about 0.313 and the scale about 42, which allows 4.2e-11 nT; the
            // small cases stay near 1e-12.
            const double escala = std::max(1.0, std::abs(c.p) * (c.n + 1));
            const double tolerancia = 1e-12 * escala;
            // At longitude 0, sin(m * 0) = 0 wipes h out of X and Z, while Y, a derivative along
            // longitude, keeps it: (2,2) gives Y = -2 * 0.866 = -1.732.
            if (ehH) {
                EXPECT_NEAR(e.X, 0, tolerancia);
                EXPECT_NEAR(e.Y, -c.m * c.p, tolerancia);
                EXPECT_NEAR(e.Z, 0, tolerancia);
            } else {
                // With g alone it is Y that vanishes: (2,0) gives Z = -3 * -0.5 = 1.5 and (1,0)
                // gives X = -1.
                EXPECT_NEAR(e.X, c.dp, tolerancia);
                EXPECT_NEAR(e.Y, 0, tolerancia);
                EXPECT_NEAR(e.Z, -(c.n + 1) * c.p, tolerancia);
            }
        }
    }
}

TEST(CarregaTest, EpochsBefore2005HaveNoRates) {
    for (double ano : {1950.0, 2000.0}) {
        SCOPED_TRACE(ano);
        ModeloGeomagnetico modelo;
        modelo.Carrega(ModeloIgrf10Wmm2010(), ano, WgsA, WgsB);
        // The date is half a year past the epoch, yet the rates must be exactly 0, that of the
        // declination included, because it derives from the rates of X and Y.
        const ElementosCampo taxa = modelo.CalculaCampo(0, -27.5, -48.5, ano + 0.5).Taxa;
        EXPECT_EQ(taxa.X, 0);
        EXPECT_EQ(taxa.Y, 0);
        EXPECT_EQ(taxa.Z, 0);
        EXPECT_EQ(taxa.D, 0);
    }
}

// A reload leaves nothing of the earlier epoch (degree 13, a pole computed):
// every point gives what a freshly loaded model gives.
TEST(CarregaTest, ReloadingGivesWhatAFreshModelGives) {
    constexpr double pontos[][3] = {{0, 90, -48.5}, {0, -27.5, -48.5}, {0, 89.9999, 10},
                                    {0, -90, 0}};
    ModeloGeomagnetico modelo, fresco;
    modelo.Carrega(ModeloIgrf10Wmm2010(), 2005.0, WgsA, WgsB);
    modelo.CalculaCampo(0, 90, -48.5, 2005.0);
    modelo.Carrega(ModeloIgrf10Wmm2010(), 2010.0, WgsA, WgsB);
    fresco.Carrega(ModeloIgrf10Wmm2010(), 2010.0, WgsA, WgsB);
    for (const auto& p : pontos) {
        SCOPED_TRACE(testing::Message() << p[1] << " " << p[2]);
        const CampoDoPonto a = modelo.CalculaCampo(p[0], p[1], p[2], 2010.5);
        // A new object for each point: b depends on nothing computed earlier, while modelo carries
        // whatever the points before it left.
        ModeloGeomagnetico outro;
        outro.Carrega(ModeloIgrf10Wmm2010(), 2010.0, WgsA, WgsB);
        const CampoDoPonto b = outro.CalculaCampo(p[0], p[1], p[2], 2010.5);
        EXPECT_EQ(a.Valor.X, b.Valor.X);
        EXPECT_EQ(a.Valor.Y, b.Valor.Y);
        EXPECT_EQ(a.Valor.Z, b.Valor.Z);
        EXPECT_EQ(a.Taxa.X, b.Taxa.X);
        EXPECT_EQ(a.Taxa.Y, b.Taxa.Y);
        EXPECT_EQ(a.Taxa.Z, b.Taxa.Z);
    }
    EXPECT_EQ(modelo.Grau(), 12);
}

} // namespace
