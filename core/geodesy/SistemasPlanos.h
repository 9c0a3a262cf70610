// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kinds of coordinates a point is given in, and the parameter sets of the
// transverse Mercator plane systems (UTM, LTM, RTM).

#include <array>
#include <string_view>

namespace pexal {

enum class TipoCoordenada {
    Geodesica, // latitude and longitude
    Utm,
    Ltm,
    Rtm,
};

// The hemisphere of plane coordinates: the false northing applies in the south.
enum class Hemisferio {
    Norte,
    Sul,
};

struct SistemaPlano {
    std::string_view Nome; // "UTM", "LTM", "RTM"
    double FatorEscala;    // scale factor on the central meridian (k0)
    double FalsoNorte;     // metres
    double FalsoEste;      // metres
    double LarguraFuso;    // zone width, degrees
    double DeslocFuso; // central meridian's distance from the zone edge nearer Greenwich, degrees
};

// UTM, LTM and RTM, in the order of TipoCoordenada.
inline constexpr std::array<SistemaPlano, 3> SistemasPlanos{{
    {"UTM", 0.9996, 10000000.0, 500000.0, 6.0, 3.0},
    {"LTM", 0.999995, 5000000.0, 200000.0, 1.0, 0.5},
    {"RTM", 0.999995, 5000000.0, 400000.0, 2.0, 1.0},
}};

// The plane set of a kind of coordinates; nullptr for geodetic ones.
const SistemaPlano* SistemaDoTipo(TipoCoordenada tipo);

// Central meridian (decimal degrees) of the zone that contains the longitude
// (decimal degrees), for zones `larguraFuso` wide whose central meridian lies
// `deslocFuso` from the edge nearer Greenwich (degrees).
double MeridianoDaZona(double larguraFuso, double deslocFuso, double longitude);

} // namespace pexal
