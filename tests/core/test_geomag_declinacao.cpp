#include "geomag/GMag.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace pexal;

namespace {

constexpr double WgsA = 6378137, WgsB = 6356752.3142; // WGS-84, metres
constexpr double SadA = 6378160, SadB = 6356774.7192; // SAD-69, metres

// The value as printed with `casas` decimals.
long long Impresso(double valor, int casas) {
    return std::llround(valor * std::pow(10.0, casas));
}

#define EXPECT_PRINTS(valor, esperado, casas)                                                      \
    EXPECT_EQ(Impresso(valor, casas), Impresso(esperado, casas)) << "value " << (valor)

// Records every warning shown and answers with `resposta`.
struct AvisoFalso {
    int vezes = 0;
    bool resposta = true;
    std::string texto;
    ConfirmaAviso Funcao() {
        return [this](const std::string& t) {
            ++vezes;
            texto = t;
            return resposta;
        };
    }
};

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
        {"2017 past the span", 0, -27.5, -48.5, 2017.0, WgsA, WgsB, -19.2955, -19.4372},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        AvisoFalso aviso;
        ModeloGeomagnetico modelo;
        modelo.CarregaModelo(c.ano);
        const auto d1 = modelo.CalculaDeclinacao(c.altitude, c.latitude, c.longitude, c.ano, c.a,
                                                 c.b, aviso.Funcao());
        const auto d2 = modelo.CalculaDeclinacao(c.altitude, c.latitude, c.longitude, c.ano + 1,
                                                 c.a, c.b, aviso.Funcao());
        ASSERT_TRUE(d1 && d2);
        EXPECT_PRINTS(*d1, c.primeira, 4);
        EXPECT_PRINTS(*d2, c.segunda, 4);
        if (c.ano < 2005) {
            EXPECT_EQ(*d1, *d2); // no rates: annual variation exactly 0
        }
        EXPECT_EQ(aviso.vezes, c.ano >= 2017 ? 1 : 0);
    }
}

TEST(CalculaDeclinacaoTest, AnnualVariationIsTheDifferenceOfThePair) {
    ModeloGeomagnetico modelo;
    modelo.CarregaModelo(2010.0);
    const double d1 = *modelo.CalculaDeclinacao(0, -27.5, -48.5, 2010.0, WgsA, WgsB, {});
    const double d2 = *modelo.CalculaDeclinacao(0, -27.5, -48.5, 2011.0, WgsA, WgsB, {});
    EXPECT_PRINTS(d2 - d1, -0.1335, 4);
}

TEST(CalculaDeclinacaoTest, NorthAndEastComponents) {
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
        ModeloGeomagnetico modelo;
        modelo.CarregaModelo(c.ano);
        const auto d =
            modelo.CalculaDeclinacao(c.altitude, c.latitude, c.longitude, c.ano, WgsA, WgsB, {});
        ASSERT_TRUE(d);
        EXPECT_PRINTS(modelo.Estado().ComponenteNorte, c.x, c.casasXY);
        EXPECT_PRINTS(modelo.Estado().ComponenteLeste, c.y, c.casasXY);
        EXPECT_PRINTS(*d, c.d, c.casasD);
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
        ModeloGeomagnetico modelo;
        modelo.CarregaModelo(2010.0);
        const auto d = modelo.CalculaDeclinacao(0, c.latitude, c.longitude, 2010.0, WgsA, WgsB, {});
        ASSERT_TRUE(d);
        EXPECT_PRINTS(*d, c.d, 4);
        EXPECT_EQ(modelo.Estado().SenColat == 0, std::abs(c.latitude) == 90);
    }
}

TEST(CalculaDeclinacaoTest, WarnsOnceOutsideTheSpanOfTheModel) {
    const struct {
        double carga, ano; // decimal years of the load and of the synthesis
        double epoca;
        bool avisa;
    } casos[] = {
        {2016.0, 2016.0, 2010, false}, // 6 years after the epoch
        {2016.01, 2016.01, 2010, true},
        {2017.0, 2017.0, 2010, true},
        {2005.0, 2011.0, 2005, false},
        {2005.0, 2011.001, 2005, true},
        {2005.0, 2004.999, 2005, true},
        {1899.5, 1899.5, 1900, true}, // before the epoch of the first model
        {1950.0, 1950.0, 1950, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.carga << " " << c.ano);
        AvisoFalso aviso;
        ModeloGeomagnetico modelo;
        modelo.CarregaModelo(c.carga);
        EXPECT_EQ(modelo.Estado().EpocaModelo, c.epoca);
        ASSERT_TRUE(modelo.CalculaDeclinacao(0, -27.5, -48.5, c.ano, WgsA, WgsB, aviso.Funcao()));
        EXPECT_EQ(aviso.vezes, c.avisa ? 1 : 0);
        if (c.avisa) {
            EXPECT_EQ(aviso.texto, TextoAvisoValidade);
        }
        // The second synthesis and another point never warn again.
        ASSERT_TRUE(
            modelo.CalculaDeclinacao(0, -27.5, -48.5, c.ano + 1, WgsA, WgsB, aviso.Funcao()));
        ASSERT_TRUE(modelo.CalculaDeclinacao(0, 10, 20, c.ano, WgsA, WgsB, aviso.Funcao()));
        EXPECT_EQ(aviso.vezes, c.avisa ? 1 : 0);
        // A new load warns again.
        modelo.CarregaModelo(c.carga);
        ASSERT_TRUE(modelo.CalculaDeclinacao(0, -27.5, -48.5, c.ano, WgsA, WgsB, aviso.Funcao()));
        EXPECT_EQ(aviso.vezes, c.avisa ? 2 : 0);
    }
    ModeloGeomagnetico modelo;
    modelo.CarregaModelo(2016.0);
    EXPECT_PRINTS(*modelo.CalculaDeclinacao(0, -27.5, -48.5, 2016.0, WgsA, WgsB, {}), -19.1550, 4);
}

TEST(CalculaDeclinacaoTest, CancelGivesNoValueAndTheNextCallWarnsAgain) {
    AvisoFalso aviso;
    aviso.resposta = false;
    ModeloGeomagnetico modelo;
    modelo.CarregaModelo(2017.0);
    EXPECT_FALSE(modelo.CalculaDeclinacao(0, -27.5, -48.5, 2017.0, WgsA, WgsB, aviso.Funcao()));
    EXPECT_EQ(aviso.vezes, 1);
    const auto& e = modelo.Estado();
    EXPECT_EQ(e.UltimoAno, -1000.0);
    EXPECT_EQ(e.UltimaAltitude, -1000.0);
    EXPECT_EQ(e.UltimaLatitude, -1000.0);
    EXPECT_EQ(e.UltimaLongitude, -1000.0);
    EXPECT_EQ(e.EpocaModelo, 2010); // the model stays loaded

    EXPECT_FALSE(modelo.CalculaDeclinacao(0, -27.5, -48.5, 2018.0, WgsA, WgsB, aviso.Funcao()));
    EXPECT_EQ(aviso.vezes, 2);

    aviso.resposta = true;
    const auto d = modelo.CalculaDeclinacao(0, -27.5, -48.5, 2017.0, WgsA, WgsB, aviso.Funcao());
    EXPECT_EQ(aviso.vezes, 3);
    ASSERT_TRUE(d);
    EXPECT_PRINTS(*d, -19.2955, 4);
}

// Each call must give what a freshly loaded model gives for the same inputs,
// whatever the previous call was: reused values may only be those of unchanged inputs.
TEST(CalculaDeclinacaoTest, ReusesOnlyWhatTheChangedInputsAllow) {
    struct Entrada {
        double altitude, latitude, longitude, ano;
    };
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
        // Inputs equal to the value that marks "nothing remembered".
        {"longitude -1000", {0, -27.5, -1000, 2010.0}},
        {"year -1000", {0, -27.5, -48.5, -1000}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const Entrada& x = c.entrada;
        ModeloGeomagnetico fresco;
        fresco.CarregaModelo(2010.0);
        const auto esperado =
            fresco.CalculaDeclinacao(x.altitude, x.latitude, x.longitude, x.ano, WgsA, WgsB, {});

        ModeloGeomagnetico modelo;
        modelo.CarregaModelo(2010.0);
        ASSERT_TRUE(modelo.CalculaDeclinacao(inicio.altitude, inicio.latitude, inicio.longitude,
                                             inicio.ano, WgsA, WgsB, {}));
        const auto d =
            modelo.CalculaDeclinacao(x.altitude, x.latitude, x.longitude, x.ano, WgsA, WgsB, {});
        ASSERT_TRUE(d && esperado);
        EXPECT_EQ(*d, *esperado);
        EXPECT_EQ(modelo.Estado().ComponenteNorte, fresco.Estado().ComponenteNorte);
        EXPECT_EQ(modelo.Estado().ComponenteLeste, fresco.Estado().ComponenteLeste);
    }
}

// The first synthesis after a load must not take remembered values for inputs
// that happen to equal the -1000 of "nothing remembered".
TEST(CalculaDeclinacaoTest, InputsEqualToTheMarkerAreComputedAfterALoad) {
    ModeloGeomagnetico modelo;
    modelo.CarregaModelo(2010.0);
    ASSERT_TRUE(modelo.CalculaDeclinacao(0, -27.5, -48.5, 2010.0, WgsA, WgsB, {}));

    modelo.CarregaModelo(1950.0);
    const auto anoMarcador = modelo.CalculaDeclinacao(0, 0, 0, -1000, WgsA, WgsB, {});
    ASSERT_TRUE(anoMarcador);
    EXPECT_PRINTS(*anoMarcador, -12.8925, 4); // the 1950 model has no rates

    modelo.CarregaModelo(2010.0);
    const auto longitudeMarcador =
        modelo.CalculaDeclinacao(0, -27.5, -1000, 2010.0, WgsA, WgsB, {});
    modelo.CarregaModelo(2010.0);
    const auto mesmoMeridiano = modelo.CalculaDeclinacao(0, -27.5, 80, 2010.0, WgsA, WgsB, {});
    ASSERT_TRUE(longitudeMarcador && mesmoMeridiano);
    EXPECT_NEAR(*longitudeMarcador, *mesmoMeridiano, 1e-9);
}

} // namespace

// The one-pass pair must give, bit for bit, what the two syntheses give one
// after the other: values, warnings, the state left behind; also across changes
// of point, of years and of model, at the poles and for years before 0.
TEST(CalculaDeclinacaoTest, PairInOnePassEqualsTwoSyntheses) {
    const struct {
        double carga, altitude, latitude, longitude, ano, anoSeguinte;
        bool recarrega; // a load before this row
        bool responde;  // answer to the warning
    } casos[] = {
        {2010.0, 0, -27.5, -48.5, 2010.0, 2011.0, true, true},
        {2010.0, 0, -27.5, -48.5, 2010.0, 2011.0, false, true}, // same inputs again
        {2010.0, 800, -27.5, -40, 2012.5, 2013.5, false, true},
        {2010.0, 800, -3, -40, 2012.5, 2013.5, false, true},
        {2010.0, 800, -3, -40, 2012.5, 2012.5, false, true}, // both years the same
        {2005.0, 0, 90, 10, 2005.3, 2006.3, true, true},     // geographic poles
        {2005.0, 0, -90, -170, 2005.3, 2006.3, false, true},
        {2005.0, 0, 89.9999, 45, 2005.3, 2006.3, false, true},
        {1955.0, 100, -10, -50, 1955.0, 1956.0, true, true}, // no rates
        {2017.0, 0, -27.5, -48.5, 2017.0, 2018.0, true, true}, // warns, OK
        {2017.0, 0, -27.5, -48.5, 2017.0, 2018.0, true, false}, // warns, Cancel
        {2010.0, 0, -27.5, -48.5, -1000.0, -999.0, true, true},  // years the marker and below 0
        {2010.0, 0, -27.5, -48.5, -5.0, -4.0, true, false},
    };
    AvisoFalso avisoPar, avisoUm;
    ModeloGeomagnetico par, um;
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.latitude << " " << c.longitude << " " << c.ano);
        if (c.recarrega) {
            par.CarregaModelo(c.carga);
            um.CarregaModelo(c.carga);
        }
        avisoPar.resposta = avisoUm.resposta = c.responde;
        const auto juntas = par.CalculaDeclinacoes(c.altitude, c.latitude, c.longitude, c.ano,
                                                   c.anoSeguinte, SadA, SadB, avisoPar.Funcao());
        std::optional<double> d1 = um.CalculaDeclinacao(c.altitude, c.latitude, c.longitude,
                                                        c.ano, SadA, SadB, avisoUm.Funcao());
        std::optional<double> d2;
        if (d1)
            d2 = um.CalculaDeclinacao(c.altitude, c.latitude, c.longitude, c.anoSeguinte, SadA,
                                      SadB, avisoUm.Funcao());
        EXPECT_EQ(avisoPar.vezes, avisoUm.vezes);
        ASSERT_EQ(juntas.has_value(), d1 && d2);
        if (juntas) {
            EXPECT_EQ(juntas->Declinacao, *d1);
            EXPECT_EQ(juntas->DeclinacaoSeguinte, *d2);
        }
        const auto& a = par.Estado();
        const auto& b = um.Estado();
        EXPECT_EQ(a.ComponenteNorte, b.ComponenteNorte);
        EXPECT_EQ(a.ComponenteLeste, b.ComponenteLeste);
        EXPECT_EQ(a.UltimoAno, b.UltimoAno);
        EXPECT_EQ(a.UltimaLatitude, b.UltimaLatitude);
        EXPECT_EQ(a.UltimaLongitude, b.UltimaLongitude);
        EXPECT_EQ(a.UltimaAltitude, b.UltimaAltitude);
        for (int i = 0; i < DimensaoModelo; ++i)
            for (int j = 0; j < DimensaoModelo; ++j)
                ASSERT_EQ(a.CoefAjustados[i][j], b.CoefAjustados[i][j]) << i << " " << j;
    }
    EXPECT_GT(avisoPar.vezes, 3);
}
