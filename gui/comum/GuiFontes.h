// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fonts of the windows' design, by character height in pixels, and the
// labels' automatic width.

#include <QFont>

class QWidget;

// "MS Sans Serif"; where it is missing, Liberation Sans, narrow enough for
// the design's texts (the usual sans-serif fonts are wider and would clip them).
QFont FonteMsSansSerif(int pixels);
// "Arial"; on Linux its metric twin Liberation Sans.
QFont FonteArial(int pixels);

// The design's two fonts in use everywhere: a window's own (its bars, small
// buttons, the calendar), MS Sans Serif 11; the boxes' and labels', Arial 13.
QFont FonteJanela();
QFont FonteCaixas();

// Labels size themselves to their text: widens every label of the window
// whose text does not fit, keeping its place and height.
void AlargaRotulos(QWidget* janela);

// The windows added to the design (tools, help) take the main window's
// boxes and labels font, Arial 13, for every control; their children inherit
// it. Call first in the constructor, before the layouts measure anything.
void AplicaFontesJanelaFerramenta(QWidget* janela);
// A fixed-width font (tables of figures, reports) at the same height.
QFont FonteFixa(int pixels);

// The side windows' design: the window MS Sans Serif 11, its controls (all but
// the status bar) MS Sans Serif 16, labels widened to their text.
void AplicaFontesJanelaLateral(QWidget* janela, QWidget* barraDeEstado);
