// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exact decimal digits of a double, for the writers that round a digit string
// rather than a scaled double. Internal to text/.

#include <cstdint>
#include <cstring>
#include <optional>

namespace pexal {

// 10^k for k from 0 to 19.
inline constexpr std::uint64_t PotenciasDeDez64[] = {1,
                                                     10,
                                                     100,
                                                     1000,
                                                     10000,
                                                     100000,
                                                     1000000,
                                                     10000000,
                                                     100000000,
                                                     1000000000,
                                                     10000000000,
                                                     100000000000,
                                                     1000000000000,
                                                     10000000000000,
                                                     100000000000000,
                                                     1000000000000000,
                                                     10000000000000000,
                                                     100000000000000000,
                                                     1000000000000000000,
                                                     10000000000000000000u};

// x / 10^k for k from 0 to 19, each a division by a constant (a multiplication).
std::uint64_t DividePorPotencia(std::uint64_t x, int k);

// x / 10^k rounded half up, for k from 1 to 18 and x below 10^19.
inline std::uint64_t DivideArredondando(std::uint64_t x, int k) {
    return DividePorPotencia(x + PotenciasDeDez64[k] / 2, k);
}

inline constexpr char ParesDeAlgarismos[] = "0001020304050607080910111213141516171819"
                                            "2021222324252627282930313233343536373839"
                                            "4041424344454647484950515253545556575859"
                                            "6061626364656667686970717273747576777879"
                                            "8081828384858687888990919293949596979899";

// Writes the last `quantos` decimal digits of x, leading zeros included; gives the end.
inline char* EscreveAlgarismos(char* saida, std::uint64_t x, int quantos) {
    char* const fim = saida + quantos;
    char* p = fim;
    for (; p - saida >= 2; x /= 100) {
        p -= 2;
        std::memcpy(p, ParesDeAlgarismos + 2 * (x % 100), 2);
    }
    if (p > saida)
        *--p = static_cast<char>('0' + x % 10);
    return fim;
}

// Number of decimal digits of x (1 for 0).
inline int QuantosAlgarismos(std::uint64_t x) {
    int quantos = 1;
    for (; x >= 10; x /= 10)
        ++quantos;
    return quantos;
}

// round(valor × 10^casas) of a positive finite double, half to even on the exact
// binary value, in integer arithmetic; no value when the numbers do not fit.
std::optional<std::uint64_t> EscalaExata(double valor, int casas);

// A magnitude as 0.d0 d1 ... d(Quantos-1) × 10^Ponto. Zero has Quantos == 0.
struct AlgarismosDecimais {
    static constexpr int Capacidade = 24;
    char Digitos[Capacidade] = {}; // '0' to '9', the first one not '0'
    int Quantos = 0;
    int Ponto = 0; // digits before the decimal point; may be <= 0 or > Quantos
};

// |valor| cut to `significativos` (1 to 18) significant digits, round half to even
// on the exact binary value. valor must be finite.
AlgarismosDecimais CorteSignificativo(double valor, int significativos);

// Rounds half away from zero so that no digit is left after decimal place `casas`
// (a negative `casas` rounds to tens, hundreds...).
void ArredondaAfastandoDoZero(AlgarismosDecimais& numero, int casas);

// Digit at `indice` (0 is the first significant one), '0' outside the stored ones.
inline char Algarismo(const AlgarismosDecimais& numero, int indice) {
    return indice >= 0 && indice < numero.Quantos ? numero.Digitos[indice] : '0';
}

// The digit at decimal place `casa` (1 = tenths; 0 = units, -1 = tens...).
inline char AlgarismoNaCasa(const AlgarismosDecimais& numero, int casa) {
    return Algarismo(numero, numero.Ponto + casa - 1);
}

} // namespace pexal
