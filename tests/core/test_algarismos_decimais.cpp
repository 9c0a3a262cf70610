// SPDX-License-Identifier: GPL-3.0-or-later
// The integer shortcut of the decimal cuts against the correctly rounded digits
// of to_chars, on random values and on exact halves.
#include "text/AlgarismosDecimais.h"

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace pexal;

namespace {

// "0.<digits>e<point>" without trailing zeros; "0" for zero.
std::string Canonico(std::string digitos, int ponto) {
    // Zero has no significant digit to anchor the form, so it gets its own text. Past this test a
    // non-zero digit exists, which the trimming below relies on.
    const size_t primeiro = digitos.find_first_not_of('0');
    if (primeiro == std::string::npos)
        return "0";
    // Each leading zero dropped moves the point one place: "00125" with point 1 becomes "125" with
    // point -1, so 0.00125e1 turns into 0.125e-1.
    ponto -= static_cast<int>(primeiro);
    digitos.erase(0, primeiro);
    digitos.erase(digitos.find_last_not_of('0') + 1);
    return "0." + digitos + "e" + std::to_string(ponto);
}

std::string Canonico(const AlgarismosDecimais& numero) {
    return Canonico(std::string(numero.Digitos, numero.Quantos), numero.Ponto);
}

// Takes to_chars' text apart: "2.5e+00" gives digits "25", point 1 and exponent 0, so "0.25e1".
// The precision must be at least 1, because without a point in the text the erase throws.
std::string DeToChars(double valor, std::chars_format forma, int precisao) {
    char texto[400];
    const char* fim = std::to_chars(texto, texto + sizeof texto, valor, forma, precisao).ptr;
    const std::string t(static_cast<const char*>(texto), fim);
    const size_t e = t.find('e');
    const std::string mantissa = t.substr(0, e);
    const size_t ponto = mantissa.find('.');
    std::string digitos = mantissa;
    digitos.erase(ponto, 1);
    const int expoente = e == std::string::npos ? 0 : std::stoi(t.substr(e + 1));
    return Canonico(digitos, static_cast<int>(ponto) + expoente);
}

// Scientific precision counts the digits after the point, so 17 and 14 match cuts of 18 and 15
// significant digits. The hexadecimal trace identifies the failing double exactly.
void Confere(double valor) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << valor);
    EXPECT_EQ(Canonico(CorteSignificativo(valor, 18)),
              DeToChars(valor, std::chars_format::scientific, 17));
    EXPECT_EQ(Canonico(CorteSignificativo(valor, 15)),
              DeToChars(valor, std::chars_format::scientific, 14));
}

TEST(AlgarismosDecimais, CutsLikeToChars) {
    // The fixed seed repeats the same values on each run; drawing the exponent rather than the
    // value spreads them evenly over the magnitudes.
    std::mt19937_64 gerador(42);
    std::uniform_real_distribution<double> expoentes(-7, 16);
    for (int i = 0; i < 20000; ++i)
        Confere(std::pow(10, expoentes(gerador)));
    // The neighbours just below a power of ten are where a run of nines may carry into a new
    // digit.
    for (double potencia = 1e-6; potencia < 1e16; potencia *= 10) {
        Confere(potencia);
        Confere(std::nextafter(potencia, 0));
        Confere(std::nextafter(potencia, 1e300));
    }
    // c / 2^18 with c odd has 18 decimals ending in 5: a half at the cut.
    for (int c = 1; c < (10 << 18); c += 2 * 997)
        Confere(std::ldexp(c, -18));
}

// Negative places round to the left of the point: 1250 at -2 is a half and goes up to 1300,
// "0.13e4". In 99.96 at one place the carry runs through all the digits and gives 100, "0.1e3".
TEST(AlgarismosDecimais, RoundsHalfAwayFromZeroAtADecimalPlace) {
    const struct {
        double valor;
        int casas;
        const char* esperado;
    } casos[] = {
        {0.125, 2, "0.13e0"},  {2.5, 0, "0.3e1"},           {99.96, 1, "0.1e3"},  {0.4, 0, "0"},
        {0.5, 0, "0.1e1"},     {1234.5, -2, "0.12e4"},      {1250, -2, "0.13e4"}, {0.0004, 3, "0"},
        {0.0005, 3, "0.1e-2"}, {123.456, 10, "0.123456e3"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.valor << " " << caso.casas);
        AlgarismosDecimais numero = CorteSignificativo(caso.valor, 18);
        ArredondaAfastandoDoZero(numero, caso.casas);
        EXPECT_EQ(Canonico(numero), caso.esperado);
    }
}

} // namespace
