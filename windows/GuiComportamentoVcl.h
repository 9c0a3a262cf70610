#pragma once
// Behaviour that the side windows share: hints in their status bar, Esc as
// the cancel button, Enter pressing only a focused button, and the enter,
// exit and click events of edit boxes.

#include <QObject>

class QDialog;
class QEvent;
class QLineEdit;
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

// The enter, exit and click events of an edit box. Focus moves between
// windows (another window activated, this one hidden or shown again) and
// popup menus are no enter or exit: the box stays the window's active control.
// A click is the left button released over the box.
class GuiEventosDeEdit : public QObject {
    Q_OBJECT
public:
    explicit GuiEventosDeEdit(QLineEdit* caixa);
    ~GuiEventosDeEdit() override;

signals:
    void Entrada();
    void Saida();
    void Clique();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QLineEdit* caixa_;
    bool ativa_ = false;
};
