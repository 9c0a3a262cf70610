#include "text/AlgarismosDecimais.h"

#include <charconv>
#include <cmath>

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

} // namespace

AlgarismosDecimais CorteSignificativo(double valor, int significativos) {
    char texto[40];
    const auto fim = std::to_chars(texto, texto + sizeof texto, std::fabs(valor),
                                   std::chars_format::scientific, significativos - 1)
                         .ptr;
    return DeTexto(texto, fim);
}

AlgarismosDecimais CorteFixo(double valor, int casas) {
    char texto[40];
    const auto fim = std::to_chars(texto, texto + sizeof texto, std::fabs(valor),
                                   std::chars_format::fixed, casas)
                         .ptr;
    return DeTexto(texto, fim);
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
