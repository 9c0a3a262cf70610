/*
 * Filters a dialog's events before the dialog handles them, sending hints to the status bar and
 * taking over Esc and Enter. Separately, a stateless function sorts an edit box's events into
 * enter, exit, click or none. The filter is a child of the dialog, which deletes it.
 */
#include "windows/GuiComportamentoVcl.h"

#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>

GuiComportamentoVcl::GuiComportamentoVcl(QDialog* janela, QStatusBar* barra, QPushButton* cancelar)
    : QObject(janela), barra_(barra), cancelar_(cancelar) {
    janela->installEventFilter(this);
}

// Key events reach the dialog only when the focused control did not take them:
// a focused button presses itself on Enter before that.
bool GuiComportamentoVcl::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::StatusTip && barra_ != nullptr) {
        barra_->showMessage(static_cast<QStatusTipEvent*>(evento)->tip());
        return true;
    }
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Escape) {
            if (cancelar_ != nullptr)
                cancelar_->click();
            // Consumed even when there is no button to click, because QDialog would otherwise
            // reject itself on Esc.
            return true;
        }
        // Left alone, QDialog would press its default button on these keys.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
            return true;
    }
    return QObject::eventFilter(objeto, evento);
}

EventoDeEdit TraduzEventoDeEdit(const QObject* caixa, const QEvent* evento) {
    switch (evento->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        const auto* foco = static_cast<const QFocusEvent*>(evento);
        // A popup menu takes the focus and gives it back with this reason, so both events are
        // dropped.
        if (foco->reason() == Qt::PopupFocusReason)
            return EventoDeEdit::Nenhum;
        return evento->type() == QEvent::FocusIn ? EventoDeEdit::Entrada : EventoDeEdit::Saida;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<const QMouseEvent*>(evento);
        const auto* widget = qobject_cast<const QWidget*>(caixa);
        // The pressed widget keeps the mouse until release, which can therefore happen outside its
        // rectangle.
        if (mouse->button() == Qt::LeftButton && widget != nullptr &&
            widget->rect().contains(mouse->position().toPoint()))
            return EventoDeEdit::Clique;
        return EventoDeEdit::Nenhum;
    }
    default:
        return EventoDeEdit::Nenhum;
    }
}
