// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Campo magnético": the seven elements of the field at the main window's
// point and date, with their yearly rates, and a button that copies them as
// text (tab-separated, to paste into a spreadsheet or a report).

#include "ponto/TabelaCampo.h"

#include <QDialog>
#include <vector>

class QLabel;
class QTableWidget;

class GuiJanelaCampo : public QDialog {
    Q_OBJECT
public:
    explicit GuiJanelaCampo(QWidget* parent = nullptr);

    // What the window shows: the point, date and model, then the table.
    void MostraCampo(const QString& descricao, const std::vector<pexal::LinhaCampo>& linhas);
    // The table as it is copied; empty before the first point.
    QString Texto() const;

    QTableWidget* Tabela = nullptr;

public slots:
    void Copia();

private:
    QLabel* ponto_ = nullptr;
    QString descricao_;
    std::vector<pexal::LinhaCampo> linhas_;
};
