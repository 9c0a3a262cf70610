#pragma once
// The datums of the datum box: each one is only the two semi-axes of its ellipsoid.

#include <array>
#include <string_view>

namespace pexal {

struct Datum {
    std::string_view Nome; // item text of the datum box
    double SemiEixoA;      // semi-major axis, metres
    double SemiEixoB;      // semi-minor axis, metres
};

// In the order of the datum box's items.
inline constexpr std::array<Datum, 4> Datums{{
    {"SAD-69", 6378160.0, 6356774.7192},         // South American 1969
    {"CÓRREGO ALEGRE", 6378388.0, 6356911.9462}, // International 1924 (Hayford)
    {"WGS-84", 6378137.0, 6356752.3142},         // WGS 84
    {"SIRGAS-2000", 6378137.0, 6356752.314},     // GRS 1980
}};

// The row of an item index of the datum box; an index without an item gives SAD-69.
const Datum& DatumDoIndice(int indice);

} // namespace pexal
