// SPDX-License-Identifier: GPL-3.0-or-later
#include "geodesy/UTransf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <gtest/gtest.h>

namespace pexal {
namespace {

// Tests the conversion from plane to geodetic coordinates, PlanoParaGeodesica, along with the
// footpoint latitude, the normal radius and the ellipsoid constants it builds on. The first tests
// use SAD-69 through Converte and check worked values, symmetries and points on the central
// meridian. Later ones measure the error in metres against MercatorTransverso, an independent
// reference, for four datums. MaiorErro links the two: it projects a grid with the reference,
// inverts the same plane points both ways and returns the largest distance.
constexpr double Pi = 3.14159265358979323846;
constexpr double MeioOitavaCasa = 0.5e-8; // degrees: agreement to eight printed decimals

// Both angles are in degrees, unlike the footpoint latitude and the reference projection, which
// work in radians.
struct Ponto {
    double Latitude, Longitude;
};

// Fixes the ellipsoid to SAD-69 and reorders the arguments: here the false origin follows the
// coordinates, while the system passed on starts with the meridian. Swapping two of these doubles
// would compile without complaint.
Ponto Converte(bool sul, double meridiano, double este, double norte, double falsoEste,
               double falsoNorte, double fator) {
    const PontoGeodesico g = PlanoParaGeodesica(
        ConstantesSad69, {meridiano, falsoEste, falsoNorte, fator, sul}, este, norte);
    return {g.Latitude, g.Longitude};
}

// Meridian arc from the equator, metres, at latitude phi (radians).
double ArcoMeridiano(double phi) {
    // The first coefficient is metres per radian and the sine terms correct it. They are all
    // subtracted, so a term that should add must have a negative coefficient. This is the opposite
    // direction to LatitudePe, which allows a round trip between the two.
    const auto& C = ConstantesSad69.CoefArcoMeridiano;
    return C[0] * phi - C[1] * std::sin(2 * phi) - C[2] * std::sin(4 * phi) -
           C[3] * std::sin(6 * phi) - C[4] * std::sin(8 * phi) - C[5] * std::sin(10 * phi);
}

TEST(PlanoParaGeodesica, WorkedValues) {
    struct Caso {
        bool sul;
        double meridiano, este, norte, falsoEste, falsoNorte, fator, latitude, longitude;
    };
    // In the south the distance from the equator is the false northing less the northing: 10000000
    // - 7000000 = 3000000 m gives about 27.12 degrees. The second and third rows lie 100 km either
    // side of the meridian and differ from it by the same 1.00893787 degrees.
    const Caso casos[] = {
        {true, -51, 500000, 7000000, 500000, 10000000, 0.9996, -27.12237592, -51.00000000},
        {true, -51, 400000, 7000000, 500000, 10000000, 0.9996, -27.11875214, -52.00893787},
        {true, -51, 600000, 7000000, 500000, 10000000, 0.9996, -27.11875214, -49.99106213},
        {true, 45, 600000, 7000000, 500000, 10000000, 0.9996, -27.11875214, 46.00893787},
        {false, -45, 650000, 300000, 500000, 10000000, 0.9996, 2.71340777, -43.65061484},
        {true, -51.5, 250000, 2000000, 200000, 5000000, 0.999995, -27.11077230, -50.99575460},
        {true, -51, 350000, 2000000, 400000, 5000000, 0.999995, -27.11077230, -51.50424540},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message()
                     << "E " << c.este << " N " << c.norte << " MC " << c.meridiano);
        const Ponto p =
            Converte(c.sul, c.meridiano, c.este, c.norte, c.falsoEste, c.falsoNorte, c.fator);
        EXPECT_NEAR(p.Latitude, c.latitude, MeioOitavaCasa);
        EXPECT_NEAR(p.Longitude, c.longitude, MeioOitavaCasa);
    }
}

TEST(PlanoParaGeodesica, MirroredEastingsMirrorTheLongitude) {
    for (double meridiano : {-51.0, -3.0, 45.0, 177.0}) {
        // At 333333 m the eastern point of meridian 177 passes 180 degrees. The comparison below
        // then requires a longitude that simply continues past 180, not one wrapped to a negative
        // value.
        for (double distancia : {1.0, 75000.0, 333333.0}) {
            SCOPED_TRACE(testing::Message() << "MC " << meridiano << " d " << distancia);
            const Ponto oeste =
                Converte(true, meridiano, 500000 - distancia, 7200000, 500000, 10000000, 0.9996);
            const Ponto leste =
                Converte(true, meridiano, 500000 + distancia, 7200000, 500000, 10000000, 0.9996);
            // Latitudes must match to the last bit, since the two eastings are the same distance
            // from the false easting. The longitudes get a small tolerance because adding and
            // subtracting the meridian rounds differently.
            EXPECT_EQ(oeste.Latitude, leste.Latitude);
            EXPECT_LT(oeste.Longitude, meridiano);
            EXPECT_NEAR(meridiano - oeste.Longitude, leste.Longitude - meridiano, 1e-12);
        }
    }
}

TEST(PlanoParaGeodesica, MirroredAboutTheEquator) {
    // The same distance from the equator north and south gives opposite latitudes.
    for (double este : {350000.0, 500000.0, 720000.0}) {
        SCOPED_TRACE(este);
        const Ponto norte = Converte(false, -45, este, 2500000, 500000, 10000000, 0.9996);
        // 10000000 - 7500000 = 2500000 m, the same distance from the equator as the northern
        // point.
        const Ponto sul = Converte(true, -45, este, 7500000, 500000, 10000000, 0.9996);
        EXPECT_EQ(norte.Latitude, -sul.Latitude);
        EXPECT_GT(norte.Latitude, 0);
        EXPECT_EQ(norte.Longitude, sul.Longitude);
    }
}

TEST(PlanoParaGeodesica, OnTheCentralMeridianGivesTheFootpoint) {
    struct Caso {
        bool sul;
        double norte, falsoNorte, fator, meridiano;
    };
    const Caso casos[] = {
        {true, 7000000, 10000000, 0.9996, -51},   {false, 4000000, 10000000, 0.9996, 0},
        {true, 2000000, 5000000, 0.999995, 45.5}, {true, 10000000, 10000000, 0.9996, -51},
        {true, 5000000, 5000000, 0.999995, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "N " << c.norte << " sul " << c.sul);
        const Ponto p =
            Converte(c.sul, c.meridiano, 500000, c.norte, 500000, c.falsoNorte, c.fator);
        // LatitudePe expects the distance from the equator without a sign, so the south is reduced
        // first and the sign is put back in the comparison below.
        const double reduzido = c.sul ? c.falsoNorte - c.norte : c.norte;
        // The footpoint comes back in radians and is turned into degrees to match the converted
        // point.
        const double pe = LatitudePe(ConstantesSad69, reduzido, c.fator) * 180 / 3.14159265358979323846;
        EXPECT_DOUBLE_EQ(p.Latitude, c.sul ? -pe : pe);
        EXPECT_DOUBLE_EQ(p.Longitude, c.meridiano);
    }
    // On the false origin of the southern hemisphere: the equator.
    const Ponto origem = Converte(true, -51, 500000, 10000000, 500000, 10000000, 0.9996);
    EXPECT_EQ(origem.Latitude, 0);
    EXPECT_EQ(origem.Longitude, -51);
}

TEST(PlanoParaGeodesica, NorthIgnoresTheFalseNorthing) {
    // The two calls differ only in the false northing, 10000000 against 5000000. North of the
    // equator the northing already is the distance from it, so the results must be identical.
    const Ponto utm = Converte(false, -45, 650000, 300000, 500000, 10000000, 0.9996);
    const Ponto outro = Converte(false, -45, 650000, 300000, 500000, 5000000, 0.9996);
    EXPECT_EQ(utm.Latitude, outro.Latitude);
    EXPECT_EQ(utm.Longitude, outro.Longitude);
}

TEST(LatitudePe, FromZeroIsZero) {
    // Exact zero matters because a point on the equator must not pick up a tiny latitude from the
    // iteration.
    EXPECT_EQ(LatitudePe(ConstantesSad69, 0, 0.9996), 0.0);
}

TEST(LatitudePe, ArcOfTheFootpointIsTheReducedNorthing) {
    // Steps of 100 m up to 10,000 km: about one northing in a thousand makes the
    // iteration alternate between two neighbouring values, and it must still end.
    for (double fator : {0.9996, 0.999995}) {
        for (int passo = 0; passo <= 100000; ++passo) {
            const double norte = passo * 100.0;
            // The footpoint latitude is turned back into an arc and compared with the northing at
            // unit scale, so the check does not depend on tabulated latitudes.
            const double arco = ArcoMeridiano(LatitudePe(ConstantesSad69, norte, fator));
            // ASSERT stops at the first bad step; with EXPECT a broken iteration could print some
            // two hundred thousand failures.
            ASSERT_NEAR(arco, norte / fator, 1e-6) << "N " << norte << " k0 " << fator;
        }
    }
}

TEST(RaioNormal, EquatorAndPole) {
    for (const Datum& d : Datums) {
        SCOPED_TRACE(d.Nome);
        const ConstantesElipsoide& c = ConstantesDosSemiEixos(d.SemiEixoA, d.SemiEixoB);
        // At the equator the normal radius is the semi-major axis itself.
        EXPECT_DOUBLE_EQ(RaioNormal(c, 0), d.SemiEixoA);
        // a² / b at the pole.
        EXPECT_NEAR(RaioNormal(c, Pi / 2), d.SemiEixoA * d.SemiEixoA / d.SemiEixoB, 1e-6);
    }
}

// Reference transverse Mercator on an ellipsoid, independent of the series under
// test: Krüger's series in the third flattening n to n⁶ (nanometres inside a
// zone) and the conformal latitude inverted by Newton's method.
class MercatorTransverso {
public:
    // Everything is derived from the two semi-axes once, so one object serves any number of points
    // on the same ellipsoid. n is the same as (a - b) / (a + b).
    MercatorTransverso(double a, double b) {
        const double f = 1 - b / a;
        const double n = f / (2 - f);
        const double n2 = n * n, n3 = n2 * n, n4 = n3 * n, n5 = n4 * n, n6 = n5 * n;
        E = std::sqrt(1 - (b / a) * (b / a));
        // A is the radius of the circle whose quarter has the length of the meridian quadrant; it
        // scales the unitless sums to metres.
        A = a / (1 + n) * (1 + n2 / 4 + n4 / 64 + n6 / 256);
        // Element j - 1 multiplies the terms in 2j and begins at the power j of n, which is why
        // the later expressions are shorter. Alfa serves the direct projection and Beta the
        // inverse.
        Alfa = {n / 2 - 2 * n2 / 3 + 5 * n3 / 16 + 41 * n4 / 180 - 127 * n5 / 288 + 7891 * n6 / 37800,
                13 * n2 / 48 - 3 * n3 / 5 + 557 * n4 / 1440 + 281 * n5 / 630 - 1983433 * n6 / 1935360,
                61 * n3 / 240 - 103 * n4 / 140 + 15061 * n5 / 26880 + 167603 * n6 / 181440,
                49561 * n4 / 161280 - 179 * n5 / 168 + 6601661 * n6 / 7257600,
                34729 * n5 / 80640 - 3418889 * n6 / 1995840, 212378941 * n6 / 319334400};
        Beta = {n / 2 - 2 * n2 / 3 + 37 * n3 / 96 - n4 / 360 - 81 * n5 / 512 + 96199 * n6 / 604800,
                n2 / 48 + n3 / 15 - 437 * n4 / 1440 + 46 * n5 / 105 - 1118711 * n6 / 3870720,
                17 * n3 / 480 - 37 * n4 / 840 - 209 * n5 / 4480 + 5569 * n6 / 90720,
                4397 * n4 / 161280 - 11 * n5 / 504 - 830251 * n6 / 7257600,
                4583 * n5 / 161280 - 108847 * n6 / 3991680, 20648693 * n6 / 638668800};
    }

    // Latitude and longitude from the central meridian (radians) to x (east)
    // and y (north) in metres at unit scale.
    void Direta(double phi, double lambda, double& x, double& y) const {
        // t is the tangent of the conformal latitude. At a pole atanh(sin(phi)) is infinite, so
        // the latitude must stay strictly between the poles.
        const double t = std::sinh(std::atanh(std::sin(phi)) - E * std::atanh(E * std::sin(phi)));
        const double xi = std::atan2(t, std::cos(lambda));
        const double eta = std::atanh(std::sin(lambda) / std::sqrt(1 + t * t));
        x = eta;
        y = xi;
        // xi and eta stay unchanged while x and y gather the corrections, because every term must
        // be evaluated at the spherical values.
        for (int j = 1; j <= 6; ++j) {
            x += Alfa[j - 1] * std::cos(2 * j * xi) * std::sinh(2 * j * eta);
            y += Alfa[j - 1] * std::sin(2 * j * xi) * std::cosh(2 * j * eta);
        }
        x *= A;
        y *= A;
    }

    void Inversa(double x, double y, double& phi, double& lambda) const {
        double xi = y / A, eta = x / A;
        // The starting values are kept apart since the loop modifies xi and eta; using the updated
        // ones inside the sums would give a different series.
        const double xi0 = xi, eta0 = eta;
        for (int j = 1; j <= 6; ++j) {
            xi -= Beta[j - 1] * std::sin(2 * j * xi0) * std::cosh(2 * j * eta0);
            eta -= Beta[j - 1] * std::cos(2 * j * xi0) * std::sinh(2 * j * eta0);
        }
        const double chi = std::asin(std::sin(xi) / std::cosh(eta));
        lambda = std::atan2(std::sinh(eta), std::cos(xi));
        const double tauLinha = std::tan(chi);
        const double e2 = E * E;
        double tau = tauLinha;
        // Newton's method on the tangent of the latitude, started from the conformal tangent. The
        // number of passes is fixed, so the loop ends without a convergence test.
        for (int passe = 0; passe < 8; ++passe) {
            const double s = std::sinh(E * std::atanh(E * tau / std::hypot(1.0, tau)));
            // t is the conformal tangent that the current tau would give; the step below is driven
            // by its difference from the wanted tauLinha.
            const double t = tau * std::hypot(1.0, s) - s * std::hypot(1.0, tau);
            tau += (tauLinha - t) / (1 - e2) * (1 + (1 - e2) * tau * tau) /
                   (std::hypot(1.0, t) * std::hypot(1.0, tau));
        }
        phi = std::atan(tau);
    }

private:
    double E, A;
    std::array<double, 6> Alfa, Beta;
};

// Largest distance, metres, between the series and the reference over
// latitudes 34° S to 6° N at `graus` from the central meridian, on a datum.
double MaiorErro(DatumGeodesico datum, double graus) {
    const Datum& d = DadosDoDatum(datum);
    const MercatorTransverso referencia(d.SemiEixoA, d.SemiEixoB);
    constexpr double k0 = 0.9996;
    double maior = 0;
    // Both the start and the step are exact in binary, so the last value is exactly 6. The
    // sequence goes from -1.5 to 1 and never lands on the equator.
    for (double latitude = -34; latitude <= 6; latitude += 2.5) {
        for (double lado : {-1.0, 1.0}) {
            double x = 0, y = 0;
            referencia.Direta(latitude * Pi / 180, lado * graus * Pi / 180, x, y);
            // The sign of y selects the hemisphere, and the false northing is added only in the
            // south: y = -3000000 becomes 10000000 - 2998800 = 7001200.
            const bool sul = y < 0;
            const double este = 500000 + k0 * x;
            const double norte = sul ? 10000000 + k0 * y : k0 * y;
            // The reference's own inverse of the same plane point.
            double phi = 0, lambda = 0;
            // Comparing with this inverse, not with the latitude of the loop, makes both methods
            // start from the same x and y.
            referencia.Inversa(x, y, phi, lambda);
            const PontoGeodesico p = PlanoParaGeodesica(
                ConstantesDoDatum(datum), {-45, 500000, 10000000, k0, sul}, este, norte);
            // The differences in radians become metres when multiplied by the semi-major axis, and
            // the one in longitude also shrinks with the cosine of the latitude. This is close
            // enough for errors of millimetres.
            const double dNorte = (p.Latitude * Pi / 180 - phi) * d.SemiEixoA;
            const double dEste =
                (p.Longitude * Pi / 180 - (-45 * Pi / 180 + lambda)) * d.SemiEixoA * std::cos(phi);
            maior = std::max(maior, std::hypot(dNorte, dEste));
        }
    }
    return maior;
}

constexpr DatumGeodesico TodosDatums[] = {DatumGeodesico::Sad69, DatumGeodesico::CorregoAlegre,
                                          DatumGeodesico::Wgs84, DatumGeodesico::Sirgas2000};

TEST(PlanoParaGeodesica, AgreesWithTheExactInverseOnEveryDatum) {
    for (const DatumGeodesico datum : TodosDatums) {
        SCOPED_TRACE(DadosDoDatum(datum).Nome);
        // 3 degrees is the edge of a UTM zone, so the limit of 1 mm covers the whole width of one.
        for (double graus : {0.0, 0.5, 1.5, 3.0})
            EXPECT_LT(MaiorErro(datum, graus), 1e-3) << graus << " graus do meridiano central";
    }
}

TEST(PlanoParaGeodesica, ErrorFarFromTheCentralMeridian) {
    // Reported, not a limit of use: the series is meant for one zone.
    for (const DatumGeodesico datum : TodosDatums) {
        const double a4 = MaiorErro(datum, 4), a6 = MaiorErro(datum, 6);
        // The temporary string gives printf a null-terminated name and lives until the call has
        // finished.
        std::printf("%-15s erro a 3°: %.6f m, a 4°: %.6f m, a 6°: %.6f m\n",
                    std::string(DadosDoDatum(datum).Nome).c_str(), MaiorErro(datum, 3), a4, a6);
        // The bounds loosen with distance, 5 mm at 4 degrees and 10 cm at 6, so growth beyond the
        // expected order still fails.
        EXPECT_LT(a4, 0.005);
        EXPECT_LT(a6, 0.1);
    }
}

TEST(PlanoParaGeodesica, DatumsGiveTheirOwnPoint) {
    // The same plane point moves by the difference of the ellipsoids: metres
    // between SAD-69, WGS-84 and Córrego Alegre; SIRGAS-2000 and WGS-84 differ by
    // 0.1 mm in b only.
    const auto converte = [](DatumGeodesico datum) {
        // The point is 241 km east of the meridian and 3042 km from the equator, near 27.5 degrees
        // south.
        const PontoGeodesico g = PlanoParaGeodesica(
            ConstantesDoDatum(datum), {-51, 500000, 10000000, 0.9996, true}, 741000, 6958000);
        return Ponto{g.Latitude, g.Longitude};
    };
    const Ponto sad = converte(DatumGeodesico::Sad69);
    const Ponto wgs = converte(DatumGeodesico::Wgs84);
    const Ponto sirgas = converte(DatumGeodesico::Sirgas2000);
    const Ponto corrego = converte(DatumGeodesico::CorregoAlegre);
    const auto metros = [](Ponto p, Ponto q) {
        // A rough distance on a sphere: 111195 m per degree, with 0.89 as the cosine of the
        // latitude near 27.5 degrees. It would be wrong for points at other latitudes, but it
        // separates metres from millimetres here.
        return std::hypot(p.Latitude - q.Latitude, (p.Longitude - q.Longitude) * 0.89) * 111195;
    };
    EXPECT_GT(metros(sad, wgs), 5);
    EXPECT_GT(metros(sad, corrego), 20);
    EXPECT_LT(metros(wgs, sirgas), 1e-3);
}

TEST(ConstantesDosSemiEixos, MatchTheFixedSad69Constants) {
    // The rounded SAD-69 constants come from a slightly different e²: the
    // derived ones must still agree to a few parts in 10⁸.
    const Datum& d = DadosDoDatum(DatumGeodesico::Sad69);
    const ConstantesElipsoide c = ConstantesDosSemiEixos(d.SemiEixoA, d.SemiEixoB);
    EXPECT_NEAR(c.Excentricidade2, ConstantesSad69.Excentricidade2, 1e-9);
    EXPECT_NEAR(c.SegundaExcentricidade2, ConstantesSad69.SegundaExcentricidade2, 1e-9);
    // One tolerance for each coefficient, in metres: the leading ones are much larger, so the
    // rounding of the eccentricity moves them more.
    const double tolerancia[] = {1e-3, 1e-3, 1e-6, 1e-8, 1e-10, 1e-8};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(c.CoefArcoMeridiano[i], ConstantesSad69.CoefArcoMeridiano[i], tolerancia[i])
            << "C" << i;
    // For SAD-69 the lookup by datum must return the fixed constants exactly, not the derived ones
    // that were merely close above. The error measurements on that datum therefore exercise the
    // rounded constants.
    EXPECT_EQ(ConstantesDoDatum(DatumGeodesico::Sad69).CoefArcoMeridiano,
              ConstantesSad69.CoefArcoMeridiano);
}

} // namespace
} // namespace pexal
