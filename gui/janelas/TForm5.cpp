// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/janelas/TForm5.h"

#include "ui_TForm5.h"
#include "gui/comum/GuiComportamentoJanelas.h"
#include "gui/comum/GuiDisposicao.h"
#include "gui/comum/GuiFontes.h"
#include "gui/comum/GuiFormato.h"
#include "gui/comum/GuiTextoSobre.h"

// Fills the About window: a fixed text that can be selected but not edited, and a check box that
// stores the separator preference as soon as it is toggled. Button1 and Esc close the window.
TForm5::TForm5(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TForm5>()) {
    ui->setupUi(this);
    setFont(FonteJanela());
    ui->Memo1->setFont(FonteCaixas());
    ui->Button1->setFont(FonteMsSansSerif(16));
    ui->Memo1->setPlainText(LinhasDoSobre().join(u'\n'));
    ui->Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Esc closes as "Fechar" does; no default button, so Enter does nothing.
    new GuiComportamentoJanelas(this, nullptr, ui->Button1);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
    pexal::DispoeNaTela(this, QPoint(207, 107));
    ui->CheckBox1->setChecked(pexal::SeparadoresDoSistema());
    // Connected after setChecked above, so loading the stored preference into the box does not
    // write it straight back.
    connect(ui->CheckBox1, &QCheckBox::toggled, this, [](bool marcado) {
        pexal::GuardaSeparadoresDoSistema(marcado);
    });
}

TForm5::~TForm5() = default;

void TForm5::Button1Click() {
    close();
}
