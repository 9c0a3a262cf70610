// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/comum/GuiCaixaModelo.h"

#include "gui/comum/GuiModelos.h"
#include "gui/estado/RotulosModelos.h"
#include "gui/comum/GuiFormato.h"

#include <QComboBox>
#include <QStringList>
#include <algorithm>

using namespace pexal;

// The list is built from the catalogue, so catalogo_ must stay declared before modelos_. The box
// must arrive empty, because an item's index in it is later turned into a position in modelos_.
GuiCaixaModelo::GuiCaixaModelo(QComboBox* caixa)
    : caixa_(caixa), catalogo_(CatalogoDoAmbiente()), modelos_(ListaDeModelos(catalogo_)) {
    const QString salvo = EscolhaSalva();
    // The first item of an empty box becomes the current one, so index 0 is selected from here on.
    caixa_->addItem(QStringLiteral("Automático"));
    for (const ModeloDaLista& modelo : modelos_) {
        caixa_->addItem(QString::fromStdString(RotuloModelo(FormatoJanela(), modelo)));
        if (const std::string nota = NotaModelo(modelo); !nota.empty())
            caixa_->setItemData(caixa_->count() - 1, QString::fromStdString(nota),
                                Qt::ToolTipRole);
        // Index 0 still being current means no match so far, so the first model with the saved
        // name wins. With no match the box stays on the automatic choice.
        if (caixa_->currentIndex() == 0 && QString::fromStdString(modelo.Nome) == salvo)
            caixa_->setCurrentIndex(caixa_->count() - 1);
    }
}

const ModeloDaLista* GuiCaixaModelo::ItemEscolhido() const {
    const int indice = caixa_->currentIndex();
    // Box index 3 is modelos_[2]. Both 0 and -1, a box with nothing selected, give nullptr. The
    // pointer is good only while this object lives.
    return indice > 0 ? &modelos_[static_cast<std::size_t>(indice - 1)] : nullptr;
}

const ModeloCampo* GuiCaixaModelo::Escolhido() const {
    const ModeloDaLista* item = ItemEscolhido();
    return item ? &item->Modelo() : nullptr;
}

const ModeloCampo& GuiCaixaModelo::ModeloDoAno(double ano) const {
    const ModeloCampo* escolhido = Escolhido();
    // A model picked by hand is used for any year, even one outside its span; the year matters
    // only to the automatic choice.
    return escolhido ? *escolhido : ModeloAutomatico(catalogo_, ano);
}

void GuiCaixaModelo::GuardaEscolha() const {
    const ModeloDaLista* item = ItemEscolhido();
    // The name is stored, not the label shown in the box, since the constructor compares the saved
    // text with Nome.
    pexal::SalvaEscolha(item ? QString::fromStdString(item->Nome)
                             : QString::fromUtf8(NomeAutomatico.data(), NomeAutomatico.size()));
}

QString GuiCaixaModelo::Periodo() const {
    if (const ModeloDaLista* item = ItemEscolhido())
        return QString::fromStdString(TextoPeriodo(FormatoJanela(), item->Inicio, item->Fim));
    // Starting from the first model and not from 0 keeps a false year 0 out of the minimum. Spans
    // 1900 to 2020 and 2015 to 2030 give 1900 to 2030; an empty list gives 0 for both ends.
    double inicio = modelos_.empty() ? 0 : modelos_.front().Inicio; // decimal years
    double fim = modelos_.empty() ? 0 : modelos_.front().Fim;
    for (const ModeloDaLista& modelo : modelos_) {
        inicio = std::min(inicio, modelo.Inicio);
        fim = std::max(fim, modelo.Fim);
    }
    return QString::fromStdString(TextoPeriodo(FormatoJanela(), inicio, fim));
}

QString GuiCaixaModelo::ArquivosIgnorados() const {
    QStringList erros;
    for (const std::string& erro : catalogo_.Erros)
        erros << QString::fromStdString(erro);
    return erros.join(QStringLiteral(" | "));
}
