// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names the options take for the datum, the kind of coordinates and the
// hemisphere, in the order of their domain types, and reading them back.

#include "geodesy/Datums.h"
#include "geodesy/SistemasPlanos.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pexal {

// In the order of DatumGeodesico, TipoCoordenada and Hemisferio.
inline constexpr std::array<std::string_view, 4> NomesDatum{Datums[0].Nome, Datums[1].Nome,
                                                            Datums[2].Nome, Datums[3].Nome};
inline constexpr std::array<std::string_view, 4> NomesCoordenadas{
    "GEODÉSICAS", SistemasPlanos[0].Nome, SistemasPlanos[1].Nome, SistemasPlanos[2].Nome};
inline constexpr std::array<std::string_view, 2> NomesHemisferio{"NORTE", "SUL"};

// The text in capitals without accents, blanks around it removed: "Córrego
// alegre " gives "CORREGO ALEGRE". UTF-8.
std::string NormalizaItem(std::string_view texto);

// The position of the name that the text gives, case and accents optional,
// or the position itself written in digits; no value for anything else.
std::optional<int> IndiceDoItem(std::string_view texto, std::span<const std::string_view> itens);

// The value of a domain type that the text names among `nomes` (checked when
// the options were parsed).
template <typename Tipo>
Tipo EscolhaDoTexto(std::string_view texto, std::span<const std::string_view> nomes) {
    return static_cast<Tipo>(IndiceDoItem(texto, nomes).value_or(0));
}

// "SAD-69, CÓRREGO ALEGRE, ..." for messages and help.
std::string ListaItens(std::span<const std::string_view> itens);

} // namespace pexal
