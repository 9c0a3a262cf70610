// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Diagrama de declinação": the three norths of a point or of a sheet's
// centre, and their export as SVG, PDF or PNG.

#include "mapas/DiagramaDeclinacao.h"

#include <QDialog>
#include <QWidget>

class QFileDialog;

// Paints a diagram, scaled to the widget.
class GuiQuadroDiagrama : public QWidget {
    Q_OBJECT
public:
    explicit GuiQuadroDiagrama(QWidget* parent = nullptr);
    pexal::Diagrama Desenho;

protected:
    void paintEvent(QPaintEvent* evento) override;
};

class GuiJanelaDiagrama : public QDialog {
    Q_OBJECT
public:
    explicit GuiJanelaDiagrama(QWidget* parent = nullptr);

    void MostraDiagrama(const pexal::Diagrama& diagrama);
    const pexal::Diagrama& Desenho() const { return quadro_->Desenho; }

    QFileDialog* SaveDialog = nullptr;

public slots:
    // Asks for a file and writes the diagram; a failure is shown in a box.
    void Exporta();

private:
    GuiQuadroDiagrama* quadro_ = nullptr;
};
