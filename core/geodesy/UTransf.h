// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Transverse Mercator plane coordinates (UTM, LTM, RTM) to geodetic latitude
// and longitude on the ellipsoid of the selected datum.

#include "geodesy/Datums.h"

#include <array>

namespace pexal {

// The constants of the inverse series for one ellipsoid.
struct ConstantesElipsoide {
    double SemiEixoMaior;          // a, metres
    double Excentricidade2;        // e²
    double SegundaExcentricidade2; // e'²
    // Meridian arc from the equator to latitude φ (radians), metres:
    // C0·φ − C1·sin 2φ − C2·sin 4φ − C3·sin 6φ − C4·sin 8φ − C5·sin 10φ.
    std::array<double, 6> CoefArcoMeridiano;
};

// South American 1969 (a = 6378160 m, f = 1/298.25) as the program has always
// used it: these rounded constants keep its SAD-69 results unchanged.
inline constexpr ConstantesElipsoide ConstantesSad69{
    6378160.0,
    0.00669454191562453,
    0.00673966085773372,
    {6367471.84843433, 16038.9550961035, -16.8334902315178, 0.0219860529605938,
     -3.11447586884312e-05, 4.15311052336998e-08},
};

// The constants derived from the semi-axes (metres): e² = 1 − b²/a², the arc
// coefficients of the series in e² to the tenth power.
ConstantesElipsoide ConstantesDosSemiEixos(double a, double b);

// The constants of a datum: ConstantesSad69 for SAD-69, the semi-axes' otherwise.
const ConstantesElipsoide& ConstantesDoDatum(DatumGeodesico datum);

// Radius of curvature in the prime vertical, metres, at latitude phi (radians).
double RaioNormal(const ConstantesElipsoide& elipsoide, double phi);

// Footpoint latitude, radians, of a northing from the equator (metres, false
// northing removed) under the central scale factor.
double LatitudePe(const ConstantesElipsoide& elipsoide, double NorteReduzido, double FatorEscala);

// A transverse Mercator zone as the inverse needs it.
struct ProjecaoPlana {
    double MeridianoCentral;      // decimal degrees
    double FalsoEste, FalsoNorte; // metres
    double FatorEscala;           // on the central meridian
    bool Sul;                     // southern hemisphere, where FalsoNorte applies
};

// Latitude and longitude, decimal degrees, north and east positive.
struct PontoGeodesico {
    double Latitude, Longitude;
};

// Plane (easting and northing, metres) to geodetic.
PontoGeodesico PlanoParaGeodesica(const ConstantesElipsoide& elipsoide,
                                  const ProjecaoPlana& projecao, double Este, double Norte);

} // namespace pexal
