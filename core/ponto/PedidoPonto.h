// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One point to calculate, in domain terms: what the main window's boxes and
// the command line's options both come down to.

#include "geodesy/Datums.h"
#include "geodesy/SistemasPlanos.h"

#include <chrono>

namespace pexal {

struct PedidoPonto {
    std::chrono::year_month_day Data{};
    DatumGeodesico Datum = DatumGeodesico::Sad69;
    TipoCoordenada Tipo = TipoCoordenada::Geodesica;
    pexal::Hemisferio Hemisferio = pexal::Hemisferio::Sul; // of plane coordinates
    double MeridianoCentral = -51;           // of the plane zone, decimal degrees
    double Latitude = 0, Longitude = 0;      // geodetic kinds, decimal degrees
    double Norte = 0, Este = 0;              // plane kinds, metres
    double Altitude = 0;                     // metres
};

} // namespace pexal
