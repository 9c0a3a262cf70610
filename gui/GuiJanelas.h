// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's four windows, created once in this order and kept for the
// whole run: the main window first (its creation sets every default), then
// the central-meridian, chart and About windows, hidden until asked for.
// Closing the main window ends the program, also with side windows open.

#include "gui/TForm1.h"
#include "gui/TForm4.h"
#include "gui/TForm3.h"
#include "gui/TForm5.h"

class JanelasPexal {
public:
    JanelasPexal();

    TForm1 Form1;
    TForm3 Form3;
    TForm4 Form4;
    TForm5 Form5;
};
