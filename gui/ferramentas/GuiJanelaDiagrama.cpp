// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ferramentas/GuiJanelaDiagrama.h"

#include "desenho/DesenhoDiagrama.h"
#include "desenho/Exportacao.h"
#include "gui/comum/GuiFontes.h"
#include "gui/ferramentas/GuiDialogoExportar.h"
#include "gui/comum/GuiErros.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace pexal;

// Shows a declination diagram and exports it. The window hands each diagram to its drawing widget,
// which holds the only copy here: painting, the Desenho accessor and the export all read that one.
// What is written to a file is therefore the diagram last shown.
GuiQuadroDiagrama::GuiQuadroDiagrama(QWidget* parent) : QWidget(parent) {
    setMinimumSize(360, 450);
}

void GuiQuadroDiagrama::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), palette().window());
    // A diagram without a positive width has nothing to scale, so only the background is painted.
    // Otherwise a margin of 8 pixels is left on each side.
    if (Desenho.Largura > 0)
        PintaDiagrama(pintor, Desenho, QRectF(rect()).adjusted(8, 8, -8, -8));
}

GuiJanelaDiagrama::GuiJanelaDiagrama(QWidget* parent) : QDialog(parent) {
    AplicaFontesJanelaFerramenta(this);
    setWindowTitle(QStringLiteral("Diagrama de declinação"));
    auto* layout = new QVBoxLayout(this);
    quadro_ = new GuiQuadroDiagrama(this);
    layout->addWidget(quadro_, 1);
    auto* botoes = new QHBoxLayout;
    auto* exportar = new QPushButton(QStringLiteral("&Exportar..."), this);
    exportar->setToolTip(ExportaSvg ? QStringLiteral("Grava o diagrama em SVG, PDF ou PNG")
                                    : QStringLiteral("Grava o diagrama em PDF ou PNG"));
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    botoes->addStretch();
    botoes->addWidget(exportar);
    botoes->addWidget(fechar);
    layout->addLayout(botoes);
    connect(exportar, &QPushButton::clicked, this, &GuiJanelaDiagrama::Exporta);
    connect(fechar, &QPushButton::clicked, this, &QDialog::close);

    SaveDialog = new QFileDialog(this, QStringLiteral("Exportar diagrama"));
    SaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    // Each filter names a single extension because ArquivoParaExportar appends the one it finds in
    // the selected filter. SVG goes first, but only when ExportaSvg says it can be written.
    QStringList filtros{QStringLiteral("PDF (*.pdf)"), QStringLiteral("PNG (*.png)")};
    if (ExportaSvg)
        filtros.prepend(QStringLiteral("SVG (*.svg)"));
    SaveDialog->setNameFilters(filtros);
    SaveDialog->setOption(QFileDialog::DontUseNativeDialog);
}

void GuiJanelaDiagrama::MostraDiagrama(const Diagrama& diagrama) {
    quadro_->Desenho = diagrama;
    // Only schedules the repaint; paintEvent reads the new diagram when the event loop gets to it.
    quadro_->update();
}

void GuiJanelaDiagrama::Exporta() {
    const auto arquivo = ArquivoParaExportar(*SaveDialog);
    // A cancelled dialog ends here without a message, as it is not an error.
    if (!arquivo)
        return;
    ExecutaTratador([this](const QString& m) { MostraErro(this, m); },
                    [&] { ExportaDiagrama(quadro_->Desenho, *arquivo); });
}
