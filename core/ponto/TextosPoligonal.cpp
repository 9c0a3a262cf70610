// SPDX-License-Identifier: GPL-3.0-or-later
#include "ponto/TextosPoligonal.h"

#include "text/Sexagesimal.h"

#include <cmath>
#include <cstdio>

namespace pexal {

// Formats numbers, signed angles, dates and meridians as Portuguese text, and counts the
// characters of UTF-8 text. The functions are independent and share no state. Angles are rounded
// to whole units of the last place shown before being split, so a carry reaches minutes and
// degrees.
std::string NumeroVirgula(double valor, int casas, bool milhar) {
    char texto[400];
    std::snprintf(texto, sizeof texto, "%.*f", casas, valor);
    std::string numero = texto;
    // A value such as -0.001 with two decimals prints as "-0.00"; with no digit above zero left,
    // the sign is dropped.
    if (numero.front() == '-' && numero.find_first_of("123456789") == std::string::npos)
        numero.erase(0, 1);
    const std::size_t ponto = numero.find('.');
    if (ponto != std::string::npos)
        numero[ponto] = ',';
    if (milhar) {
        const std::size_t inicio = numero.front() == '-' ? 1 : 0;
        // Works from right to left so that positions still to come stay valid: 7412345 gets points
        // at 4, then 1. Starting after the sign keeps "-123" from becoming "-.123".
        for (std::size_t i = ponto == std::string::npos ? numero.size() : ponto; i > inicio + 3;
             i -= 3)
            numero.insert(i - 3, 1, '.');
    }
    return numero;
}

std::string AnguloComSinal(double graus, int casas) {
    const double escala = std::pow(10.0, casas);
    // 29.99999 with no decimals is 107999.964 seconds, rounded to 108000, so it prints 30°00'00"
    // and not 60 seconds.
    const long long unidades = std::llround(std::fabs(graus) * 3600.0 * escala);
    const long long porSegundo = std::llround(escala);
    const long long segundos = unidades / porSegundo;
    char texto[64];
    int n = std::snprintf(texto, sizeof texto, "%s%lld%s%02lld'%02lld",
                          graus < 0 && unidades > 0 ? "-" : "", segundos / 3600,
                          std::string(SinalGrau).c_str(), segundos / 60 % 60, segundos % 60);
    // Zero padding keeps the fraction's place: 5 hundredths print as ",05".
    if (casas > 0)
        n += std::snprintf(texto + n, sizeof texto - static_cast<std::size_t>(n), ",%0*lld", casas,
                           unidades % porSegundo);
    std::snprintf(texto + n, sizeof texto - static_cast<std::size_t>(n), "\"");
    return texto;
}

std::string TextoData(std::chrono::year_month_day data) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02u/%02u/%04d", static_cast<unsigned>(data.day()),
                  static_cast<unsigned>(data.month()), static_cast<int>(data.year()));
    return texto;
}

std::string TextoMeridiano(double graus) {
    const long long minutos = std::llround(std::fabs(graus) * 60.0);
    char texto[32];
    // Whole degrees omit the minutes: -45 is 2700 minutes, "45° W"; -43.5 is 2610, "43°30' W".
    if (minutos % 60 == 0)
        std::snprintf(texto, sizeof texto, "%lld%s", minutos / 60, std::string(SinalGrau).c_str());
    else
        std::snprintf(texto, sizeof texto, "%lld%s%02lld'", minutos / 60,
                      std::string(SinalGrau).c_str(), minutos % 60);
    return std::string(texto) + (graus < 0 ? " W" : " E");
}

std::size_t Caracteres(std::string_view texto) {
    std::size_t n = 0;
    // Continuation bytes are not counted, so "45°" is 3 though it takes 4 bytes.
    for (const char c : texto)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

} // namespace pexal
