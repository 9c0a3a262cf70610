// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/estado/LeituraAngulo.h"

#include "text/LeituraCampos.h"
#include "text/Sexagesimal.h"

namespace pexal {

double LeAnguloDigitado(std::string_view texto, double limite, std::string_view campo) {
    // The display form carries the degree sign; without it the text is packed.
    if (texto.find(SinalGrau) == std::string_view::npos)
        return LeAnguloCompactoNaFaixa(texto, limite, campo);
    const double graus = LeAnguloGms(texto, campo);
    ConfereGraus(graus, limite, campo);
    return graus;
}

} // namespace pexal
