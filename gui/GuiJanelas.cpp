// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/GuiJanelas.h"

// Keeps open side windows from prolonging the program and hands them to the main window.
JanelasPexal::JanelasPexal() {
    for (QWidget* lateral : std::initializer_list<QWidget*>{&Form3, &Form4, &Form5})
        lateral->setAttribute(Qt::WA_QuitOnClose, false);
    Form1.DefineJanelas(&Form3, &Form4, &Form5);
}
