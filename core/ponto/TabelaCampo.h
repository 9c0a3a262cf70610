// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seven elements of the field and their yearly rates as display text:
// angles in degrees, minutes and seconds, intensities in nT with grouped
// thousands, in the separators of the user's format.

#include "geomag/ElementosCampo.h"
#include "text/FormatoRegional.h"

#include <string>
#include <vector>

namespace pexal {

struct LinhaCampo {
    std::string Elemento; // e.g. "Declinação (D)"
    std::string Valor;    // e.g. "-21°35'12,3" or "17.905,3 nT"
    std::string Taxa;     // e.g. "-0°05'24,1/ano" or "-58,2 nT/ano"
};

// D, I, H, X, Y, Z and F, in that order (the publishers' own).
std::vector<LinhaCampo> TabelaDoCampo(const FormatoRegional& formato, const CampoDoPonto& campo);

// The table as text to paste: `titulo` on the first line, then a header and
// one line per element, the three columns separated by tabs.
std::string TextoDaTabela(const std::string& titulo, const std::vector<LinhaCampo>& linhas);

} // namespace pexal
