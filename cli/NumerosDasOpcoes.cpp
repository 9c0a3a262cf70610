// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/NumerosDasOpcoes.h"

#include "text/LeituraCampos.h"

namespace pexal {

// Reads the texts in order; the exception for a refused one leaves from inside the loop, so the
// caller gets all the values or none.
std::vector<double> LeNumerosDaOpcao(const FormatoRegional& formato,
                                     std::span<const std::string> textos, std::string_view opcao) {
    std::vector<double> valores;
    valores.reserve(textos.size());
    for (const std::string& texto : textos)
        valores.push_back(LeNumeroDigitado(formato, texto, opcao));
    return valores;
}

} // namespace pexal
