// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Numeros.h"

#include "text/AlgarismosDecimais.h"
#include "text/FormatoRegional.h"
#include "text/LeituraDecimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace pexal {

namespace {

// One pass of the lenient number reader: blanks, [+-], digits, [. digits],
// [e|E [+-] digits], end of text. `Parada` is the index of the first character
// not taken (the text's length when it ended where a digit was still required).
struct Leitura {
    bool Completa = false;
    size_t Parada = 0;
    PartesDecimais Partes;
};

Leitura LeNumeroPonto(std::string_view texto) {
    Leitura leitura;
    size_t pos = 0;
    const bool temMantissa = LeMantissa(texto, ".", pos, leitura.Partes);
    leitura.Parada = pos;
    if (!temMantissa)
        return leitura;
    if (LeExpoente(texto, pos, leitura.Partes)) {
        leitura.Parada = pos;
        if (leitura.Partes.Expoente.empty())
            return leitura;
    }
    leitura.Completa = pos == texto.size();
    return leitura;
}

double ValorOuInfinito(const PartesDecimais& partes) {
    const auto valor = ValorDecimal(partes);
    if (valor)
        return *valor;
    const double infinito = std::numeric_limits<double>::infinity();
    return partes.Negativo ? -infinito : infinito;
}

// The digits of a text taken together as one whole number.
double DigitosComoInteiro(std::string_view texto) {
    std::string digitos;
    std::copy_if(texto.begin(), texto.end(), std::back_inserter(digitos), EhDigito);
    PartesDecimais partes;
    partes.Inteiros = digitos;
    return ValorOuInfinito(partes);
}

bool ComecaCom(std::string_view texto, size_t pos, std::string_view prefixo) {
    return !prefixo.empty() && texto.substr(pos, prefixo.size()) == prefixo;
}

void Acrescenta(char*& saida, std::string_view texto) {
    saida = std::copy(texto.begin(), texto.end(), saida);
}

// Values from 10^15 up: the 15 significant digits without trailing zeros and a
// decimal exponent, "1,23456789012346E18".
std::string FormaExponencial(bool negativo, const AlgarismosDecimais& numero,
                             std::string_view separadorDecimal) {
    std::string texto;
    if (negativo)
        texto += '-';
    texto += numero.Digitos[0];
    if (numero.Quantos > 1) {
        texto += separadorDecimal;
        texto.append(numero.Digitos + 1, numero.Quantos - 1);
    }
    texto += 'E';
    texto += std::to_string(numero.Ponto - 1);
    return texto;
}

// The rounding of AcrescentaNumero in integers, for 0 and 1 <= |valor| < 10^14:
// 18 significant digits (half to even), then `casas` decimals but none past the
// 15th significant digit (half away from zero). Gives the whole part, the kept
// decimals as a number and how many they are; false for the digit-string path.
bool ArredondaNumeroEmInteiros(double modulo, int casas, std::uint64_t& inteiros,
                               std::uint64_t& decimais, int& mantidas) {
    if (modulo == 0) {
        inteiros = decimais = 0;
        mantidas = casas;
        return true;
    }
    if (!(modulo >= 1 && modulo < 1e14))
        return false;
    int digitos = 1; // before the decimal point
    while (modulo >= static_cast<double>(PotenciasDeDez64[digitos]))
        ++digitos;
    const int escala = 18 - digitos;
    const auto escalado = EscalaExata(modulo, escala);
    if (!escalado || *escalado >= PotenciasDeDez64[18]) // rounded up to one digit more
        return false;
    mantidas = std::min(casas, 15 - digitos);
    const std::uint64_t arredondado = DivideArredondando(*escalado, escala - mantidas);
    inteiros = DividePorPotencia(arredondado, mantidas);
    decimais = arredondado - inteiros * PotenciasDeDez64[mantidas];
    return true;
}

// Whole digits with a thousands separator (may be empty) between groups of three.
void EscreveInteiros(char*& saida, std::uint64_t inteiros, std::string_view milhar) {
    const int quantos = QuantosAlgarismos(inteiros);
    if (milhar.empty() || quantos <= 3) {
        saida = EscreveAlgarismos(saida, inteiros, quantos);
        return;
    }
    char algarismos[20];
    EscreveAlgarismos(algarismos, inteiros, quantos);
    for (int i = 0; i < quantos; ++i) {
        if (i > 0 && (quantos - i) % 3 == 0)
            Acrescenta(saida, milhar);
        *saida++ = algarismos[i];
    }
}

// The common plain text, [+-]digits[,|.]digits with at most 19 digits: read
// in one pass when ValorExato can take it, as the general reading gives it. No
// value for any other text.
std::optional<double> LeituraSimples(std::string_view texto) {
    size_t pos = 0;
    bool negativo = false;
    if (!texto.empty() && (texto[0] == '+' || texto[0] == '-')) {
        negativo = texto[0] == '-';
        ++pos;
    }
    std::uint64_t inteiro = 0;
    int digitos = 0, decimais = 0;
    bool separador = false;
    for (; pos < texto.size(); ++pos) {
        const char c = texto[pos];
        if (EhDigito(c)) {
            if (++digitos > 19)
                return std::nullopt;
            inteiro = inteiro * 10 + static_cast<std::uint64_t>(c - '0');
            decimais += separador ? 1 : 0;
        } else if ((c == ',' || c == '.') && !separador) {
            separador = true;
        } else {
            return std::nullopt;
        }
    }
    if (digitos == 0)
        return std::nullopt;
    return ValorExato(negativo, inteiro, -decimais);
}

} // namespace

double TextoParaReal(std::string_view texto) {
    if (const auto simples = LeituraSimples(texto))
        return *simples;
    std::string copia(texto);
    if (const size_t virgula = copia.find(','); virgula != std::string::npos)
        copia[virgula] = '.';
    const Leitura inteira = LeNumeroPonto(copia);
    if (inteira.Completa)
        return ValorOuInfinito(inteira.Partes);
    const std::string_view inicio = std::string_view(copia).substr(0, inteira.Parada);
    const Leitura doInicio = LeNumeroPonto(inicio);
    if (doInicio.Completa)
        return ValorOuInfinito(doInicio.Partes);
    return DigitosComoInteiro(inicio.substr(0, doInicio.Parada));
}

double LeNumero(const FormatoRegional& formato, std::string_view texto) {
    const std::string_view decimal = formato.SeparadorDecimal;
    const std::string_view milhar = formato.SeparadorMilhar;
    std::string construido;
    construido.reserve(texto.size());
    bool separadorVisto = false;
    bool sinalTomado = false;
    bool expoenteVisto = false;
    for (size_t pos = 0; pos < texto.size();) {
        if (ComecaCom(texto, pos, decimal)) {
            if (!separadorVisto)
                construido += decimal;
            separadorVisto = true;
            pos += decimal.size();
            continue;
        }
        if (ComecaCom(texto, pos, milhar)) {
            pos += milhar.size();
            continue;
        }
        const char c = texto[pos++];
        if (EhDigito(c)) {
            construido += c;
        } else if ((c == '+' || c == '-') && !sinalTomado) {
            construido += c;
            sinalTomado = true;
        } else if ((c == 'e' || c == 'E') && !expoenteVisto) {
            construido += c;
            expoenteVisto = true;
            sinalTomado = false;
        }
    }
    return ConversaoLocal(formato, construido);
}

std::string NumeroParaTexto(const FormatoRegional& formato, int casas, bool comMilhar,
                            double valor) {
    std::string texto;
    AcrescentaNumero(texto, formato, casas, comMilhar, valor);
    return texto;
}

void AcrescentaNumero(std::string& destino, const FormatoRegional& formato, int casas,
                      bool comMilhar, double valor) {
    if (std::isnan(valor)) {
        destino += "NAN";
        return;
    }
    if (std::isinf(valor)) {
        destino += valor < 0 ? "-INF" : "INF";
        return;
    }
    const int n = std::clamp(casas, 0, 18);
    const std::string_view milhar = comMilhar ? std::string_view(formato.SeparadorMilhar) : "";
    const std::string_view decimal = formato.SeparadorDecimal;

    std::uint64_t inteiros = 0, decimais = 0;
    int mantidas = 0;
    if (ArredondaNumeroEmInteiros(std::fabs(valor), n, inteiros, decimais, mantidas) &&
        milhar.size() <= 4 && decimal.size() <= 4) {
        char texto[96]; // sign, 14 digits, 4 separators, the decimal one, 18 decimals
        char* saida = texto;
        if (valor < 0 && (inteiros != 0 || decimais != 0))
            *saida++ = '-';
        EscreveInteiros(saida, inteiros, milhar);
        if (n > 0) {
            Acrescenta(saida, decimal);
            saida = EscreveAlgarismos(saida, decimais, mantidas);
            saida = std::fill_n(saida, n - mantidas, '0');
        }
        destino.append(texto, saida);
        return;
    }

    AlgarismosDecimais numero = CorteSignificativo(valor, 18);
    // The 15th significant digit is at decimal place 15 - Ponto.
    ArredondaAfastandoDoZero(numero, std::min(n, 15 - numero.Ponto));
    const bool negativo = valor < 0 && numero.Quantos > 0;
    if (numero.Ponto > 15) {
        destino += FormaExponencial(negativo, numero, formato.SeparadorDecimal);
        return;
    }

    const int inteirosNoTexto = std::max(numero.Ponto, 1);
    // At most 15 integer digits, 4 groups, 18 decimals.
    constexpr size_t Base = 1 + 15 + 18;
    const size_t tamanhoMaximo = Base + 4 * milhar.size() + decimal.size();
    char local[64];
    std::string grande; // only for very long separators
    char* inicio = local;
    if (tamanhoMaximo > sizeof local) {
        grande.resize(tamanhoMaximo);
        inicio = grande.data();
    }
    char* saida = inicio;
    if (negativo)
        *saida++ = '-';
    for (int i = 0; i < inteirosNoTexto; ++i) {
        if (i > 0 && (inteirosNoTexto - i) % 3 == 0)
            Acrescenta(saida, milhar);
        *saida++ = AlgarismoNaCasa(numero, i - inteirosNoTexto + 1);
    }
    if (n > 0) {
        Acrescenta(saida, decimal);
        for (int casa = 1; casa <= n; ++casa)
            *saida++ = AlgarismoNaCasa(numero, casa);
    }
    destino.append(inicio, saida);
}

std::string DoisDigitos(int valor) {
    std::string texto = std::to_string(valor);
    if (texto.size() == 1)
        texto.insert(texto.begin(), '0');
    return texto;
}

} // namespace pexal
