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

// Feeds typed angle texts to three readers, LeAnguloTexto, LeAnguloCompacto and LeAnguloDoCampo,
// and checks either the degrees they return or the ErroCampo they throw. The cases sit in tables:
// a loop walks the rows, takes the limit of the axis from Limite and compares with a value built
// by Grau or with the expected message. In the refusal tables a text that is read without an
// exception is itself the failure. The tests share no state, so they can run alone or in any
// order.
struct Aceito {
    const char* texto;
    EixoAngulo eixo;
    double graus;
};

// A refusal row passes when trecho occurs anywhere in the error's Detalhe, so it need only hold
// the words that tell one refusal from another, such as "60 segundos" against "60 minutos".
struct Recusado {
    const char* texto;
    EixoAngulo eixo;
    const char* trecho; // part of the message
};

// Takes magnitudes; the caller negates the whole result. -Grau(15, 47, 30) is -(15 + 0.78333 +
// 0.00833) = -15.79167, while a negative g with positive minutes would give -14.20833.
constexpr double Grau(double g, double m, double s) {
    return g + m / 60 + s / 3600;
}

// The limit is a magnitude and does not give the lower end: the azimuth row "-1" must be refused
// as outside 0 to 360, although 1 is less than 360. The limit itself is a valid angle, as the row
// "360" shows.
double Limite(EixoAngulo eixo) {
    return eixo == EixoAngulo::Latitude ? 90 : eixo == EixoAngulo::Longitude ? 180 : 360;
}

} // namespace

TEST(LeAnguloTexto, ReadsBothFormsWithSignOrHemisphere) {
    // In the form without a degree sign the digits after the comma are packed: two of minutes, two
    // of seconds. "-15,4730" is therefore 15°47'30", not 15.473°. S, O and W make the angle
    // negative, and a minus that agrees with the letter does not cancel it: "-15 S" stays -15.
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
        // The tolerance leaves room for the last bits of a sum done in another order than in Grau.
        // It is far below any typed unit, one second being about 2.8e-4 degrees.
        EXPECT_NEAR(LeAnguloTexto(FormatoBrasileiro, caso.texto, caso.eixo, Limite(caso.eixo), "campo"), caso.graus,
                    1e-12);
    }
    // The carried text reads exactly as the next minute typed.
    EXPECT_EQ(LeAnguloTexto(FormatoBrasileiro, "-31,076000", EixoAngulo::Latitude, 90, "latitude"),
              LeAnguloTexto(FormatoBrasileiro, "-31,0800", EixoAngulo::Latitude, 90, "latitude"));
}

TEST(LeAnguloTexto, RefusesWithAMessageNamingBothForms) {
    // A written plus counts as a sign, so "+27,3015 S" contradicts itself. A letter of the other
    // axis is refused, and an azimuth takes no N. Sixty is accepted just when nothing smaller
    // follows it: "31°60'01\"" and "-31,076001", which is 60.01 seconds, are both refused.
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
            // Reached when the reader returned a value. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "aceito";
        } catch (const ErroCampo& erro) {
            EXPECT_NE(erro.Detalhe.find(caso.trecho), std::string::npos) << erro.Detalhe;
        }
    }
}

TEST(LeAnguloCompacto, CarriesAnExactSixtyInBatchFields) {
    // Compared for equality, not nearness: 7 minutes and 60 seconds must end as the same double as
    // 8 minutes, so that both spellings lead to identical results further on.
    EXPECT_EQ(LeAnguloCompacto("-31,076000", "latitude"), LeAnguloCompacto("-31,0800", "latitude"));
    // The same carry through the reader with a degree sign. The fraction ",00" leaves the seconds
    // at exactly 60, so it does not count as an excess.
    EXPECT_EQ(LeAnguloDoCampo(FormatoBrasileiro, "-31°07'60,00", EixoAngulo::Latitude, 90,
                              "latitude", CampoSemGrau::GrausInteiros),
              LeAnguloCompacto("-31,0800", "latitude"));
    EXPECT_THROW(LeAnguloCompacto("-31,076001", "latitude"), ErroCampo);
    EXPECT_THROW(LeAnguloDoCampo(FormatoBrasileiro, "-31°07'61", EixoAngulo::Latitude, 90,
                                 "latitude", CampoSemGrau::GrausInteiros),
                 ErroCampo);
}

// Batch fields: the sign never guessed. A hemisphere letter is the sign, a
// one-digit minute or second is that minute or second (not the first of two
// packed digits), and a gms field with a fraction but no degree sign is refused
// instead of read as its digits run together.
TEST(LeAnguloDoCampo, ReadsTheSignAndEveryUnitAsWritten) {
    // semGrau decides how a text without a degree sign is read: "27,3015 S" under Compacto is
    // 27°30'15", "27.5 S" under Decimal is 27.5. A text with the sign is read by its units under
    // GrausInteiros and Decimal. The last row holds the two characters that the UTF-8 bytes C2 B0
    // of a degree sign become when each byte is decoded alone.
    const struct {
        const char* texto;
        EixoAngulo eixo;
        CampoSemGrau semGrau;
        double graus;
    } casos[] = {
        {"27°30'15\"S", EixoAngulo::Latitude, CampoSemGrau::GrausInteiros, -Grau(27, 30, 15)},
        {"S27°30'15", EixoAngulo::Latitude, CampoSemGrau::GrausInteiros, -Grau(27, 30, 15)},
        {"27°30'15 Sul", EixoAngulo::Latitude, CampoSemGrau::GrausInteiros, -Grau(27, 30, 15)},
        {"50°36'12\"O", EixoAngulo::Longitude, CampoSemGrau::GrausInteiros, -Grau(50, 36, 12)},
        {"50°36'12\" W", EixoAngulo::Longitude, CampoSemGrau::GrausInteiros, -Grau(50, 36, 12)},
        {"-27°5'3\"", EixoAngulo::Latitude, CampoSemGrau::GrausInteiros, -Grau(27, 5, 3)},
        {"-27°30'15,5\"", EixoAngulo::Latitude, CampoSemGrau::GrausInteiros, -Grau(27, 30, 15.5)},
        {"-45", EixoAngulo::Longitude, CampoSemGrau::GrausInteiros, -45},
        {"27,3015 S", EixoAngulo::Latitude, CampoSemGrau::Compacto, -Grau(27, 30, 15)},
        {"50,3612W", EixoAngulo::Longitude, CampoSemGrau::Compacto, -Grau(50, 36, 12)},
        {"-27,3015", EixoAngulo::Latitude, CampoSemGrau::Compacto, -Grau(27, 30, 15)},
        {"27.5 S", EixoAngulo::Latitude, CampoSemGrau::Decimal, -27.5},
        {"-27,5", EixoAngulo::Latitude, CampoSemGrau::Decimal, -27.5},
        {"Oeste 50°36'12", EixoAngulo::Longitude, CampoSemGrau::Decimal, -Grau(50, 36, 12)},
        // A UTF-8 degree sign in a line read as Windows-1252.
        {"-47\u00C2\u00B005'", EixoAngulo::Longitude, CampoSemGrau::GrausInteiros, -Grau(47, 5, 0)},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        EXPECT_NEAR(LeAnguloDoCampo(FormatoBrasileiro, caso.texto, caso.eixo, Limite(caso.eixo),
                                    "campo", caso.semGrau),
                    caso.graus, 1e-12);
    }
}

TEST(LeAnguloDoCampo, RefusesWhatWouldBeGuessed) {
    // Some rows fix which fault is reported first. "+27,6130 S" has a contradicting sign and 61
    // minutes, and must report the sign; without the plus the same digits report the minutes.
    // Under Compacto a degree sign makes the text invalid instead of switching the form.
    const struct {
        const char* texto;
        EixoAngulo eixo;
        CampoSemGrau semGrau;
        const char* detalhe;
    } casos[] = {
        {"-2,5", EixoAngulo::Latitude, CampoSemGrau::GrausInteiros,
         "'-2,5' não tem o sinal de grau (°): no formato gms escreva -29°35'44,28."},
        {"-27°30'15\"N", EixoAngulo::Latitude, CampoSemGrau::GrausInteiros,
         "'-27°30'15\"N' tem sinal e hemisfério contrários."},
        {"27°30'15\"O", EixoAngulo::Latitude, CampoSemGrau::GrausInteiros,
         "'27°30'15\"O' não é um número válido."},
        {"27°30'15 X", EixoAngulo::Latitude, CampoSemGrau::GrausInteiros,
         "'27°30'15 X' não é um número válido."},
        {"", EixoAngulo::Latitude, CampoSemGrau::Compacto, "'' não é um número válido."},
        {"-1e400", EixoAngulo::Latitude, CampoSemGrau::Compacto, "'-1e400' não é um número finito."},
        {"S +27,5", EixoAngulo::Latitude, CampoSemGrau::Decimal,
         "'S +27,5' tem sinal e hemisfério contrários."},
        {"+27,6130 S", EixoAngulo::Latitude, CampoSemGrau::Compacto,
         "'+27,6130 S' tem sinal e hemisfério contrários."},
        {"-27°30'", EixoAngulo::Latitude, CampoSemGrau::Compacto,
         "'-27°30'' não é um número válido."},
        {"27,6130 S", EixoAngulo::Latitude, CampoSemGrau::Compacto,
         "'27,6130 S' tem mais de 60 minutos."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        try {
            LeAnguloDoCampo(FormatoBrasileiro, caso.texto, caso.eixo, Limite(caso.eixo), "campo",
                            caso.semGrau);
            ADD_FAILURE() << "aceito";
        } catch (const ErroCampo& erro) {
            // The whole sentence is compared here, unlike the search for a piece above, because it
            // quotes the field exactly as typed, quotes and letters included.
            EXPECT_EQ(erro.Detalhe, caso.detalhe);
        }
    }
}
