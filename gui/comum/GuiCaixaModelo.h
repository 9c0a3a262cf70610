// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A "Modelo" box: "Automático", then every built-in model and model file of
// the model folders with its span, the choice saved last time selected (or
// "Automático" when that model is gone). The main window and the map window
// each have one.

#include "geomag/EscolhaModelo.h"

#include <QString>
#include <vector>

class QComboBox;

class GuiCaixaModelo {
public:
    // Fills `caixa`; connect to its signals afterwards, filling sends none then.
    explicit GuiCaixaModelo(QComboBox* caixa);
    GuiCaixaModelo(const GuiCaixaModelo&) = delete; // the items point into the catalogue
    GuiCaixaModelo& operator=(const GuiCaixaModelo&) = delete;

    // The model chosen in the box; none for "Automático".
    const pexal::ModeloCampo* Escolhido() const;
    // The chosen model, or the automatic choice for a decimal year.
    const pexal::ModeloCampo& ModeloDoAno(double ano) const;
    // The chosen model's name kept for the next run ("automatico" for the automatic choice).
    void GuardaEscolha() const;
    // The dates the choice serves: the chosen model's span, or for
    // "Automático" from the first model's start to the last one's end.
    QString Periodo() const;
    // The model files left out, each with its reason, joined by " | "; empty when none.
    QString ArquivosIgnorados() const;

private:
    // The chosen item of the list; none for "Automático".
    const pexal::ModeloDaLista* ItemEscolhido() const;

    QComboBox* caixa_;
    pexal::CatalogoModelos catalogo_;                // model files of the model folders
    std::vector<pexal::ModeloDaLista> modelos_; // the box's items after "Automático"
};
