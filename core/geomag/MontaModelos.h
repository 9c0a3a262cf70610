// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in models made from the texts of the published files. Shared by
// the program and by the generator that checks the files at build time.

#include "geomag/ModeloCampo.h"

#include <string_view>

namespace pexal {

inline constexpr std::string_view NomeIgrf10Wmm2010 = "igrf10-wmm2010";
inline constexpr std::string_view NomeIgrf14 = "igrf14";
inline constexpr std::string_view NomeWmm2025 = "wmm2025";
inline constexpr std::string_view NomeWmmhr2025 = "wmmhr2025";

// IGRF-10 for 1900 to 2005, each epoch's field held for five years (rates 0
// but for 2005's SV), and WMM2010 from 2010; warns under EpocaMaisSeis.
// Throws ErroModelo for texts that are not the published files.
ModeloCampo MontaIgrf10Wmm2010(std::string_view igrf10, std::string_view wmm2010);

// IGRF-14, 1900 to 2030: linear between its epochs (degree 10 up to 1995, 13
// from 2000), its SV after 2025.
ModeloCampo MontaIgrf14(std::string_view igrf14);

// WMM2025, 2025 to 2030, degree 12.
ModeloCampo MontaWmm2025(std::string_view wmm2025);

// WMMHR-2025, 2025 to 2030, degree 133 (the crustal field), rates to degree 15.
ModeloCampo MontaWmmhr2025(std::string_view wmmhr2025);

} // namespace pexal
