// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/FormatoRegional.h"

#include <gtest/gtest.h>

using namespace pexal;

namespace {

// Pins down which decimal, thousands and date separators ProblemaDoFormato accepts and the exact
// message it returns for the others. A row holds the three separators in that order and the
// expected text, where empty means accepted. The rows go from usable formats through clashes with
// the ';' of the result, empty separators, digits and signs, characters outside Windows-1252,
// blanks and control characters, to equal separators. The loop compares whole strings, so
// rewording a message breaks the rows that quote it.
TEST(ProblemaDoFormato, AcceptsTheLocalesSeparatorsAndRefusesThoseThatBreakTheResult) {
    // Blanks and control characters are expected in escaped form: a line feed appears in the
    // message as the four characters \x0a and a space as \x20, while a printable separator is
    // quoted as it stands.
    const struct {
        FormatoRegional formato;
        std::string problema; // empty: accepted
    } casos[] = {
        {{",", ".", "/"}, ""},
        {{".", ",", "/"}, ""},
        {{",", ".", "."}, ""},             // thousands and date may share a character
        {{",", "\u00A0", "/"}, ""},        // no-break space: Windows-1252 holds it
        {{",", "", "-"}, ""},              // no thousands separator
        {{",", "\u20AC", "/"}, ""},        // the euro sign is in Windows-1252
        {{";", ".", "/"}, "O separador decimal ';' não pode ser usado: ';' separa os campos do resultado."},
        {{",", ";", "/"}, "O separador de milhar ';' não pode ser usado: ';' separa os campos do resultado."},
        {{",", ".", ";"}, "O separador da data ';' não pode ser usado: ';' separa os campos do resultado."},
        {{"", ".", "/"}, "O separador decimal não pode ser vazio."},
        {{",", ".", ""}, "O separador da data não pode ser vazio."},
        {{"1", ".", "/"}, "O separador decimal '1' não pode conter algarismo, sinal nem 'e'."},
        {{",", "-", "/"}, "O separador de milhar '-' não pode conter algarismo, sinal nem 'e'."},
        {{",", "e", "/"}, "O separador de milhar 'e' não pode conter algarismo, sinal nem 'e'."},
        {{",", ".", "0"}, "O separador da data '0' não pode conter algarismo."},
        {{",", "\u0100", "/"}, "O separador de milhar '\u0100' não cabe no arquivo de resultado (Windows-1252)."},
        {{",", "\xFF", "/"}, "O separador de milhar '\xFF' não cabe no arquivo de resultado (Windows-1252)."},
        {{"\n", ".", "/"}, "O separador decimal '\\x0a' não pode ser espaço nem caractere de controle (quebraria as linhas e colunas do resultado)."},
        {{",", " ", "/"}, "O separador de milhar '\\x20' não pode ser espaço nem caractere de controle (quebraria as linhas e colunas do resultado)."},
        {{",", ".", "\t"}, "O separador da data '\\x09' não pode ser espaço nem caractere de controle (quebraria as linhas e colunas do resultado)."},
        {{",", "\x7F", "/"}, "O separador de milhar '\\x7f' não pode ser espaço nem caractere de controle (quebraria as linhas e colunas do resultado)."},
        {{",", ",", "/"}, "Os separadores decimal e de milhar são iguais (',')."},
        {{".", ",", "."}, "Os separadores decimal e da data são iguais ('.')."},
    };
    for (const auto& caso : casos) {
        // The trace joins the separators in the order decimal, thousands, date, because the loop
        // gives no row number to identify a failure.
        SCOPED_TRACE(caso.formato.SeparadorDecimal + " " + caso.formato.SeparadorMilhar + " " +
                     caso.formato.SeparadorData);
        EXPECT_EQ(ProblemaDoFormato(caso.formato), caso.problema);
    }
}

} // namespace
