// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/estado/CalculoJanela.h"

namespace pexal {

// Turns the window's state into a request, has it calculated and writes the outcome back into the
// state. The request carries both the geodetic and the plane coordinates, and tipo tells which
// kind was chosen. Calculo builds it anew on each call, so it reflects the state at that moment.
PedidoPonto PedidoDoEstado(const EstadoCalculo& estado, TipoCoordenada tipo,
                           Hemisferio hemisferio) {
    PedidoPonto pedido;
    pedido.Data = estado.DataCalculo;
    pedido.Datum = estado.Datum;
    pedido.Tipo = tipo;
    pedido.Hemisferio = hemisferio;
    pedido.MeridianoCentral = estado.MeridianoCentral;
    pedido.Latitude = estado.Latitude;
    pedido.Longitude = estado.Longitude;
    pedido.Norte = estado.Norte;
    pedido.Este = estado.Este;
    pedido.Altitude = estado.Altitude;
    return pedido;
}

std::optional<ResultadoCalculo> Calculo(EstadoCalculo& estado, TipoCoordenada tipo,
                                        Hemisferio hemisferio, const ModeloCampo& campo,
                                        ModeloGeomagnetico& modelo,
                                        const ConfirmaAviso& confirma) {
    // An exception from here skips the assignments below, just as an empty result does, so both
    // leave estado as it was.
    const auto resultado =
        CalculaPedido(estado.Formato, PedidoDoEstado(estado, tipo, hemisferio), campo, modelo,
                      confirma);
    if (!resultado)
        return std::nullopt;
    // Nothing has failed: only now the state changes.
    estado.Latitude = resultado->Latitude;
    estado.Longitude = resultado->Longitude;
    estado.Convergencia = resultado->Convergencia;
    return resultado;
}

} // namespace pexal
