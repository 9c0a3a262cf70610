// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/comum/GuiFontes.h"

#include <QFontDatabase>
#include <QLabel>
#include <QStringList>

namespace {
// Qt tries the families in order, and the style hint guides the choice when none is installed. A
// pixel size keeps the text at the same height whatever the screen's DPI, as the fixed layouts
// need.
QFont Fonte(const QStringList& familias, int pixels) {
    QFont fonte;
    fonte.setFamilies(familias);
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPixelSize(pixels);
    return fonte;
}
} // namespace

QFont FonteMsSansSerif(int pixels) {
    return Fonte({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")}, pixels);
}

QFont FonteArial(int pixels) {
    return Fonte({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, pixels);
}

QFont FonteJanela() {
    return FonteMsSansSerif(11);
}

QFont FonteCaixas() {
    return FonteArial(13);
}

QFont FonteFixa(int pixels) {
    QFont fonte = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fonte.setPixelSize(pixels);
    return fonte;
}

void AplicaFontesJanelaFerramenta(QWidget* janela) {
    janela->setFont(FonteCaixas());
}

void AplicaFontesJanelaLateral(QWidget* janela, QWidget* barraDeEstado) {
    janela->setFont(FonteJanela());
    const QFont fonte = FonteMsSansSerif(16);
    // Only direct children are set; deeper widgets inherit from them. The status bar is skipped
    // and so keeps the window's font.
    for (QWidget* controle : janela->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (controle != barraDeEstado)
            controle->setFont(fonte);
    // Must come last, because a label's size hint depends on the font it has by then.
    AlargaRotulos(janela);
}

void AlargaRotulos(QWidget* janela) {
    // Searches nested labels too, and only ever widens: a label with room to spare keeps its
    // width.
    for (QLabel* rotulo : janela->findChildren<QLabel*>()) {
        const int largura = rotulo->sizeHint().width();
        if (largura > rotulo->width())
            rotulo->resize(largura, rotulo->height());
    }
}
