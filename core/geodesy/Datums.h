// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The datums: each one is only the two semi-axes of its ellipsoid.

#include <array>
#include <string_view>

namespace pexal {

enum class DatumGeodesico {
    Sad69,         // South American 1969
    CorregoAlegre, // Córrego Alegre
    Wgs84,         // WGS 84
    Sirgas2000,    // SIRGAS 2000
};

struct Datum {
    std::string_view Nome; // as the program names it ("SAD-69", ...)
    double SemiEixoA;      // semi-major axis, metres
    double SemiEixoB;      // semi-minor axis, metres
};

// In the order of DatumGeodesico.
inline constexpr std::array<Datum, 4> Datums{{
    {"SAD-69", 6378160.0, 6356774.7192},         // South American 1969
    {"CÓRREGO ALEGRE", 6378388.0, 6356911.9462}, // International 1924 (Hayford)
    {"WGS-84", 6378137.0, 6356752.3142},         // WGS 84
    {"SIRGAS-2000", 6378137.0, 6356752.314},     // GRS 1980
}};

inline const Datum& DadosDoDatum(DatumGeodesico datum) {
    return Datums[static_cast<std::size_t>(datum)];
}

} // namespace pexal
