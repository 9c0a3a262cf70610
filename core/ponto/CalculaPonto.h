// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three values of one point, shared by the single-point calculation and
// the batch.

#include "ponto/LinhaResultado.h"
#include "geodesy/Datums.h"
#include "geodesy/SistemasPlanos.h"
#include "geomag/ModeloGeomagnetico.h"
#include "text/FormatoRegional.h"

namespace pexal {

// D at the decimal year `ano`, V = D(ano + 1) - D on the model already loaded
// for `ano`, and the convergence on the datum's ellipsoid; altitude in metres,
// latitude and longitude in decimal degrees.
PontoCalculado CalculaPonto(ModeloGeomagnetico& modelo, const Datum& datum, double ano,
                            double altitude, double latitude, double longitude);

// Plane coordinates (metres) of a kind other than geodetic to latitude and
// longitude (decimal degrees, the longitude in -180..180) on the datum's
// ellipsoid. Throws ErroCampo for
// a value that is not finite, a central meridian outside -180..180, a point
// beyond the pole or more than MaximoDoMeridiano from the central meridian;
// the messages write numbers with `formato`.
inline constexpr double MaximoDoMeridiano = 15; // degrees of longitude
struct Geodesicas {
    double Latitude, Longitude;
};
Geodesicas PlanoParaGeodesicas(const FormatoRegional& formato, DatumGeodesico datum,
                               TipoCoordenada tipo, Hemisferio hemisferio,
                               double meridianoCentral, double norte, double este);

} // namespace pexal
