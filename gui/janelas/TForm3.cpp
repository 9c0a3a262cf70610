// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/janelas/TForm3.h"
#include "text/LeituraAngulo.h"

#include "ui_TForm3.h"
#include "gui/comum/GuiComportamentoJanelas.h"
#include "gui/comum/GuiDisposicao.h"
#include "gui/comum/GuiFontes.h"
#include "geodesy/Meridianos.h"
#include "text/LeituraCampos.h"
#include "gui/comum/GuiFormato.h"

#include <QKeyEvent>

namespace {

// A meridian with its side in words, as the other windows write it:
// " 51° W" becomes " 51° Oeste", "  9° E" becomes "  9° Leste".
QString LadoPorExtenso(const std::string& meridiano) {
    QString texto = QString::fromStdString(meridiano);
    // The space is part of the test, so only a letter standing apart at the end is replaced. The
    // replacement starts at size() - 1, which keeps that space, and a text with neither ending
    // comes back unchanged.
    if (texto.endsWith(QLatin1String(" W")))
        texto.replace(texto.size() - 1, 1, QStringLiteral("Oeste"));
    else if (texto.endsWith(QLatin1String(" E")))
        texto.replace(texto.size() - 1, 1, QStringLiteral("Leste"));
    return texto;
}

} // namespace

TForm3::TForm3(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TForm3>()) {
    ui->setupUi(this);
    RelataErro = [this](const QString& mensagem) { pexal::MostraErro(this, mensagem); };
    AplicaFontesJanelaLateral(this, ui->StatusBar1);
    // Edit6 keeps the longitude's text out of sight. Calcula reads it whenever Edit1 doesn't have
    // the focus.
    ui->Edit6->hide();
    new GuiComportamentoJanelas(this, ui->StatusBar1, ui->Button2);

    eventosEdit1_ = std::make_unique<GuiEventosDeEdit>(ui->Edit1);
    connect(eventosEdit1_.get(), &GuiEventosDeEdit::Entrada, this, &TForm3::Edit1Enter);
    connect(eventosEdit1_.get(), &GuiEventosDeEdit::Saida, this, &TForm3::Edit1Exit);
    connect(eventosEdit1_.get(), &GuiEventosDeEdit::Clique, this, &TForm3::Edit1Click);
    ui->Edit1->installEventFilter(this);

    connect(ui->Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm3::Button3Click);
    pexal::DispoeNaTela(this, QPoint(211, 139));
}

TForm3::~TForm3() {
    // Edit1 is a child widget, deleted by the base class after the members, ui included, are gone.
    // Taking the filter off here ends its calls into this object while ui still exists.
    ui->Edit1->removeEventFilter(this);
}

void TForm3::RecebeLongitude(const QString& texto) {
    if (texto != longitudeRecebida) // the zones of another longitude are not shown
        for (QLineEdit* caixa : {ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5})
            caixa->clear();
    longitudeRecebida = texto;
    ui->Edit1->setText(texto);
    ui->Edit6->setText(texto);
}

void TForm3::CalculaMeridianos() {
    Calcula(RelataErro);
}

void TForm3::Calcula(const pexal::RelatorErro& relator) {
    // Cleared before the text is read: if it is refused, no setText below runs, and the boxes stay
    // empty instead of showing the previous longitude's zones.
    for (QLineEdit* caixa : {ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5})
        caixa->clear();
    // The typed text while the box is being edited, else the kept one.
    const std::string texto =
        (ui->Edit1->hasFocus() ? ui->Edit1->text() : ui->Edit6->text()).toStdString();
    // The relator decides how loud a refusal is: Calcular and Enter pass RelataErro, leaving the
    // box passes the status bar.
    pexal::ExecutaTratador(relator, [&] {
        const double longitude =
            pexal::LeAnguloTexto(pexal::FormatoJanela(), texto, pexal::EixoAngulo::Longitude, 180,
                                 "longitude");
        const pexal::ResultadoMeridianos resultado = pexal::CalculaMeridianos(longitude);
        ui->Edit2->setText(LadoPorExtenso(resultado.Utm));
        ui->Edit3->setText(LadoPorExtenso(resultado.Rtm));
        ui->Edit4->setText(LadoPorExtenso(resultado.Ltm));
        // The zone has no side to spell out, so it skips LadoPorExtenso.
        ui->Edit5->setText(QString::fromStdString(resultado.Zona));
    });
}

void TForm3::Edit1Enter() {
    EntraNaCoordenada(ui->Edit1, ui->Edit6);
}

void TForm3::Edit1Click() {
    Edit1Enter();
}

// Leaving the box computes quietly: an error shows in the status bar only.
void TForm3::Edit1Exit() {
    // The order matters: with the focus gone from Edit1, Calcula takes its text from Edit6, so
    // Edit6 must be stored first.
    SaiDaCoordenada(ui->Edit1, ui->Edit6, pexal::EixoAngulo::Longitude);
    Calcula([this](const QString& mensagem) { ui->StatusBar1->showMessage(mensagem); });
}

// Enter computes before the focus moves on; leaving Edit1 runs Edit1Exit.
bool TForm3::Edit1KeyDown(int Key, Qt::KeyboardModifiers /*Shift*/) {
    // Edit1 still has the focus here, so Calcula reads the typed text, and an error goes to
    // RelataErro.
    if (EhEnter(Key))
        CalculaMeridianos();
    // focusNextPrevChild is protected in QWidget, so the shared key helper gets it wrapped in a
    // lambda.
    return NavegaComTeclas(Key, [this](bool proximo) { return focusNextPrevChild(proximo); });
}

void TForm3::Button1Click() {
    CalculaMeridianos();
}

void TForm3::Button2Click() {
    close();
}

void TForm3::Button3Click() {
    close();
}

bool TForm3::eventFilter(QObject* objeto, QEvent* evento) {
    // Returning true consumes the key. An Enter handled here therefore doesn't go on to QDialog,
    // which would click its default button.
    if (objeto == ui->Edit1 && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (Edit1KeyDown(tecla->key(), tecla->modifiers()))
            return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
