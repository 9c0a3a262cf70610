// SPDX-License-Identifier: GPL-3.0-or-later
#include "geomag/ModelosEmbutidos.h"

#include "geomag/MontaModelos.h"
#include "geomag/TextosModelos.h"

namespace pexal {

// Builds each model from its embedded text on the first call and returns the same object
// afterwards. Concurrent first callers wait for one build, and a build that throws is tried again
// on the next call. FichasEmbutidas gives names, spans and rules without building, holding just a
// pointer to each function.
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

const std::array<FichaEmbutida, 4>& FichasEmbutidas() {
    // Written by hand: a span or rule changed in a builder must change here too.
    static constexpr std::array<FichaEmbutida, 4> fichas{{
        {NomeIgrf10Wmm2010, 1900, 2015, RegraValidade::EpocaMaisSeis, &ModeloIgrf10Wmm2010},
        {NomeIgrf14, 1900, 2030, RegraValidade::Periodo, &ModeloIgrf14},
        {NomeWmm2025, 2025, 2030, RegraValidade::Periodo, &ModeloWmm2025},
        {NomeWmmhr2025, 2025, 2030, RegraValidade::Periodo, &ModeloWmmhr2025},
    }};
    return fichas;
}

} // namespace pexal
