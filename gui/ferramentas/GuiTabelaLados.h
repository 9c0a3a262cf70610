// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of a deed's sides as typed: bearing, distance in metres and the
// end vertex's name, one side a row. Ctrl+V pastes a spreadsheet's block
// (rows by lines, cells by tabs, or by ";" in a line without tabs) from the
// current cell, adding rows as needed; Delete empties the selected cells;
// Enter ends a cell or moves to the next one, as in a spreadsheet.

#include <QTableWidget>
#include <string>

class GuiTabelaLados : public QTableWidget {
    Q_OBJECT
public:
    explicit GuiTabelaLados(QWidget* parent = nullptr);

    // The rows as the sides' text (cells by tabs, one line a row, empty rows
    // as empty lines): line n is row n.
    std::string TextoDosLados() const;

    // A block of text placed from the current cell (the first cell when none).
    void Cola(const QString& bloco);
    // The rows filled from `linhas` (cells by tabs or ";"), the table cleared first.
    void DefineLados(const QStringList& linhas);

public slots:
    // An empty row after the current one (at the end when none).
    void AcrescentaLinha();
    // The rows of the selected cells removed; one empty row is always left.
    void RemoveLinhas();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
};
