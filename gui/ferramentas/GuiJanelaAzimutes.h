// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Azimutes": one azimuth (magnetic, true or grid) of the main window's point
// and date to the other two.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

class GuiJanelaAzimutes : public QDialog {
    Q_OBJECT
public:
    explicit GuiJanelaAzimutes(QWidget* parent = nullptr);

    // The point's D and grid convergence (decimal degrees) and what to show
    // of it (point, date, model).
    void DefinePonto(double declinacao, double convergencia, const QString& descricao);

    QComboBox* CaixaNorte = nullptr;  // Magnético, Verdadeiro, Quadrícula
    QLineEdit* CaixaAzimute = nullptr; // packed ggg,mmss or with the degree sign
    QLineEdit* CaixaMagnetico = nullptr;
    QLineEdit* CaixaVerdadeiro = nullptr;
    QLineEdit* CaixaQuadricula = nullptr;

public slots:
    // Converts the typed azimuth; a text that is not an angle from 0 to 360
    // clears the results and says so in the status line.
    void Converte();

private:
    QLabel* ponto_ = nullptr;
    QLabel* mensagem_ = nullptr;
    double declinacao_ = 0, convergencia_ = 0;
};
