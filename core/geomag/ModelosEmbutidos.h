// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The models compiled into the program, made once from the published files'
// texts that the build embeds (TextosModelos.h).

#include "geomag/ModeloCampo.h"

#include <array>
#include <string_view>

namespace pexal {

const ModeloCampo& ModeloIgrf10Wmm2010();
const ModeloCampo& ModeloIgrf14();
const ModeloCampo& ModeloWmm2025();
const ModeloCampo& ModeloWmmhr2025();

// What a list shows of a built-in model, known without building it (reading
// the coefficients of all four costs a window's start several milliseconds);
// equal to the built model's own fields.
struct FichaEmbutida {
    std::string_view Nome;
    double Inicio; // decimal years
    double Fim;
    RegraValidade Regra;
    const ModeloCampo& (*Modelo)(); // builds it on first call
};

// The built-in models in list order.
const std::array<FichaEmbutida, 4>& FichasEmbutidas();

} // namespace pexal
