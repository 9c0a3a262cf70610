// SPDX-License-Identifier: GPL-3.0-or-later
// The portable 128-bit integer and pair of doubles (the build without GCC
// extensions, e.g. MSVC) give the same bits as the compiler's own types.
#include "geomag/ParDeReais.h"
#include "text/Inteiro128.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>

using namespace pexal;

namespace {

#if defined(__SIZEOF_INT128__)
// The marker __extension__ keeps pedantic builds from warning about the 128-bit type. Without that
// type there is nothing to compare against, so the guard drops the whole test.
__extension__ typedef unsigned __int128 Nativo128;

// The high half is widened before the shift; shifting a 64-bit value by 64 would be undefined.
Nativo128 ComoNativo(Inteiro128Portavel x) {
    return (Nativo128{x.Altos()} << 64) | x.Baixos();
}

TEST(Inteiro128Portavel, EveryOperationAgreesWithTheNativeType) {
    // A fixed seed, so a failure traced to some i comes back on the next run.
    std::mt19937_64 gerador(128);
    // Random halves, and the edges where carries and borrows happen.
    const std::uint64_t bordas[] = {0, 1, 0xFFFFFFFF, 0x100000000, UINT64_MAX, UINT64_MAX - 1};
    for (int i = 0; i < 20000; ++i) {
        // Rounds 0 to 35 pair the six edges in all 36 ways: i = 8 gives bordas[1] and bordas[2].
        // Later rounds ignore k and draw a new number on each call.
        const auto sorteio = [&](int k) {
            return i < 36 ? bordas[(k == 0 ? i / 6 : i % 6)] : gerador();
        };
        const Inteiro128Portavel a(sorteio(0), sorteio(1)), b(sorteio(1), sorteio(0));
        const Nativo128 na = ComoNativo(a), nb = ComoNativo(b);
        // Kept to 0..127, as the native type leaves shifts of 128 or more undefined.
        const int bits = static_cast<int>(gerador() % 128);
        SCOPED_TRACE(i);
        ASSERT_EQ(ComoNativo(a * b), na * nb);
        ASSERT_EQ(ComoNativo(a + b), na + nb);
        ASSERT_EQ(ComoNativo(a - b), na - nb);
        ASSERT_EQ(ComoNativo(a & b), na & nb);
        ASSERT_EQ(ComoNativo(a << bits), na << bits);
        ASSERT_EQ(ComoNativo(a >> bits), na >> bits);
        ASSERT_EQ(a < b, na < nb);
        ASSERT_EQ(a == b, na == nb);
        ASSERT_EQ(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(na));
        Inteiro128Portavel c = a;
        ASSERT_EQ(ComoNativo(++c), na + 1);
    }
}
#endif

#if defined(__GNUC__) || defined(__clang__)
using ParNativo = double __attribute__((vector_size(16)));

// Compares bits because == takes 0.0 and -0.0 for equal.
bool MesmosBits(ParDeReaisPortavel p, ParNativo n) {
    return std::bit_cast<std::uint64_t>(p[0]) == std::bit_cast<std::uint64_t>(n[0]) &&
           std::bit_cast<std::uint64_t>(p[1]) == std::bit_cast<std::uint64_t>(n[1]);
}

TEST(ParDeReaisPortavel, EveryOperationAgreesWithTheVectorExtension) {
    std::mt19937_64 gerador(16);
    std::uniform_real_distribution<double> valor(-1e6, 1e6);
    for (int i = 0; i < 20000; ++i) {
        const double a0 = valor(gerador), a1 = valor(gerador), b0 = valor(gerador),
                     b1 = valor(gerador), s = valor(gerador);
        const ParDeReaisPortavel a{a0, a1}, b{b0, b1};
        const ParNativo na{a0, a1}, nb{b0, b1};
        SCOPED_TRACE(i);
        ASSERT_TRUE(MesmosBits(a + b, na + nb));
        ASSERT_TRUE(MesmosBits(a - b, na - nb));
        ASSERT_TRUE(MesmosBits(a * b, na * nb));
        // The scalar stands on both sides, so both orders of the mixed operators are used.
        ASSERT_TRUE(MesmosBits(s * a - b * s, s * na - nb * s));
        ASSERT_TRUE(MesmosBits(s + a * b + s, s + na * nb + s));
        ASSERT_TRUE(MesmosBits(s - a, s - na));
    }
}
#endif

} // namespace
