#pragma once
// The parameter sets of the transverse Mercator plane systems of the
// coordinate-type box (item 0, "GEODÉSICAS", has none).

#include <array>
#include <string_view>

namespace pexal {

struct SistemaPlano {
    std::string_view Nome; // item text of the coordinate-type box
    double FatorEscala;    // scale factor on the central meridian (k0)
    double FalsoNorte;     // metres
    double FalsoEste;      // metres
    double LarguraFuso;    // zone width, degrees
    double DeslocFuso; // central meridian's distance from the zone edge nearer Greenwich, degrees
};

// Items 1, 2 and 3 of the coordinate-type box.
inline constexpr std::array<SistemaPlano, 3> SistemasPlanos{{
    {"UTM", 0.9996, 10000000.0, 500000.0, 6.0, 3.0},
    {"LTM", 0.999995, 5000000.0, 200000.0, 1.0, 0.5},
    {"RTM", 0.999995, 5000000.0, 400000.0, 2.0, 1.0},
}};

// The set of an item index of the coordinate-type box; nullptr for item 0
// and for an index without an item, which leave the set in force unchanged.
const SistemaPlano* SistemaPlanoDoIndice(int indice);

} // namespace pexal
