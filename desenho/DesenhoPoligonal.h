// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paints a recomputed deed's figure with Qt Gui: the computed traverse with
// its vertices named, the closing gap (from the computed end of the last side
// back to the start) in red, the adjusted figure dashed on request, and an
// arrow for each north (grid, true, magnetic at the deed's date and today) at
// the top right corner, as at the first side's midpoint.

#include "ponto/Poligonal.h"

#include <QRectF>

class QPainter;

namespace pexal {

struct OpcoesDesenhoPoligonal {
    std::size_t Leitura = 0;  // which reading of an unknown north
    bool Compensada = false;  // the adjusted figure too, dashed
};

// Paints into `alvo` (device units), the grid's proportions kept, north up,
// on a white background.
void PintaPoligonal(QPainter& pintor, const ResultadoPoligonal& resultado,
                    const OpcoesDesenhoPoligonal& opcoes, const QRectF& alvo);

} // namespace pexal
