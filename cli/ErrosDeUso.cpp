// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ErrosDeUso.h"

#include <regex>

namespace pexal {

// Turns the English usage messages of CLI11 into Portuguese by trying an ordered table of patterns
// against the whole message. The first pattern that fits wins, and its captured pieces, such as
// option names and values, are copied unchanged into the Portuguese sentence. The table is static,
// so the expressions are compiled on the first call and reused afterwards.
std::string TraduzErroDeUso(const std::string& mensagem) {
    struct Traducao {
        std::regex Ingles;
        const char* Portugues; // $1, $2, ... are the pieces kept
    };
    // Order matters: "A subcommand is required" also fits "(.+) is required", and placed after it
    // would come out as "Falta A subcommand."
    static const Traducao traducoes[] = {
        {std::regex("A subcommand is required"),
         "Falta o comando (ponto, lote, meridiano, carta, azimute, modelos, ...)."},
        {std::regex("(.+) is required"), "Falta $1."},
        {std::regex("The following argument was not expected: (.+)"),
         "Argumento não esperado: $1."},
        {std::regex("The following arguments were not expected: (.+)"),
         "Argumentos não esperados: $1."},
        {std::regex("(.+): Value (.*) not in range (.+) to (.+)"),
         "$1: o valor $2 não está entre $3 e $4."},
        {std::regex("(.+): 1 required (.+) missing"), "$1: falta o valor ($2)."},
        {std::regex("(.+): (.*) not in \\{(.+)\\}"), "$1: '$2' não é um destes: $3."},
        {std::regex("(.+): At least (\\d+) required but received (\\d+)"),
         "$1: são precisos $2 valores, vieram $3."},
        {std::regex("Could not convert: (.+) = (.*)"), "$1: '$2' não é um valor válido."},
        {std::regex("(.+) excludes (.+)"), "$1 e $2 não podem ser usadas juntas."},
        {std::regex("(.+) requires (.+)"), "$1 precisa de $2."},
        {std::regex("(.+): Too many positional arguments with unlimited expected args"),
         "$1: argumentos demais."},
        {std::regex("(.+) was given a disallowed flag value"), "$1 não aceita um valor."},
        {std::regex("(.+): Expected at most (\\d+) arguments? but received (\\d+)"),
         "$1: no máximo $2 valores, vieram $3."},
    };
    // regex_match demands that the pattern cover the entire message, so the replacement leaves no
    // English remainder around it.
    for (const Traducao& traducao : traducoes)
        if (std::regex_match(mensagem, traducao.Ingles))
            return std::regex_replace(mensagem, traducao.Ingles, traducao.Portugues);
    // A message with a line break also ends here, since "." does not match one.
    return mensagem;
}

} // namespace pexal
