// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Mapa de declinação": the isogonic lines over Brazil and its neighbours on
// a date and model chosen in the window, the main window's point marked, the
// declination under the mouse, and the map exported as PNG, SVG or PDF.

#include "geomag/EscolhaModelo.h"
#include "geodesy/Datums.h"
#include "geomag/ModeloGeomagnetico.h"
#include "desenho/DesenhoMapa.h"
#include "gui/comum/GuiCaixaModelo.h"

#include <QDialog>
#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QStatusBar;
class TForm1;

// Paints the map scaled to the widget and tells where the mouse is.
class GuiQuadroMapa : public QWidget {
    Q_OBJECT
public:
    explicit GuiQuadroMapa(QWidget* parent = nullptr);
    pexal::DadosMapa Desenho;
    // Where the map falls in the widget now.
    pexal::ProjecaoMapa Projecao() const;

signals:
    // The place under the mouse; nothing when it leaves the map.
    void Sobre(std::optional<pexal::PontoGeografico> lugar);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;
};

class GuiJanelaMapa : public QDialog {
    Q_OBJECT
public:
    explicit GuiJanelaMapa(QWidget* parent = nullptr);
    ~GuiJanelaMapa() override;

    // The main window's date, datum and point (none: nothing marked); the
    // date goes into the date box and the map is drawn again.
    void DefineOrigem(std::chrono::year_month_day data, pexal::DatumGeodesico datum,
                      std::optional<pexal::PontoGeografico> ponto);

    // The status text of a place: its latitude, longitude and declination
    // calculated there on the map's date, datum and model.
    QString TextoPosicao(pexal::PontoGeografico lugar);

    const pexal::DadosMapa& Desenho() const { return quadro_->Desenho; }
    std::chrono::year_month_day Data() const { return data_; }

    QLineEdit* CaixaData = nullptr;   // dd/mm/aaaa
    QComboBox* CaixaModelo = nullptr; // "Automático", then every model
    GuiQuadroMapa* Quadro() const { return quadro_; }
    QStatusBar* Barra = nullptr;
    QFileDialog* SaveDialog = nullptr;

public slots:
    // The date box read and the map computed again; an invalid date is
    // marked and named in the status bar, the map left as it was.
    void Recalcula();
    // Asks for a file and writes the map; a failure is shown in a box.
    void Exporta();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Desenha();
    const pexal::ModeloCampo& Modelo() const;
    void MostraPosicao(std::optional<pexal::PontoGeografico> lugar);

    GuiQuadroMapa* quadro_ = nullptr;
    QLabel* aviso_ = nullptr;
    std::unique_ptr<GuiCaixaModelo> modelos_;
    pexal::ModeloGeomagnetico modelo_;               // for the place under the mouse
    std::chrono::year_month_day data_{};
    pexal::DatumGeodesico datum_ = pexal::DatumGeodesico::Sirgas2000;
    bool calculado_ = false;
    const pexal::ModeloCampo* campoDesenhado_ = nullptr; // what the drawn lines come from
    pexal::DatumGeodesico datumDesenhado_ = pexal::DatumGeodesico::Sirgas2000;
    double tempoCalculo_ = 0;
};

// The main window's map window, created on first use, given its date, datum
// and point (when its point is not the untouched 0, 0) and shown.
GuiJanelaMapa* AbreMapa(TForm1& principal);
