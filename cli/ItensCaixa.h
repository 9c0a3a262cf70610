#pragma once
// Choosing an item of one of the window's combo boxes by its text.

#include "geodesy/Datums.h"
#include "geodesy/SistemasPlanos.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pexal {

// The item texts of the boxes, in item order.
inline constexpr std::array<std::string_view, 4> ItensDatum{Datums[0].Nome, Datums[1].Nome,
                                                            Datums[2].Nome, Datums[3].Nome};
inline constexpr std::array<std::string_view, 4> ItensCoordenadas{
    "GEODÉSICAS", SistemasPlanos[0].Nome, SistemasPlanos[1].Nome, SistemasPlanos[2].Nome};
inline constexpr std::array<std::string_view, 2> ItensHemisferio{"NORTE", "SUL"};

// The text in capitals without accents, blanks around it removed: "Córrego
// alegre " gives "CORREGO ALEGRE". UTF-8.
std::string NormalizaItem(std::string_view texto);

// The index of the item that the text names, case and accents optional, or
// the index itself written in digits; no value for anything else.
std::optional<int> IndiceDoItem(std::string_view texto, std::span<const std::string_view> itens);

// "SAD-69, CÓRREGO ALEGRE, ..." for messages and help.
std::string ListaItens(std::span<const std::string_view> itens);

} // namespace pexal
