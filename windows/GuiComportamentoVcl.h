#pragma once
// Behaviour that the side windows share: hints in their status bar, Esc as
// the cancel button, Enter pressing only a focused button, and the enter,
// exit and click events of edit boxes.

#include <QObject>

class QDialog;
class QEvent;
class QPushButton;
class QStatusBar;

// Installed on a dialog; barra and cancelar may be null.
class GuiComportamentoVcl : public QObject {
    Q_OBJECT
public:
    GuiComportamentoVcl(QDialog* janela, QStatusBar* barra, QPushButton* cancelar);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QStatusBar* barra_;
    QPushButton* cancelar_;
};

enum class EventoDeEdit { Nenhum, Entrada, Saida, Clique };

// Focus changes made for a popup menu are no enter or exit; a click is the
// left button released over the box.
EventoDeEdit TraduzEventoDeEdit(const QObject* caixa, const QEvent* evento);
