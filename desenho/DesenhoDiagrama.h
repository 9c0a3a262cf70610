// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paints the declination diagram (core description, millimetres) with Qt, and
// exports it as SVG, PDF or PNG. Qt Gui and Svg only, no widgets: the command
// line uses it too.

#include "mapas/DiagramaDeclinacao.h"

#include <QRectF>
#include <QString>

class QPainter;

namespace pexal {

// Paints `diagrama` into `alvo` (device units), keeping its proportions,
// centred, on a white background.
void PintaDiagrama(QPainter& pintor, const Diagrama& diagrama, const QRectF& alvo);

// Writes the diagram to `arquivo`, the format from its extension (.svg, .pdf
// or .png, any case). Throws ErroEntradaSaida when the file cannot be written
// and ErroPexal for another extension.
void ExportaDiagrama(const Diagrama& diagrama, const QString& arquivo);

} // namespace pexal
