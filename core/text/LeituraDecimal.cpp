// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/LeituraDecimal.h"

#include "text/Erros.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace pexal {

namespace {

// Decimal exponent of the first significant digit (value in [1, 10) × 10^result);
// saturates far beyond the double range.
int64_t ExpoenteDoPrimeiroAlgarismo(const PartesDecimais& partes) {
    // Capping at each digit keeps the product by ten inside int64_t, however many exponent digits
    // the text has.
    constexpr int64_t Limite = 1'000'000'000;
    int64_t expoente = 0;
    for (char c : partes.Expoente)
        expoente = std::min(expoente * 10 + (c - '0'), Limite);
    if (partes.ExpoenteNegativo)
        expoente = -expoente;
    // "0012" has its first significant digit at 2, so 4 - 2 - 1 = 1: the value is 1.2 × 10^1.
    const size_t primeiro = partes.Inteiros.find_first_not_of('0');
    if (primeiro != std::string_view::npos)
        return expoente + static_cast<int64_t>(partes.Inteiros.size() - primeiro) - 1;
    // A fraction "0012" gives -2 - 1 = -3. Some digit must be non-zero; ValorDecimal has already
    // returned for a zero.
    const size_t naFracao = partes.Fracao.find_first_not_of('0');
    return expoente - static_cast<int64_t>(naFracao) - 1;
}

// The value in one correctly rounded operation where ValorExato allows it: the
// nearest double, as from_chars gives it. No value otherwise.
std::optional<double> ValorExatoCurto(const PartesDecimais& partes) {
    // Nineteen digits fit in uint64_t and two exponent digits in int without overflow. Leading
    // zeros count too; longer texts take the from_chars path.
    if (partes.Inteiros.size() + partes.Fracao.size() > 19 || partes.Expoente.size() > 2)
        return std::nullopt;
    uint64_t inteiro = 0;
    for (char c : partes.Inteiros)
        inteiro = inteiro * 10 + static_cast<uint64_t>(c - '0');
    for (char c : partes.Fracao)
        inteiro = inteiro * 10 + static_cast<uint64_t>(c - '0');
    int expoente = 0;
    for (char c : partes.Expoente)
        expoente = expoente * 10 + (c - '0');
    // The fraction digits were joined to the integer, so their count comes off the exponent:
    // "1,5e3" is 15 with 3 - 1 = 2, that is 1500.
    expoente =
        (partes.ExpoenteNegativo ? -expoente : expoente) - static_cast<int>(partes.Fracao.size());
    return ValorExato(partes.Negativo, inteiro, expoente);
}

} // namespace

std::optional<double> ValorExato(bool negativo, std::uint64_t inteiro, int expoente) {
    if (inteiro > (uint64_t{1} << 53) || expoente < -22 || expoente > 22)
        return std::nullopt;
    double valor = static_cast<double>(inteiro);
    // Negative powers divide by 10^k, since 10^-k has no exact double and multiplying by it would
    // round twice.
    if (expoente > 0)
        valor *= PotenciasDeDezExatas[expoente];
    else if (expoente < 0)
        valor /= PotenciasDeDezExatas[-expoente];
    // A negative zero keeps its sign, as in ValorDecimal.
    return negativo ? -valor : valor;
}

std::optional<double> ValorDecimal(const PartesDecimais& partes) {
    const double zero = partes.Negativo ? -0.0 : 0.0;
    // Also covers both parts being empty (a lone separator) and a zero with a huge exponent, which
    // is zero and not out of range.
    if (partes.Inteiros.find_first_not_of('0') == std::string_view::npos &&
        partes.Fracao.find_first_not_of('0') == std::string_view::npos)
        return zero;
    if (const auto valor = ValorExatoCurto(partes))
        return valor;

    // Rebuilt because from_chars accepts only "." as the mark and no leading "+".
    std::string texto;
    texto.reserve(partes.Inteiros.size() + partes.Fracao.size() + partes.Expoente.size() + 4);
    if (partes.Negativo)
        texto += '-';
    texto += partes.Inteiros;
    texto += '.';
    texto += partes.Fracao;
    if (!partes.Expoente.empty()) {
        texto += partes.ExpoenteNegativo ? "e-" : "e";
        texto += partes.Expoente;
    }
    double valor = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    // from_chars reports overflow and underflow with this same code and leaves `valor` untouched,
    // so the decimal exponent tells them apart: "1e999" has no value, "1e-999" is a signed zero.
    if (erro == std::errc::result_out_of_range) {
        if (ExpoenteDoPrimeiroAlgarismo(partes) > 0)
            return std::nullopt;
        return zero;
    }
    return valor;
}

// The result is a view into `texto`, so the PartesDecimais filled from it must not outlive that
// text.
std::string_view Digitos(std::string_view texto, size_t& pos) {
    const size_t inicio = pos;
    while (pos < texto.size() && EhDigito(texto[pos]))
        ++pos;
    return texto.substr(inicio, pos - inicio);
}

bool LeMantissa(std::string_view texto, std::string_view separador, size_t& pos,
                PartesDecimais& partes) {
    while (pos < texto.size() && texto[pos] == ' ')
        ++pos;
    if (pos < texto.size() && (texto[pos] == '+' || texto[pos] == '-'))
        partes.Negativo = texto[pos++] == '-';
    partes.Inteiros = Digitos(texto, pos);
    bool temSeparador = false;
    // Without the test for an empty separator, even an empty text would count as having one and be
    // accepted.
    if (!separador.empty() && texto.substr(pos, separador.size()) == separador) {
        temSeparador = true;
        pos += separador.size();
        partes.Fracao = Digitos(texto, pos);
    }
    // `pos` stays past a lone sign even when this is false; LeNumeroPonto reports it as the
    // stopping point.
    return !partes.Inteiros.empty() || !partes.Fracao.empty() || temSeparador;
}

bool LeExpoente(std::string_view texto, size_t& pos, PartesDecimais& partes) {
    if (pos >= texto.size() || (texto[pos] != 'e' && texto[pos] != 'E'))
        return false;
    ++pos;
    if (pos < texto.size() && (texto[pos] == '+' || texto[pos] == '-'))
        partes.ExpoenteNegativo = texto[pos++] == '-';
    // No digits is still true here: ConversaoLocal reads "1E" as 1, while LeNumeroPonto tests for
    // the empty exponent itself.
    partes.Expoente = Digitos(texto, pos);
    return true;
}

double ConversaoLocal(const FormatoRegional& formato, const std::string& texto) {
    const std::string_view t = texto;
    PartesDecimais partes;
    size_t pos = 0;
    if (!LeMantissa(t, formato.SeparadorDecimal, pos, partes))
        throw ErroConversao(texto);
    // The result is ignored because the exponent is optional; leftover characters are caught by
    // the end test below.
    LeExpoente(t, pos, partes);
    while (pos < t.size() && t[pos] == ' ')
        ++pos;
    if (pos != t.size())
        throw ErroConversao(texto);
    // Out of range throws the same ErroConversao as a malformed text, so one catch in the callers
    // covers both.
    const auto valor = ValorDecimal(partes);
    if (!valor)
        throw ErroConversao(texto);
    return *valor;
}

} // namespace pexal
