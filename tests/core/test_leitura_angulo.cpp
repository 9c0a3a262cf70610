// SPDX-License-Identifier: GPL-3.0-or-later
// The typed-angle reader: both forms, hemisphere letters, the 60 carry and the
// messages of refused texts.
#include "FormatosTeste.h"
#include "text/Erros.h"
#include "text/LeituraAngulo.h"
#include "text/LeituraCampos.h"

#include <gtest/gtest.h>

#include <string>

using namespace pexal;

namespace {

struct Aceito {
    const char* texto;
    EixoAngulo eixo;
    double graus;
};

struct Recusado {
    const char* texto;
    EixoAngulo eixo;
    const char* trecho; // part of the message
};

constexpr double Grau(double g, double m, double s) {
    return g + m / 60 + s / 3600;
}

double Limite(EixoAngulo eixo) {
    return eixo == EixoAngulo::Latitude ? 90 : eixo == EixoAngulo::Longitude ? 180 : 360;
}

} // namespace

TEST(LeAnguloTexto, ReadsBothFormsWithSignOrHemisphere) {
    const Aceito casos[] = {
        {"-15,4730", EixoAngulo::Latitude, -Grau(15, 47, 30)},
        {"-15°47'30\"", EixoAngulo::Latitude, -Grau(15, 47, 30)},
        {"-15° 47′ 30″", EixoAngulo::Latitude, -Grau(15, 47, 30)},
        {"15°47'30\" S", EixoAngulo::Latitude, -Grau(15, 47, 30)},
        {"S15°47'30", EixoAngulo::Latitude, -Grau(15, 47, 30)},
        {"15°47'30 Sul", EixoAngulo::Latitude, -Grau(15, 47, 30)},
        {"15,4730 N", EixoAngulo::Latitude, Grau(15, 47, 30)},
        {"-15 S", EixoAngulo::Latitude, -15},
        {"50°36'12\"O", EixoAngulo::Longitude, -Grau(50, 36, 12)},
        {"50°36'12\" W", EixoAngulo::Longitude, -Grau(50, 36, 12)},
        {"Oeste 50,3612", EixoAngulo::Longitude, -Grau(50, 36, 12)},
        {"50,3612 L", EixoAngulo::Longitude, Grau(50, 36, 12)},
        {"50,3612 e", EixoAngulo::Longitude, Grau(50, 36, 12)},
        {"-15°47'30,5\"", EixoAngulo::Latitude, -Grau(15, 47, 30.5)},
        {"-15°47'", EixoAngulo::Latitude, -Grau(15, 47, 0)},
        {"-15°", EixoAngulo::Latitude, -15},
        {"45°30'15''", EixoAngulo::Azimute, Grau(45, 30, 15)},
        {"360", EixoAngulo::Azimute, 360},
        // Exactly 60 carries into the next unit.
        {"31°07'60\"", EixoAngulo::Latitude, Grau(31, 8, 0)},
        {"-31,076000", EixoAngulo::Latitude, -Grau(31, 8, 0)},
        {"-31,60", EixoAngulo::Latitude, -32},
        {"31°59'60\"", EixoAngulo::Latitude, 32},
    };
    for (const Aceito& caso : casos) {
        SCOPED_TRACE(caso.texto);
        EXPECT_NEAR(LeAnguloTexto(FormatoBrasileiro, caso.texto, caso.eixo, Limite(caso.eixo), "campo"), caso.graus,
                    1e-12);
    }
    // The carried text reads exactly as the next minute typed.
    EXPECT_EQ(LeAnguloTexto(FormatoBrasileiro, "-31,076000", EixoAngulo::Latitude, 90, "latitude"),
              LeAnguloTexto(FormatoBrasileiro, "-31,0800", EixoAngulo::Latitude, 90, "latitude"));
}

TEST(LeAnguloTexto, RefusesWithAMessageNamingBothForms) {
    const Recusado casos[] = {
        {"", EixoAngulo::Latitude, "Digite a latitude (ex.: -15,4730 ou -15°47'30\")"},
        {"  ", EixoAngulo::Longitude, "Digite a longitude"},
        {"", EixoAngulo::Azimute, "Digite o azimute"},
        {"abc", EixoAngulo::Azimute, "45,3015 ou 45°30'15\""},
        {"-27°30'15\"N", EixoAngulo::Latitude, "sinal e hemisfério contrários"},
        {"+27,3015 S", EixoAngulo::Latitude, "sinal e hemisfério contrários"},
        {"27,3015 O", EixoAngulo::Latitude, "digite no formato -15,4730 ou -15°47'30\""},
        {"27,3015 X", EixoAngulo::Latitude, "digite no formato"},
        {"S 27,3015 S", EixoAngulo::Latitude, "digite no formato"},
        {"45 N", EixoAngulo::Azimute, "45,3015 ou 45°30'15\""},
        {"15°47'30\"x", EixoAngulo::Latitude, "digite no formato"},
        {"15°147'", EixoAngulo::Latitude, "digite no formato"},
        {"--15", EixoAngulo::Latitude, "digite no formato"},
        {"31°07'61\"", EixoAngulo::Latitude, "60"},
        {"31°60'01\"", EixoAngulo::Latitude, "60"},
        {"-31,076001", EixoAngulo::Latitude, "60 segundos"},
        {"-31,61", EixoAngulo::Latitude, "60 minutos"},
        {"91°", EixoAngulo::Latitude, "fora do intervalo"},
        {"-1", EixoAngulo::Azimute, "fora de 0 a 360"},
    };
    for (const Recusado& caso : casos) {
        SCOPED_TRACE(caso.texto);
        try {
            LeAnguloTexto(FormatoBrasileiro, caso.texto, caso.eixo, Limite(caso.eixo), "campo");
            ADD_FAILURE() << "aceito";
        } catch (const ErroCampo& erro) {
            EXPECT_NE(erro.Detalhe.find(caso.trecho), std::string::npos) << erro.Detalhe;
        }
    }
}

TEST(LeAnguloCompacto, CarriesAnExactSixtyInBatchFields) {
    EXPECT_EQ(LeAnguloCompacto("-31,076000", "latitude"), LeAnguloCompacto("-31,0800", "latitude"));
    EXPECT_EQ(LeAnguloGms(FormatoBrasileiro, "-31°07'60,00", "latitude"), LeAnguloCompacto("-31,0800", "latitude"));
    EXPECT_THROW(LeAnguloCompacto("-31,076001", "latitude"), ErroCampo);
    EXPECT_THROW(LeAnguloGms(FormatoBrasileiro, "-31°07'61", "latitude"), ErroCampo);
}
