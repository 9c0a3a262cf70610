// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checks of the fuzz targets: a failed one prints the program's name and
// the reason on stderr and aborts, so that libFuzzer keeps the input.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace pexal {

[[noreturn]] inline void Falha(const std::string& motivo) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, motivo.c_str());
    std::abort();
}

inline void Confere(bool condicao, const std::string& motivo) {
    if (!condicao)
        Falha(motivo);
}

// The whole degrees an angle text writes, read without the program's readers:
// the digits before its degree sign, else before its decimal mark, else all
// its digits; -1 when that is not a short run of digits or the text has an
// exponent (or the letter E).
inline double GrausEscritos(std::string_view texto) {
    if (texto.find_first_of("eE") != std::string_view::npos)
        return -1;
    const std::size_t inicio = texto.find_first_of("0123456789");
    std::size_t fim = texto.find("\xC2\xB0");
    if (fim == std::string_view::npos)
        fim = texto.find_first_of(",.");
    if (fim == std::string_view::npos)
        fim = texto.find_first_not_of("0123456789", inicio);
    if (fim == std::string_view::npos)
        fim = texto.size();
    if (inicio == std::string_view::npos || inicio > fim || fim - inicio > 6)
        return -1;
    return std::stod(std::string(texto.substr(inicio, fim - inicio)));
}

} // namespace pexal
