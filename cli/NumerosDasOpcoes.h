// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options that take several numbers (--area, --ponto), read as every
// other number of the command line: the separators of the command
// (FormatoDasOpcoes), as the window reads its boxes (LeNumeroDigitado).

#include "text/FormatoRegional.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pexal {

// The values of `opcao` in order; throws ErroCampo naming the option for the
// first text refused ("--area: '-23.7': o separador de milhar '.' só separa
// grupos de três algarismos; ...").
std::vector<double> LeNumerosDaOpcao(const FormatoRegional& formato,
                                     std::span<const std::string> textos, std::string_view opcao);

} // namespace pexal
