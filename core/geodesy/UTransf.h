#pragma once
// Transverse Mercator plane coordinates (UTM, LTM, RTM) to geodetic latitude
// and longitude, always on the fixed ellipsoid below (a = 6378160 m,
// f = 1/298.25), whatever datum is selected.

#include <array>

namespace pexal {

inline constexpr double SemiEixoMaior = 6378160.0;                    // a, metres
inline constexpr double Excentricidade2 = 0.00669454191562453;        // e²
inline constexpr double SegundaExcentricidade2 = 0.00673966085773372; // e'²

// Meridian arc from the equator to latitude φ (radians), metres:
// C0·φ − C1·sin 2φ − C2·sin 4φ − C3·sin 6φ − C4·sin 8φ − C5·sin 10φ.
inline constexpr std::array<double, 6> CoefArcoMeridiano{
    6367471.84843433,   16038.9550961035,      -16.8334902315178,
    0.0219860529605938, -3.11447586884312e-05, 4.15311052336998e-08,
};

// Radius of curvature in the prime vertical, metres, at latitude phi (radians).
double RaioNormal(double phi);

// Footpoint latitude, radians, of a northing from the equator (metres, false
// northing removed) under the central scale factor.
double LatitudePe(double NorteReduzido, double FatorEscala);

// Plane to geodetic. Writes Latitude and Longitude in decimal degrees (north
// and east positive). Sul: southern hemisphere, where FalsoNorte applies;
// MeridianoCentral in decimal degrees; Este, Norte, FalsoEste, FalsoNorte in metres.
void PlanoParaGeodesica(double& Latitude, double& Longitude, bool Sul, double MeridianoCentral,
                        double Este, double Norte, double FalsoEste, double FalsoNorte,
                        double FatorEscala);

} // namespace pexal
