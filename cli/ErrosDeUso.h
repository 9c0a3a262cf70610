// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The option parser's messages about a wrong command line, in Portuguese.

#include <string>

namespace pexal {

// "ENTRADA is required" -> "Falta ENTRADA.", "--nucleos: Value 0 not in range
// 1 to 1024" -> "--nucleos: o valor 0 não está entre 1 e 1024.", ...; a text
// of another form is returned as it is.
std::string TraduzErroDeUso(const std::string& mensagem);

} // namespace pexal
