// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormatosTeste.h"
#include "ponto/CalculaPonto.h"
#include "gui/estado/CalculoJanela.h"
#include "ponto/Calculo.h"
#include "ponto/LinhaResultado.h"
#include "geodesy/UTransf.h"
#include "geomag/ModelosEmbutidos.h"
#include "text/Datas.h"
#include "text/Erros.h"
#include "text/Sexagesimal.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace pexal;
using namespace std::chrono;

namespace {

// The result line for a point calculated on `data`, written with `formato`.
std::string LinhaResultado(const FormatoRegional& formato, year_month_day data,
                           const PontoCalculado& ponto) {
    // MontaLinhaResultado writes into a string passed in, so each call here starts from an empty
    // one. The date is turned into text with the same `formato` as the numbers, which lets one
    // argument change every separator of the line.
    std::string linha;
    MontaLinhaResultado(linha, formato, DataParaTexto(formato, data), ponto);
    return linha;
}

constexpr auto Geodesicas = TipoCoordenada::Geodesica, Utm = TipoCoordenada::Utm;
constexpr auto Norte = Hemisferio::Norte, Sul = Hemisferio::Sul;

// Pins the whole line, including padding and the blanks around each semicolon. The declination
// appears twice, first signed and then without its sign followed by the word for its side, so
// -19.5 gives both -19°30'00 and 19°30'00 Oeste.
TEST(LinhaResultadoTest, TheExampleLineByteForByte) {
    const FormatoRegional formato = FormatoBrasileiro;
    PontoCalculado ponto;
    // Packed degrees, minutes and seconds: 27.3015 is 27 + 30/60 + 15/3600 = 27.504167 degrees,
    // which the line must print back as 30'15,0000. The declination, variation and convergence
    // below are plain decimal degrees, so -0.1 comes out as 6 minutes and 0.25 as 15.
    ponto.Latitude = GmsParaGraus(-27.3015);
    ponto.Longitude = GmsParaGraus(-50.3612);
    ponto.Altitude = 303.259;
    ponto.Declinacao = -19.5;
    ponto.Variacao = -0.1;
    ponto.Convergencia = 0.25;
    EXPECT_EQ(
        LinhaResultado(formato, 2006y / March / 8d, ponto),
        "08/03/2006;  -27\u00B030'15,0000 ; -50\u00B036'12,0000; 303,2590;  -19\u00B030'00 ou "
        "(   19\u00B030'00 Oeste );   -0\u00B006'00;    0\u00B015'00,0000");
}

TEST(LinhaResultadoTest, EastOrWestFormFollowsTheSignOfD) {
    const FormatoRegional formato = FormatoBrasileiro;
    // Zero counts as Este. The side follows the unrounded value: -0.000001 degrees is 0.0036
    // seconds, which prints as zero but keeps its minus sign and Oeste. For -123.456789 the
    // fraction is 27.40734 minutes and the rest 24.44 seconds, hence 27'24. The -179.9999999 row
    // checks that rounding the seconds carries through the minutes into the degrees.
    const struct {
        double declinacao;
        const char* pecas;
        const char* caixa;
    } casos[] = {
        {0.0, "    0\u00B000'00 ou (    0\u00B000'00 Este )", "   0\u00B000'00  (Este)"},
        {21.25, "   21\u00B015'00 ou (   21\u00B015'00 Este )", "  21\u00B015'00  (Este)"},
        {-0.5, "   -0\u00B030'00 ou (    0\u00B030'00 Oeste )", "  -0\u00B030'00  (Oeste)"},
        {-123.456789, " -123\u00B027'24 ou (  123\u00B027'24 Oeste )", "-123\u00B027'24  (Oeste)"},
        {-0.000001, "   -0\u00B000'00 ou (    0\u00B000'00 Oeste )", "  -0\u00B000'00  (Oeste)"},
        {-179.9999999, " -180\u00B000'00 ou (  180\u00B000'00 Oeste )", "-180\u00B000'00  (Oeste)"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.declinacao);
        PontoCalculado ponto;
        ponto.Declinacao = caso.declinacao;
        const std::string linha = LinhaResultado(formato, 2010y / January / 1d, ponto);
        // The zero altitude before and the zero variation after are part of the searched text.
        // They tie the match to the declination field and also fix how many blanks pad it.
        EXPECT_NE(linha.find(std::string("; 0,0000;") + caso.pecas + ";    0\u00B000'00;"),
                  std::string::npos)
            << linha;
        // The text for the box has its own padding and puts the side after the signed angle, so it
        // is checked apart from the line, with the same value.
        EXPECT_EQ(TextoDeclinacao(caso.declinacao), caso.caixa);
    }
}

TEST(LinhaResultadoTest, FollowsTheLocaleSeparators) {
    // The separators are given in the order decimal, thousands, date, so 1234.5 becomes 1,234.5000
    // and the date uses hyphens.
    const FormatoRegional formato{".", ",", "-"};
    PontoCalculado ponto;
    ponto.Altitude = 1234.5;
    const std::string linha = LinhaResultado(formato, 2006y / March / 8d, ponto);
    EXPECT_EQ(linha.substr(0, 10), "08-03-2006");
    EXPECT_NE(linha.find("; 1,234.5000; "), std::string::npos) << linha;
    // Angles keep their comma whatever the locale.
    EXPECT_NE(linha.find("0\u00B000'00,0000 ;"), std::string::npos) << linha;
}

// GoogleTest builds a new fixture for each test, so the state, the model and the warning count
// never carry over from one test to another. Within a test they do: `modelo` is passed again to
// every Calculo call and `avisos` keeps adding up.
struct CalculoTest : ::testing::Test {
    const FormatoRegional formato = FormatoBrasileiro;
    EstadoCalculo estado = EstadoInicial(2010y / January / 1d); // SAD-69, UTM set, MC -51
    ModeloGeomagnetico modelo;
    int avisos = 0;
    bool respostaAviso = true;
    // The answer is read when the warning is raised, not when the lambda is made, so a test can
    // change `respostaAviso` between two calculations. The captured `this` stays valid because the
    // lambda is a member of the same fixture.
    ConfirmaAviso confirma = [this](const std::string&) {
        ++avisos;
        return respostaAviso;
    };
};

TEST_F(CalculoTest, GeodeticPointGivesTheModelValues) {
    estado.Latitude = -27.5;
    estado.Longitude = -48.5;
    const EstadoCalculo antes = estado;

    const auto r = Calculo(estado, Geodesicas, Sul, ModeloIgrf10Wmm2010(), modelo, confirma);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->Declinacao, -18.3366, 5e-5);
    EXPECT_NEAR(r->Variacao, -0.1335, 1e-4);
    // 0.3366 degrees is 20.196 minutes, and 0.196 minutes is 11.76 seconds, rounded to 12. The
    // tolerance of 5e-5 degrees (0.18 seconds) on the declination cannot move that rounding.
    EXPECT_EQ(r->TextoDeclinacao, " -18\u00B020'12  (Oeste)");
    EXPECT_EQ(r->TextoVariacao, FormataGms(4, r->Variacao));
    EXPECT_EQ(r->TextoConvergencia, FormataGms(6, r->Convergencia));
    const std::string inicio = "01/01/2010;  -27\u00B030'00,0000 ; -48\u00B030'00,0000; 0,0000; ";
    EXPECT_EQ(r->Linha.substr(0, inicio.size()), inicio);
    EXPECT_EQ(avisos, 0);

    // For a geodetic point the convergence is the only thing Calculo may write back to the state.
    // Comparing the whole state with a copy taken before the call catches a change to any other
    // compared field.
    EstadoCalculo esperado = antes;
    esperado.Convergencia = r->Convergencia;
    EXPECT_EQ(estado, esperado);
    // If the convergence came out as zero, the comparison above could pass without anything having
    // been written.
    EXPECT_NE(r->Convergencia, 0.0);

    // The state now holds the convergence of the first run. An equal line shows that this stored
    // result does not feed into the next calculation.
    const auto outra = Calculo(estado, Geodesicas, Sul, ModeloIgrf10Wmm2010(), modelo, confirma);
    ASSERT_TRUE(outra);
    EXPECT_EQ(outra->Linha, r->Linha);
}

TEST_F(CalculoTest, PlanePointIsConvertedInTheChosenHemisphere) {
    estado.Norte = 6958000.0;
    estado.Este = 741000.0;
    estado.Altitude = 850.0;
    // The same typed numbers mean different places. In the south the false northing is taken off,
    // so the point is 10,000,000 - 6,958,000 = 3,042,000 m below the equator; in the north it is
    // 6,958,000 m above it.
    for (const auto hemisferio : {Sul, Norte}) {
        SCOPED_TRACE(hemisferio == Sul ? "Sul" : "Norte");
        // Calculo writes the converted latitude and longitude into the state, so each hemisphere
        // works on its own copy of `estado`.
        EstadoCalculo plano = estado;
        const auto [latitude, longitude] = PlanoParaGeodesica(
            ConstantesSad69, {-51.0, 500000.0, 10000000.0, 0.9996, hemisferio == Sul}, 741000.0,
            6958000.0);

        const auto r = Calculo(plano, Utm, hemisferio, ModeloIgrf10Wmm2010(), modelo, confirma);
        ASSERT_TRUE(r);
        // Exact equality is intended: Calculo must reach the same conversion, with the same SAD-69
        // constants and UTM parameters, as the direct call above.
        EXPECT_EQ(plano.Latitude, latitude);
        EXPECT_EQ(plano.Longitude, longitude);
        EXPECT_EQ(r->Latitude, latitude);
        EXPECT_EQ(r->Longitude, longitude);
        EXPECT_EQ(hemisferio == Sul, latitude < 0);
        EXPECT_EQ(plano.Norte, 6958000.0); // the typed values stay
        EXPECT_EQ(plano.Este, 741000.0);

        // The same line as the converted point typed as geodetic coordinates.
        EstadoCalculo geodesico = estado;
        geodesico.Latitude = latitude;
        geodesico.Longitude = longitude;
        const auto g =
            Calculo(geodesico, Geodesicas, hemisferio, ModeloIgrf10Wmm2010(), modelo, confirma);
        ASSERT_TRUE(g);
        EXPECT_EQ(r->Linha, g->Linha);
    }
}

TEST_F(CalculoTest, PlanePointLongitudeIsWithin180Degrees) {
    // East of the antimeridian in UTM zone 60 (MC 177°): the longitude comes
    // back within -180..180.
    const struct {
        TipoCoordenada tipo;
        Hemisferio hemisferio;
        double meridiano, norte, este;
    } casos[] = {
        {Utm, Sul, 177.0, 8000000.0, 860000.0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.este);
        // The pointer is dereferenced at once, so each row of the table needs a type for which
        // SistemaDoTipo returns a plane system.
        const SistemaPlano& sistema = *SistemaDoTipo(caso.tipo);
        const auto [latitude, longitude] = PlanoParaGeodesica(
            ConstantesSad69,
            {caso.meridiano, sistema.FalsoEste, sistema.FalsoNorte, sistema.FatorEscala,
             caso.hemisferio == Sul},
            caso.este, caso.norte);
        // The easting is 360,000 m east of the meridian at 177°, about 18° south, which is some
        // 3.4° and so passes 180°. If the raw longitude stayed below 180, the subtraction of 360
        // checked below would not be exercised.
        ASSERT_GT(longitude, 180.0); // what the plane formulas give
        EstadoCalculo plano = estado;
        plano.MeridianoCentral = caso.meridiano;
        plano.Norte = caso.norte;
        plano.Este = caso.este;
        const auto r =
            Calculo(plano, caso.tipo, caso.hemisferio, ModeloIgrf10Wmm2010(), modelo, confirma);
        ASSERT_TRUE(r);
        // Taking off a full turn can round the last digits, hence the tolerance. The latitude is
        // not touched by it and must match exactly.
        EXPECT_NEAR(r->Longitude, longitude - 360.0, 1e-9);
        EXPECT_EQ(r->Latitude, latitude);

        // The same line as the point typed with that longitude.
        EstadoCalculo geodesico = estado;
        geodesico.Latitude = r->Latitude;
        geodesico.Longitude = r->Longitude;
        const auto g = Calculo(geodesico, Geodesicas, caso.hemisferio, ModeloIgrf10Wmm2010(),
                               modelo, confirma);
        ASSERT_TRUE(g);
        EXPECT_EQ(r->Linha, g->Linha);
    }
}

// A plane point converted to more than 15° from its central meridian (where
// the inverse series no longer holds) is refused, naming the easting.
TEST_F(CalculoTest, PlanePointFarFromItsMeridianIsRefused) {
    // For the UTM rows the northing is 1,663,800 m south of the equator, about 15° S. There an
    // offset of 2,000,000 m reaches roughly 18° of longitude and is refused, while 1,400,000 m
    // stays near 13° and is taken. The offset counts from the false easting of 500,000, so the
    // western row has a negative easting.
    const struct {
        TipoCoordenada tipo;
        double meridiano, norte, este;
        bool aceito;
    } casos[] = {
        {TipoCoordenada::Ltm, -45.5, 0.4216, 18307010.0, false},
        {Utm, -51.0, 8336200.0, 7744300.0, false},
        {Utm, -51.0, 8336200.0, 500000.0 - 2000000.0, false},
        {Utm, -51.0, 8336200.0, 500000.0 + 1400000.0, true}, // about 13°
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.este);
        if (caso.aceito) {
            const auto g =
                PlanoParaGeodesicas(formato, DatumGeodesico::Sirgas2000, caso.tipo, Hemisferio::Sul,
                                    caso.meridiano, caso.norte, caso.este);
            EXPECT_LT(std::fabs(g.Longitude - caso.meridiano), 15.0);
            continue;
        }
        // ADD_FAILURE is reached only when nothing was thrown. An exception of another type leaves
        // the test body, and GoogleTest reports that as a failure too.
        try {
            PlanoParaGeodesicas(formato, DatumGeodesico::Sirgas2000, caso.tipo, Hemisferio::Sul,
                                caso.meridiano, caso.norte, caso.este);
            ADD_FAILURE() << "aceito";
        } catch (const ErroCampo& erro) {
            EXPECT_NE(erro.Campo.find("este"), std::string::npos) << erro.Campo;
            if (caso.tipo == Utm) { // the LTM one is beyond the pole first
                EXPECT_NE(erro.Detalhe.find("meridiano central"), std::string::npos)
                    << erro.Detalhe;
            }
        }
    }
}

// A northing past the equator (the false northing in the south) is in the
// other hemisphere: refused naming the northing, the equator itself taken.
TEST_F(CalculoTest, NorthingOfTheOtherHemisphereIsRefused) {
    // The limit depends on both system and hemisphere: 5,000,000 for LTM and RTM in the south,
    // 10,000,000 for UTM in the south and 0 in the north. In the south larger values are refused,
    // in the north smaller ones. Rows lie on or just beyond the limit, such as 10,000,001, to
    // catch a comparison that is off by its equal case.
    const struct {
        TipoCoordenada tipo;
        Hemisferio hemisferio;
        double norte; // metres
        bool aceito;
    } casos[] = {
        {TipoCoordenada::Ltm, Hemisferio::Sul, 7000000.0, false}, // false northing 5,000,000
        {TipoCoordenada::Rtm, Hemisferio::Sul, 5000100.0, false},
        {TipoCoordenada::Ltm, Hemisferio::Sul, 5000000.0, true},
        {TipoCoordenada::Ltm, Hemisferio::Sul, 4000000.0, true},
        {Utm, Hemisferio::Sul, 10000001.0, false},
        {Utm, Hemisferio::Sul, 9999000.0, true},
        {Utm, Hemisferio::Norte, -1.0, false},
        {Utm, Hemisferio::Norte, 0.0, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.norte);
        const auto calcula = [&] {
            return PlanoParaGeodesicas(formato, DatumGeodesico::Sirgas2000, caso.tipo,
                                       caso.hemisferio, -51.0, caso.norte, 200000.0);
        };
        if (caso.aceito) {
            const auto g = calcula();
            // In the south the right side is true, so the latitude must be zero or negative. In
            // the north both sides are true at exactly 0 and false above it; a negative latitude
            // makes them differ and fails.
            EXPECT_EQ(g.Latitude <= 0, caso.hemisferio == Hemisferio::Sul || g.Latitude == 0);
            continue;
        }
        try {
            calcula();
            ADD_FAILURE() << "aceito";
        } catch (const ErroCampo& erro) {
            EXPECT_EQ(erro.Campo, "norte");
            EXPECT_NE(erro.Detalhe.find("(o equador)"), std::string::npos) << erro.Detalhe;
        }
    }
}

TEST_F(CalculoTest, CancelledWarningLeavesEverythingAsItWas) {
    estado.DataCalculo = 2017y / June / 1d; // more than 6 years after the 2010 model
    estado.Norte = 6958000.0;
    estado.Este = 741000.0;
    // A value no calculation is expected to produce here, so that overwriting the convergence
    // before the warning is answered would show in the comparison with `antes`.
    estado.Convergencia = 1.25;
    const EstadoCalculo antes = estado;

    respostaAviso = false;
    EXPECT_FALSE(Calculo(estado, Utm, Sul, ModeloIgrf10Wmm2010(), modelo, confirma));
    EXPECT_EQ(avisos, 1);
    // The plane point would normally put a latitude and longitude into the state. Refusing the
    // warning must prevent that as well, so nothing may be written before the answer.
    EXPECT_EQ(estado, antes);

    // Every calculation loads the model again, so the warning comes back.
    respostaAviso = true;
    EXPECT_TRUE(Calculo(estado, Utm, Sul, ModeloIgrf10Wmm2010(), modelo, confirma));
    EXPECT_EQ(avisos, 2);
    // The accepted run does change the latitude, which shows that the unchanged state above came
    // from the refusal.
    EXPECT_NE(estado.Latitude, antes.Latitude);
}

} // namespace
