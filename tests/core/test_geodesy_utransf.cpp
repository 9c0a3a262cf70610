#include "geodesy/UTransf.h"

#include <cmath>
#include <gtest/gtest.h>

namespace pexal {
namespace {

constexpr double MeioOitavaCasa = 0.5e-8; // degrees: agreement to eight printed decimals

struct Ponto {
    double Latitude, Longitude;
};

Ponto Converte(bool sul, double meridiano, double este, double norte, double falsoEste,
               double falsoNorte, double fator) {
    Ponto p{};
    PlanoParaGeodesica(p.Latitude, p.Longitude, sul, meridiano, este, norte, falsoEste, falsoNorte,
                       fator);
    return p;
}

// Meridian arc from the equator, metres, at latitude phi (radians).
double ArcoMeridiano(double phi) {
    const auto& C = CoefArcoMeridiano;
    return C[0] * phi - C[1] * std::sin(2 * phi) - C[2] * std::sin(4 * phi) -
           C[3] * std::sin(6 * phi) - C[4] * std::sin(8 * phi) - C[5] * std::sin(10 * phi);
}

TEST(PlanoParaGeodesica, WorkedValues) {
    struct Caso {
        bool sul;
        double meridiano, este, norte, falsoEste, falsoNorte, fator, latitude, longitude;
    };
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
        for (double distancia : {1.0, 75000.0, 333333.0}) {
            SCOPED_TRACE(testing::Message() << "MC " << meridiano << " d " << distancia);
            const Ponto oeste =
                Converte(true, meridiano, 500000 - distancia, 7200000, 500000, 10000000, 0.9996);
            const Ponto leste =
                Converte(true, meridiano, 500000 + distancia, 7200000, 500000, 10000000, 0.9996);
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
        const double reduzido = c.sul ? c.falsoNorte - c.norte : c.norte;
        const double pe = LatitudePe(reduzido, c.fator) * 180 / 3.14159265358979323846;
        EXPECT_DOUBLE_EQ(p.Latitude, c.sul ? -pe : pe);
        EXPECT_DOUBLE_EQ(p.Longitude, c.meridiano);
    }
    // On the false origin of the southern hemisphere: the equator.
    const Ponto origem = Converte(true, -51, 500000, 10000000, 500000, 10000000, 0.9996);
    EXPECT_EQ(origem.Latitude, 0);
    EXPECT_EQ(origem.Longitude, -51);
}

TEST(PlanoParaGeodesica, NorthIgnoresTheFalseNorthing) {
    const Ponto utm = Converte(false, -45, 650000, 300000, 500000, 10000000, 0.9996);
    const Ponto outro = Converte(false, -45, 650000, 300000, 500000, 5000000, 0.9996);
    EXPECT_EQ(utm.Latitude, outro.Latitude);
    EXPECT_EQ(utm.Longitude, outro.Longitude);
}

TEST(LatitudePe, FromZeroIsZero) {
    EXPECT_EQ(LatitudePe(0, 0.9996), 0.0);
}

TEST(LatitudePe, ArcOfTheFootpointIsTheReducedNorthing) {
    // Steps of 100 m up to 10,000 km: about one northing in a thousand makes the
    // iteration alternate between two neighbouring values, and it must still end.
    for (double fator : {0.9996, 0.999995}) {
        for (int passo = 0; passo <= 100000; ++passo) {
            const double norte = passo * 100.0;
            const double arco = ArcoMeridiano(LatitudePe(norte, fator));
            ASSERT_NEAR(arco, norte / fator, 1e-6) << "N " << norte << " k0 " << fator;
        }
    }
}

TEST(RaioNormal, EquatorAndPole) {
    EXPECT_DOUBLE_EQ(RaioNormal(0), 6378160.0);
    // a² / b at the pole, b = a·sqrt(1 − e²).
    const double b = 6378160.0 * std::sqrt(1 - Excentricidade2);
    EXPECT_NEAR(RaioNormal(3.14159265358979323846 / 2), 6378160.0 * 6378160.0 / b, 1e-6);
}

} // namespace
} // namespace pexal
