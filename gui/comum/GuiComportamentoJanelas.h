// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Behaviour that the windows share: hints in their status bar, Esc as the
// cancel button, Enter pressing only a focused button, the arrow and Enter
// keys moving the focus, the enter, exit and click events of edit boxes, and
// the two texts of a coordinate box.

#include "text/LeituraAngulo.h"

#include <QObject>
#include <functional>

class QDialog;
class QEvent;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QWidget;

// Installed on a dialog; barra and cancelar may be null.
class GuiComportamentoJanelas : public QObject {
    Q_OBJECT
public:
    GuiComportamentoJanelas(QDialog* janela, QStatusBar* barra, QPushButton* cancelar);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QStatusBar* barra_;
    QPushButton* cancelar_;
};

// Shown without modality, in front.
void MostraNaFrente(QWidget* janela);

// Return or the keypad's Enter.
bool EhEnter(int tecla);

// A control that Tab reaches but Enter and the arrows pass over (a helper
// button beside a box, a list of results), when this property is true.
inline constexpr const char* SemParadaDeEnter = "pexalSemParadaDeEnter";

// Up moves the focus to the previous tab stop, Down and Enter to the next one,
// round the window, passing over read-only boxes, page tabs and the controls
// marked with SemParadaDeEnter; `moveFoco` is the window's focusNextPrevChild, which only the
// window itself may call. False, and the focus left alone, for any other key.
bool NavegaComTeclas(int tecla, const std::function<bool(bool proximo)>& moveFoco);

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

// A coordinate box shows the raw typed text while it has the focus and the
// display text (6 decimals) otherwise; the raw text is kept in a hidden box.
// Entering puts the raw text back and selects it.
void EntraNaCoordenada(QLineEdit* caixa, QLineEdit* bruta);
// Leaving keeps the raw text and shows the angle it reads as (a latitude or a
// longitude, hemisphere letters included); a text that is not one stays as typed.
void SaiDaCoordenada(QLineEdit* caixa, QLineEdit* bruta, pexal::EixoAngulo eixo);
