// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The single-point calculation behind "Calcular" on the "Manual" page and
// `pexal-cli ponto`.

#include "geodesy/Datums.h"
#include "ponto/PedidoPonto.h"
#include "geomag/ModeloCampo.h"
#include "geomag/ModeloGeomagnetico.h"
#include "text/FormatoRegional.h"

#include <optional>
#include <string>

namespace pexal {

// What the window shows after a calculation.
struct ResultadoCalculo {
    double Declinacao = 0;            // D, decimal degrees, east positive
    double Variacao = 0;              // V, decimal degrees per year
    double Convergencia = 0;          // decimal degrees, about the UTM zone of the point
    // About the central meridian of the grid in use: the plane zone for plane
    // input, the UTM zone for geodetic input; decimal degrees.
    double ConvergenciaQuadricula = 0;
    double DeclinacaoQuadricula = 0;  // D - ConvergenciaQuadricula
    double Latitude = 0;              // geodetic latitude used, decimal degrees
    double Longitude = 0;             // geodetic longitude used, decimal degrees
    double IntensidadeHorizontal = 0; // H at the date, nT
    CampoDoPonto Campo;               // the seven elements at the date and their rates
    std::string Modelo;               // name of the model that gave the values
    std::optional<double> Incerteza;  // of D, degrees, where the model publishes one
    std::string TextoDeclinacao;      // FormataGms(4, D) + "  (Este)" or "  (Oeste)"
    std::string TextoVariacao;        // FormataGms(4, V)
    std::string TextoConvergencia;    // FormataGms(6, convergence)
    std::string Linha;                // the result line (UTF-8)
};

// Calculates the point on its date and datum with `campo`, loaded into
// `modelo` for the date. Plane input is converted to geodetic first. Asks
// `confirma` when the date is outside the model's span (an empty `confirma`
// counts as OK); std::nullopt when the warning was cancelled. Throws ErroCampo
// for a latitude outside -90..90, a longitude outside -180..180 or a value
// that is not finite, before anything is calculated. Dates and numbers of the
// line and the messages follow `formato`.
std::optional<ResultadoCalculo> CalculaPedido(const FormatoRegional& formato,
                                              const PedidoPonto& pedido, const ModeloCampo& campo,
                                              ModeloGeomagnetico& modelo,
                                              const ConfirmaAviso& confirma);

} // namespace pexal
