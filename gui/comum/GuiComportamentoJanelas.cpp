// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/comum/GuiComportamentoJanelas.h"
#include "gui/estado/LeituraAngulo.h"

#include "text/Erros.h"
#include "text/LeituraCampos.h"
#include "text/Sexagesimal.h"

#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>

GuiComportamentoJanelas::GuiComportamentoJanelas(QDialog* janela, QStatusBar* barra, QPushButton* cancelar)
    : QObject(janela), barra_(barra), cancelar_(cancelar) {
    janela->installEventFilter(this);
}

// Key events reach the dialog only when the focused control did not take them:
// a focused button presses itself on Enter before that.
bool GuiComportamentoJanelas::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::StatusTip && barra_ != nullptr) {
        barra_->showMessage(static_cast<QStatusTipEvent*>(evento)->tip());
        return true;
    }
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Escape) {
            if (cancelar_ != nullptr)
                cancelar_->click();
            return true;
        }
        if (EhEnter(tecla))
            return true;
    }
    return QObject::eventFilter(objeto, evento);
}

void MostraNaFrente(QWidget* janela) {
    janela->show();
    janela->raise();
    janela->activateWindow();
}

bool EhEnter(int tecla) {
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

bool NavegaComTeclas(int tecla, const std::function<bool(bool proximo)>& moveFoco) {
    if (tecla == Qt::Key_Up) {
        moveFoco(false);
        return true;
    }
    if (tecla == Qt::Key_Down || EhEnter(tecla)) {
        moveFoco(true);
        return true;
    }
    return false;
}

GuiEventosDeEdit::GuiEventosDeEdit(QLineEdit* caixa) : caixa_(caixa) {
    caixa_->installEventFilter(this);
}

GuiEventosDeEdit::~GuiEventosDeEdit() {
    caixa_->removeEventFilter(this);
}

bool GuiEventosDeEdit::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::FocusIn:
        if (static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason && !ativa_) {
            ativa_ = true;
            emit Entrada();
        }
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason && ativa_) {
            ativa_ = false;
            emit Saida();
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(evento);
        if (mouse->button() == Qt::LeftButton &&
            caixa_->rect().contains(mouse->position().toPoint()))
            emit Clique();
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
}

void EntraNaCoordenada(QLineEdit* caixa, QLineEdit* bruta) {
    caixa->setText(bruta->text());
    caixa->selectAll();
}

void SaiDaCoordenada(QLineEdit* caixa, QLineEdit* bruta) {
    bruta->setText(caixa->text());
    double graus = 0;
    try {
        graus = pexal::LeAnguloDigitado(caixa->text().toStdString(), 360, "");
    } catch (const pexal::ErroPexal&) {
        return; // stays as typed, for the calculation to say what is wrong
    }
    caixa->setText(QString::fromStdString(pexal::FormataGms(6, graus)));
}
