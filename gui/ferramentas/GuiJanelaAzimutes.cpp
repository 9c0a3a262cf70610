// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ferramentas/GuiJanelaAzimutes.h"

#include "gui/comum/GuiFontes.h"
#include "gui/comum/GuiFormato.h"
#include "ponto/Azimutes.h"
#include "text/LeituraAngulo.h"
#include "text/Erros.h"
#include "text/Numeros.h"
#include "text/Sexagesimal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>


using namespace pexal;

namespace {

// Dialog that turns one typed azimuth into its magnetic, true and grid values. DefinePonto stores
// the declination and convergence of the current point, and Converte combines them with the typed
// angle and the chosen north. The button, Enter in the azimuth box, a change of north and a new
// point all lead to Converte, so the three results follow the inputs.
QLineEdit* CaixaResultado(QWidget* pai) {
    auto* caixa = new QLineEdit(pai);
    caixa->setReadOnly(true);
    caixa->setFocusPolicy(Qt::ClickFocus);
    return caixa;
}

} // namespace

GuiJanelaAzimutes::GuiJanelaAzimutes(QWidget* parent) : QDialog(parent) {
    AplicaFontesJanelaFerramenta(this);
    setWindowTitle(QStringLiteral("Azimutes"));
    auto* layout = new QVBoxLayout(this);
    // Two lines of its own (no wrapping): the window is never narrower.
    ponto_ = new QLabel(this);
    layout->addWidget(ponto_);

    auto* formulario = new QFormLayout;
    CaixaNorte = new QComboBox(this);
    // The order of these items is part of the logic: Converte casts the selected index straight to
    // NorteAzimute, so a reordered or inserted item would convert from the wrong north.
    CaixaNorte->addItems({QStringLiteral("Magnético"), QStringLiteral("Verdadeiro"),
                          QStringLiteral("Quadrícula")});
    CaixaAzimute = new QLineEdit(this);
    CaixaAzimute->setToolTip(QStringLiteral("Azimute de 0 a 360, da forma 45,3015 (45°30'15\")"));
    formulario->addRow(QStringLiteral("Azimute &dado:"), CaixaNorte);
    formulario->addRow(QStringLiteral("&Azimute (ggg,mmss):"), CaixaAzimute);
    CaixaMagnetico = CaixaResultado(this);
    CaixaVerdadeiro = CaixaResultado(this);
    CaixaQuadricula = CaixaResultado(this);
    formulario->addRow(QStringLiteral("Magnético:"), CaixaMagnetico);
    formulario->addRow(QStringLiteral("Verdadeiro:"), CaixaVerdadeiro);
    formulario->addRow(QStringLiteral("Quadrícula:"), CaixaQuadricula);
    layout->addLayout(formulario);

    mensagem_ = new QLabel(this);
    layout->addWidget(mensagem_);
    auto* converter = new QPushButton(QStringLiteral("Con&verter"), this);
    converter->setDefault(true);
    layout->addWidget(converter);
    connect(converter, &QPushButton::clicked, this, &GuiJanelaAzimutes::Converte);
    connect(CaixaAzimute, &QLineEdit::returnPressed, this, &GuiJanelaAzimutes::Converte);
    // Connected only after the items were added and the other boxes created: addItems already
    // changes the current index, and Converte at that moment would use boxes that are still null.
    connect(CaixaNorte, &QComboBox::currentIndexChanged, this, &GuiJanelaAzimutes::Converte);
    resize(360, sizeHint().height());
}

void GuiJanelaAzimutes::DefinePonto(double declinacao, double convergencia,
                                    const QString& descricao) {
    declinacao_ = declinacao;
    convergencia_ = convergencia;
    ponto_->setText(descricao + QStringLiteral("\nD = ") +
                    QString::fromStdString(FormataGms(4, declinacao)).trimmed() +
                    QStringLiteral("   convergência da quadrícula = ") +
                    QString::fromStdString(FormataGms(4, convergencia)).trimmed());
    // With nothing typed yet, Converte would only report an empty azimuth, so a new point leaves
    // the window quiet until there is something to convert.
    if (!CaixaAzimute->text().isEmpty())
        Converte();
}

void GuiJanelaAzimutes::Converte() {
    const QList<QLineEdit*> caixas{CaixaMagnetico, CaixaVerdadeiro, CaixaQuadricula};
    // Read as the command line reads --azimute: empty, letters or beyond
    // 0..360 clear the results and say why.
    double graus = 0;
    try {
        graus = LeAnguloTexto(FormatoJanela(), CaixaAzimute->text().toStdString(),
                              EixoAngulo::Azimute, 360, "azimute");
    } catch (const ErroPexal& erro) {
        // Results of an earlier azimuth must not stay beside the error, where they could be taken
        // for the answer to the rejected text.
        for (QLineEdit* caixa : caixas)
            caixa->clear();
        mensagem_->setText(QString::fromUtf8(erro.what()));
        return;
    }
    // Removes the error of an earlier attempt now that the text was read.
    mensagem_->clear();
    const auto de = static_cast<NorteAzimute>(CaixaNorte->currentIndex());
    const TresAzimutes tres = ConverteAzimute(de, graus, declinacao_, convergencia_);
    CaixaMagnetico->setText(QString::fromStdString(TextoAzimute(tres.Magnetico)));
    CaixaVerdadeiro->setText(QString::fromStdString(TextoAzimute(tres.Verdadeiro)));
    CaixaQuadricula->setText(QString::fromStdString(TextoAzimute(tres.Quadricula)));
}
