// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The models compiled into the program, made once from the published files'
// texts that the build embeds (TextosModelos.h).

#include "geomag/ModeloCampo.h"

namespace pexal {

const ModeloCampo& ModeloIgrf10Wmm2010();
const ModeloCampo& ModeloIgrf14();
const ModeloCampo& ModeloWmm2025();
const ModeloCampo& ModeloWmmhr2025();

} // namespace pexal
