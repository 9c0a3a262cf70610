// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window: the contents of the help file beside its pages.

#include <QWidget>
#include <memory>

class GuiArquivoChm;
class GuiNavegadorAjuda;
class QKeyEvent;
class QTreeWidget;
class QTreeWidgetItem;

class GuiJanelaAjuda : public QWidget {
    Q_OBJECT
public:
    // Takes over the archive, which must not be null: the constructor already reads its contents
    // and start page.
    GuiJanelaAjuda(std::unique_ptr<GuiArquivoChm> arquivo, QWidget* parent = nullptr);

    GuiNavegadorAjuda* Navegador() const { return navegador_; }
    QTreeWidget* Sumario() const { return sumario_; }

public slots:
    void MostraInicio();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private slots:
    void AbreItemDoSumario(QTreeWidgetItem* item);
    void AtualizaTitulo();

private:
    void MontaSumario();

    // Shared because the browser, a child widget, is deleted only after this window's own members
    // are gone. It must stay declared before navegador_, whose initializer copies it.
    std::shared_ptr<const GuiArquivoChm> arquivo_;
    GuiNavegadorAjuda* navegador_;
    QTreeWidget* sumario_;
};
