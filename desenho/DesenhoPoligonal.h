// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paints a recomputed deed's figure with Qt Gui: the computed traverse with
// its vertices named, the closing gap (from the computed end of the last side
// back to the start) in red, the adjusted figure dashed on request, and an
// arrow for each north (grid, true, magnetic at the deed's date and today) at
// the top right corner, as at the first side's midpoint.

#include "ponto/Poligonal.h"

#include <QLineF>
#include <QRectF>
#include <vector>

class QFontMetricsF;
class QPainter;

namespace pexal {

struct OpcoesDesenhoPoligonal {
    std::size_t Leitura = 0;  // which reading of an unknown north
    bool Compensada = false;  // the adjusted figure too, dashed
};

// Where one reading's figure goes in `alvo` (device units): its lines, its
// vertices and the boxes of the vertex names. A name sits outside the figure
// along the bisector of its vertex's angle, turned aside where that box would
// touch a line, another text, the ring round the closing gap or the norths.
// The closing error's text has the bottom line to itself.
struct DisposicaoPoligonal {
    std::vector<QLineF> Lados;        // the computed sides
    QLineF Fecho;                     // computed end of the last side to the start
    std::vector<QLineF> Compensados;  // the adjusted sides; empty when not drawn
    std::vector<QPointF> Vertices;    // the computed vertices, the return left out
    std::vector<QRectF> Rotulos;      // one per vertex, its name's box
    QRectF CaixaFecho;                // the closing error's text
};

DisposicaoPoligonal DispoePoligonal(const LeituraPoligonal& leitura, bool compensada,
                                    const QRectF& alvo, const QFontMetricsF& metrica);

// Paints into `alvo` (device units), the grid's proportions kept, north up,
// on a white background.
void PintaPoligonal(QPainter& pintor, const ResultadoPoligonal& resultado,
                    const OpcoesDesenhoPoligonal& opcoes, const QRectF& alvo);

} // namespace pexal
