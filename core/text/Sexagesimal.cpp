// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Sexagesimal.h"

#include "text/AlgarismosDecimais.h"
#include "text/LeituraDecimal.h"
#include "text/Numeros.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace pexal {

namespace {

double Frac(double x) {
    return x - std::trunc(x);
}

// Away from a tie at the n-th decimal both roundings below give the integer
// nearest to modulo × 10^n. For n <= 8 and modulo < 512 the double product
// (below 2^36) is within 4e-6 of the exact one, so it decides wherever its
// fraction is not within 1e-4 of one half; no value there.
std::optional<std::uint64_t> ArredondaLongeDoMeio(double modulo, int n) {
    if (n > 8 || !(modulo < 512))
        return std::nullopt;
    const double produto = modulo * PotenciasDeDezExatas[n];
    const double base = std::floor(produto);
    const double fracao = produto - base; // exact
    if (std::fabs(fracao - 0.5) < 1e-4)
        return std::nullopt;
    return static_cast<std::uint64_t>(base) + (fracao > 0.5 ? 1 : 0);
}

// The display rounding of a packed angle's magnitude (below 361) in integers: 18
// digits from the first integer digit (half to even), then n decimals (half away
// from zero). Gives the whole part and the n decimals as a number.
void ArredondaEmInteiros(double modulo, int n, std::uint64_t& inteiros, std::uint64_t& fracao) {
    std::uint64_t arredondado = 0;
    if (const auto longeDoMeio = ArredondaLongeDoMeio(modulo, n)) {
        arredondado = *longeDoMeio;
    } else {
        const int digitos = modulo < 1 ? 0 : modulo < 10 ? 1 : modulo < 100 ? 2 : 3;
        const int casas = digitos == 0 ? 17 : 18 - digitos; // 15 to 17, always above n
        // No exact value for zero and below 2^-68, where 17 decimals are all 0.
        const std::uint64_t escalado = EscalaExata(modulo, casas).value_or(0);
        arredondado = DivideArredondando(escalado, casas - n);
    }
    inteiros = DividePorPotencia(arredondado, n);
    fracao = arredondado - inteiros * PotenciasDeDez64[n];
}

// The angle text from the rounded whole degrees and the n decimals of the
// dd,mmss... form as numbers.
void AcrescentaGmsDeInteiros(std::string& destino, bool negativo, int n, std::uint64_t graus,
                             std::uint64_t decimais) {
    std::uint64_t minutos = DividePorPotencia(decimais, n - 2);
    std::uint64_t resto = decimais - minutos * PotenciasDeDez64[n - 2]; // the n - 2 decimals after
    // A rounded 60 is shown as one unit more.
    const bool segundos60 = (n == 3 && resto >= 6) || (n >= 4 && DividePorPotencia(resto, n - 4) >= 60);
    if (segundos60) {
        resto = 0;
        minutos = (minutos + 1) % 100;
    }
    if (minutos >= 60) {
        minutos = 0;
        ++graus;
    }

    char texto[64];
    char* saida = texto;
    const int algarismos = QuantosAlgarismos(graus);
    for (int i = algarismos + (negativo ? 1 : 0); i < 4; ++i)
        *saida++ = ' ';
    if (negativo)
        *saida++ = '-';
    saida = EscreveAlgarismos(saida, graus, algarismos);
    saida = std::copy(SinalGrau.begin(), SinalGrau.end(), saida);
    saida = EscreveAlgarismos(saida, minutos, 2);
    *saida++ = '\'';
    if (n == 3)
        saida = EscreveAlgarismos(saida, resto, 1);
    if (n >= 4)
        saida = EscreveAlgarismos(saida, DividePorPotencia(resto, n - 4), 2);
    if (n > 4) {
        *saida++ = ',';
        saida = EscreveAlgarismos(saida, resto, n - 4);
    }
    destino.append(texto, saida);
}

// Raw Windows-1252 byte 176, or the second byte of the UTF-8 degree sign; not the
// last byte of another UTF-8 character.
bool EhSinalGrau(std::string_view texto, size_t pos) {
    if (static_cast<unsigned char>(texto[pos]) != 0xB0)
        return false;
    if (pos == 0)
        return true;
    const auto anterior = static_cast<unsigned char>(texto[pos - 1]);
    return anterior < 0x80 || anterior == 0xC2;
}

} // namespace

double GmsParaGraus(double gms) {
    // fmod is the reduction Int(x / 360) × 360 taken exactly, also for huge values
    // (below 360 it gives the value itself).
    const double t = std::fabs(std::fabs(gms) < 360.0 ? gms : std::fmod(gms, 360.0));
    double minutos = Frac(t) * 100;
    double graus = std::trunc(t);
    double segundos = Frac(minutos) * 100;
    minutos = std::trunc(minutos);
    // The unit is set to zero, not reduced by 60: the excess is lost.
    if (segundos >= 60) {
        segundos = 0;
        minutos = minutos + 1;
    }
    if (minutos >= 60) {
        minutos = 0;
        graus = graus + 1;
    }
    const double r = minutos / 60 + graus + segundos / 3600;
    return gms < 0 ? -r : r;
}

double AnguloDigitado(std::string_view texto) {
    return GmsParaGraus(TextoParaReal(texto));
}

double GrausParaGms(double graus) {
    const double a = std::fabs(graus);
    double minutos = Frac(a) * 60;
    double inteiros = std::trunc(a < 360.0 ? a : std::fmod(a, 360.0));
    double segundos = Frac(minutos) * 60;
    minutos = std::trunc(minutos);
    if (segundos >= 59.999999) {
        segundos = 0;
        minutos = minutos + 1;
    }
    if (minutos >= 60) {
        minutos = 0;
        inteiros = inteiros + 1;
    }
    const double r = minutos / 100 + inteiros + segundos / 10000;
    return graus < 0 ? -r : r;
}

std::string FormataGms(int casas, double graus) {
    std::string texto;
    AcrescentaGms(texto, casas, graus);
    return texto;
}

std::string FormataGmsAparado(int casas, double graus) {
    std::string texto = FormataGms(casas, graus);
    texto.erase(0, texto.find_first_not_of(' '));
    return texto;
}

void AcrescentaGms(std::string& destino, int casas, double graus) {
    const int n = std::clamp(casas, 2, 12);
    const double v = GrausParaGms(graus);
    if (!std::isfinite(v)) {
        destino += " NAN";
        return;
    }
    // |v| is below 361 here: the degrees come reduced modulo 360.
    std::uint64_t inteiros = 0, fracao = 0;
    ArredondaEmInteiros(std::fabs(v), n, inteiros, fracao);
    AcrescentaGmsDeInteiros(destino, v < 0, n, inteiros, fracao);
}

std::string GmsTextoParaCompacto(const FormatoRegional& formato, std::string_view texto) {
    const std::string& separador = formato.SeparadorDecimal;
    std::string construido;
    construido.reserve(texto.size() + separador.size());
    for (size_t pos = 0; pos < texto.size(); ++pos) {
        const char c = texto[pos];
        if ((c >= '0' && c <= '9') || c == '-')
            construido += c;
        else if (EhSinalGrau(texto, pos))
            construido += separador;
    }
    return construido;
}

double GmsTextoParaReal(const FormatoRegional& formato, std::string_view texto) {
    return ConversaoLocal(formato, GmsTextoParaCompacto(formato, texto));
}

} // namespace pexal
