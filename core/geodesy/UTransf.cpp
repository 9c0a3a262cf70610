// SPDX-License-Identifier: GPL-3.0-or-later
#include "geodesy/UTransf.h"

#include <cmath>

namespace pexal {

namespace {

constexpr double Pi = 3.14159265358979323846;
// Ceiling for LatitudePe. Each pass shrinks the error about 200 times, so its own stopping test is
// met long before; a northing that is not a number ends here.
constexpr int MaximoPassesPe = 20;

} // namespace

ConstantesElipsoide ConstantesDosSemiEixos(double a, double b) {
    const double e2 = 1 - (b / a) * (b / a);
    const double e4 = e2 * e2, e6 = e4 * e2, e8 = e4 * e4, e10 = e8 * e2;
    // A to F are the factors of 1, cos 2φ and so on to cos 10φ in the integrand of the meridian
    // arc, each cut after e10.
    const double A = 1 + 3.0 / 4 * e2 + 45.0 / 64 * e4 + 175.0 / 256 * e6 +
                     11025.0 / 16384 * e8 + 43659.0 / 65536 * e10;
    const double B = 3.0 / 4 * e2 + 15.0 / 16 * e4 + 525.0 / 512 * e6 + 2205.0 / 2048 * e8 +
                     72765.0 / 65536 * e10;
    const double C = 15.0 / 64 * e4 + 105.0 / 256 * e6 + 2205.0 / 4096 * e8 +
                     10395.0 / 16384 * e10;
    const double D = 35.0 / 512 * e6 + 315.0 / 2048 * e8 + 31185.0 / 131072 * e10;
    const double E = 315.0 / 16384 * e8 + 3465.0 / 65536 * e10;
    const double F = 693.0 / 131072 * e10;
    const double k = a * (1 - e2); // metres
    // Integrating the cosines brings the divisors 2 to 10. The signs are stored so that LatitudePe
    // can simply add the sine terms.
    return {a, e2, e2 / (1 - e2), {k * A, k * B / 2, -k * C / 4, k * D / 6, -k * E / 8, k * F / 10}};
}

const ConstantesElipsoide& ConstantesDoDatum(DatumGeodesico datum) {
    // Built once, on the first call, and kept for the life of the program, so the returned
    // reference stays valid.
    static const std::array<ConstantesElipsoide, Datums.size()> constantes = [] {
        std::array<ConstantesElipsoide, Datums.size()> c{};
        for (std::size_t i = 0; i < Datums.size(); ++i)
            c[i] = ConstantesDosSemiEixos(Datums[i].SemiEixoA, Datums[i].SemiEixoB);
        // Has to follow the loop, which also fills this entry from the semi-axes.
        c[static_cast<std::size_t>(DatumGeodesico::Sad69)] = ConstantesSad69;
        return c;
    }();
    return constantes[static_cast<std::size_t>(datum)];
}

double RaioNormal(const ConstantesElipsoide& elipsoide, double phi) {
    const double seno = std::sin(phi);
    return elipsoide.SemiEixoMaior / std::sqrt(1.0 - elipsoide.Excentricidade2 * seno * seno);
}

double LatitudePe(const ConstantesElipsoide& elipsoide, double NorteReduzido, double FatorEscala) {
    const auto& C = elipsoide.CoefArcoMeridiano;
    const double arco = NorteReduzido / FatorEscala; // metres
    // The first guess takes the arc as proportional to latitude; the sine terms then move it by
    // some 0.0025 radians at most.
    double phi = arco / C[0];
    // Stops on equality or on neighbouring values: near some northings the
    // iteration alternates for ever between two values one ulp apart.
    for (int passe = 0; passe < MaximoPassesPe; ++passe) {
        const double phi0 = phi;
        double soma = 0;
        for (int i = 1; i <= 5; ++i)
            soma = C[static_cast<std::size_t>(i)] * std::sin(2 * i * phi0) + soma;
        // The arc series solved for its linear phi, with the sines taken at the previous value.
        phi = (soma + arco) / C[0];
        if (std::nextafter(phi0, phi) == phi)
            break;
    }
    return phi;
}

PontoGeodesico PlanoParaGeodesica(const ConstantesElipsoide& elipsoide,
                                  const ProjecaoPlana& projecao, double Este, double Norte) {
    // The binding goes by position, so these names must follow the field order of ProjecaoPlana.
    const auto [MeridianoCentral, FalsoEste, FalsoNorte, FatorEscala, Sul] = projecao;
    PontoGeodesico ponto{};
    const double lambda0 = MeridianoCentral * Pi / 180; // radians
    const double q = (FalsoEste - Este) * 1e-6;         // millions of metres, west positive
    const double Q = std::fabs(q);
    // Southern northings count down from FalsoNorte: with 10000000, a Norte of 7400000 lies
    // 2600000 m from the equator. The series runs as if in the north, and the sign is put back at
    // the end.
    const double norteReduzido = Sul ? FalsoNorte - Norte : Norte;

    const double phiPe = LatitudePe(elipsoide, norteReduzido, FatorEscala);
    // With k0 inside the radius, Q can stay a plane distance in the terms below.
    const double R = RaioNormal(elipsoide, phiPe) * FatorEscala;

    const double t = std::tan(phiPe);
    const double t2 = t * t;
    const double seno = std::sin(phiPe);
    const double cosseno = std::cos(phiPe);
    const double sen2 = seno * seno;
    const double cos2 = cosseno * cosseno;
    const double e2 = elipsoide.SegundaExcentricidade2;
    const double e4 = e2 * e2;

    const double Q2 = Q * Q;
    const double Q3 = Q2 * Q;
    const double Q4 = Q2 * Q2;
    const double Q5 = Q4 * Q;
    const double R2 = R * R;
    const double R3 = R2 * R;
    const double R4 = R2 * R2;
    const double R5 = R4 * R;
    const double QR = Q / R;
    const double QR2 = QR * QR;
    const double QR6 = QR2 * QR2 * QR2;

    // Even powers of Q, as latitude is the same on both sides of the central meridian. The factors
    // 1e12, 1e24 and 1e36 undo Q's unit of millions of metres.
    const double T1 = t * (1 + e2 * cos2) * 1e12 * Q2 / (2 * R2);
    const double T2 = t *
                      (5 + 3 * t2 + 6 * e2 * (cos2 - sen2) - 3 * e4 * cos2 * (cos2 + 3 * sen2)) *
                      1e24 * Q4 / (24 * R4);
    const double T3 =
        t * (61 + 45 * t2 * (t2 + 2) + 107 * e2 * cos2 - 45 * e2 * t2 * sen2 - 162 * e2 * sen2) /
        720 * 1e36 * QR6;
    double phi = phiPe - T1 + T2 - T3;
    if (Sul)
        phi = -phi;
    ponto.Latitude = phi * 180 / Pi;

    const double L1 = Q * 1e6 / (cosseno * R);
    const double L2 = Q3 * (1 + 2 * t2 + e2 * cos2) * 1e18 / (6 * cosseno * R3);
    const double L3 = Q5 * 1e30 * (5 + 28 * t2 + 24 * t2 * t2 + 2 * e2 * (3 * cos2 + 4 * sen2)) /
                      (120 * cosseno * R5);
    const double D = L1 - L2 + L3; // radians, from the central meridian, unsigned
    // D has no sign, so the easting gives the side: 400000 against a FalsoEste of 500000 is west,
    // and D is subtracted.
    const double lambda = Este < FalsoEste ? lambda0 - D : lambda0 + D;
    ponto.Longitude = lambda * 180 / Pi;
    return ponto;
}

} // namespace pexal
