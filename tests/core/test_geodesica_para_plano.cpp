// SPDX-License-Identifier: GPL-3.0-or-later
// Geodetic to transverse Mercator plane coordinates and the point scale factor.

#include "geodesy/GeodesicaParaPlano.h"
#include "geodesy/SistemasPlanos.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace pexal;

namespace {

TEST(GeodesicaParaPlano, PublishedWorkedExampleOnClarke1866) {
    // Clarke 1866, k0 = 0.9996, central meridian 75° W, no false origin:
    // 40°30' N, 73°30' W is x = 127 106,5 m, y = 4 484 124,4 m, k = 0,9997989.
    const ConstantesElipsoide clarke = ConstantesDosSemiEixos(6378206.4, 6356583.8);
    const PontoPlano p = GeodesicaParaPlano(clarke, 40.5, -73.5, false, -75, 0, 0, 0.9996);
    EXPECT_NEAR(p.Este, 127106.5, 0.05);
    EXPECT_NEAR(p.Norte, 4484124.4, 0.05);
    EXPECT_NEAR(FatorEscalaPontual(clarke, 40.5, -73.5, -75, 0.9996), 0.9997989, 5e-8);
    EXPECT_DOUBLE_EQ(FatorEscalaPontual(clarke, 40.5, -75, -75, 0.9996), 0.9996);
}

TEST(GeodesicaParaPlano, InverseOfThePlaneToGeodeticSeriesWithinAMillimetre) {
    // UTM on SIRGAS 2000 and SAD-69, LTM: both hemispheres, out to 3.5° from
    // the central meridian.
    for (const DatumGeodesico datum : {DatumGeodesico::Sirgas2000, DatumGeodesico::Sad69})
        for (const TipoCoordenada tipo : {TipoCoordenada::Utm, TipoCoordenada::Ltm}) {
            const SistemaPlano& s = *SistemaDoTipo(tipo);
            const ConstantesElipsoide& e = ConstantesDoDatum(datum);
            for (const double latitude : {-33.7, -23.5, -1.0, 0.5, 4.8})
                for (const double dLongitude : {-3.5, -1.2, 0.0, 0.4, 3.0}) {
                    if (tipo == TipoCoordenada::Ltm && std::fabs(dLongitude) > 1)
                        continue;
                    const double meridiano = -45, longitude = meridiano + dLongitude;
                    const bool sul = latitude < 0;
                    const PontoPlano p = GeodesicaParaPlano(e, latitude, longitude, sul, meridiano,
                                                            s.FalsoEste, s.FalsoNorte,
                                                            s.FatorEscala);
                    const auto [lat, lon] = PlanoParaGeodesica(
                        e, {meridiano, s.FalsoEste, s.FalsoNorte, s.FatorEscala, sul}, p.Este,
                        p.Norte);
                    // 1 mm is 9e-9° of latitude.
                    EXPECT_NEAR(lat, latitude, 9e-9) << latitude << " " << dLongitude;
                    EXPECT_NEAR((lon - longitude) * std::cos(latitude * 0.017453292519943295),
                                0, 9e-9)
                        << latitude << " " << dLongitude;
                }
        }
}

TEST(FatorEscalaPontual, GrowsAwayFromTheMeridianAsTheSquareOfTheDistance) {
    // k ≈ k0 (1 + x² / 2R²): 1 at about 180 km from the meridian in UTM.
    const ConstantesElipsoide& e = ConstantesDoDatum(DatumGeodesico::Sirgas2000);
    const PontoPlano p = GeodesicaParaPlano(e, -23, -46.7, true, -45, 500000, 10000000, 0.9996);
    const double x = p.Este - 500000, R = 6371000;
    EXPECT_NEAR(FatorEscalaPontual(e, -23, -46.7, -45, 0.9996), 0.9996 * (1 + x * x / (2 * R * R)),
                2e-6);
}

} // namespace
