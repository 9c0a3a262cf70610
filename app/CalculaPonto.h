#pragma once
// The three values of one point, shared by the single-point calculation and
// the batch.

#include "app/LinhaResultado.h"
#include "geomag/GMag.h"

#include <optional>

namespace pexal {

// D at the decimal year `ano`, V = D(ano + 1) - D on the model already loaded,
// and the convergence; altitude in metres, latitude and longitude in decimal
// degrees, semi-axes in metres. std::nullopt when the validity warning was
// cancelled. With `anoSeguintePrimeiro` the synthesis at ano + 1 runs first:
// the values are the same, and a batch that alternates the order lets each
// point start with the coefficients its predecessor adjusted last (only the
// first synthesis after a load may ask `confirma`, so the first point must
// start with `ano`).
std::optional<PontoCalculado> CalculaPonto(ModeloGeomagnetico& modelo,
                                           const ConfirmaAviso& confirma, double ano,
                                           double altitude, double latitude, double longitude,
                                           double semiEixoA, double semiEixoB,
                                           bool anoSeguintePrimeiro = false);

} // namespace pexal
