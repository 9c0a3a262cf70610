// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's point calculated: its state turned into a request.

#include "gui/estado/EstadoCalculo.h"
#include "ponto/Calculo.h"

namespace pexal {

// The main window's point: its state with the kind of coordinates and the
// hemisphere chosen in its boxes.
PedidoPonto PedidoDoEstado(const EstadoCalculo& estado, TipoCoordenada tipo,
                           Hemisferio hemisferio);

// CalculaPedido of the window's point. On success writes Convergencia, and
// Latitude and Longitude for plane input, into `estado`; after a Cancel or an
// error `estado` is left untouched.
std::optional<ResultadoCalculo> Calculo(EstadoCalculo& estado, TipoCoordenada tipo,
                                        Hemisferio hemisferio, const ModeloCampo& campo,
                                        ModeloGeomagnetico& modelo, const ConfirmaAviso& confirma);

} // namespace pexal
