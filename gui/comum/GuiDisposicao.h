// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' place and size on the screen: each opens at its designed
// place when it fits there, and cannot be made smaller than designed (the
// controls have fixed places and would be cut off).

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace pexal {

// The top-left corner of a window frame of `tamanho` (logical pixels) in the
// screen area `disponivel`: `projetada` when the whole frame fits there; else,
// on each axis, centred where the frame fits and against the area's left or
// top edge where it does not (the title bar stays on the screen).
QPoint PosicaoNaTela(QPoint projetada, QSize tamanho, const QRect& disponivel);

// Call at the end of the window's construction, with its final size: the
// current size becomes the minimum, and when first shown the window goes to
// PosicaoNaTela on the screen that holds `projetada` (else the window's
// screen), its frame counted.
void DispoeNaTela(QWidget* janela, QPoint projetada);

// Call after DispoeNaTela: `lista` (a list of results) takes what the window
// grows beyond its designed size, in width and height, and gives height back
// down to `alturaMinima` pixels, which lowers the window's minimum height; the
// widgets of `abaixo` move down with the list's bottom and stay centred.
void AcompanhaTamanho(QWidget* janela, QWidget* lista, const QList<QWidget*>& abaixo,
                      int alturaMinima);

// For a window laid out by layouts, at the end of its construction: `tamanho`
// (logical pixels) as its size, made smaller where the available area of its
// screen (its parent's) is smaller, room left for a frame; never below what
// its layouts need.
void TamanhoNaTela(QWidget* janela, QSize tamanho);

} // namespace pexal
