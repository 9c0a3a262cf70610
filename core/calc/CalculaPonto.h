#pragma once
// The three values of one point, shared by the single-point calculation and
// the batch.

#include "calc/LinhaResultado.h"
#include "geomag/GMag.h"

#include <optional>

namespace pexal {

// D at the decimal year `ano`, V = D(ano + 1) - D on the model already loaded,
// and the convergence; altitude in metres, latitude and longitude in decimal
// degrees, semi-axes in metres. std::nullopt when the validity warning was
// cancelled.
std::optional<PontoCalculado> CalculaPonto(ModeloGeomagnetico& modelo,
                                           const ConfirmaAviso& confirma, double ano,
                                           double altitude, double latitude, double longitude,
                                           double semiEixoA, double semiEixoB);

} // namespace pexal
