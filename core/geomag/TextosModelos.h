// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the published coefficient files in core/geomag/dados, embedded
// at build time by GeraTextosModelos (which checks them first).

#include <string_view>

namespace pexal {

extern const std::string_view TextoIgrf10;  // igrf10coeffs.txt
extern const std::string_view TextoWmm2010; // WMM2010.COF
extern const std::string_view TextoIgrf14;  // igrf14coeffs.txt
extern const std::string_view TextoWmm2025; // WMM2025.COF
extern const std::string_view TextoWmmhr2025; // WMMHR.COF

} // namespace pexal
