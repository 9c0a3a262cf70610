#include "text/AlgarismosDecimais.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

using namespace pexal;

namespace {

// Digits and point, trailing zeros dropped: two cuts are the same number.
std::string Numero(const AlgarismosDecimais& numero) {
    std::string digitos(numero.Digitos, numero.Quantos);
    while (!digitos.empty() && digitos.back() == '0')
        digitos.pop_back();
    return digitos.empty() ? "0" : "0." + digitos + "e" + std::to_string(numero.Ponto);
}

// Values of every size the writers see, and exact ties at the cut (a double of
// the form odd / 2^j ties at 18 significant digits when it has 19 - j integer digits).
std::vector<double> Valores() {
    std::mt19937_64 sorteio(42);
    std::vector<double> valores = {0.0, -0.0, 1.0, 0.5, 9.999999999999998, 99.99999999999999,
                                   359.99999999999994, 0x1p52 - 0.5, 1e-300, 5e-324};
    std::uniform_real_distribution<double> expoente(-20.0, 16.0);
    for (int i = 0; i < 20000; ++i) {
        const double v = std::pow(10.0, expoente(sorteio));
        valores.push_back(i % 2 ? v : -v);
    }
    std::uniform_int_distribution<std::uint64_t> inteiro(0, 999), impar(0, 1 << 14);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t parte = inteiro(sorteio);
        const int digitos = parte >= 100 ? 3 : parte >= 10 ? 2 : 1;
        const int j = 19 - digitos;
        const double fracao = std::ldexp(static_cast<double>(2 * (impar(sorteio) % (1ULL << (j - 1))) + 1), -j);
        valores.push_back(static_cast<double>(parte) + fracao);
    }
    return valores;
}

TEST(AlgarismosDecimaisTest, IntegerCutsMatchTheDigitsOfToChars) {
    for (const double v : Valores()) {
        SCOPED_TRACE(testing::PrintToString(v));
        EXPECT_EQ(Numero(CorteSignificativo(v, 18)), Numero(CorteSignificativoPorTexto(v, 18)));
        EXPECT_EQ(Numero(CorteSignificativo(v, 15)), Numero(CorteSignificativoPorTexto(v, 15)));
        EXPECT_EQ(Numero(CorteFixo(v, 17)), Numero(CorteFixoPorTexto(v, 17)));
        EXPECT_EQ(Numero(CorteFixo(v, 4)), Numero(CorteFixoPorTexto(v, 4)));
    }
}

} // namespace
