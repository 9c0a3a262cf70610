// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tools fed by the main window's point: the azimuth window, the
// declination diagram and the field's elements, all on the model chosen in
// the "Modelo" box.

#include "gui/estado/EstadoCalculo.h"
#include "ponto/Calculo.h"

#include <functional>
#include <optional>
#include <string>

class GuiCaixaModelo;
class GuiJanelaAzimutes;
class GuiJanelaCampo;
class GuiJanelaDiagrama;
class TForm1;

class GuiFerramentasDoPonto {
public:
    // `pedidoDoPonto` gives the window's point as its boxes hold it now.
    GuiFerramentasDoPonto(TForm1& janela, const pexal::EstadoCalculo& estado,
                          const GuiCaixaModelo& modelos, pexal::ModeloGeomagnetico& modelo,
                          std::function<pexal::PedidoPonto()> pedidoDoPonto);

    // The window's point calculated on its date and datum without touching
    // the boxes or the memo; no value when the validity warning was cancelled.
    std::optional<pexal::ResultadoCalculo> CalculoAtual();
    // The same at a geodetic point (decimal degrees) in the window's datum.
    std::optional<pexal::ResultadoCalculo> CalculoEm(double latitude, double longitude);

    // The tool windows, created on first use.
    GuiJanelaAzimutes* JanelaAzimutes();
    GuiJanelaDiagrama* JanelaDiagrama();
    GuiJanelaCampo* JanelaCampo();

    // The azimuth window on the window's point.
    void MostraAzimutes();
    // The diagram of the window's point.
    void MostraDiagramaDoPonto();
    // The field's seven elements and their rates at the window's point.
    void MostraCampo();
    // The diagram of a calculated point under `titulo`.
    void MostraDiagrama(const pexal::ResultadoCalculo& resultado, const std::string& titulo);

private:
    std::optional<pexal::ResultadoCalculo> Calcula(const pexal::PedidoPonto& pedido);

    TForm1& janela_;
    const pexal::EstadoCalculo& estado_;
    const GuiCaixaModelo& modelos_;
    pexal::ModeloGeomagnetico& modelo_;
    std::function<pexal::PedidoPonto()> pedidoDoPonto_;
    GuiJanelaAzimutes* janelaAzimutes_ = nullptr;
    GuiJanelaDiagrama* janelaDiagrama_ = nullptr;
    GuiJanelaCampo* janelaCampo_ = nullptr;
};
