// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Geodetic latitude and longitude to transverse Mercator plane coordinates
// (UTM, LTM, RTM), and the projection's point scale factor: the forward
// direction of UTransf's series.

#include "geodesy/UTransf.h"

namespace pexal {

struct PontoPlano {
    double Este = 0, Norte = 0; // metres, false easting and northing included
};

// Latitude, Longitude and MeridianoCentral in decimal degrees (north and east
// positive); Sul: southern hemisphere, where FalsoNorte applies; FalsoEste and
// FalsoNorte in metres, FatorEscala the central meridian's k0. Millimetres
// within a few degrees of the central meridian.
PontoPlano GeodesicaParaPlano(const ConstantesElipsoide& elipsoide, double Latitude,
                              double Longitude, bool Sul, double MeridianoCentral,
                              double FalsoEste, double FalsoNorte, double FatorEscala);

// The point scale factor k of the projection at a point (decimal degrees):
// grid length over ellipsoid length there.
double FatorEscalaPontual(const ConstantesElipsoide& elipsoide, double Latitude, double Longitude,
                          double MeridianoCentral, double FatorEscala);

// Arc of the meridian from the equator to latitude phi (radians), metres.
double ArcoMeridiano(const ConstantesElipsoide& elipsoide, double phi);

} // namespace pexal
