// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's windows: the main window first (its creation sets every
// default), then the central-meridian, chart and About windows, each made on
// its first request and kept, hidden, for the rest of the run. Closing the
// main window ends the program, also with side windows open.

#include "gui/janelas/TForm1.h"
#include "gui/janelas/TForm3.h"
#include "gui/janelas/TForm4.h"
#include "gui/janelas/TForm5.h"

#include <memory>

class JanelasPexal {
public:
    JanelasPexal();

    TForm1 Form1;
    TForm3& Form3();
    TForm4& Form4();
    TForm5& Form5();

private:
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm4> form4;
    std::unique_ptr<TForm5> form5;
};
