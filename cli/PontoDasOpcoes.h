// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The point options of `ponto`, `azimute` and `diagrama` (--lat/--lon or
// --norte/--este, --altitude) and their calculation with the chosen model.

#include "ponto/Calculo.h"
#include "cli/AvisoValidade.h"
#include "cli/OpcoesComuns.h"

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace pexal {

struct OpcoesCoordenadas {
    std::optional<std::string> Latitude, Longitude; // geodetic, packed ggg,mmss
    std::optional<std::string> Norte, Este;         // plane, metres
    std::string Altitude = "0";
};

// Adds --lat, --lon, --norte, --este and --altitude.
void AdicionaOpcoesCoordenadas(CLI::App& comando, OpcoesCoordenadas& opcoes);

// The altitude in metres read with `formato` (LeNumeroDigitado); an empty
// text is 0 m.
double AltitudeDasOpcoes(const FormatoRegional& formato, const OpcoesCoordenadas& coordenadas);

// The request of the options and the separators they choose.
struct PontoLido {
    FormatoRegional Formato;
    PedidoPonto Pedido;
};

// Reads the separators, then the request of the options; throws ErroUso when
// the coordinates do not fit the kind of coordinates.
PontoLido PedidoDoPonto(const OpcoesComuns& comuns, const OpcoesCoordenadas& coordenadas);

// Calculates the request with the model the options choose; no value when the
// validity warning was refused (then `aviso.Interrompe()` gives the code).
std::optional<ResultadoCalculo> CalculaPontoDasOpcoes(const FormatoRegional& formato,
                                                      const OpcoesComuns& comuns,
                                                      const PedidoPonto& pedido,
                                                      AvisoValidade& aviso);

} // namespace pexal
