// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/janelas/GuiJanelas.h"

namespace {

// Makes each side window on its first request and returns that same one afterwards; the main
// window reaches them through callbacks.
template <class Janela> Janela& Lateral(std::unique_ptr<Janela>& janela) {
    if (!janela) {
        janela = std::make_unique<Janela>();
        janela->setAttribute(Qt::WA_QuitOnClose, false);
    }
    return *janela;
}

} // namespace

JanelasPexal::JanelasPexal() {
    // The callbacks hold this object's address, so it must not move while Form1 can call them.
    Form1.DefineJanelas([this] { return &Form3(); }, [this] { return &Form4(); },
                        [this] { return &Form5(); });
}

TForm3& JanelasPexal::Form3() {
    return Lateral(form3);
}

TForm4& JanelasPexal::Form4() {
    return Lateral(form4);
}

TForm5& JanelasPexal::Form5() {
    return Lateral(form5);
}
