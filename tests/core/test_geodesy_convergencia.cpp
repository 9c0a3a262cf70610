// SPDX-License-Identifier: GPL-3.0-or-later
#include "geodesy/Convergencia.h"

#include <gtest/gtest.h>

namespace pexal {
namespace {

// Checks the meridian convergence, in degrees, that CalculaConvergencia gives for a latitude, a
// longitude and two semi-axes, and the sign function Sinal. No central meridian is passed in: the
// expected values imply that it is derived from the longitude in zones of 6 degrees. Worked values
// come first, then the zeros, the symmetries and the small influence of the ellipsoid.
constexpr double A69 = 6378160.0, B69 = 6356774.7192; // SAD-69, metres
constexpr double MeioOitavaCasa = 0.5e-8;             // degrees

TEST(CalculaConvergencia, WorkedValuesSad69) {
    struct Caso {
        double latitude, longitude, convergencia;
    };
    // The sign follows the hemisphere and the side of the meridian: at -27, -50 the point is 1
    // degree east of -51 and gives about sin(-27°) = -0.454. The edge -48 is still measured from
    // -51, 3 degrees away, hence -1.363.
    const Caso casos[] = {
        {-27, -50, -0.45402769}, {-27, -52, 0.45402769},
        {27, -50, 0.45402769},   {-27, 50, 0.45402769},
        {27, 50, -0.45402769},   {-27, -51, 0},
        {-27, -48, -1.36297628}, {-27, 0, -1.36297628},
        {-45, -54, -2.12229972}, {0, -50, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.latitude << ", " << c.longitude);
        EXPECT_NEAR(CalculaConvergencia(c.latitude, c.longitude, A69, B69), c.convergencia,
                    MeioOitavaCasa);
    }
}

TEST(CalculaConvergencia, ZeroOnTheEquatorAndOnCentralMeridians) {
    // 183 lies beyond 180 and must still count as a central meridian, without being wrapped first.
    for (double longitude : {-51.0, -45.0, -3.0, 3.0, 177.0, 183.0})
        EXPECT_EQ(CalculaConvergencia(-23.5, longitude, A69, B69), 0) << longitude;
    for (double longitude : {-73.9, -50.0, 0.0, 12.3})
        EXPECT_EQ(CalculaConvergencia(0, longitude, A69, B69), 0) << longitude;
}

TEST(CalculaConvergencia, MirroredPointsHaveOppositeSigns) {
    struct Caso {
        double lat1, lon1, lat2, lon2;
    };
    const Caso casos[] = {
        {-12.25, -40.1, 12.25, -40.1}, // about the equator
        {-31.8, -53.2, -31.8, -48.8},  // about the central meridian -51
        {15.5, 35.4, 15.5, 30.6},      // about the central meridian 33
        {-8.75, -35.4, -8.75, 35.4},   // about Greenwich
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.lat1 << ", " << c.lon1);
        const double um = CalculaConvergencia(c.lat1, c.lon1, A69, B69);
        const double outro = CalculaConvergencia(c.lat2, c.lon2, A69, B69);
        // Without this check a function that returned 0 everywhere would pass the comparison of
        // opposite signs.
        EXPECT_NE(um, 0);
        EXPECT_NEAR(um, -outro, 1e-9);
    }
}

TEST(CalculaConvergencia, DatumEntersOnlyThroughTheEccentricity) {
    const double sad = CalculaConvergencia(-27, -50, A69, B69);
    const double wgs = CalculaConvergencia(-27, -50, 6378137.0, 6356752.3142);
    EXPECT_NE(sad, wgs);
    // The bound is far below half of the eighth decimal, so the worked values do not depend on
    // which of these two ellipsoids is used.
    EXPECT_NEAR(sad, wgs, 1e-10);
}

// There is no tolerance around zero: 1e-300 already counts as positive, while negative zero counts
// as zero.
TEST(Sinal, ThreeWays) {
    EXPECT_EQ(Sinal(-1e-300), -1);
    EXPECT_EQ(Sinal(-7.5), -1);
    EXPECT_EQ(Sinal(0.0), 0);
    EXPECT_EQ(Sinal(-0.0), 0);
    EXPECT_EQ(Sinal(1e-300), 1);
    EXPECT_EQ(Sinal(42), 1);
}

} // namespace
} // namespace pexal
