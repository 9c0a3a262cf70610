#include "text/Sexagesimal.h"

#include "text/AlgarismosDecimais.h"
#include "text/FormatoRegional.h"
#include "text/LeituraDecimal.h"
#include "text/Numeros.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>

namespace pexal {

namespace {

double Frac(double x) {
    return x - std::trunc(x);
}

// Adds one to a run of decimal digits; the caller leaves a leading '0' where
// a carry out of the run must land.
void SomaUm(char* inicio, char* fim) {
    while (fim != inicio) {
        --fim;
        if (*fim != '9') {
            ++*fim;
            return;
        }
        *fim = '0';
    }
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

// The display rounding of a magnitude below 10^4 in integers: 18 digits from the
// first integer digit (half to even), then n decimals (half away from zero).
// Gives the whole part and the n decimals as a number; false when the value
// needs the general digit path.
bool ArredondaEmInteiros(double modulo, int n, std::uint64_t& inteiros, std::uint64_t& fracao) {
    if (const auto arredondado = ArredondaLongeDoMeio(modulo, n)) {
        inteiros = DividePorPotencia(*arredondado, n);
        fracao = *arredondado - inteiros * PotenciasDeDez64[n];
        return true;
    }
    if (!(modulo < 1e4))
        return false;
    const int digitos = modulo < 1 ? 0 : modulo < 10 ? 1 : modulo < 100 ? 2 : modulo < 1000 ? 3 : 4;
    const int casas = digitos == 0 ? 17 : 18 - digitos; // 14 to 17, always above n
    std::uint64_t escalado = 0;
    if (modulo > 0) {
        const auto exato = EscalaExata(modulo, casas);
        if (!exato)
            return false;
        escalado = *exato;
    }
    const std::uint64_t arredondado = DivideArredondando(escalado, casas - n);
    inteiros = DividePorPotencia(arredondado, n);
    fracao = arredondado - inteiros * PotenciasDeDez64[n];
    return true;
}

// The angle text from the rounded whole degrees and the n decimals of the
// dd,mmss... form as numbers; the same text as the digit path below.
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

int DoisAlgarismos(const char* p) {
    return (p[0] - '0') * 10 + (p[1] - '0');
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

void AcrescentaGms(std::string& destino, int casas, double graus) {
    const int n = std::clamp(casas, 2, 12);
    const double v = GrausParaGms(graus);
    if (!std::isfinite(v)) {
        destino += " NAN";
        return;
    }

    // 18 digits from the first integer digit (half to even), then n decimals
    // (half away from zero).
    std::uint64_t inteiros = 0, fracao = 0;
    if (ArredondaEmInteiros(std::fabs(v), n, inteiros, fracao)) {
        AcrescentaGmsDeInteiros(destino, v < 0, n, inteiros, fracao);
        return;
    }

    // The same on a digit string, for values the integers cannot hold. Degrees
    // (at most 361 once reduced modulo 360) with room for a carry into one digit more.
    char grausTexto[AlgarismosDecimais::Capacidade + 2];
    int digitosGraus = 0;
    char decimais[12];
    grausTexto[0] = '0';
    AlgarismosDecimais numero = std::fabs(v) < 1 ? CorteFixo(v, 17) : CorteSignificativo(v, 18);
    ArredondaAfastandoDoZero(numero, n);
    digitosGraus = std::max(numero.Ponto, 1);
    for (int i = 0; i < digitosGraus; ++i)
        grausTexto[i + 1] = AlgarismoNaCasa(numero, i - digitosGraus + 1);
    for (int casa = 1; casa <= n; ++casa)
        decimais[casa - 1] = AlgarismoNaCasa(numero, casa);

    // A rounded 60 is shown as one unit more.
    const bool segundos60 =
        (n == 3 && decimais[2] >= '6') || (n >= 4 && DoisAlgarismos(decimais + 2) >= 60);
    if (segundos60) {
        std::fill(decimais + 2, decimais + n, '0');
        SomaUm(decimais, decimais + 2);
    }
    if (DoisAlgarismos(decimais) >= 60) {
        decimais[0] = '0';
        decimais[1] = '0';
        SomaUm(grausTexto, grausTexto + 1 + digitosGraus);
    }
    const char* grausInicio = grausTexto[0] == '0' ? grausTexto + 1 : grausTexto;
    const char* grausFim = grausTexto + 1 + digitosGraus;

    char texto[64];
    char* saida = texto;
    const int largura = static_cast<int>(grausFim - grausInicio) + (v < 0 ? 1 : 0);
    for (int i = largura; i < 4; ++i)
        *saida++ = ' ';
    if (v < 0)
        *saida++ = '-';
    saida = std::copy(grausInicio, grausFim, saida);
    saida = std::copy(SinalGrau.begin(), SinalGrau.end(), saida);
    *saida++ = decimais[0];
    *saida++ = decimais[1];
    *saida++ = '\'';
    saida = std::copy(decimais + 2, decimais + std::min(n, 4), saida);
    if (n > 4) {
        *saida++ = ',';
        saida = std::copy(decimais + 4, decimais + n, saida);
    }
    destino.append(texto, saida);
}

double GmsTextoParaReal(std::string_view texto) {
    const std::string& separador = FormatoAtual().SeparadorDecimal;
    std::string construido;
    construido.reserve(texto.size() + separador.size());
    for (size_t pos = 0; pos < texto.size(); ++pos) {
        const char c = texto[pos];
        if ((c >= '0' && c <= '9') || c == '-')
            construido += c;
        else if (EhSinalGrau(texto, pos))
            construido += separador;
    }
    return ConversaoLocal(construido);
}

} // namespace pexal
