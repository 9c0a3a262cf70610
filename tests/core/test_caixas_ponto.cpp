// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/estado/CaixasPonto.h"
#include "gui/estado/TextosJanelas.h"
#include "text/Erros.h"
#include "text/FormatoRegional.h"

#include <chrono>
#include <gtest/gtest.h>

namespace pexal {
namespace {

using namespace std::chrono;

struct CaixasPonto : ::testing::Test {
    FormatoRegional anterior = FormatoAtual();
    EstadoCalculo estado = EstadoInicial(2006y / March / 8d);
    CaixasPonto() { DefineFormato({",", ".", "/"}); }
    ~CaixasPonto() override { DefineFormato(anterior); }
};

// A box left with a text: the field it fills, and its display and editing texts.
TEST_F(CaixasPonto, LeftBoxFillsItsFieldAndShowsIt) {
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
        EstadoCalculo e = estado;
        LeCaixa(e, caso.caixa, caso.tipo, caso.digitado);
        EXPECT_NEAR(e.*caso.campo, caso.valor, 1e-9);
        EXPECT_EQ(TextoExibicao(e, caso.caixa, caso.tipo), caso.exibicao);
        EXPECT_EQ(TextoEdicao(e, caso.caixa, caso.tipo), caso.edicao);
    }
}

TEST_F(CaixasPonto, RefusedTextThrowsNamingTheFieldAndKeepsIt) {
    estado.Altitude = 12.5;
    estado.Norte = 7000000;
    estado.Latitude = -10;
    estado.Longitude = -50;
    const EstadoCalculo antes = estado;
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
        {CaixaPonto::LatitudeNorte, TipoCoordenada::Utm, "", "Norte: '' não é um número válido."},
        {CaixaPonto::LatitudeNorte, TipoCoordenada::Geodesica, "", "Latitude: '' não é um número válido."},
        {CaixaPonto::LatitudeNorte, TipoCoordenada::Geodesica, "abc",
         "Latitude: 'abc' não é um número válido."},
        {CaixaPonto::LatitudeNorte, TipoCoordenada::Geodesica, "95",
         "Latitude: 95° está fora do intervalo de -90° a 90°."},
        {CaixaPonto::LatitudeNorte, TipoCoordenada::Geodesica, "-90,0001",
         "Latitude: -90,000278° está fora do intervalo de -90° a 90°."},
        {CaixaPonto::LongitudeEste, TipoCoordenada::Geodesica, "200",
         "Longitude: 200° está fora do intervalo de -180° a 180°."},
        {CaixaPonto::LongitudeEste, TipoCoordenada::Geodesica, "-50,3612 W",
         "Longitude: '-50,3612 W' não é um número válido."},
        {CaixaPonto::LongitudeEste, TipoCoordenada::Geodesica, "-50,6012",
         "Longitude: '-50,6012' tem 60 minutos ou mais."},
        {CaixaPonto::LongitudeEste, TipoCoordenada::Geodesica, "-50,3660",
         "Longitude: '-50,3660' tem 60 segundos ou mais."},
        {CaixaPonto::Meridiano, TipoCoordenada::Utm, "abc",
         "Meridiano central: 'abc' não é um número válido."},
        {CaixaPonto::Meridiano, TipoCoordenada::Utm, "181",
         "Meridiano central: 181° está fora do intervalo de -180° a 180°."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        try {
            LeCaixa(estado, caso.caixa, caso.tipo, caso.digitado);
            ADD_FAILURE() << "accepted";
        } catch (const ErroCampo& erro) {
            EXPECT_STREQ(erro.what(), caso.mensagem);
        }
        EXPECT_EQ(estado, antes);
    }
    // The limits themselves are taken.
    LeCaixa(estado, CaixaPonto::LatitudeNorte, TipoCoordenada::Geodesica, "-90");
    LeCaixa(estado, CaixaPonto::LongitudeEste, TipoCoordenada::Geodesica, "180");
    EXPECT_EQ(estado.Latitude, -90);
    EXPECT_EQ(estado.Longitude, 180);
}

// The same box reads latitude or northing by the coordinate type alone.
TEST_F(CaixasPonto, ModeDecidesTheField) {
    LeCaixa(estado, CaixaPonto::LatitudeNorte, TipoCoordenada::Geodesica, "10");
    LeCaixa(estado, CaixaPonto::LatitudeNorte, TipoCoordenada::Ltm, "20");
    EXPECT_EQ(estado.Latitude, 10);
    EXPECT_EQ(estado.Norte, 20);
}

TEST_F(CaixasPonto, TextsHandedToTheSideWindows) {
    estado.Latitude = -27.504166666666667;
    estado.Longitude = -50.603333333333333;
    EXPECT_EQ(TextoParaMeridiano(estado), "-50,3612");
    const TextosCarta carta = TextosParaCarta(estado);
    EXPECT_EQ(carta.Latitude, " -27\u00b030'15");
    EXPECT_EQ(carta.Longitude, " -50\u00b036'12");
    EXPECT_EQ(carta.LatitudeGms, "-27,3015");
    EXPECT_EQ(carta.LongitudeGms, "-50,3612");
}

} // namespace
} // namespace pexal
