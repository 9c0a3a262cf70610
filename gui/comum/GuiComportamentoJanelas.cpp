// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/comum/GuiComportamentoJanelas.h"
#include "text/LeituraAngulo.h"

#include "text/Erros.h"
#include "text/LeituraCampos.h"
#include "text/Sexagesimal.h"
#include "gui/comum/GuiFormato.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>

// The dialog is the parent, so it deletes this object. Either the status bar or the cancel button
// may be null.
GuiComportamentoJanelas::GuiComportamentoJanelas(QDialog* janela, QStatusBar* barra, QPushButton* cancelar)
    : QObject(janela), barra_(barra), cancelar_(cancelar) {
    janela->installEventFilter(this);
}

// Key events reach the dialog only when the focused control did not take them:
// a focused button presses itself on Enter before that.
bool GuiComportamentoJanelas::eventFilter(QObject* objeto, QEvent* evento) {
    // Status tips travel up from the control under the mouse to the dialog. An empty tip, sent
    // when the mouse leaves, clears the message.
    if (evento->type() == QEvent::StatusTip && barra_ != nullptr) {
        barra_->showMessage(static_cast<QStatusTipEvent*>(evento)->tip());
        return true;
    }
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Escape) {
            if (cancelar_ != nullptr)
                cancelar_->click();
            // Esc is consumed even without a cancel button; otherwise QDialog would reject and
            // close the window itself.
            return true;
        }
        // Stops QDialog from pressing its default button on an Enter that no control took.
        if (EhEnter(tecla))
            return true;
    }
    return QObject::eventFilter(objeto, evento);
}

void MostraNaFrente(QWidget* janela) {
    // Showing alone does nothing for a window already open behind others, hence the two calls
    // after it.
    janela->show();
    janela->raise();
    janela->activateWindow();
}

bool EhEnter(int tecla) {
    // Key_Return is the main key and Key_Enter the one on the numeric keypad.
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

namespace {

// Enter and the arrows pass over what takes no typing: read-only boxes (the
// results), the tabs of a page and controls marked with SemParadaDeEnter.
bool PassaSemParar(const QWidget* controle) {
    // For a line edit only the read-only state counts; the SemParadaDeEnter mark is not looked at.
    // With no focused control the result is false, which ends the caller's loop.
    if (const auto* caixa = qobject_cast<const QLineEdit*>(controle))
        return caixa->isReadOnly();
    return qobject_cast<const QTabBar*>(controle) != nullptr ||
           (controle != nullptr && controle->property(SemParadaDeEnter).toBool());
}

} // namespace

// Each call of moveFoco should move the focus one control forward (true) or back (false). The
// result tells whether the key was handled, not whether the focus moved.
bool NavegaComTeclas(int tecla, const std::function<bool(bool proximo)>& moveFoco) {
    bool proximo = false;
    if (tecla == Qt::Key_Up)
        proximo = false;
    else if (tecla == Qt::Key_Down || EhEnter(tecla))
        proximo = true;
    else
        return false;
    // Bounded: a window made only of such controls must not loop.
    for (int passos = 0; passos < 64; ++passos) {
        // Moves first and tests afterwards, so the focus leaves even a control that accepts
        // typing. With two read-only boxes before the next editable one, Down makes three calls.
        moveFoco(proximo);
        if (!PassaSemParar(QApplication::focusWidget()))
            break;
    }
    return true;
}

GuiEventosDeEdit::GuiEventosDeEdit(QLineEdit* caixa) : caixa_(caixa) {
    caixa_->installEventFilter(this);
}

GuiEventosDeEdit::~GuiEventosDeEdit() {
    // The box must still exist at this point, so it has to outlive this object.
    caixa_->removeEventFilter(this);
}

bool GuiEventosDeEdit::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::FocusIn:
        // ativa_ pairs the signals: Entrada comes once, then nothing until Saida. Focus coming
        // back from a popup, such as the context menu, is no new entry.
        if (static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason && !ativa_) {
            ativa_ = true;
            emit Entrada();
        }
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        // Switching to another window and back sends FocusOut and FocusIn, but ativa_ stays true
        // and neither signal goes out. The text being edited is thus not treated as finished.
        if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason && ativa_) {
            ativa_ = false;
            emit Saida();
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        // Counts as a click only if the left button is released inside the box; dragging a
        // selection out of it does not.
        if (mouse->button() == Qt::LeftButton &&
            caixa_->rect().contains(mouse->position().toPoint()))
            emit Clique();
        break;
    }
    default:
        break;
    }
    // The events are only watched, and the box still handles them. The signals above therefore go
    // out before the box has reacted to the event.
    return QObject::eventFilter(objeto, evento);
}

void EntraNaCoordenada(QLineEdit* caixa, QLineEdit* bruta) {
    // Puts back the text as it was typed, which SaiDaCoordenada kept in bruta, in place of the
    // formatted angle.
    caixa->setText(bruta->text());
    caixa->selectAll();
}

void SaiDaCoordenada(QLineEdit* caixa, QLineEdit* bruta, pexal::EixoAngulo eixo) {
    // Stored before the reading is tried, so text that cannot be read is kept as well.
    bruta->setText(caixa->text());
    double graus = 0;
    try {
        graus = pexal::LeAnguloTexto(pexal::FormatoJanela(), caixa->text().toStdString(), eixo,
                                     eixo == pexal::EixoAngulo::Latitude ? 90 : 180, "");
    } catch (const pexal::ErroPexal&) {
        return; // stays as typed, for the calculation to say what is wrong
    }
    // Only the visible box gets the formatted angle. As bruta keeps the typed text and comes back
    // on entry, repeated visits convert the same text again and do not pile up rounding.
    caixa->setText(QString::fromStdString(pexal::FormataGms(6, graus)));
}
