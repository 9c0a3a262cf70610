// SPDX-License-Identifier: GPL-3.0-or-later
#include "geodesy/Convergencia.h"

#include <cmath>

namespace pexal {

namespace {

constexpr double GrausParaRadianos = 0.017453292519943295;
constexpr double RadianosParaGraus = 57.29577951308232;
constexpr double GrausPara10000Segundos = 0.36;
constexpr double SenoDeUmSegundo = 4.84813681107637e-06;   // σ1, inside the terms
constexpr double SegundoEmRadianos = 4.84813681109536e-06; // σ2, π / 648000

} // namespace

double Sinal(double x) {
    if (x < 0)
        return -1;
    if (x > 0)
        return 1;
    return 0;
}

double CalculaConvergencia(double Latitude, double Longitude, double SemiEixoA, double SemiEixoB) {
    // Longitude 0 counts as west, in zone 30.
    const double meridiano = std::trunc(std::fabs(Longitude) / 6) * 6 + 3; // degrees, unsigned
    return ConvergenciaNoMeridiano(Latitude, Longitude, Longitude > 0 ? meridiano : -meridiano,
                                   SemiEixoA, SemiEixoB);
}

double ConvergenciaNoMeridiano(double Latitude, double Longitude, double MeridianoCentral,
                               double SemiEixoA, double SemiEixoB) {
    const double phi = std::fabs(Latitude * GrausParaRadianos);
    const double razao = SemiEixoA / SemiEixoB;
    const double e2 = razao * razao - 1; // second eccentricity squared
    const double e4 = e2 * e2;

    // Across the antimeridian too: 179° E is 2° from the meridian 177° W.
    const double p = std::remainder(Longitude - MeridianoCentral, 360.0) * GrausPara10000Segundos;
    // Grid north lies clockwise from true north east of the meridian in the
    // north, and west of it in the south.
    const double s = Latitude > 0 ? Sinal(p) : -Sinal(p);
    const double P = std::fabs(p);

    const double seno = std::sin(phi);
    const double cosseno = std::cos(phi);
    const double tangente = std::tan(phi);
    const double cos2 = cosseno * cosseno;
    const double a = cosseno * SenoDeUmSegundo * P;
    const double a2 = a * a;

    // Arc seconds.
    const double T1 = seno * 1e4 * P;
    const double T2 = seno * (1 + 3 * e2 * cos2 + 2 * e4 * cos2 * cos2) * a2 / 3 * 1e12 * P;
    const double T3 = seno * (2 - tangente * tangente) * 1e20 / 15 * (a2 * a2) * P;

    const double gama = (T1 + T2 + T3) * s * SegundoEmRadianos; // radians
    return gama * RadianosParaGraus;
}

} // namespace pexal
