// SPDX-License-Identifier: GPL-3.0-or-later
#include "geomag/DataParaAno.h"

#include "text/Erros.h"

#include <limits>
#include <optional>

namespace pexal {

namespace {

// Days before the first of each month (1..12) in a common year.
constexpr int InicioMes[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

constexpr std::int64_t MaiorInteiro = std::numeric_limits<std::int32_t>::max();

bool EhDigito(char c) {
    return c >= '0' && c <= '9';
}

// The next run of digits and the length of text it consumes; nothing when there
// is no run or its value exceeds 32 bits.
std::optional<std::int32_t> ProximoInteiro(const std::string& texto, std::size_t& consumido,
                                           std::size_t* digitos = nullptr) {
    std::size_t i = 0;
    while (i < texto.size() && !EhDigito(texto[i]))
        ++i;
    if (i == texto.size())
        return std::nullopt;
    if (digitos)
        *digitos = 0;
    for (std::size_t j = i; j < texto.size() && EhDigito(texto[j]) && digitos; ++j)
        ++*digitos;
    std::int64_t valor = 0;
    for (; i < texto.size() && EhDigito(texto[i]); ++i) {
        valor = valor * 10 + (texto[i] - '0');
        if (valor > MaiorInteiro)
            return std::nullopt;
    }
    consumido = i < texto.size() ? i + 1 : i; // the run and the character after it
    return static_cast<std::int32_t>(valor);
}

bool Bissexto(std::int64_t ano) {
    return ano % 400 == 0 || (ano % 4 == 0 && ano % 100 != 0);
}

int DiasDoMes(std::int64_t mes, bool bissexto) {
    switch (mes) {
    case 2:
        return bissexto ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

} // namespace

double DataParaAno(std::string texto) {
    const std::string original = texto;
    std::int64_t partes[3]; // day, month, year
    std::size_t digitosAno = 0;
    for (auto& parte : partes) {
        std::size_t consumido = 0;
        const auto valor = ProximoInteiro(texto, consumido, &digitosAno);
        if (!valor)
            throw ErroData(original);
        texto.erase(0, consumido);
        parte = *valor;
    }
    std::int64_t dia = partes[0], mes = partes[1], ano = partes[2];
    const auto confereAno = [&] {
        if (ano > MaiorInteiro)
            throw ErroData(original);
    };

    // Month carry: month 13 is January of the next year, month 0 December.
    if (mes > 12) {
        ano += mes / 12;
        mes %= 12;
        confereAno();
    }
    if (mes == 0)
        mes = 12;

    // Leap flag and month length of the month reached; kept through the day carry.
    const bool bissexto = Bissexto(ano);
    const int dias = DiasDoMes(mes, bissexto);

    if (dia > dias) {
        mes += dia / dias;
        dia %= dias;
        if (mes > 12) {
            ano += mes / 12;
            mes %= 12;
            confereAno();
        }
    }
    if (dia == 0)
        dia = dias - 1;
    if (mes == 0)
        mes = 12;

    if (digitosAno <= 2 && ano < 100) // a typed two-digit year; "0001" is year 1
        ano += 2000;

    const std::int64_t diaDoAno = dia + InicioMes[mes] - 1; // zero-based, common year
    if (bissexto && mes > 2)
        return static_cast<double>(ano) + static_cast<double>(diaDoAno + 1) / 366;
    return static_cast<double>(ano) + static_cast<double>(diaDoAno) / 365;
}

} // namespace pexal
