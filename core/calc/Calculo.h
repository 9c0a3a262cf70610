#pragma once
// The single-point calculation behind "Calcular" on the "Manual" page.

#include "calc/EstadoCalculo.h"
#include "geomag/GMag.h"

#include <optional>
#include <string>

namespace pexal {

// What the window shows after a calculation.
struct ResultadoCalculo {
    double Declinacao = 0;   // D, decimal degrees, east positive
    double Variacao = 0;     // V, decimal degrees per year
    double Convergencia = 0; // decimal degrees
    double Latitude = 0;     // geodetic latitude used, decimal degrees (converted for plane input)
    double Longitude = 0;    // geodetic longitude used, decimal degrees
    std::string TextoDeclinacao;   // Edit5: FormataGms(4, D) + "  (Este)" or "  (Oeste)"
    std::string TextoVariacao;     // Edit6: FormataGms(4, V)
    std::string TextoConvergencia; // Edit7: FormataGms(6, convergence)
    std::string Linha;             // the result line for the memo (UTF-8)
};

// Calculates the point of `estado` on its date (DataCalculo) and datum:
// indiceTipo is the coordinate-type box's item (0 geodetic: Latitude and
// Longitude are used; 1 to 3 plane: Norte and Este are converted with the plane
// set and MeridianoCentral of `estado`), indiceHemisferio the hemisphere box's
// item (1 = "SUL"). Loads `modelo` for the date; `confirma` answers the
// validity warning.
//
// On success writes Convergencia, and Latitude and Longitude for plane input,
// into `estado`. Returns std::nullopt when the warning was cancelled: then, as
// after an error thrown by a called routine, `estado` is left untouched.
std::optional<ResultadoCalculo> Calculo(EstadoCalculo& estado, int indiceTipo, int indiceHemisferio,
                                        ModeloGeomagnetico& modelo, const ConfirmaAviso& confirma);

} // namespace pexal
