// SPDX-License-Identifier: GPL-3.0-or-later
#include "geomag/ModeloGeomagnetico.h"
#include "geomag/ModelosEmbutidos.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <random>

using namespace pexal;

namespace {

constexpr double WgsA = 6378137, WgsB = 6356752.3142; // WGS-84, metres
constexpr double SadA = 6378160, SadB = 6356774.7192; // SAD-69, metres
constexpr double HayA = 6378388, HayB = 6356911.9462; // International 1924, metres

// The value as printed with `casas` decimals.
long long Impresso(double valor, int casas) {
    return std::llround(valor * std::pow(10.0, casas));
}

#define EXPECT_PRINTS(valor, esperado, casas)                                                      \
    EXPECT_EQ(Impresso(valor, casas), Impresso(esperado, casas)) << "value " << (valor)

// A model loaded from the built-in coefficients.
ModeloGeomagnetico Carregado(double ano, double a = WgsA, double b = WgsB) {
    ModeloGeomagnetico modelo;
    modelo.Carrega(ModeloIgrf10Wmm2010(), ano, a, b);
    return modelo;
}

struct Entrada {
    double altitude, latitude, longitude, ano; // metres, degrees, decimal year
};

CampoDoPonto Campo(ModeloGeomagnetico& modelo, const Entrada& x) {
    return modelo.CalculaCampo(x.altitude, x.latitude, x.longitude, x.ano);
}

double Declinacao(ModeloGeomagnetico& modelo, const Entrada& x) {
    return Campo(modelo, x).Valor.D;
}

// The same field, bit for bit: the vector and its rate.
void EsperaMesmoCampo(const CampoDoPonto& a, const CampoDoPonto& b) {
    EXPECT_EQ(a.Valor.X, b.Valor.X);
    EXPECT_EQ(a.Valor.Y, b.Valor.Y);
    EXPECT_EQ(a.Valor.Z, b.Valor.Z);
    EXPECT_EQ(a.Taxa.X, b.Taxa.X);
    EXPECT_EQ(a.Taxa.Y, b.Taxa.Y);
    EXPECT_EQ(a.Taxa.Z, b.Taxa.Z);
}

// A pair of syntheses as the callers make it: load for the year, then the year and the year plus 1.
TEST(CalculaDeclinacaoTest, PairsOfYearsMatchThePublishedValues) {
    const struct {
        const char* nome;
        double altitude, latitude, longitude, ano, a, b;
        double primeira, segunda; // degrees, 4 decimals
    } casos[] = {
        {"Florianopolis WGS-84", 0, -27.5, -48.5, 2010.0, WgsA, WgsB, -18.3368, -18.4703},
        {"Florianopolis SAD-69", 0, -27.5, -48.5, 2010.0, SadA, SadB, -18.3366, -18.4701},
        {"Brasilia 1000 m", 1000, -15.8, -47.9, 2012.5, WgsA, WgsB, -21.0067, -21.1170},
        {"Sao Paulo 2005", 0, -23.55, -46.63, 2005.0, WgsA, WgsB, -19.7945, -19.8998},
        {"origin 1950", 0, 0, 0, 1950.0, WgsA, WgsB, -12.8925, -12.8925},
        {"origin 1951", 0, 0, 0, 1951.0, WgsA, WgsB, -12.8925, -12.8925},
        {"origin 1953", 0, 0, 0, 1953.0, WgsA, WgsB, -12.8925, -12.8925},
        {"2000 model into 2005", 0, -27.5, -48.5, 2004.9, WgsA, WgsB, -17.1170, -17.1170},
        {"2016 last year without warning", 0, -27.5, -48.5, 2016.0, WgsA, WgsB, -19.1550, -19.2955},
        {"2017 past the span", 0, -27.5, -48.5, 2017.0, WgsA, WgsB, -19.2955, -19.4372},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ModeloGeomagnetico modelo = Carregado(c.ano, c.a, c.b);
        const double d1 = Declinacao(modelo, {c.altitude, c.latitude, c.longitude, c.ano});
        const double d2 = Declinacao(modelo, {c.altitude, c.latitude, c.longitude, c.ano + 1});
        EXPECT_PRINTS(d1, c.primeira, 4);
        EXPECT_PRINTS(d2, c.segunda, 4);
        if (c.ano < 2005) {
            EXPECT_EQ(d1, d2); // no rates: annual variation exactly 0
        }
    }
}

TEST(CalculaDeclinacaoTest, AnnualVariationIsTheDifferenceOfThePair) {
    ModeloGeomagnetico modelo = Carregado(2010.0);
    const double d1 = Declinacao(modelo, {0, -27.5, -48.5, 2010.0});
    const double d2 = Declinacao(modelo, {0, -27.5, -48.5, 2011.0});
    EXPECT_PRINTS(d2 - d1, -0.1335, 4);
}

TEST(CalculaDeclinacaoTest, NorthEastAndHorizontalComponents) {
    const struct {
        const char* nome;
        double altitude, latitude, longitude, ano;
        double x, y; // nT
        int casasXY;
        double d; // degrees
        int casasD;
    } casos[] = {
        {"Florianopolis", 0, -27.5, -48.5, 2010.0, 17136.48, -5679.55, 2, -18.3368, 4},
        {"80N 0E", 0, 80, 0, 2010.0, 6649.5, -714.6, 1, -6.13, 2},
        {"equator 120E", 0, 0, 120, 2010.0, 39428.8, 664.9, 1, 0.97, 2},
        {"80S 240E 100 km", 100000, -80, 240, 2012.5, 5535.5, 14765.4, 1, 69.45, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ModeloGeomagnetico modelo = Carregado(c.ano);
        const ElementosCampo e = Campo(modelo, {c.altitude, c.latitude, c.longitude, c.ano}).Valor;
        const double d = e.D;
        EXPECT_PRINTS(e.X, c.x, c.casasXY);
        EXPECT_PRINTS(e.Y, c.y, c.casasXY);
        EXPECT_DOUBLE_EQ(e.H, std::hypot(e.X, e.Y));
        EXPECT_PRINTS(d, c.d, c.casasD);

        // H of the pair is that of its first year.
        const auto par =
            modelo.CalculaDeclinacoes(c.altitude, c.latitude, c.longitude, c.ano, c.ano + 1);
        EXPECT_EQ(par.Declinacao, d);
        EXPECT_NEAR(par.IntensidadeHorizontal, std::hypot(c.x, c.y), std::pow(10.0, -c.casasXY));
    }
}

TEST(CalculaDeclinacaoTest, SinglePoints) {
    const struct {
        const char* nome;
        double latitude, longitude, d;
    } casos[] = {
        {"Colorado", 40, -105, 9.1392},
        {"north pole", 90, 0, -14.0440},
        {"near the north pole", 89.9999, 0, -14.0436},
        {"south pole", -90, 0, -29.2788},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ModeloGeomagnetico modelo = Carregado(2010.0);
        const double d = Declinacao(modelo, {0, c.latitude, c.longitude, 2010.0});
        EXPECT_PRINTS(d, c.d, 4);
    }
}

// Each call must give what a freshly loaded model gives for the same inputs,
// whatever the previous call was: reused values may only be those of unchanged inputs.
TEST(CalculaDeclinacaoTest, ReusesOnlyWhatTheChangedInputsAllow) {
    const Entrada inicio{0, -27.5, -48.5, 2010.0};
    const struct {
        const char* nome;
        Entrada entrada;
    } casos[] = {
        {"same inputs", inicio},
        {"altitude", {2500, -27.5, -48.5, 2010.0}},
        {"latitude", {0, -3.1, -48.5, 2010.0}},
        {"longitude", {0, -27.5, -60.25, 2010.0}},
        {"year", {0, -27.5, -48.5, 2013.7}},
        {"pole then", {0, 90, -48.5, 2010.0}},
        {"everything", {800, 12, 150, 2014.2}},
        {"longitude -1000", {0, -27.5, -1000, 2010.0}},
        {"year -1000", {0, -27.5, -48.5, -1000}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ModeloGeomagnetico fresco = Carregado(2010.0);
        const CampoDoPonto esperado = Campo(fresco, c.entrada);

        ModeloGeomagnetico modelo = Carregado(2010.0);
        Declinacao(modelo, inicio);
        const CampoDoPonto campo = Campo(modelo, c.entrada);
        EXPECT_EQ(campo.Valor.D, esperado.Valor.D);
        EsperaMesmoCampo(campo, esperado);
    }
}

// A year or coordinates of -1000 right after a (re)load are worked out like
// any other input: as a fresh model does, and giving the expected values.
TEST(CalculaDeclinacaoTest, InputsOfMinus1000AfterALoadAreComputed) {
    const struct {
        const char* nome;
        double carga;
        Entrada entrada;
    } casos[] = {
        {"year", 2010.0, {0, -27.5, -48.5, -1000}},
        {"year, no rates", 1950.0, {0, 0, 0, -1000}},
        {"latitude", 2010.0, {0, -1000, -48.5, 2010.0}},
        {"longitude", 2010.0, {0, -27.5, -1000, 2010.0}},
        {"altitude -1000 m", 2010.0, {-1000, -27.5, -48.5, 2010.0}},
        {"altitude -1000 km", 2010.0, {-1000000, -27.5, -48.5, 2010.0}},
        {"everything", 2010.0, {-1000, -1000, -1000, -1000}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ModeloGeomagnetico fresco = Carregado(c.carga);
        const CampoDoPonto esperado = Campo(fresco, c.entrada);
        ASSERT_TRUE(std::isfinite(esperado.Valor.D));

        ModeloGeomagnetico modelo = Carregado(2005.0);
        Declinacao(modelo, {0, -27.5, -48.5, 2005.0});
        modelo.Carrega(ModeloIgrf10Wmm2010(), c.carga, WgsA, WgsB);
        const CampoDoPonto campo = Campo(modelo, c.entrada);
        EXPECT_EQ(campo.Valor.D, esperado.Valor.D);
        EsperaMesmoCampo(campo, esperado);
    }

    ModeloGeomagnetico modelo = Carregado(1950.0);
    EXPECT_PRINTS(Declinacao(modelo, {0, 0, 0, -1000}), -12.8925, 4); // the 1950 epoch has no rates
    modelo.Carrega(ModeloIgrf10Wmm2010(), 2010.0, WgsA, WgsB);
    const double longitudeMenos1000 = Declinacao(modelo, {0, -27.5, -1000, 2010.0});
    modelo.Carrega(ModeloIgrf10Wmm2010(), 2010.0, WgsA, WgsB);
    const double mesmoMeridiano = Declinacao(modelo, {0, -27.5, 80, 2010.0});
    EXPECT_NEAR(longitudeMenos1000, mesmoMeridiano, 1e-9);
}

} // namespace

// A reload on another ellipsoid must place the same point anew: the values are
// those of a fresh model on that ellipsoid, never those of the previous one.
TEST(CarregaTest, BindsTheEllipsoidOfEachLoad) {
    const struct {
        const char* nome;
        double a, b;
    } elipsoides[] = {
        {"WGS-84", WgsA, WgsB},
        {"SAD-69", SadA, SadB},
        {"International 1924", HayA, HayB},
        {"WGS-84 again", WgsA, WgsB},
    };
    const Entrada ponto{800, -27.5, -48.5, 2012.5};
    ModeloGeomagnetico modelo, par;
    double anterior = 0;
    for (const auto& e : elipsoides) {
        SCOPED_TRACE(e.nome);
        ModeloGeomagnetico fresco = Carregado(ponto.ano, e.a, e.b);
        const CampoDoPonto campoFresco = Campo(fresco, ponto);
        const double esperado = campoFresco.Valor.D;
        const auto esperadoPar = fresco.CalculaDeclinacoes(
            ponto.altitude, ponto.latitude, ponto.longitude, ponto.ano, ponto.ano + 1);

        modelo.Carrega(ModeloIgrf10Wmm2010(), ponto.ano, e.a, e.b);
        const CampoDoPonto campo = Campo(modelo, ponto);
        EXPECT_EQ(campo.Valor.D, esperado);
        EsperaMesmoCampo(campo, campoFresco);

        par.Carrega(ModeloIgrf10Wmm2010(), ponto.ano, e.a, e.b);
        const auto juntas = par.CalculaDeclinacoes(ponto.altitude, ponto.latitude, ponto.longitude,
                                                   ponto.ano, ponto.ano + 1);
        EXPECT_EQ(juntas.Declinacao, esperadoPar.Declinacao);
        EXPECT_EQ(juntas.DeclinacaoSeguinte, esperadoPar.DeclinacaoSeguinte);
        EXPECT_EQ(juntas.IntensidadeHorizontal, esperadoPar.IntensidadeHorizontal);

        // Each change of ellipsoid changes the value, or the test proves nothing.
        EXPECT_NE(esperado, anterior);
        anterior = esperado;
    }
}

// The pair must give, bit for bit, the declinations of the field of each year
// and the H of the first, whatever the calls before it left behind; also
// across changes of point, of years and of epoch, at the poles and for years
// before 0.
TEST(CalculaDeclinacaoTest, PairInOnePassEqualsTwoSyntheses) {
    const struct {
        double carga, altitude, latitude, longitude, ano, anoSeguinte;
        bool recarrega; // a load before this row
    } casos[] = {
        {2010.0, 0, -27.5, -48.5, 2010.0, 2011.0, true},
        {2010.0, 0, -27.5, -48.5, 2010.0, 2011.0, false}, // same inputs again
        {2010.0, 800, -27.5, -40, 2012.5, 2013.5, false},
        {2010.0, 800, -3, -40, 2012.5, 2013.5, false},
        {2010.0, 800, -3, -40, 2012.5, 2012.5, false}, // both years the same
        {2005.0, 0, 90, 10, 2005.3, 2006.3, true},     // geographic poles
        {2005.0, 0, -90, -170, 2005.3, 2006.3, false},
        {2005.0, 0, 89.9999, 45, 2005.3, 2006.3, false},
        {1955.0, 100, -10, -50, 1955.0, 1956.0, true},    // no rates
        {2017.0, 0, -27.5, -48.5, 2017.0, 2018.0, true},  // past the span
        {2017.0, 0, -27.5, -48.5, 2017.0, 2018.0, true},  // reloaded, same inputs
        {2010.0, 0, -27.5, -48.5, -1000.0, -999.0, true}, // years -1000 and below 0
        {2010.0, 0, -27.5, -48.5, -5.0, -4.0, false},
    };
    ModeloGeomagnetico par, um;
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.latitude << " " << c.longitude << " " << c.ano);
        if (c.recarrega) {
            par.Carrega(ModeloIgrf10Wmm2010(), c.carga, SadA, SadB);
            um.Carrega(ModeloIgrf10Wmm2010(), c.carga, SadA, SadB);
        }
        const auto juntas =
            par.CalculaDeclinacoes(c.altitude, c.latitude, c.longitude, c.ano, c.anoSeguinte);
        const ElementosCampo primeiro =
            Campo(um, {c.altitude, c.latitude, c.longitude, c.ano}).Valor;
        const ElementosCampo segundo =
            Campo(um, {c.altitude, c.latitude, c.longitude, c.anoSeguinte}).Valor;
        EXPECT_EQ(juntas.Declinacao, primeiro.D);
        EXPECT_EQ(juntas.DeclinacaoSeguinte, segundo.D);
        EXPECT_EQ(juntas.IntensidadeHorizontal, primeiro.H);
    }
}

// Along a row (per-order sums once per height and latitude, then O(N) per
// longitude) the values are those of the point synthesis up to rounding, for
// the degree-133 model too, at the poles and after a change of row.
TEST(CalculaDeclinacaoTest, RowSynthesisEqualsThePointSynthesis) {
    const ModeloCampo* modelos[] = {&ModeloWmm2025(), &ModeloWmmhr2025(), &ModeloIgrf14()};
    const double linhas[][2] = {{0, -15}, {3000, -33.99}, {0, 90}, {0, -90}, {0, 89.9999}, {0, -15}};
    for (const ModeloCampo* campo : modelos) {
        ModeloGeomagnetico linha, ponto;
        linha.Carrega(*campo, 2026.3, WgsA, WgsB);
        ponto.Carrega(*campo, 2026.3, WgsA, WgsB);
        for (const auto& l : linhas) {
            for (double longitude = -180; longitude <= 180; longitude += 7.3) {
                SCOPED_TRACE(testing::Message() << campo->Nome << " " << l[1] << " " << longitude);
                const auto a = linha.CalculaDeclinacoesNaLinha(l[0], l[1], longitude, 2026.3, 2027.3);
                const auto b = ponto.CalculaDeclinacoes(l[0], l[1], longitude, 2026.3, 2027.3);
                EXPECT_NEAR(a.Declinacao, b.Declinacao, 1e-9);
                EXPECT_NEAR(a.DeclinacaoSeguinte, b.DeclinacaoSeguinte, 1e-9);
                EXPECT_NEAR(a.IntensidadeHorizontal, b.IntensidadeHorizontal,
                            1e-9 * b.IntensidadeHorizontal);
            }
        }
    }
}

// A model of the highest degree the low-degree point synthesis takes, and one
// of the next degree, with random coefficients and rates to a lower degree:
// the point synthesis gives the vector and its rates of the row synthesis (a
// sum of its own) up to rounding, at the poles too.
TEST(CalculaDeclinacaoTest, PointSynthesisAtTheLowDegreeLimitEqualsTheRowSynthesis) {
    for (const int grau : {GrauMaximoSinteseBaixa, GrauMaximoSinteseBaixa + 1}) {
        EpocaCampo epoca;
        epoca.Ano = 2025;
        epoca.Campo.Amplia(grau);
        epoca.Taxas.Amplia(grau);
        std::mt19937 gerador(static_cast<unsigned>(grau));
        std::uniform_real_distribution<double> sorteio(-1, 1);
        for (int n = 1; n <= grau; ++n) {
            const double escala = 30000.0 / (n * n * n); // nT, falling with n as a real field's
            for (int m = 0; m <= n; ++m) {
                epoca.Campo.G[n][m] = escala * sorteio(gerador);
                epoca.Campo.H[n][m] = m == 0 ? 0 : escala * sorteio(gerador);
                if (n <= 9) {
                    epoca.Taxas.G[n][m] = escala / 100 * sorteio(gerador);
                    epoca.Taxas.H[n][m] = m == 0 ? 0 : escala / 100 * sorteio(gerador);
                }
            }
        }
        ModeloCampo campo;
        campo.Nome = "sorteado";
        campo.Epocas.push_back(epoca);
        DefineGraus(campo);
        ModeloGeomagnetico ponto, linha;
        ponto.Carrega(campo, 2027, WgsA, WgsB);
        linha.Carrega(campo, 2027, WgsA, WgsB);
        for (const double altitude : {0.0, 8000.0}) {
            for (const double latitude : {-90.0, -61.5, -15.0, 0.0, 33.3, 89.9999, 90.0}) {
                for (double longitude = -180; longitude <= 180; longitude += 23.7) {
                    SCOPED_TRACE(testing::Message() << grau << " " << altitude << " " << latitude
                                                    << " " << longitude);
                    const VetorCampo a =
                        ponto.CalculaDeclinacoes(altitude, latitude, longitude, 2027, 2028).Vetor;
                    const VetorCampo b =
                        linha.CalculaDeclinacoesNaLinha(altitude, latitude, longitude, 2027, 2028)
                            .Vetor;
                    const double campoNt = std::hypot(a.X, a.Y, a.Z);
                    const double taxaNt = std::hypot(a.TaxaX, a.TaxaY, a.TaxaZ);
                    EXPECT_NEAR(a.X, b.X, 1e-12 * campoNt);
                    EXPECT_NEAR(a.Y, b.Y, 1e-12 * campoNt);
                    EXPECT_NEAR(a.Z, b.Z, 1e-12 * campoNt);
                    EXPECT_NEAR(a.TaxaX, b.TaxaX, 1e-12 * taxaNt);
                    EXPECT_NEAR(a.TaxaY, b.TaxaY, 1e-12 * taxaNt);
                    EXPECT_NEAR(a.TaxaZ, b.TaxaZ, 1e-12 * taxaNt);
                }
            }
        }
    }
}
