// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/comum/GuiMarcaInvalida.h"

#include <QFont>
#include <QWidget>

namespace pexal {

void MarcaInvalida(QWidget* caixa, bool invalida) {
    const QFont fonte = caixa->font();
    // The selector keeps the frame off the box's children (its context
    // menu, a combo box's list).
    caixa->setProperty("invalida", invalida);
    caixa->setStyleSheet(invalida
                             ? QStringLiteral("*[invalida=\"true\"] { border: 2px solid #d00000; }")
                             : QString());
    caixa->setFont(fonte);
}

} // namespace pexal
