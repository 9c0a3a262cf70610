// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/AlgarismosDecimais.h"

#include "text/Inteiro128.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>
#include <optional>

namespace pexal {

namespace {

// 128 bits wide because 10^20 and above overflow uint64_t. The table's size is also the limit on
// `casas` in EscalaExata: a longer one would let the product there overflow.
constexpr std::array<Inteiro128, 23> PotenciasDeDez = [] {
    std::array<Inteiro128, 23> potencias{};
    potencias[0] = 1;
    for (size_t i = 1; i < potencias.size(); ++i)
        potencias[i] = potencias[i - 1] * 10;
    return potencias;
}();

// A positive finite double as mantissa × 2^-deslocamento.
struct Binario {
    uint64_t Mantissa;
    // Zero or negative from 2^52 up, where the double has no fractional bits.
    int Deslocamento;
};

// 1.0 has the biased exponent 1023, so it gives mantissa 2^52 and shift 52. Zero, infinity and NaN
// are not told apart here; EscalaExata rejects them first.
Binario Decompoe(double valor) {
    const auto bits = std::bit_cast<uint64_t>(valor);
    const int expoente = static_cast<int>((bits >> 52) & 0x7FF);
    const uint64_t fracao = bits & ((uint64_t{1} << 52) - 1);
    if (expoente == 0)
        return {fracao, 1074}; // subnormal
    // Normal numbers do not store their leading 1 bit, so it is put back here.
    return {fracao | (uint64_t{1} << 52), 1075 - expoente};
}

// floor(log10(valor)), off by at most one, from the binary exponent alone.
int EstimaExpoenteDecimal(double valor) {
    const int expoenteBinario =
        static_cast<int>((std::bit_cast<uint64_t>(valor) >> 52) & 0x7FF) - 1023;
    // The shift rounds down, for negative exponents too. For 1000 the binary exponent is 9, and 9
    // * 78913 >> 18 gives 2 where the true value is 3; CorteSignificativo corrects such a miss.
    return (expoenteBinario * 78913) >> 18; // 78913 / 2^18 just below log10(2)
}

// `inteiro` × 10^-casas as digits.
AlgarismosDecimais DeInteiro(uint64_t inteiro, int casas) {
    static constexpr char Pares[] = "00010203040506070809101112131415161718192021222324252627282930"
                                    "31323334353637383940414243444546474849505152535455565758596061"
                                    "62636465666768697071727374757677787980818283848586878889909192"
                                    "93949596979899";
    AlgarismosDecimais numero;
    if (inteiro == 0)
        return numero;
    // 20 digits hold the largest uint64_t. They are filled from the right, two per division, so
    // `inicio` ends at the first digit.
    char digitos[20];
    char* inicio = digitos + sizeof digitos;
    for (; inteiro >= 100; inteiro /= 100) {
        const auto par = static_cast<size_t>(inteiro % 100) * 2;
        *--inicio = Pares[par + 1];
        *--inicio = Pares[par];
    }
    // Between 1 and 99 is left here, never 0, so no leading zero is written.
    if (inteiro >= 10) {
        *--inicio = Pares[inteiro * 2 + 1];
        *--inicio = Pares[inteiro * 2];
    } else {
        *--inicio = static_cast<char>('0' + inteiro);
    }
    numero.Quantos = static_cast<int>(digitos + sizeof digitos - inicio);
    std::copy(inicio, digitos + sizeof digitos, numero.Digitos);
    // 12345 with 2 decimals has 5 digits and Ponto 3, that is 0.12345 × 10^3 = 123.45. Trailing
    // zeros stay in the digits.
    numero.Ponto = numero.Quantos - casas;
    return numero;
}

// Takes the digits of a to_chars text ("d.ddd" with an optional "e±xx") into
// `numero`, leading zeros removed.
AlgarismosDecimais DeTexto(const char* inicio, const char* fim) {
    AlgarismosDecimais numero;
    int antesDoPonto = 0;
    bool depoisDoPonto = false;
    const char* p = inicio;
    for (; p != fim && *p != 'e'; ++p) {
        if (*p == '.') {
            depoisDoPonto = true;
            continue;
        }
        if (!depoisDoPonto)
            ++antesDoPonto;
        // In "0.00123" the zero before the point is cancelled and the two after it take the count
        // to -2, giving 0.123 × 10^-2.
        if (numero.Quantos == 0 && *p == '0') {
            --antesDoPonto; // a leading zero moves the point, not the digits
            continue;
        }
        if (numero.Quantos < AlgarismosDecimais::Capacidade)
            numero.Digitos[numero.Quantos++] = *p;
    }
    int expoente = 0;
    if (p != fim) {
        ++p;
        // from_chars accepts a minus sign but not a plus, so "e+03" would otherwise read as
        // exponent 0.
        if (p != fim && *p == '+')
            ++p;
        std::from_chars(p, fim, expoente);
    }
    numero.Ponto = numero.Quantos == 0 ? 0 : antesDoPonto + expoente;
    return numero;
}

} // namespace

// One jump, then a division by a constant (a multiplication).
std::uint64_t DividePorPotencia(std::uint64_t x, int k) {
    switch (k) {
    case 1:
        return x / PotenciasDeDez64[1];
    case 2:
        return x / PotenciasDeDez64[2];
    case 3:
        return x / PotenciasDeDez64[3];
    case 4:
        return x / PotenciasDeDez64[4];
    case 5:
        return x / PotenciasDeDez64[5];
    case 6:
        return x / PotenciasDeDez64[6];
    case 7:
        return x / PotenciasDeDez64[7];
    case 8:
        return x / PotenciasDeDez64[8];
    case 9:
        return x / PotenciasDeDez64[9];
    case 10:
        return x / PotenciasDeDez64[10];
    case 11:
        return x / PotenciasDeDez64[11];
    case 12:
        return x / PotenciasDeDez64[12];
    case 13:
        return x / PotenciasDeDez64[13];
    case 14:
        return x / PotenciasDeDez64[14];
    case 15:
        return x / PotenciasDeDez64[15];
    case 16:
        return x / PotenciasDeDez64[16];
    case 17:
        return x / PotenciasDeDez64[17];
    case 18:
        return x / PotenciasDeDez64[18];
    case 19:
        return x / PotenciasDeDez64[19];
    // k = 0 divides by 1.
    default:
        return x;
    }
}

std::optional<uint64_t> EscalaExata(double valor, int casas) {
    // Written as !(valor > 0) so that a NaN is refused along with zero and negatives.
    if (casas < 0 || casas >= static_cast<int>(PotenciasDeDez.size()) || !(valor > 0) ||
        !std::isfinite(valor))
        return std::nullopt;
    const auto [mantissa, deslocamento] = Decompoe(valor);
    // A shift of at least 1 is needed for `meio` below, and the upper limit keeps the shifts
    // inside 128 bits. This refuses values of 2^52 or more and those below 2^-68.
    if (deslocamento < 1 || deslocamento > 120)
        return std::nullopt;
    const Inteiro128 escalado = mantissa * PotenciasDeDez[casas]; // below 2^53 × 10^22 < 2^127
    Inteiro128 resultado = escalado >> deslocamento;
    const Inteiro128 resto = escalado - (resultado << deslocamento);
    const Inteiro128 meio = Inteiro128{1} << (deslocamento - 1);
    // The remainder is exact, so a tie is a true tie: 0.125 to 2 decimals is 12.5 and stays at 12,
    // while 0.375 is 37.5 and goes to 38.
    if (resto > meio || (resto == meio && (resultado & 1) != 0))
        ++resultado;
    // 10^19 itself still fits in uint64_t, so only larger results are refused.
    if (resultado > PotenciasDeDez[19])
        return std::nullopt;
    return static_cast<uint64_t>(resultado);
}

AlgarismosDecimais CorteSignificativo(double valor, int significativos) {
    const double modulo = std::fabs(valor);
    if (modulo >= 1e-5 && modulo < 1e15) {
        // Decimals that leave `significativos` digits; corrected when the
        // estimate is one off.
        int casas = significativos - 1 - EstimaExpoenteDecimal(modulo);
        // 12.5 to 3 digits: the estimate is 0, so 2 decimals give 1250, above 10^3; with 1 decimal
        // the result is 125 and is accepted.
        for (int tentativa = 0; tentativa < 3; ++tentativa) {
            const auto inteiro = EscalaExata(modulo, casas);
            // Also the way out when the cut falls left of the units: 123456 to 3 digits needs -2
            // decimals, which EscalaExata refuses, so to_chars does the work.
            if (!inteiro)
                break;
            if (*inteiro < PotenciasDeDez[significativos - 1])
                ++casas;
            else if (*inteiro > PotenciasDeDez[significativos])
                --casas;
            else
                return DeInteiro(*inteiro, casas); // 10^significativos: rounded up to a power
        }
    }
    char texto[40];
    const auto fim = std::to_chars(texto, texto + sizeof texto, std::fabs(valor),
                                   std::chars_format::scientific, significativos - 1)
                         .ptr;
    return DeTexto(texto, fim);
}

void ArredondaAfastandoDoZero(AlgarismosDecimais& numero, int casas) {
    // Number of leading digits that survive. It can be 0 or negative when the value is smaller
    // than one unit of the last place kept.
    const int mantidos = numero.Ponto + casas;
    if (mantidos >= numero.Quantos)
        return;
    // Even the first digit lies beyond the deciding place, as with 0.004 to 1 decimal, so the
    // result is zero.
    if (mantidos < 0) {
        numero = {};
        return;
    }
    // The first dropped digit decides alone, since an exact half goes up whatever follows. Read it
    // before Quantos is cut.
    const bool sobe = numero.Digitos[mantidos] >= '5';
    numero.Quantos = mantidos;
    if (!sobe) {
        while (numero.Quantos > 0 && numero.Digitos[numero.Quantos - 1] == '0')
            --numero.Quantos;
        // Keeps zero in its single form, with Quantos and Ponto both 0.
        if (numero.Quantos == 0)
            numero.Ponto = 0;
        return;
    }
    int i = numero.Quantos - 1;
    // The carry passes over nines and stops at the first digit that can take it.
    while (i >= 0 && numero.Digitos[i] == '9')
        --i;
    if (i >= 0) {
        ++numero.Digitos[i];
        numero.Quantos = i + 1; // the nines became trailing zeros
    } else {
        // Also reached when no digit is kept: 0.06 to 1 decimal has Ponto -1, and becomes digit 1
        // with Ponto 0, that is 0.1.
        numero.Digitos[0] = '1'; // 99.96 -> 100.0: one digit more before the point
        numero.Quantos = 1;
        ++numero.Ponto;
    }
}

} // namespace pexal
