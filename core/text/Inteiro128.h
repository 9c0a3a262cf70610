// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An unsigned 128-bit integer for exact decimal scaling: the compiler's own
// where it has one (GCC, Clang), else two 64-bit halves (MSVC). Defining
// PEXAL_SEM_EXTENSOES chooses the halves everywhere, so that the portable
// path is built and tested on Linux too. Arithmetic is modulo 2^128.

#include <compare>
#include <cstdint>

namespace pexal {

class Inteiro128Portavel {
public:
    constexpr Inteiro128Portavel() = default;
    constexpr Inteiro128Portavel(std::uint64_t valor) : Baixo(valor) {}
    constexpr Inteiro128Portavel(std::uint64_t alto, std::uint64_t baixo)
        : Alto(alto), Baixo(baixo) {}

    constexpr std::uint64_t Altos() const { return Alto; }
    constexpr std::uint64_t Baixos() const { return Baixo; }
    explicit constexpr operator std::uint64_t() const { return Baixo; }

    friend constexpr Inteiro128Portavel operator*(Inteiro128Portavel a, Inteiro128Portavel b) {
        Inteiro128Portavel produto = Produto64(a.Baixo, b.Baixo);
        produto.Alto += a.Alto * b.Baixo + a.Baixo * b.Alto;
        return produto;
    }
    friend constexpr Inteiro128Portavel operator+(Inteiro128Portavel a, Inteiro128Portavel b) {
        const std::uint64_t baixo = a.Baixo + b.Baixo;
        return {a.Alto + b.Alto + (baixo < a.Baixo ? 1 : 0), baixo};
    }
    friend constexpr Inteiro128Portavel operator-(Inteiro128Portavel a, Inteiro128Portavel b) {
        return {a.Alto - b.Alto - (a.Baixo < b.Baixo ? 1 : 0), a.Baixo - b.Baixo};
    }
    friend constexpr Inteiro128Portavel operator&(Inteiro128Portavel a, Inteiro128Portavel b) {
        return {a.Alto & b.Alto, a.Baixo & b.Baixo};
    }
    // Shifts by 0 to 127 bits.
    friend constexpr Inteiro128Portavel operator<<(Inteiro128Portavel a, int bits) {
        if (bits == 0)
            return a;
        if (bits >= 64)
            return {a.Baixo << (bits - 64), 0};
        return {(a.Alto << bits) | (a.Baixo >> (64 - bits)), a.Baixo << bits};
    }
    friend constexpr Inteiro128Portavel operator>>(Inteiro128Portavel a, int bits) {
        if (bits == 0)
            return a;
        if (bits >= 64)
            return {0, a.Alto >> (bits - 64)};
        return {a.Alto >> bits, (a.Baixo >> bits) | (a.Alto << (64 - bits))};
    }
    constexpr Inteiro128Portavel& operator++() { return *this = *this + 1; }
    friend constexpr bool operator==(Inteiro128Portavel a, Inteiro128Portavel b) {
        return a.Alto == b.Alto && a.Baixo == b.Baixo;
    }
    friend constexpr std::strong_ordering operator<=>(Inteiro128Portavel a, Inteiro128Portavel b) {
        return a.Alto != b.Alto ? a.Alto <=> b.Alto : a.Baixo <=> b.Baixo;
    }

private:
    // The full product of two 64-bit numbers, from their 32-bit halves.
    static constexpr Inteiro128Portavel Produto64(std::uint64_t a, std::uint64_t b) {
        const std::uint64_t a0 = a & 0xFFFFFFFF, a1 = a >> 32;
        const std::uint64_t b0 = b & 0xFFFFFFFF, b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        const std::uint64_t meio = (p00 >> 32) + (p01 & 0xFFFFFFFF) + (p10 & 0xFFFFFFFF);
        return {p11 + (p01 >> 32) + (p10 >> 32) + (meio >> 32), (meio << 32) | (p00 & 0xFFFFFFFF)};
    }

    std::uint64_t Alto = 0, Baixo = 0;
};

#if defined(__SIZEOF_INT128__) && !defined(PEXAL_SEM_EXTENSOES)
__extension__ typedef unsigned __int128 Inteiro128;
#else
using Inteiro128 = Inteiro128Portavel;
#endif

} // namespace pexal
