// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A new descriptive memorial of a recomputed perimeter, in the customary
// form: "Inicia-se a descrição deste perímetro no vértice V1, de coordenadas
// N … m e E … m; deste, segue com azimute de … e distância de … m até o
// vértice V2, …, fechando o perímetro."

#include "ponto/Azimutes.h"
#include "ponto/Poligonal.h"

#include <string>

namespace pexal {

struct OpcoesMemorial {
    NorteAzimute Norte = NorteAzimute::Quadricula; // of the azimuths; magnetic is today's
    bool DistanciasHorizontais = false; // horizontal (ground) distances, not grid ones
};

// The memorial of one reading (UTF-8, "\n" line ends). Vertices are the
// adjusted ones when the reading was adjusted; azimuths and distances are
// recomputed between consecutive vertices, so that the text closes exactly.
// A true or magnetic azimuth turns the grid one by the side's convergence and
// today's declination; a horizontal distance divides the grid one by the
// side's scale and elevation factors.
std::string Memorial(const ResultadoPoligonal& resultado, const LeituraPoligonal& leitura,
                     const OpcoesMemorial& opcoes = {});

// The memorial of every reading, each ended by a blank line; with two
// readings (an unknown north) each is titled with the north it took.
std::string MemorialDaPoligonal(const ResultadoPoligonal& resultado,
                                const OpcoesMemorial& opcoes = {});

} // namespace pexal
