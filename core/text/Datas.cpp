// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Datas.h"

#include "text/Erros.h"
#include "text/LeituraDecimal.h"

#include <optional>

namespace pexal {

namespace {

// Converts between calendar dates and day-first texts such as "05/03/2024". Reading moves one
// position `pos` through the text: LeParte takes a number and LeSeparador the separator after it,
// and on success each leaves `pos` just past what it took. The helpers report failure by their
// return value; TextoParaData alone turns it into ErroData, quoting the whole text.
void PulaBrancos(std::string_view texto, size_t& pos) {
    while (pos < texto.size() && texto[pos] == ' ')
        ++pos;
}

// One run of at most maxDigitos digits after optional blanks.
std::optional<int> LeParte(std::string_view texto, size_t& pos, size_t maxDigitos,
                           size_t& digitos) {
    PulaBrancos(texto, pos);
    int valor = 0;
    digitos = 0;
    while (pos < texto.size() && EhDigito(texto[pos])) {
        // A digit too many refuses the number instead of being left for the separator:
        // "123/01/2024" fails at the 3. The bound also keeps `valor` far from overflow.
        if (++digitos > maxDigitos)
            return std::nullopt;
        valor = valor * 10 + (texto[pos] - '0');
        ++pos;
    }
    if (digitos == 0)
        return std::nullopt;
    return valor;
}

// The separator right after a number, or after blanks: a blank separator is
// not taken for blanks around the number.
bool LeSeparador(std::string_view texto, size_t& pos, std::string_view separador) {
    if (separador.empty())
        return false;
    // The first try skips nothing, because with " " as separator skipping would swallow the
    // separator itself. The second accepts "5 /3" with "/".
    for (const bool aposBrancos : {false, true}) {
        if (aposBrancos)
            PulaBrancos(texto, pos);
        if (texto.substr(pos, separador.size()) == separador) {
            pos += separador.size();
            return true;
        }
    }
    return false;
}

std::string DoisAlgarismos(unsigned valor) {
    return {static_cast<char>('0' + valor / 10 % 10), static_cast<char>('0' + valor % 10)};
}

} // namespace

std::chrono::year_month_day TextoParaData(const FormatoRegional& formato,
                                          std::string_view texto) {
    const std::string& separador = formato.SeparadorData;
    size_t pos = 0;
    size_t digitos = 0;
    const auto dia = LeParte(texto, pos, 2, digitos);
    if (!dia || !LeSeparador(texto, pos, separador))
        throw ErroData(std::string(texto));
    const auto mes = LeParte(texto, pos, 2, digitos);
    if (!mes || !LeSeparador(texto, pos, separador))
        throw ErroData(std::string(texto));
    auto ano = LeParte(texto, pos, 4, digitos);
    PulaBrancos(texto, pos);
    if (!ano || pos != texto.size())
        throw ErroData(std::string(texto));
    // `digitos` now holds the year's count, leading zeros included: "24" becomes 2024, while
    // "0024" stays the year 24.
    if (digitos <= 2)
        *ano += 2000;
    const std::chrono::year_month_day data{std::chrono::year{*ano},
                                           std::chrono::month{static_cast<unsigned>(*mes)},
                                           std::chrono::day{static_cast<unsigned>(*dia)}};
    // ok() refuses days such as 31/02, but chrono accepts the year 0, so it is refused apart.
    if (!data.ok() || *ano < 1)
        throw ErroData(std::string(texto));
    return data;
}

std::string DataParaTexto(const FormatoRegional& formato, std::chrono::year_month_day data) {
    const std::string& separador = formato.SeparadorData;
    const int ano = static_cast<int>(data.year());
    std::string anoTexto = std::to_string(ano);
    // Four digits let TextoParaData read the year 24 back from "0024"; "24" would return as 2024.
    if (anoTexto.size() < 4)
        anoTexto.insert(0, 4 - anoTexto.size(), '0');
    return DoisAlgarismos(static_cast<unsigned>(data.day())) + separador +
           DoisAlgarismos(static_cast<unsigned>(data.month())) + separador + anoTexto;
}

} // namespace pexal
