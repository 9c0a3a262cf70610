// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ferramentas/GuiJanelaCampo.h"
#include "gui/comum/GuiFontes.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace pexal;

namespace {

// Dialog that lists the magnetic field's elements in a read-only table and copies them as text.
// MostraCampo keeps the description and the rows it receives, then fills the label and the table
// from them. Copying goes back to those kept rows, not to the table cells, so both views come from
// the same data.
QString Texto(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QTableWidgetItem* Celula(const std::string& texto, Qt::Alignment alinhamento) {
    auto* celula = new QTableWidgetItem(Texto(texto));
    celula->setTextAlignment(alinhamento | Qt::AlignVCenter);
    return celula;
}

} // namespace

GuiJanelaCampo::GuiJanelaCampo(QWidget* parent) : QDialog(parent) {
    AplicaFontesJanelaFerramenta(this);
    setWindowTitle(QStringLiteral("Campo magnético"));
    auto* layout = new QVBoxLayout(this);
    ponto_ = new QLabel(this);
    ponto_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(ponto_);

    Tabela = new QTableWidget(0, 3, this);
    Tabela->setHorizontalHeaderLabels(
        {QStringLiteral("Elemento"), QStringLiteral("Valor"), QStringLiteral("Variação anual")});
    Tabela->verticalHeader()->hide();
    Tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabela->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Tabela->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    Tabela->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    // MostraCampo fixes the table's height to hold all its rows, so there is nothing to scroll and
    // a bar would only take width.
    Tabela->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Tabela->setAccessibleName(QStringLiteral("Elementos do campo magnético"));
    layout->addWidget(Tabela);

    auto* nota = new QLabel(
        QStringLiteral("Variação anual: a taxa do modelo na data. A da janela principal é a\n"
                       "diferença da declinação em um ano e pode diferir nos segundos."),
        this);
    layout->addWidget(nota);

    auto* botoes = new QHBoxLayout;
    auto* copiar = new QPushButton(QStringLiteral("&Copiar"), this);
    copiar->setToolTip(
        QStringLiteral("Copia a tabela como texto, colunas separadas por tabulação"));
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    botoes->addStretch();
    botoes->addWidget(copiar);
    botoes->addWidget(fechar);
    layout->addLayout(botoes);
    connect(copiar, &QPushButton::clicked, this, &GuiJanelaCampo::Copia);
    connect(fechar, &QPushButton::clicked, this, &QDialog::close);
    resize(560, height());
}

// Can be called again for each new point: the kept data, the label and the rows are all replaced,
// and the window's height is fitted to the new row count.
void GuiJanelaCampo::MostraCampo(const QString& descricao, const std::vector<LinhaCampo>& linhas) {
    descricao_ = descricao;
    linhas_ = linhas;
    ponto_->setText(descricao);
    // Set before the loop because setItem needs an existing row; a shorter list also drops the
    // surplus rows of the previous one.
    Tabela->setRowCount(static_cast<int>(linhas.size()));
    for (int i = 0; i < static_cast<int>(linhas.size()); ++i) {
        const LinhaCampo& linha = linhas[static_cast<std::size_t>(i)];
        // The table takes ownership of each cell and deletes the one it replaces, so repeated
        // calls do not pile up items.
        Tabela->setItem(i, 0, Celula(linha.Elemento, Qt::AlignLeft));
        Tabela->setItem(i, 1, Celula(linha.Valor, Qt::AlignRight));
        Tabela->setItem(i, 2, Celula(linha.Taxa, Qt::AlignRight));
    }
    // Every row in sight, no empty band below them.
    Tabela->setFixedHeight(Tabela->horizontalHeader()->sizeHint().height() +
                           Tabela->verticalHeader()->length() + 2 * Tabela->frameWidth());
    // Keeps the width the user may have chosen and adapts only the height.
    resize(width(), sizeHint().height());
}

QString GuiJanelaCampo::Texto() const {
    if (linhas_.empty())
        return {};
    // The leading :: is needed: inside the class, plain Texto finds this method, not the string
    // converter at the top.
    return ::Texto(TextoDaTabela(descricao_.toStdString(), linhas_));
}

void GuiJanelaCampo::Copia() {
    QApplication::clipboard()->setText(Texto());
}
