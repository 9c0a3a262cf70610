// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The red frame of a box whose text was refused.

class QWidget;

namespace pexal {

// Draws (invalida) or removes the frame, and sets the box's "invalida"
// property to match. The box keeps its font both ways: a control that inherits
// its font from its window takes the application's font when its style sheet
// is removed.
void MarcaInvalida(QWidget* caixa, bool invalida);

} // namespace pexal
