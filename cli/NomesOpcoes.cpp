// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/NomesOpcoes.h"

namespace pexal {

namespace {

// Base letters of the UTF-8 pairs C3 80 to C3 BF (À to ÿ); "?" keeps the pair.
constexpr std::string_view LetrasSemAcento = "AAAAAA?CEEEEIIII?NOOOOO??UUUUY??"
                                             "AAAAAA?CEEEEIIII?NOOOOO??UUUUY?Y";

// Changes only ASCII letters, without asking the locale; bytes of multi-byte UTF-8 characters pass
// through unchanged.
char Maiuscula(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Strips spaces only, not tabs. The result is a view into the caller's text, valid as long as that
// text is.
std::string_view SemBrancos(std::string_view texto) {
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio == std::string_view::npos)
        return {};
    return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

// The limit of two digits keeps the sum at 99 or less, so it cannot overflow.
std::optional<int> IndiceEmAlgarismos(std::string_view texto, std::size_t quantos) {
    if (texto.empty() || texto.size() > 2)
        return std::nullopt;
    int indice = 0;
    for (char c : texto) {
        if (c < '0' || c > '9')
            return std::nullopt;
        indice = indice * 10 + (c - '0');
    }
    // Positions start at 0: with four items "3" is accepted and "4" is not.
    if (static_cast<std::size_t>(indice) >= quantos)
        return std::nullopt;
    return indice;
}

} // namespace

std::string NormalizaItem(std::string_view texto) {
    texto = SemBrancos(texto);
    std::string normal;
    normal.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c == 0xC3 && i + 1 < texto.size()) {
            const auto segundo = static_cast<unsigned char>(texto[i + 1]);
            // Both cases land on the same capital: C3 87 (Ç) and C3 A7 (ç) give 'C'. A pair marked
            // '?' falls through and is copied byte by byte.
            if (segundo >= 0x80 && segundo <= 0xBF && LetrasSemAcento[segundo - 0x80] != '?') {
                normal += LetrasSemAcento[segundo - 0x80];
                ++i;
                continue;
            }
        }
        normal += Maiuscula(texto[i]);
    }
    return normal;
}

std::optional<int> IndiceDoItem(std::string_view texto, std::span<const std::string_view> itens) {
    // Digits are tried first, so an in-range number is a position even if an item had that text as
    // its name.
    if (const auto indice = IndiceEmAlgarismos(SemBrancos(texto), itens.size()))
        return indice;
    const std::string procurado = NormalizaItem(texto);
    // Both sides are normalized, so the list may keep its accents; the first equal item wins.
    for (std::size_t i = 0; i < itens.size(); ++i)
        if (NormalizaItem(itens[i]) == procurado)
            return static_cast<int>(i);
    return std::nullopt;
}

std::string ListaItens(std::span<const std::string_view> itens) {
    std::string lista;
    for (const auto item : itens) {
        if (!lista.empty())
            lista += ", ";
        lista += item;
    }
    return lista;
}

} // namespace pexal
