// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormatosTeste.h"
#include "text/Campos.h"
#include "text/Erros.h"
#include "text/LeituraCampos.h"
#include "text/Numeros.h"
#include "text/Sexagesimal.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

using namespace pexal;

namespace {

// Returning a value is the failure here, and an exception other than ErroConversao leaves the
// helper and fails the test. The text in the message is the one LeNumero built from the characters
// it kept, not the one typed: "abc" is quoted as ''.
void EsperaErroConversao(const FormatoRegional& formato, std::string_view texto,
                         const std::string& construido) {
    try {
        const double valor = LeNumero(formato, texto);
        ADD_FAILURE() << "read as " << valor;
    } catch (const ErroConversao& erro) {
        EXPECT_EQ(erro.what(), "'" + construido + "' não é um número válido.");
    }
}

// Reading stops at the first character that cannot continue the number, where LeNumero would drop
// it and go on: "12 34" gives 12 and "1e5e6" gives 1e5. Nothing is refused: blank text reads as 0,
// overflow as infinity and underflow as 0.
TEST(TextoParaReal, ReadsTheLongestReadableBeginning) {
    const double infinito = std::numeric_limits<double>::infinity();
    const struct {
        const char* texto;
        double valor;
    } casos[] = {
        {"-27,3015 S", -27.3015},
        {"27.5", 27.5},
        {",5", 0.5},
        {".", 0},
        {"+,25e+2", 25},
        {"1e5e6", 1e5},
        {"1,5ex", 15}, // the second reading fails too: its digits as a whole number
        {"-5e+", 5},   // without the sign
        {"  ", 0},
        {"12 34", 12},
        {"0,000000000000000000001e21", 1},
        {"1e400", infinito},
        {"-1e400", -infinito},
        {"1e-400", 0},
        {"1e99999999999999999999", infinito},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        // The comparison is exact, so the text must be rounded to the nearest double.
        EXPECT_EQ(TextoParaReal(caso.texto), caso.valor);
    }
    // 400 nines are about 1e400, past the largest double (about 1.8e308), and the "e" has no
    // exponent digits after it.
    EXPECT_EQ(TextoParaReal(std::string(400, '9') + "e"), infinito);
    // The 1 stands at decimal place 100001, which the exponent cancels exactly. Digits and
    // exponent must be weighed together: the digits alone would underflow to 0 and the power of
    // ten alone would overflow.
    EXPECT_EQ(TextoParaReal("0," + std::string(100000, '0') + "1e100001"), 1);
}

// Comma and point both serve as the decimal mark and there are no thousands marks, so "1.234,5"
// ends at the comma.
TEST(TextoParaReal, IgnoresTheLocale) {
    EXPECT_EQ(TextoParaReal("-27,3015"), -27.3015);
    EXPECT_EQ(TextoParaReal("1.234,5"), 1.234);
}

// Characters that do not fit are dropped and the rest is joined up. "1,2,3" keeps its first comma
// and becomes 1,23; "1e5e6" keeps its first "e" and becomes 1e56; "3.5" loses the point, a
// thousands mark in this format, and becomes 35.
TEST(LeNumero, KeepsDigitsOneCommaOneSignAndOneExponent) {
    const FormatoRegional formato = FormatoBrasileiro;
    const struct {
        const char* texto;
        double valor;
    } casos[] = {
        {"303,259", 303.259},
        {"1.234.567,89", 1234567.89},
        {"-12,5e-3", -0.0125},
        {"--5", -5},
        {"5e--3", 0.005},
        {"1,2,3", 1.23},
        {"1e5e6", 1e56},
        {"7 m", 7},
        {",", 0},
        {"3.5", 35},
        {"+7", 7},
        {"5e", 5},
        {"5e-", 5},
        {"1e-400", 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        EXPECT_EQ(LeNumero(formato, caso.texto), caso.valor);
    }
}

// A minus after a digit is kept, which spoils the number: "1 - 2" loses its spaces and becomes
// "1-2". Overflow is refused here, although the underflow of "1e-400" reads as 0.
TEST(LeNumero, RejectsWithTheBuiltText) {
    const FormatoRegional formato = FormatoBrasileiro;
    const struct {
        const char* texto;
        const char* construido;
    } casos[] = {
        {"12-3", "12-3"}, {"e5", "e5"},     {"", ""},           {"abc", ""},
        {"-", "-"},       {"1 - 2", "1-2"}, {"1e400", "1e400"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        EsperaErroConversao(formato, caso.texto, caso.construido);
    }
}

// With the point as decimal mark the roles swap: "303,259" loses its comma and reads as 303259.
TEST(LeNumero, FollowsTheLocaleSeparators) {
    const FormatoRegional formato = FormatoPonto;
    const struct {
        const char* texto;
        double valor;
    } casos[] = {
        {"303.259", 303.259}, {"303,259", 303259},   {"1,234,567.89", 1234567.89},
        {"1.2.3", 1.23},      {"-12.5e-3", -0.0125}, {".", 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        EXPECT_EQ(LeNumero(formato, caso.texto), caso.valor);
    }
    // The comma is dropped along with the letters, so the built text is empty.
    EsperaErroConversao(formato, "x,y", "");
}

// Whatever NumeroParaTexto writes, LeNumero reads back, in any locale.
TEST(LeNumero, ReadsBackWhatNumeroParaTextoWrites) {
    const FormatoRegional formatos[] = {
        FormatoBrasileiro,
        FormatoPonto,
        {",", "\xE2\x80\xAF", "/"}, // narrow no-break space between thousands
        {".", "'", "."},
    };
    // Each value has at most four decimals and fewer than 15 significant digits, so four decimals
    // write it in full and the reading must return the very same double.
    const double exatos[] = {7003456.789, -27.3015, 0.0001, -1234567.5, 999999999.9999};
    // The fixed seed repeats the same samples on each run, so a failure can be reproduced.
    std::mt19937_64 gerador(7003456);
    // Powers of ten up to 14.9 stay below 1e15, where NumeroParaTexto changes to exponent
    // notation.
    std::uniform_real_distribution<double> expoentes(-6, 14.9);
    for (const auto& f : formatos) {
        const FormatoRegional formato = f;
        for (bool comMilhar : {false, true}) {
            for (double valor : exatos) {
                const std::string texto = NumeroParaTexto(formato, 4, comMilhar, valor);
                SCOPED_TRACE(texto);
                EXPECT_EQ(LeNumero(formato, texto), valor);
            }
            // Any value: read within the rounding, and written again to the same text.
            for (int amostra = 0; amostra < 2000; ++amostra) {
                const double valor = (amostra % 2 ? -1 : 1) * std::pow(10, expoentes(gerador));
                // Decimals cycle through 0 to 8 while the sign alternates, so each count of
                // decimals meets both signs.
                const int casas = amostra % 9;
                const std::string texto = NumeroParaTexto(formato, casas, comMilhar, valor);
                SCOPED_TRACE(texto);
                const double lido = LeNumero(formato, texto);
                // Half a unit of the last decimal written, plus the loss from keeping 15
                // significant digits: at most 5e-15 of the value, with a little room for the
                // arithmetic.
                EXPECT_LE(std::fabs(lido - valor),
                          0.5 * std::pow(10, -casas) + 5.2e-15 * std::fabs(valor));
                EXPECT_EQ(NumeroParaTexto(formato, casas, comMilhar, lido), texto);
            }
        }
    }
}

// A typed number takes thousands marks only between groups of three digits:
// "760.5" is not read as 7605 (nor "12.34" as 1234); the message names the
// separators to use.
TEST(LeNumeroDigitado, ThousandsMarksOnlyInGroupsOfThree) {
    const struct {
        const char* texto;
        double valor; // NAN: refused
    } casos[] = {
        {"1.234", 1234},         {"1.234.567,5", 1234567.5}, {"-1.100", -1100},
        {"  12.345,25 ", 12345.25}, {"760,5", 760.5},         {"7000000", 7000000},
        {"1e3", 1000},           {"760.5", NAN},             {"12.34", NAN},
        {"700.0000", NAN},       {"1.1000", NAN},            {"1234.567", NAN},
        {".123", NAN},           {"1..234", NAN},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        // NaN differs from itself, so the refused rows have to be found with isnan and not by
        // comparing.
        if (!std::isnan(caso.valor)) {
            EXPECT_EQ(LeNumeroDigitado(FormatoBrasileiro, caso.texto, "altitude"), caso.valor);
            continue;
        }
        try {
            LeNumeroDigitado(FormatoBrasileiro, caso.texto, "altitude");
            ADD_FAILURE() << "accepted";
        } catch (const ErroCampo& erro) {
            // The error carries the field name given by the caller, which tells the user which
            // entry to correct.
            EXPECT_EQ(erro.Campo, "altitude");
            EXPECT_NE(std::string(erro.what()).find("separador decimal ','"), std::string::npos)
                << erro.what();
        }
    }
    // With the decimal point, the comma is the thousands mark.
    EXPECT_EQ(LeNumeroDigitado(FormatoPonto, "1,234.5", "norte"), 1234.5);
    // One digit after a thousands mark is no group of three, so this is refused and not read as
    // 7605.
    EXPECT_THROW(LeNumeroDigitado(FormatoPonto, "760,5", "norte"), ErroCampo);
}

// Nothing typed is dropped unseen: a character that is neither a digit, a
// sign, an exponent nor one of the separators refuses the number.
TEST(LeNumeroDigitado, RefusesCharactersItWouldDrop) {
    // Neither the comma nor the apostrophe is a separator in this format. Dropping them would turn
    // "0,5" into 5 and "1'000" into 1000, so both are refused.
    const FormatoRegional semMilhar{".", "", "/"};
    const struct {
        const FormatoRegional& formato;
        const char* texto;
    } casos[] = {
        {FormatoBrasileiro, "12x"},  {FormatoBrasileiro, "1 000"}, {FormatoBrasileiro, "12m"},
        {FormatoBrasileiro, "1-2"},  {FormatoBrasileiro, "1e"},    {FormatoBrasileiro, "+"},
        {FormatoBrasileiro, "1,2,3"}, {semMilhar, "0,5"},          {semMilhar, "1'000"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        try {
            LeNumeroDigitado(caso.formato, caso.texto, "altitude");
            ADD_FAILURE() << "accepted";
        } catch (const ErroCampo& erro) {
            // The message quotes the text as typed, while LeNumero quotes what is left after
            // dropping characters.
            EXPECT_EQ(erro.Detalhe, "'" + std::string(caso.texto) + "' não é um número válido.");
        }
    }
    // Blanks around the number are accepted, and so are a sign and a complete exponent: -0.5 times
    // 10 is -5.
    EXPECT_EQ(LeNumeroDigitado(semMilhar, " -0.5e1 ", "altitude"), -5);
}

// Values are cut to 15 significant digits before the decimals are filled: 123456789012.3456 has 12
// whole digits, so three decimals survive (,346) and the fourth is a zero. Decimals asked for are
// held between 0 and 18. From 1e15 on, after rounding, the text uses an exponent and no thousands
// marks. A value that rounds to zero loses its minus sign.
TEST(NumeroParaTexto, WritesFixedDecimalsWithTheLocaleSeparators) {
    const FormatoRegional formato = FormatoBrasileiro;
    const struct {
        int casas;
        bool comMilhar;
        double valor;
        const char* texto;
    } casos[] = {
        {4, false, -27.3015, "-27,3015"},
        {4, true, 7003456.789, "7.003.456,7890"},
        {4, false, 7003456.789, "7003456,7890"},
        {0, true, 1234567.5, "1.234.568"},
        {2, true, 1234.5, "1.234,50"},
        {4, false, -0.00004, "0,0000"},
        {4, false, -0.00005, "-0,0001"}, // half away from zero
        {2, false, 0.125, "0,13"},
        {2, false, 2.675, "2,67"},       // 2.674999999999999822... stays below the half
        {2, true, 1000.005, "1.000,01"}, // 1000.004999999999995...: 18 digits make it a half
        {1, false, 0.25, "0,3"},
        {0, false, 0.5, "1"},
        {0, false, -0.4, "0"},
        {2, true, 999.999, "1.000,00"},
        {2, true, 100, "100,00"},
        {4, true, 123456789012.3456, "123.456.789.012,3460"}, // 15 significant digits
        {2, false, 0.1 + 0.2, "0,30"},
        {-3, false, 12.5, "13"},
        {20, false, 1.5, "1,500000000000000000"},
        {2, true, 1e15, "1E15"},
        {2, false, -1234567890123456789.0, "-1,23456789012346E18"},
        {2, false, 999999999999999.9, "1E15"},
        {2, false, std::nan(""), "NAN"},
        {2, false, std::numeric_limits<double>::infinity(), "INF"},
        {2, false, -std::numeric_limits<double>::infinity(), "-INF"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message()
                     << caso.casas << " " << caso.comMilhar << " " << caso.valor);
        EXPECT_EQ(NumeroParaTexto(formato, caso.casas, caso.comMilhar, caso.valor), caso.texto);
    }
}

// The angle is packed as degrees, then two digits of minutes and two of seconds: 27.50416667° is
// 27°30'15", written 27,3015.
TEST(NumeroParaTexto, WritesTheEditingTextOfAnAngle) {
    const FormatoRegional formato = FormatoBrasileiro;
    EXPECT_EQ(NumeroParaTexto(formato, 8, false, GrausParaGms(-27.50416666666667)), "-27,30150000");
    EXPECT_EQ(NumeroParaTexto(formato, 2, false, GrausParaGms(-51)), "-51,00");
}

TEST(NumeroParaTexto, UsesAnyLocaleSeparators) {
    const FormatoRegional formato{".", "\xE2\x80\xAF", "/"};
    // The literal is split because a hexadecimal escape takes in every hexadecimal digit after it:
    // "\xAF003" would be read as one oversized character.
    EXPECT_EQ(NumeroParaTexto(formato, 4, true, 7003456.789), "7\xE2\x80\xAF"
                                                     "003\xE2\x80\xAF"
                                                     "456.7890");
    EXPECT_EQ(NumeroParaTexto(formato, 2, false, 1e20), "1E20");
    EXPECT_EQ(NumeroParaTexto(formato, 2, false, 1.5e20), "1.5E20");
}

// The field is returned and the argument itself is cut down to what follows the separator, so
// repeated calls walk along a line. With pula set, separators at the start are passed over:
// ";;a;b" gives "a", not an empty field. "a" and "a;" both leave nothing behind, so the remainder
// does not show a final separator.
TEST(ExtraiCampo, SplitsAtTheFirstSeparator) {
    const struct {
        const char* texto;
        bool pula;
        const char* campo;
        const char* resto;
    } casos[] = {
        {"01/02/2005;-27,3015;-50,3612;100", false, "01/02/2005", "-27,3015;-50,3612;100"},
        {";;a;b", false, "", ";a;b"},
        {";;a;b", true, "a", "b"},
        {"100", false, "100", ""},
        {"", false, "", ""},
        {";;;", true, "", ""},
        {"a;", false, "a", ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.texto << " " << caso.pula);
        // A fresh string for each row, since ExtraiCampo changes the one it is given.
        std::string texto = caso.texto;
        EXPECT_EQ(ExtraiCampo(texto, ';', caso.pula), caso.campo);
        EXPECT_EQ(texto, caso.resto);
    }
}

// Padding is for a single character: "-3" already has two and stays as it is, and longer numbers
// are not cut.
TEST(DoisDigitos, PadsOneDigitWithAZero) {
    const struct {
        int valor;
        const char* texto;
    } casos[] = {{0, "00"}, {5, "05"}, {22, "22"}, {123, "123"}, {-3, "-3"}, {-12, "-12"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.valor);
        EXPECT_EQ(DoisDigitos(caso.valor), caso.texto);
    }
}

} // namespace
