// SPDX-License-Identifier: GPL-3.0-or-later
#include "geodesy/GeodesicaParaPlano.h"

#include <cmath>

namespace pexal {

namespace {

constexpr double GrausParaRadianos = 0.017453292519943295;

// The terms shared by the coordinates and the scale factor at one point.
struct Termos {
    double phi; // radians
    double T;   // tan² φ
    double C;   // e'² cos² φ
    double A;   // Δλ cos φ, radians
    double N;   // radius of curvature in the prime vertical, metres
};

Termos TermosDoPonto(const ConstantesElipsoide& elipsoide, double latitude, double longitude,
                     double meridianoCentral) {
    const double phi = latitude * GrausParaRadianos;
    // The remainder takes the short way round the antimeridian: longitude 179 with meridian -177
    // differs by 356, which becomes -4, a point 4 degrees west of the meridian.
    const double dLambda = std::remainder(longitude - meridianoCentral, 360.0) * GrausParaRadianos;
    const double t = std::tan(phi);
    const double cosseno = std::cos(phi);
    return {phi, t * t, elipsoide.SegundaExcentricidade2 * cosseno * cosseno, dLambda * cosseno,
            RaioNormal(elipsoide, phi)};
}

} // namespace

// Sums a sine series in the even multiples of phi, from 2 phi to 10 phi. The terms are subtracted,
// so the coefficients must carry signs to match. The result is 0 at the equator and negative for
// southern latitudes.
double ArcoMeridiano(const ConstantesElipsoide& elipsoide, double phi) {
    const auto& C = elipsoide.CoefArcoMeridiano;
    double arco = C[0] * phi;
    for (int i = 1; i <= 5; ++i)
        arco -= C[static_cast<std::size_t>(i)] * std::sin(2 * i * phi);
    return arco;
}

PontoPlano GeodesicaParaPlano(const ConstantesElipsoide& elipsoide, double Latitude,
                              double Longitude, bool Sul, double MeridianoCentral,
                              double FalsoEste, double FalsoNorte, double FatorEscala) {
    const Termos p = TermosDoPonto(elipsoide, Latitude, Longitude, MeridianoCentral);
    const double e2 = elipsoide.SegundaExcentricidade2;
    const double T = p.T, C = p.C, A = p.A;
    const double A2 = A * A, A3 = A2 * A, A4 = A2 * A2, A5 = A4 * A, A6 = A4 * A2;

    // Only odd powers of A appear, so points west of the meridian get a negative x and those on it
    // get 0.
    const double x = FatorEscala * p.N *
                     (A + (1 - T + C) * A3 / 6 + (5 - 18 * T + T * T + 72 * C - 58 * e2) * A5 / 120);
    // Only even powers of A are added to the meridian arc, so y is the same at equal distances
    // east and west of the meridian.
    const double y =
        FatorEscala *
        (ArcoMeridiano(elipsoide, p.phi) +
         p.N * std::tan(p.phi) *
             (A2 / 2 + (5 - T + 9 * C + 4 * C * C) * A4 / 24 +
              (61 - 58 * T + T * T + 600 * C - 330 * e2) * A6 / 720));
    // South of the equator y is negative and the false northing lifts it: -3,000,000 with
    // 10,000,000 gives 7,000,000. Sul comes from the caller and is not checked against the
    // latitude's sign.
    return {FalsoEste + x, Sul ? FalsoNorte + y : y};
}

// Equals FatorEscala on the central meridian, where A is 0, and grows away from it: with 0.9996, a
// point on the equator 3 degrees away has A2 of about 0.00274 and a result near 1.00098.
double FatorEscalaPontual(const ConstantesElipsoide& elipsoide, double Latitude, double Longitude,
                          double MeridianoCentral, double FatorEscala) {
    const Termos p = TermosDoPonto(elipsoide, Latitude, Longitude, MeridianoCentral);
    const double e2 = elipsoide.SegundaExcentricidade2;
    const double T = p.T, C = p.C, A2 = p.A * p.A;
    return FatorEscala * (1 + (1 + C) * A2 / 2 +
                          (5 - 4 * T + 42 * C + 13 * C * C - 28 * e2) * A2 * A2 / 24 +
                          (61 - 148 * T + 16 * T * T) * A2 * A2 * A2 / 720);
}

} // namespace pexal
