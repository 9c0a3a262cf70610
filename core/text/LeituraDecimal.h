// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading decimal texts into doubles, shared by the number and angle readers
// (the date reader takes its digit test from here too).
// Internal to text/.

#include "text/FormatoRegional.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pexal {

// The parts of a decimal number, digits only: [-]inteiros.fracao e[-]expoente.
struct PartesDecimais {
    bool Negativo = false;
    std::string_view Inteiros;
    std::string_view Fracao;
    bool ExpoenteNegativo = false;
    std::string_view Expoente; // empty reads as 0
};

// 10^k for k from 0 to 22, the powers of ten a double holds exactly.
inline constexpr double PotenciasDeDezExatas[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// inteiro × 10^expoente in one correctly rounded operation, the nearest double,
// when inteiro is at most 2^53 and the power is exact (|expoente| <= 22); no
// value otherwise.
std::optional<double> ValorExato(bool negativo, std::uint64_t inteiro, int expoente);

// The nearest double (underflow gives a signed zero); no value when the
// magnitude is beyond the double range.
std::optional<double> ValorDecimal(const PartesDecimais& partes);

inline bool EhDigito(char c) {
    return c >= '0' && c <= '9';
}

// The run of digits that starts at `pos`; `pos` moves past it.
std::string_view Digitos(std::string_view texto, size_t& pos);

// Blanks, an optional sign, digits, then the separator and its digits if it is there;
// `pos` moves past what was taken. False when neither a digit nor the separator
// was there.
bool LeMantissa(std::string_view texto, std::string_view separador, size_t& pos,
                PartesDecimais& partes);

// "e" or "E", an optional sign and the digits (possibly none) at `pos`; false,
// with nothing taken, when there is no exponent letter.
bool LeExpoente(std::string_view texto, size_t& pos, PartesDecimais& partes);

// The conversion of a built text under the decimal separator of `formato`: blanks,
// an optional sign, digits with at most one separator (at least one digit or the
// separator), an optional exponent letter with an optional sign and any digits,
// blanks. Throws ErroConversao with the text for anything else or out of range.
double ConversaoLocal(const FormatoRegional& formato, const std::string& texto);

} // namespace pexal
