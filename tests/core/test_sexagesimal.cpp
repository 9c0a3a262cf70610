// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormatosTeste.h"
#include "text/Erros.h"
#include "text/Numeros.h"
#include "text/Sexagesimal.h"

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

using namespace pexal;

namespace {

// "°" as the tables write it, so that the expected texts read as they are shown.
std::string Gms(std::string texto) {
    // Each pass searches again from the start, and the loop ends because the degree sign put in
    // place of '@' holds no '@' itself.
    for (size_t pos; (pos = texto.find('@')) != std::string::npos;)
        texto.replace(pos, 1, SinalGrau);
    return texto;
}

// Degrees to 12 decimals, for comparing with the values of the tables.
std::string Doze(double valor) {
    // 64 characters hold a sign, the point, the 12 decimals and up to 50 integer digits, far more
    // than an angle needs.
    char texto[64];
    // to_chars writes no terminating null, so the string is cut at the end pointer it returns.
    return std::string(
        texto, std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed, 12).ptr);
}

TEST(GmsParaGraus, ReadsTypedAngles) {
    const FormatoRegional formato = FormatoBrasileiro;
    // The last rows fix where reading stops: at a second separator ("27,30,15" gives 27.3), at a
    // degree sign or at a letter. A point also counts as the decimal mark, so "1.234,5" gives
    // 1.234. Text with no number gives 0 instead of an error.
    const struct {
        const char* texto;
        // Packed form: whole degrees, then two digits of minutes, two of seconds, then the
        // decimals of the seconds. -27.3015 is -(27 + 30/60 + 15/3600) = -27.504166666667 degrees.
        double gms;
        // 60 seconds count as a minute more (27.3060 is 27°31'), and 75 minutes give 28, not
        // 28.25. Whole turns are dropped with the sign kept, so -370.3015 gives -10.504166666667,
        // yet 359.5960 stays 360.
        const char* graus;
    } casos[] = {
        {"-27,3015", -27.3015, "-27.504166666667"},
        {"-50,3612", -50.3612, "-50.603333333333"},
        {"-29,354428", -29.354428, "-29.595633333333"},
        {"27,3060", 27.306, "27.516666666667"},
        {"27,5960", 27.596, "28.000000000000"},
        {"27,7500", 27.75, "28.000000000000"},
        {"359,5960", 359.596, "360.000000000000"},
        {"-370,3015", -370.3015, "-10.504166666667"},
        {"-51", -51, "-51.000000000000"},
        {"27,30,15", 27.3, "27.500000000000"},
        {"1.234,5", 1.234, "1.394444444444"},
        {"-27\xC2\xB0"
         "30'15,00",
         -27, "-27.000000000000"},
        {" -5,3", -5.3, "-5.500000000000"},
        {"12,5x", 12.5, "12.833333333333"},
        {"", 0, "0.000000000000"},
        {"abc", 0, "0.000000000000"},
        {"-", 0, "0.000000000000"},
        {"1,5e3", 1500, "60.000000000000"},
        {"1,5e", 15, "15.000000000000"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        const double gms = TextoParaReal(caso.texto);
        // Exact equality: the reader must give the very double that the compiler makes of the
        // literal.
        EXPECT_EQ(gms, caso.gms);
        // The divisions by 60 and 3600 leave rounding noise, so degrees are compared as text at 12
        // decimals.
        EXPECT_EQ(Doze(GmsParaGraus(gms)), caso.graus);
    }
}

TEST(GrausParaGms, KeepsTheFractionOfTheSecondsAndCarriesFrom59999999) {
    // Whole turns go first: 725.25 becomes 5.25, which packs as 5.15, and 360 becomes 0. A carry
    // made after that is not reduced again: 359.9999999999 is only 0.00000036 s short of a full
    // turn and packs as 360, while 12.999999999, 0.0000036 s short, keeps its 59.
    const struct {
        double graus;
        const char* gms;
    } casos[] = {
        {-27.50420833, "-27.301514998800"},
        {12.999999999, "12.595999999640"}, // 59.9999964 s stay
        {359.9999999999, "360.000000000000"},
        {360, "0.000000000000"},
        {-51, "-51.000000000000"},
        {725.25, "5.150000000000"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.graus);
        EXPECT_EQ(Doze(GrausParaGms(caso.graus)), caso.gms);
    }
}

TEST(FormataGms, WritesTheTableAtTwoFourSixAndEightDecimals) {
    // n counts decimals of the packed value: 2 show minutes, 4 add seconds, and more add decimals
    // of the seconds. The degrees are padded on the left to four columns, sign included. -0.12345
    // is 444.42 s, so 7'24,42.
    const struct {
        double graus;
        const char* texto[4]; // n = 2, 4, 6, 8
    } casos[] = {
        {-27.504166666667, {" -27@30'", " -27@30'15", " -27@30'15,00", " -27@30'15,0000"}},
        {-29.595633333333, {" -29@35'", " -29@35'44", " -29@35'44,28", " -29@35'44,2800"}},
        {-18.7534722222, {" -18@45'", " -18@45'12", " -18@45'12,50", " -18@45'12,5000"}},
        {5.25, {"   5@15'", "   5@15'00", "   5@15'00,00", "   5@15'00,0000"}},
        {-0.12345, {"  -0@07'", "  -0@07'24", "  -0@07'24,42", "  -0@07'24,4200"}},
        {-123.456789, {"-123@27'", "-123@27'24", "-123@27'24,44", "-123@27'24,4404"}},
        {-0.0000001, {"  -0@00'", "  -0@00'00", "  -0@00'00,00", "  -0@00'00,0004"}},
        {359.9999999999, {" 360@00'", " 360@00'00", " 360@00'00,00", " 360@00'00,0000"}},
    };
    for (const auto& caso : casos) {
        for (int i = 0; i < 4; ++i) {
            const int n = 2 + 2 * i;
            SCOPED_TRACE(testing::Message() << caso.graus << " n=" << n);
            EXPECT_EQ(FormataGms(n, caso.graus), Gms(caso.texto[i]));
        }
    }
}

TEST(FormataGms, ClampsTheDecimalsAndCutsTheSecondsAtThree) {
    const double graus = -27.504166666667;
    // Below 2 the text is that of n = 2, so the minutes are shown whatever n is asked for.
    EXPECT_EQ(FormataGms(0, graus), Gms(" -27@30'"));
    EXPECT_EQ(FormataGms(1, graus), Gms(" -27@30'"));
    EXPECT_EQ(FormataGms(-5, graus), Gms(" -27@30'"));
    // n = 3 rounds the seconds to tens: 14,99999 s show "1", 15 s show "2".
    EXPECT_EQ(FormataGms(3, -27.504166666666), Gms(" -27@30'1"));
    EXPECT_EQ(FormataGms(3, graus), Gms(" -27@30'2"));
    // 12 is the upper limit and leaves eight decimals of the seconds; the calls with 13 and 1000
    // must give the same text.
    EXPECT_EQ(FormataGms(12, -27.50420833), Gms(" -27@30'15,14998800"));
    EXPECT_EQ(FormataGms(13, graus), FormataGms(12, graus));
    EXPECT_EQ(FormataGms(1000, graus), FormataGms(12, graus));
}

// A rounded 60 seconds or 60 minutes is shown as one minute or degree more.
TEST(FormataGms, CarriesARounded60IntoTheNextUnit) {
    const double quase13 = 12.9999997;                 // 12°59'59,99892"
    const double aos55 = 12 + 59 / 60.0 + 55 / 3600.0; // 12°59'55"
    // Whether a carry happens depends on n. 59.99892 s rounds to 60,00 at n = 6 and runs on into
    // the minute and the degree, but at n = 8 it stays 59,9989. At n = 2, 12°59'55" is packed as
    // 12.5955 and rounds to 12.60, hence 13°00'.
    const struct {
        int n;
        double graus;
        const char* texto;
    } casos[] = {
        {2, quase13, "  13@00'"},
        {3, quase13, "  13@00'0"},
        {4, quase13, "  13@00'00"},
        {6, quase13, "  13@00'00,00"},
        {8, quase13, "  12@59'59,9989"},
        {2, aos55, "  13@00'"},
        {4, aos55, "  12@59'55"},
        {2, -quase13, " -13@00'"},
        {4, 99.99999999, " 100@00'00"},
        {2, 0.99999, "   1@00'"},
        {2, 12 + 29 / 60.0 + 55 / 3600.0, "  12@30'"}, // minute carry without a degree
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.graus << " n=" << caso.n);
        EXPECT_EQ(FormataGms(caso.n, caso.graus), Gms(caso.texto));
    }
}

TEST(FormataGms, WritesNegativeZeroOnlyForNegativeAngles) {
    // The sign comes from the angle and not from the digits shown, so a tiny negative angle still
    // writes -0. Negative zero and -360, which leaves nothing after whole turns, write none.
    EXPECT_EQ(FormataGms(4, -1e-12), Gms("  -0@00'00"));
    EXPECT_EQ(FormataGms(4, 0.0), Gms("   0@00'00"));
    EXPECT_EQ(FormataGms(4, -0.0), Gms("   0@00'00"));
    EXPECT_EQ(FormataGms(4, -360.0), Gms("   0@00'00"));
    // Angles too small for 17 exact decimals, at the decimals past the fast rounding.
    EXPECT_EQ(FormataGms(12, -1e-30), Gms("  -0@00'00,00000000"));
    EXPECT_EQ(FormataGms(9, 1e-30), Gms("   0@00'00,00000"));
    EXPECT_EQ(FormataGms(12, -1e-300), Gms("  -0@00'00,00000000"));
    EXPECT_EQ(FormataGms(12, 0.0), Gms("   0@00'00,00000000"));
}

TEST(FormataGms, SurvivesValuesNoWindowGives) {
    const double infinito = std::numeric_limits<double>::infinity();
    // Values that are not finite give this fixed text, with no degree sign and whatever n is.
    EXPECT_EQ(FormataGms(8, std::nan("")), " NAN");
    EXPECT_EQ(FormataGms(8, infinito), " NAN");
    EXPECT_EQ(FormataGms(8, -infinito), " NAN");
    EXPECT_EQ(FormataGms(8, 0x1p60), Gms(" 136@00'00,0000")); // 2^60 mod 360 = 136
    EXPECT_EQ(FormataGms(8, std::numeric_limits<double>::denorm_min()), Gms("   0@00'00,0000"));
}

// Over many angles and every n: the layout holds, no 60 is shown, and the text
// reads back to the angle within the rounding of its last digit (the packed
// digits round as decimals: at n = 2, seconds from 50 up raise the minute).
TEST(FormataGms, KeepsTheLayoutAndTheValueForAnyAngle) {
    const FormatoRegional formato = FormatoBrasileiro;
    // The fixed seed repeats the same angles from run to run, so a failure can be reproduced.
    std::mt19937_64 gerador(20100101);
    std::uniform_real_distribution<double> angulos(-359, 359);
    for (int amostra = 0; amostra < 3000; ++amostra) {
        // Even samples are rounded to whole seconds, where floating-point noise can land just
        // under the next second and show a 60 or a unit less.
        const double graus =
            amostra % 2 ? angulos(gerador) : std::round(angulos(gerador) * 3600) / 3600;
        for (int n = 2; n <= 12; ++n) {
            const std::string texto = FormataGms(n, graus);
            SCOPED_TRACE(testing::Message() << graus << " n=" << n << " " << texto);
            const size_t segundos = n == 2 ? 0 : n == 3 ? 1 : 2;
            const size_t fracao = n > 4 ? 1 + (n - 4) : 0;
            // Four columns of degrees, the sign, two digits of minutes with their apostrophe, then
            // the seconds and their comma and decimals. This is an ASSERT because the fixed
            // positions read below need the full length.
            ASSERT_EQ(texto.size(), 4 + SinalGrau.size() + 3 + segundos + fracao);
            ASSERT_EQ(texto.substr(4, SinalGrau.size()), SinalGrau);
            const std::string_view resto = std::string_view(texto).substr(4 + SinalGrau.size());
            // Two-digit texts of equal length sort as their numbers do, so comparing strings is
            // enough.
            EXPECT_LT(resto.substr(0, 2), "60");
            EXPECT_EQ(resto[2], '\'');
            // At n = 3 the seconds have a single digit, and "6" would pass as less than "60", so
            // the check starts at 4.
            if (n >= 4) {
                EXPECT_LT(resto.substr(3, 2), "60");
            }
            if (n > 4) {
                EXPECT_EQ(resto[5], ',');
            }

            const double lido = GmsParaGraus(GmsTextoParaReal(formato, texto));
            // Largest error in seconds. At n = 2 anything below 50 s is dropped, at n = 3 the tens
            // round at 5 s, and from 4 on it is half the last digit: 0.005 s at n = 6.
            const double arredondamentoSegundos = n == 2   ? 50
                                                  : n == 3 ? 5
                                                           : 0.5 * std::pow(10, 4 - n);
            // The extra millionth of a second matters at high n: at 12, half the last digit is
            // only 0.000000005 s.
            EXPECT_LE(std::fabs(lido - graus) * 3600, arredondamentoSegundos + 1.01e-6);
        }
    }
}

TEST(GmsTextoParaReal, ReadsFileTexts) {
    const FormatoRegional formato = FormatoBrasileiro;
    // The degree sign becomes the decimal separator and the remaining digits are joined as they
    // stand, without padding: "1@2'3" gives 1.23. Without a degree sign the comma is dropped too,
    // so "-29,354428" gives -29354428.
    const struct {
        const char* texto;
        double gms;
    } casos[] = {
        {"-29@35'44,28", -29.354428},
        {"-50@36'12,00", -50.3612},
        {"29@05'04,5", 29.05045},
        {"-29@35'44", -29.3544},
        {"1@2'3", 1.23},
        {"-29,354428", -29354428},
        {" -29@ 35' 44,28\" S ", -29.354428},
        {"-29\xB0"
         "35'44,28",
         -29.354428}, // Windows-1252
        {"29\xC3\xB0"
         "35",
         2935}, // "ð" ends in the byte 176 but is no degree sign
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        EXPECT_EQ(GmsTextoParaReal(formato, Gms(caso.texto)), caso.gms);
    }
}

TEST(GmsTextoParaReal, ReportsTheBuiltText) {
    const FormatoRegional formato = FormatoBrasileiro;
    // The message quotes the text built for conversion, not the one given: letters are gone, so
    // "abc" is reported as empty, while hyphens and repeated separators remain and make the
    // conversion fail.
    const struct {
        const char* texto;
        const char* construido;
    } casos[] = {
        {"", ""}, {"abc", ""}, {"29@35@44", "29,35,44"}, {"29-35", "29-35"}, {"--29@35", "--29,35"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        try {
            GmsTextoParaReal(formato, Gms(caso.texto));
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted";
        } catch (const ErroConversao& erro) {
            EXPECT_EQ(erro.what(),
                      "'" + std::string(caso.construido) + "' não é um número válido.");
        }
    }
}

TEST(GmsTextoParaReal, TurnsTheDegreeSignIntoTheLocaleSeparator) {
    const FormatoRegional formato = FormatoPonto;
    // Here the built text is "-29.354428": the sign turns into the point, and the comma of the
    // seconds is dropped.
    EXPECT_EQ(GmsTextoParaReal(formato, Gms("-29@35'44,28")), -29.354428);
    try {
        GmsTextoParaReal(formato, "x");
        ADD_FAILURE() << "accepted";
    } catch (const ErroConversao& erro) {
        EXPECT_STREQ(erro.what(), "'' não é um número válido.");
    }
    EXPECT_THROW(GmsTextoParaReal(formato, std::string(400, '9')), ErroConversao); // beyond the doubles
}

// Typed text, packed value, degrees, display and editing texts, and back.
TEST(Sexagesimal, RoundTripsThroughEveryForm) {
    const FormatoRegional formato = FormatoBrasileiro;

    const double digitado = TextoParaReal("-27,3015");
    EXPECT_EQ(digitado, -27.3015);
    const double graus = GmsParaGraus(digitado);
    EXPECT_EQ(Doze(graus), "-27.504166666667");
    EXPECT_EQ(FormataGms(6, graus), Gms(" -27@30'15,00"));
    EXPECT_EQ(FormataGms(8, graus), Gms(" -27@30'15,0000"));
    const std::string edicao = NumeroParaTexto(formato, 8, false, GrausParaGms(graus));
    EXPECT_EQ(edicao, "-27,30150000");
    // The editing text keeps only 8 decimals, so the two angles are compared as shown at n = 8 and
    // not as doubles.
    EXPECT_EQ(FormataGms(8, GmsParaGraus(TextoParaReal(edicao))), FormataGms(8, graus));

    const double doArquivo = GmsTextoParaReal(formato, Gms("-29@35'44,28"));
    EXPECT_EQ(doArquivo, -29.354428);
    EXPECT_EQ(Doze(GmsParaGraus(doArquivo)), "-29.595633333333");
    EXPECT_EQ(FormataGms(8, GmsParaGraus(doArquivo)), Gms(" -29@35'44,2800"));
    // The typed and the file text pack to the same double, so the degrees must match exactly.
    EXPECT_EQ(GmsParaGraus(TextoParaReal("-29,354428")), GmsParaGraus(doArquivo));
}

} // namespace
