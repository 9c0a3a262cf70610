// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/comum/GuiMarcaInvalida.h"

#include <QFont>
#include <QWidget>

namespace pexal {

void MarcaInvalida(QWidget* caixa, bool invalida) {
    const QFont fonte = caixa->font();
    caixa->setStyleSheet(invalida ? QStringLiteral("border: 2px solid #d00000;") : QString());
    caixa->setFont(fonte);
}

} // namespace pexal
