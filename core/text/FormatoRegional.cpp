// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/FormatoRegional.h"

#include "text/Codificacao.h"

#include <string_view>

namespace pexal {

namespace {

// Checks that the separators of a FormatoRegional can be used in numbers, dates and the result
// line, and words the first problem found in Portuguese. ProblemaDoSeparador judges each separator
// alone; ProblemaDoFormato then compares them with each other. An empty string means no problem
// all the way through.
bool EhControleOuEspaco(unsigned char c) {
    return c <= ' ' || c == 0x7F;
}

// The text with control bytes and spaces written as \xNN, for a message.
std::string Escapado(std::string_view texto) {
    static constexpr char Hexa[] = "0123456789abcdef";
    std::string escrito;
    for (const char c : texto) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // bytes.
        const auto byte = static_cast<unsigned char>(c);
        if (EhControleOuEspaco(byte)) {
            escrito += "\\x";
            escrito += Hexa[byte >> 4];
            escrito += Hexa[byte & 0xF];
        } else {
            escrito += c;
        }
    }
    return escrito;
}

// What is wrong with one separator; empty when nothing.
std::string ProblemaDoSeparador(std::string_view nome, const std::string& separador,
                                bool podeVazio, std::string_view proibidos) {
    const std::string citado = std::string(nome) + " '" + Escapado(separador) + "'";
    if (separador.empty())
        return podeVazio ? std::string() : std::string(nome) + " não pode ser vazio.";
    for (const char c : separador)
        if (EhControleOuEspaco(static_cast<unsigned char>(c)))
            return citado + " não pode ser espaço nem caractere de controle (quebraria as "
                            "linhas e colunas do resultado).";
    if (separador.find(';') != std::string::npos)
        return citado + " não pode ser usado: ';' separa os campos do resultado.";
    // The length of `proibidos` picks the wording: the number list has 14 characters, the date
    // list only the 10 digits.
    if (separador.find_first_of(proibidos) != std::string::npos)
        return citado + " não pode conter " +
               (proibidos.size() > 10 ? "algarismo, sinal nem 'e'." : "algarismo.");
    std::string emWindows1252;
    AcrescentaUtf8ComoWindows1252(emWindows1252, separador);
    // The conversion writes "?" for a character without a Windows-1252 byte, so a "?" that the
    // separator itself lacks shows that one was lost.
    if (!EhUtf8Valido(separador) ||
        (emWindows1252.find('?') != std::string::npos && separador.find('?') == std::string::npos))
        return citado + " não cabe no arquivo de resultado (Windows-1252).";
    return {};
}

} // namespace

std::string ProblemaDoFormato(const FormatoRegional& formato) {
    constexpr std::string_view Numero = "0123456789+-eE";
    constexpr std::string_view Data = "0123456789";
    // All three are examined before the loop starts; the list order decides which problem is
    // reported.
    for (const std::string& problema :
         {ProblemaDoSeparador("O separador decimal", formato.SeparadorDecimal, false, Numero),
          ProblemaDoSeparador("O separador de milhar", formato.SeparadorMilhar, true, Numero),
          ProblemaDoSeparador("O separador da data", formato.SeparadorData, false, Data)})
        if (!problema.empty())
            return problema;
    // An empty thousands separator cannot match here, since an empty decimal separator was already
    // refused.
    if (formato.SeparadorDecimal == formato.SeparadorMilhar)
        return "Os separadores decimal e de milhar são iguais ('" + formato.SeparadorDecimal +
               "').";
    if (formato.SeparadorDecimal == formato.SeparadorData)
        return "Os separadores decimal e da data são iguais ('" + formato.SeparadorDecimal +
               "').";
    return {};
}

} // namespace pexal
