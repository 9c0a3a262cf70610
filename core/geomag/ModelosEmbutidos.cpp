// SPDX-License-Identifier: GPL-3.0-or-later
#include "geomag/ModelosEmbutidos.h"

#include "geomag/MontaModelos.h"
#include "geomag/TextosModelos.h"

namespace pexal {

const ModeloCampo& ModeloIgrf10Wmm2010() {
    static const ModeloCampo modelo = MontaIgrf10Wmm2010(TextoIgrf10, TextoWmm2010);
    return modelo;
}

const ModeloCampo& ModeloIgrf14() {
    static const ModeloCampo modelo = MontaIgrf14(TextoIgrf14);
    return modelo;
}

const ModeloCampo& ModeloWmm2025() {
    static const ModeloCampo modelo = MontaWmm2025(TextoWmm2025);
    return modelo;
}

const ModeloCampo& ModeloWmmhr2025() {
    static const ModeloCampo modelo = MontaWmmhr2025(TextoWmmhr2025);
    return modelo;
}

} // namespace pexal
