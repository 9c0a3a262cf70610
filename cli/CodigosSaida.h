// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exit codes of pexal-cli and the errors that choose them.

#include <stdexcept>
#include <string>

namespace pexal {

enum class CodigoSaida : int {
    Sucesso = 0,
    ErroInterno = 1,     // a fault of the program itself
    ErroUso = 2,         // options or arguments that do not parse
    EntradaInvalida = 3, // a number, date or point that the calculation refuses
    ErroArquivo = 4,     // a file that cannot be opened, created, read or written
    AvisoRecusado = 5,   // the validity warning came with --estrito
};

// Options that parse but do not fit together (such as --lat with UTM).
struct ErroUso : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A point that the calculation cannot take (such as a chart outside the sheets).
struct ErroEntrada : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The code for an error thrown while a command runs.
CodigoSaida CodigoDoErro(const std::exception& erro);

// The exit codes as the help text lists them.
std::string TextoCodigosSaida();

} // namespace pexal
