// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ferramentas/GuiTabelaLados.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSet>
#include <algorithm>

namespace {

// Keeps a deed's sides in a three-column grid and turns them to and from plain text. DefineLados
// and Ctrl+V share one path: both hand their text to Cola, which splits it into lines and cells
// and writes them from the current cell on. TextoDosLados goes the other way and keeps a line even
// for an empty row, so line numbers and rows stay in step.
constexpr int Colunas = 3; // rumo, distância, vértice

// The separator is chosen for each line: with a tab in it, a ";" is plain text, so "a;b", tab,
// "25" gives two cells.
QStringList Celulas(const QString& linha) {
    return linha.split(linha.contains(u'\t') ? QLatin1Char('\t') : QLatin1Char(';'));
}

} // namespace

GuiTabelaLados::GuiTabelaLados(QWidget* parent) : QTableWidget(1, Colunas, parent) {
    setHorizontalHeaderLabels({QStringLiteral("Rumo ou azimute"), QStringLiteral("Distância (m)"),
                               QStringLiteral("Vértice")});
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    setTabKeyNavigation(false); // Tab leaves the table; the arrows move in it
    setToolTip(QStringLiteral("Um lado por linha. Ctrl+V cola linhas de uma planilha "
                              "(rumo, distância, vértice)"));
}

std::string GuiTabelaLados::TextoDosLados() const {
    QString texto;
    for (int r = 0; r < rowCount(); ++r) {
        QStringList celulas;
        for (int c = 0; c < Colunas; ++c) {
            // A cell never filled has no item. simplified() turns inner tabs and line breaks into
            // spaces, so no cell can split a row.
            const QTableWidgetItem* celula = item(r, c);
            celulas << (celula ? celula->text().simplified() : QString());
        }
        // Only trailing empties go: a row without a distance keeps its gap, so the vertex stays
        // third.
        while (!celulas.isEmpty() && celulas.back().isEmpty())
            celulas.removeLast();
        texto += celulas.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return texto.toStdString();
}

void GuiTabelaLados::Cola(const QString& bloco) {
    QStringList linhas = QString(bloco).remove(u'\r').split(QLatin1Char('\n'));
    while (!linhas.isEmpty() && linhas.back().trimmed().isEmpty())
        linhas.removeLast();
    const int linha0 = std::max(currentRow(), 0);
    const int coluna0 = std::max(currentColumn(), 0);
    if (rowCount() < linha0 + linhas.size())
        setRowCount(linha0 + static_cast<int>(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        const QStringList celulas = Celulas(linhas[i]);
        // Cells past the last column are dropped: from column 1, a line of three cells fills
        // columns 1 and 2.
        for (int j = 0; j < celulas.size() && coluna0 + j < Colunas; ++j)
            setItem(linha0 + i, coluna0 + j, new QTableWidgetItem(celulas[j].trimmed()));
    }
}

void GuiTabelaLados::DefineLados(const QStringList& linhas) {
    clearContents();
    setRowCount(std::max<int>(1, static_cast<int>(linhas.size())));
    // Cola writes from the current cell, so it must be the first one here.
    setCurrentCell(0, 0);
    Cola(linhas.join(QLatin1Char('\n')));
}

void GuiTabelaLados::AcrescentaLinha() {
    const int linha = currentRow() < 0 ? rowCount() : currentRow() + 1;
    insertRow(linha);
    setCurrentCell(linha, 0);
}

void GuiTabelaLados::RemoveLinhas() {
    QList<int> linhas;
    // A row with three selected cells comes up three times; removing it thrice would take its
    // neighbours too.
    for (const QModelIndex& indice : selectionModel()->selectedIndexes())
        if (!linhas.contains(indice.row()))
            linhas << indice.row();
    if (linhas.isEmpty() && currentRow() >= 0)
        linhas << currentRow();
    // From the bottom up, since each removal shifts the rows below: with 1 and 3 chosen, removing
    // 1 first would turn 3 into 2.
    std::sort(linhas.begin(), linhas.end(), std::greater<>());
    for (const int linha : linhas)
        removeRow(linha);
    if (rowCount() == 0)
        setRowCount(1);
}

void GuiTabelaLados::keyPressEvent(QKeyEvent* evento) {
    if (evento->matches(QKeySequence::Paste)) {
        Cola(QApplication::clipboard()->text());
        return;
    }
    // Enter ends the cell (its editor commits it) or moves to the next one; it
    // never reaches the window's default button.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        evento->accept();
        if (state() != QAbstractItemView::EditingState && currentIndex().isValid()) {
            const int linha = currentRow(), coluna = currentColumn();
            // Past the last column, on to the next row's first cell; the table's last cell keeps
            // the focus.
            if (coluna + 1 < Colunas)
                setCurrentCell(linha, coluna + 1);
            else if (linha + 1 < rowCount())
                setCurrentCell(linha + 1, 0);
        }
        return;
    }
    if (evento->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState) {
        for (QTableWidgetItem* celula : selectedItems())
            celula->setText(QString());
        return;
    }
    QTableWidget::keyPressEvent(evento);
}
