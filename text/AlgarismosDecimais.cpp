#include "text/AlgarismosDecimais.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace pexal {

namespace {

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
        if (p != fim && *p == '+')
            ++p;
        std::from_chars(p, fim, expoente);
    }
    numero.Ponto = numero.Quantos == 0 ? 0 : antesDoPonto + expoente;
    return numero;
}

// The exact cut in integers: |valor| = m / 2^k with m below 2^53, so
// m * 10^casas (below 2^117 for casas <= 19) divided by 2^k, rounded half to
// even on the remainder, is the value cut to `casas` decimals. No value when
// |valor| is 2^52 or more, or its cut does not fit in 64 bits.
std::optional<AlgarismosDecimais> CorteInteiro(double valor, int casas) {
    __extension__ using Inteiro128 = unsigned __int128;
    static constexpr std::uint64_t Potencias10[] = {
        1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL,
        100000000ULL, 1000000000ULL, 10000000000ULL, 100000000000ULL, 1000000000000ULL,
        10000000000000ULL, 100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL,
        100000000000000000ULL, 1000000000000000000ULL, 10000000000000000000ULL};
    const double magnitude = std::fabs(valor);
    if (casas < 0 || casas > 19 || !(magnitude < 0x1p52) ||
        magnitude * static_cast<double>(Potencias10[casas]) >= 1e19)
        return std::nullopt;
    AlgarismosDecimais numero;
    if (magnitude == 0)
        return numero;

    int expoente = 0;
    const double fracao = std::frexp(magnitude, &expoente); // magnitude = fracao * 2^expoente
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fracao, 53));
    const int k = 53 - expoente; // magnitude = mantissa / 2^k, k >= 2
    if (k >= 118)
        return numero; // below half a unit of the last decimal: cuts to 0

    const Inteiro128 produto = static_cast<Inteiro128>(mantissa) * Potencias10[casas];
    auto corte = static_cast<std::uint64_t>(produto >> k);
    const Inteiro128 resto = produto & ((static_cast<Inteiro128>(1) << k) - 1);
    const Inteiro128 metade = static_cast<Inteiro128>(1) << (k - 1);
    if (resto > metade || (resto == metade && (corte & 1)))
        ++corte;
    if (corte == 0)
        return numero;

    char invertidos[20];
    int quantos = 0;
    for (; corte > 0; corte /= 10)
        invertidos[quantos++] = static_cast<char>('0' + corte % 10);
    for (int i = 0; i < quantos; ++i)
        numero.Digitos[i] = invertidos[quantos - 1 - i];
    numero.Quantos = quantos;
    numero.Ponto = quantos - casas;
    return numero;
}

} // namespace

AlgarismosDecimais CorteSignificativoPorTexto(double valor, int significativos) {
    char texto[40];
    const auto fim = std::to_chars(texto, texto + sizeof texto, std::fabs(valor),
                                   std::chars_format::scientific, significativos - 1)
                         .ptr;
    return DeTexto(texto, fim);
}

AlgarismosDecimais CorteFixoPorTexto(double valor, int casas) {
    char texto[40];
    const auto fim = std::to_chars(texto, texto + sizeof texto, std::fabs(valor),
                                   std::chars_format::fixed, casas)
                         .ptr;
    return DeTexto(texto, fim);
}

AlgarismosDecimais CorteSignificativo(double valor, int significativos) {
    // From 1 up, the significant digits end at a fixed decimal place: the
    // integer digits are those of the whole part (a double below a power of ten
    // never rounds up to it at 18 digits).
    const double magnitude = std::fabs(valor);
    if (magnitude == 0)
        return {};
    if (magnitude >= 1 && magnitude < 0x1p52) {
        int inteiros = 0;
        for (auto parteInteira = static_cast<std::uint64_t>(magnitude); parteInteira > 0;
             parteInteira /= 10)
            ++inteiros;
        if (significativos >= inteiros)
            if (const auto numero = CorteInteiro(valor, significativos - inteiros))
                return *numero;
    }
    return CorteSignificativoPorTexto(valor, significativos);
}

AlgarismosDecimais CorteFixo(double valor, int casas) {
    if (const auto numero = CorteInteiro(valor, casas))
        return *numero;
    return CorteFixoPorTexto(valor, casas);
}

void ArredondaAfastandoDoZero(AlgarismosDecimais& numero, int casas) {
    const int mantidos = numero.Ponto + casas;
    if (mantidos >= numero.Quantos)
        return;
    if (mantidos < 0) {
        numero = {};
        return;
    }
    const bool sobe = numero.Digitos[mantidos] >= '5';
    numero.Quantos = mantidos;
    if (!sobe) {
        while (numero.Quantos > 0 && numero.Digitos[numero.Quantos - 1] == '0')
            --numero.Quantos;
        if (numero.Quantos == 0)
            numero.Ponto = 0;
        return;
    }
    int i = numero.Quantos - 1;
    while (i >= 0 && numero.Digitos[i] == '9')
        --i;
    if (i >= 0) {
        ++numero.Digitos[i];
        numero.Quantos = i + 1; // the nines became trailing zeros
    } else {
        numero.Digitos[0] = '1'; // 99.96 -> 100.0: one digit more before the point
        numero.Quantos = 1;
        ++numero.Ponto;
    }
}

} // namespace pexal
