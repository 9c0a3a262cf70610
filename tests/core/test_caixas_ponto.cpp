// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/estado/CaixasPonto.h"
#include "gui/estado/TextosJanelas.h"
#include "text/Erros.h"
#include "text/LeituraAngulo.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace pexal {
namespace {

using namespace std::chrono;

// Checks how the text typed in the boxes of a point becomes fields of EstadoCalculo, and how those
// fields become text again. LeCaixa reads one box and LeCaixasDoPonto reads four together; the box
// and the coordinate type jointly choose the field. Angles may be typed packed, with minutes and
// seconds as digits after the comma: "-27,3015" is 27°30'15" south, or -27.504167 degrees. A
// refused text throws and must leave the state as it was, so the tests keep a copy named antes to
// compare against.
struct CaixasPonto : ::testing::Test {
    EstadoCalculo estado = EstadoInicial(2006y / March / 8d); // the program's own separators
};

// A box left with a text: the field it fills, and its display and editing texts.
TEST_F(CaixasPonto, LeftBoxFillsItsFieldAndShowsIt) {
    // The member pointer campo names the field each case must fill. A typed meridian is moved to
    // the centre of its zone: UTM turns "-45,3", which is -45.5, into -45, and LTM, whose centres
    // lie on half degrees, turns -51 into -51.5. The display text pads the degrees and groups
    // thousands with points; the editing text does neither.
    const struct {
        CaixaPonto caixa;
        TipoCoordenada tipo;
        const char* digitado;
        double EstadoCalculo::*campo;
        double valor;
        const char* exibicao;
        const char* edicao;
    } casos[] = {
        {CaixaPonto::LatitudeNorte, TipoCoordenada::Geodesica, "-27,3015", &EstadoCalculo::Latitude, -27.504166666666667,
         " -27\u00b030'15,0000", "-27,30150000"},
        {CaixaPonto::LongitudeEste, TipoCoordenada::Geodesica, "-50,3612", &EstadoCalculo::Longitude, -50.603333333333333,
         " -50\u00b036'12,0000", "-50,36120000"},
        {CaixaPonto::LatitudeNorte, TipoCoordenada::Geodesica, " 0 ", &EstadoCalculo::Latitude, 0, "   0\u00b000'00,0000",
         "0,00000000"},
        {CaixaPonto::LatitudeNorte, TipoCoordenada::Utm, "7000000", &EstadoCalculo::Norte, 7000000, "7.000.000,0000",
         "7000000,0000"},
        {CaixaPonto::LongitudeEste, TipoCoordenada::Rtm, "1.234.567,89", &EstadoCalculo::Este, 1234567.89,
         "1.234.567,8900", "1234567,8900"},
        {CaixaPonto::LongitudeEste, TipoCoordenada::Utm, "500000", &EstadoCalculo::Este, 500000, "500.000,0000",
         "500000,0000"},
        {CaixaPonto::Altitude, TipoCoordenada::Geodesica, "303,259", &EstadoCalculo::Altitude, 303.259, "303,2590",
         "303,2590"},
        {CaixaPonto::Meridiano, TipoCoordenada::Ltm, "-51", &EstadoCalculo::MeridianoCentral, -51.5, " -51\u00b030'",
         "-51,30"},
        {CaixaPonto::Meridiano, TipoCoordenada::Utm, "-45,3", &EstadoCalculo::MeridianoCentral, -45, " -45\u00b000'",
         "-45,00"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        // Each case works on its own copy, so a field filled by one case cannot hide a failure in
        // the next.
        EstadoCalculo e = estado;
        LeCaixa(e, caso.caixa, caso.tipo, caso.digitado);
        EXPECT_NEAR(e.*caso.campo, caso.valor, 1e-9);
        EXPECT_EQ(TextoExibicao(e, caso.caixa, caso.tipo), caso.exibicao);
        EXPECT_EQ(TextoEdicao(e, caso.caixa, caso.tipo), caso.edicao);
    }
}

TEST_F(CaixasPonto, RefusedTextThrowsNamingTheFieldAndKeepsIt) {
    // Distinct non-zero values, so that a refused text which still cleared or wrote one of these
    // fields would show in the comparison with antes.
    estado.Altitude = 12.5;
    estado.Norte = 7000000;
    estado.Latitude = -10;
    estado.Longitude = -50;
    const EstadoCalculo antes = estado;
    // "-90,0001" is one second past the limit, and 1 / 3600 = 0.000278 explains the decimal
    // degrees in its message. "1e400" is too large for a double. W is no hemisphere of a latitude,
    // so that text is no angle at all, while L after a minus sign is an angle that contradicts
    // itself.
    const struct {
        CaixaPonto caixa;
        TipoCoordenada tipo;
        const char* digitado;
        const char* mensagem;
    } casos[] = {
        {CaixaPonto::Altitude, TipoCoordenada::Geodesica, "abc",
         "Altitude: 'abc' não é um número válido."},
        {CaixaPonto::Altitude, TipoCoordenada::Geodesica, "1e400",
         "Altitude: '1e400' não é um número válido."},
        {CaixaPonto::Altitude, TipoCoordenada::Geodesica, "2000000",
         "Altitude: a altitude deve estar entre -12.000 m e 1.000.000 m."},
        {CaixaPonto::LatitudeNorte, TipoCoordenada::Geodesica, "abc",
         "Latitude: 'abc' não é um ângulo; digite no formato -15,4730 ou -15°47'30\"."},
        {CaixaPonto::LatitudeNorte, TipoCoordenada::Geodesica, "95",
         "Latitude: 95° está fora do intervalo de -90° a 90°."},
        {CaixaPonto::LatitudeNorte, TipoCoordenada::Geodesica, "-90,0001",
         "Latitude: -90,000278° está fora do intervalo de -90° a 90°."},
        {CaixaPonto::LongitudeEste, TipoCoordenada::Geodesica, "200",
         "Longitude: 200° está fora do intervalo de -180° a 180°."},
        {CaixaPonto::LongitudeEste, TipoCoordenada::Geodesica, "-50,3612 L",
         "Longitude: '-50,3612 L' tem sinal e hemisfério contrários."},
        {CaixaPonto::LatitudeNorte, TipoCoordenada::Geodesica, "27,3015 W",
         "Latitude: '27,3015 W' não é um ângulo; digite no formato -15,4730 ou -15°47'30\"."},
        {CaixaPonto::LongitudeEste, TipoCoordenada::Geodesica, "-50,6012",
         "Longitude: '-50,6012' tem mais de 60 minutos."},
        {CaixaPonto::LongitudeEste, TipoCoordenada::Geodesica, "-50,3661",
         "Longitude: '-50,3661' tem mais de 60 segundos."},
        {CaixaPonto::Meridiano, TipoCoordenada::Utm, "abc",
         "Meridiano central: 'abc' não é um ângulo; digite no formato -47,5545 ou -47°55'45\"."},
        {CaixaPonto::Meridiano, TipoCoordenada::Utm, "181",
         "Meridiano central: 181° está fora do intervalo de -180° a 180°."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        try {
            LeCaixa(estado, caso.caixa, caso.tipo, caso.digitado);
            // Reached only when nothing was thrown. ADD_FAILURE records the failure without
            // leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const ErroCampo& erro) {
            EXPECT_STREQ(erro.what(), caso.mensagem);
        }
        // One state serves all the cases, which works because each refusal must leave it
        // unchanged.
        EXPECT_EQ(estado, antes);
    }
    // The limits themselves are taken.
    LeCaixa(estado, CaixaPonto::LatitudeNorte, TipoCoordenada::Geodesica, "-90");
    LeCaixa(estado, CaixaPonto::LongitudeEste, TipoCoordenada::Geodesica, "180");
    EXPECT_EQ(estado.Latitude, -90);
    EXPECT_EQ(estado.Longitude, 180);
}

// An empty box says what to type; an empty altitude is 0 m.
TEST_F(CaixasPonto, EmptyBoxAsksForItsValueAltitudeIsZero) {
    // The type matters here too: the same box asks for a latitude in geodetic mode and for a
    // northing in UTM.
    const struct {
        CaixaPonto caixa;
        TipoCoordenada tipo;
        const char* mensagem;
    } casos[] = {
        {CaixaPonto::LatitudeNorte, TipoCoordenada::Geodesica,
         "Digite a latitude (ex.: -15,4730 ou -15\u00b047'30\")"},
        {CaixaPonto::LongitudeEste, TipoCoordenada::Geodesica,
         "Digite a longitude (ex.: -47,5545 ou -47\u00b055'45\")"},
        {CaixaPonto::LatitudeNorte, TipoCoordenada::Utm,
         "Digite a coordenada Norte (Y) em metros (ex.: 8.250.000,00)"},
        {CaixaPonto::LongitudeEste, TipoCoordenada::Rtm,
         "Digite a coordenada Este (X) em metros (ex.: 190.000,00)"},
        {CaixaPonto::Meridiano, TipoCoordenada::Utm,
         "Digite o meridiano central (ex.: -51 ou -51\u00b000'00\")"},
    };
    // A non-zero latitude makes it visible if a blank text were read as 0.
    estado.Latitude = -10;
    const EstadoCalculo antes = estado;
    for (const auto& caso : casos)
        for (const char* vazio : {"", "  "}) {
            SCOPED_TRACE(caso.mensagem);
            try {
                LeCaixa(estado, caso.caixa, caso.tipo, vazio);
                ADD_FAILURE() << "accepted";
            } catch (const ErroCaixaVazia& erro) {
                // A blank box has its own exception type, apart from the ErroCampo expected for
                // wrong texts, and its message is the request to type a value.
                EXPECT_STREQ(erro.what(), caso.mensagem);
            }
            EXPECT_EQ(estado, antes);
        }
    // Set to 300 first, so that the 0 below can only come from reading the blank box.
    estado.Altitude = 300;
    LeCaixa(estado, CaixaPonto::Altitude, TipoCoordenada::Geodesica, " ");
    EXPECT_EQ(estado.Altitude, 0);
}

// All boxes read at once, both angle forms; one refused box changes nothing.
TEST_F(CaixasPonto, AllBoxesReadTogetherOrNotAtAll) {
    // The texts go in the order latitude or northing, longitude or easting, altitude, meridian.
    // The blank altitude reads as 0, and a geodetic point is accepted with the meridian left
    // blank.
    LeCaixasDoPonto(estado, TipoCoordenada::Geodesica, Hemisferio::Sul,
                    {" -27\u00b030'15,0000", "-50,3612", "", ""});
    EXPECT_NEAR(estado.Latitude, -27.504166666666667, 1e-12);
    EXPECT_NEAR(estado.Longitude, -50.603333333333333, 1e-12);
    EXPECT_EQ(estado.Altitude, 0);
    const EstadoCalculo antes = estado;
    // The fault comes after two good texts: had the boxes been stored one by one, latitude -10 and
    // longitude -40 would already be in the state.
    EXPECT_THROW(LeCaixasDoPonto(estado, TipoCoordenada::Geodesica, Hemisferio::Sul,
                                 {"-10", "-40", "abc", ""}),
                 ErroCampo);
    EXPECT_THROW(LeCaixasDoPonto(estado, TipoCoordenada::Geodesica, Hemisferio::Sul,
                                 {"-10", "-40\u00b075'00", "", ""}),
                 ErroCampo);
    EXPECT_EQ(estado, antes);
    // Plane coordinates also give the geodetic point, for the side windows.
    LeCaixasDoPonto(estado, TipoCoordenada::Utm, Hemisferio::Sul,
                    {"8.250.000", "190.000", "", "-51"});
    // In the southern hemisphere 8,250,000 lies 1,750,000 m south of the equator, at roughly 110.6
    // km a degree a little under 16 degrees. The easting of 190,000 is 310 km west of the meridian
    // -51, so the longitude falls well west of -50.
    EXPECT_EQ(estado.Norte, 8250000);
    EXPECT_LT(estado.Latitude, -15);
    EXPECT_GT(estado.Latitude, -16);
    EXPECT_LT(estado.Longitude, -50);
}

// The examples of the help page on typing angles, as the page shows them
// (its HTML) and the angle it says they mean (decimal degrees); refused ones
// with the message's start.
TEST_F(CaixasPonto, HelpPageExamplesReadAsItSays) {
    // The page is read from the source tree when the test runs, so the tree has to be present and
    // not only the built program.
    std::ifstream arquivo(PEXAL_SOURCE_DIR "/help/angulos.html");
    ASSERT_TRUE(arquivo);
    std::stringstream pagina;
    pagina << arquivo.rdbuf();
    // Each linha is searched for literally, markup included, so a change to a row of the help
    // table has to be repeated here. In the packed form "-0,3" means 30 minutes, not 3, and keeps
    // its sign although the degrees are 0; "-29,354428" carries 44.28 seconds. Exactly 60 seconds
    // are accepted and carried over: "27,3060" is 27°31'00".
    const struct {
        const char* linha; // the row of the page's table
        const char* digitado;
        double graus;
    } aceitos[] = {
        {"<code>-27,3015</code></td><td>27°30'15\" Sul", "-27,3015", -(27 + 30 / 60. + 15 / 3600.)},
        {"<code>-50,3612</code></td><td>50°36'12\" Oeste", "-50,3612", -(50 + 36 / 60. + 12 / 3600.)},
        {"<code>-29,354428</code></td><td>29°35'44,28\" Sul", "-29,354428",
         -(29 + 35 / 60. + 44.28 / 3600.)},
        {"<code>-51</code></td><td>51°00'00\" Oeste", "-51", -51},
        {"<code>-0,3</code></td><td>0°30'00\" Oeste", "-0,3", -0.5},
        {"<code>15,0730</code></td><td>15°07'30\" Norte", "15,0730", 15 + 7 / 60. + 30 / 3600.},
        {"<code>-50.3345</code></td><td>50°33'45\" Oeste", "-50.3345", -(50 + 33 / 60. + 45 / 3600.)},
        {"<code>-15°47'30\"</code></td><td>15°47'30\" Sul", "-15°47'30\"", -(15 + 47 / 60. + 30 / 3600.)},
        {"<code>-15° 47' 30\"</code></td><td>15°47'30\" Sul", "-15° 47' 30\"", -(15 + 47 / 60. + 30 / 3600.)},
        {"<code>-15°47′30″</code></td><td>15°47'30\" Sul", "-15°47′30″", -(15 + 47 / 60. + 30 / 3600.)},
        {"<code>-29°35'44,28\"</code></td><td>29°35'44,28\" Sul", "-29°35'44,28\"",
         -(29 + 35 / 60. + 44.28 / 3600.)},
        {"<code> -27°30'15,0000</code></td><td>27°30'15\" Sul", " -27°30'15,0000",
         -(27 + 30 / 60. + 15 / 3600.)},
        {"<code>27,3015 S</code></td><td>27°30'15\" Sul", "27,3015 S", -(27 + 30 / 60. + 15 / 3600.)},
        {"<code>27,3060</code></td><td>27°31'00\"", "27,3060", 27 + 31 / 60.},
    };
    for (const auto& caso : aceitos) {
        SCOPED_TRACE(caso.digitado);
        EXPECT_NE(pagina.str().find(caso.linha), std::string::npos) << "not on the page";
        // All the examples go through the latitude reader, the western longitudes too; that works
        // because the largest of them, 51, is within the limit of 90 passed here.
        EXPECT_NEAR(LeAnguloTexto(estado.Formato, caso.digitado, EixoAngulo::Latitude, 90, "latitude"),
                    caso.graus, 1e-9);
    }
    // One step beyond the accepted cases: 61 seconds or 61 minutes are refused where 60 seconds
    // still passed.
    const struct {
        const char* linha;
        const char* digitado;
        const char* mensagem;
    } recusados[] = {
        {"<code>-27,3015 N</code></td><td>sinal e hemisfério contrários", "-27,3015 N",
         "Latitude: '-27,3015 N' tem sinal e hemisfério contrários."},
        {"<code>27,3061</code></td><td>mais de 60 segundos", "27,3061", "Latitude: '27,3061' tem mais de 60 segundos."},
        {"<code>27,6115</code></td><td>mais de 60 minutos", "27,6115", "Latitude: '27,6115' tem mais de 60 minutos."},
        {"<code>95</code> numa latitude</td><td>fora de -90° a 90°", "95",
         "Latitude: 95° está fora do intervalo de -90° a 90°."},
    };
    for (const auto& caso : recusados) {
        SCOPED_TRACE(caso.digitado);
        EXPECT_NE(pagina.str().find(caso.linha), std::string::npos) << "not on the page";
        try {
            // The name is passed in lower case and the expected messages begin with it
            // capitalised.
            LeAnguloTexto(estado.Formato, caso.digitado, EixoAngulo::Latitude, 90, "latitude");
            ADD_FAILURE() << "accepted";
        } catch (const ErroCampo& erro) {
            EXPECT_STREQ(erro.what(), caso.mensagem);
        }
    }
}

// The same box reads latitude or northing by the coordinate type alone.
TEST_F(CaixasPonto, ModeDecidesTheField) {
    LeCaixa(estado, CaixaPonto::LatitudeNorte, TipoCoordenada::Geodesica, "10");
    // With a plane type the same box is a northing in metres, so 20 must land in Norte and leave
    // the latitude of 10 alone.
    LeCaixa(estado, CaixaPonto::LatitudeNorte, TipoCoordenada::Ltm, "20");
    EXPECT_EQ(estado.Latitude, 10);
    EXPECT_EQ(estado.Norte, 20);
}

TEST_F(CaixasPonto, TextsHandedToTheSideWindows) {
    // These are 27°30'15" south and 50°36'12" west in decimal degrees. The division leaves them
    // inexact, so the texts below also check that the seconds round back to whole numbers.
    estado.Latitude = -27.504166666666667;
    estado.Longitude = -50.603333333333333;
    EXPECT_EQ(TextoParaMeridiano(estado), "-50,3612");
    // The chart window gets each angle twice, once with symbols and once packed. Both stop at
    // whole seconds, unlike the box's editing text, which goes on to "-50,36120000".
    const TextosCarta carta = TextosParaCarta(estado);
    EXPECT_EQ(carta.Latitude, " -27\u00b030'15");
    EXPECT_EQ(carta.Longitude, " -50\u00b036'12");
    EXPECT_EQ(carta.LatitudeGms, "-27,3015");
    EXPECT_EQ(carta.LongitudeGms, "-50,3612");
}

} // namespace
} // namespace pexal
