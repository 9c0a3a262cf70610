// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: datum, coordinate type, date, point and altitude in, the
// declination, annual variation and convergence out, one point typed in or a
// whole file of points. The window holds the controls and the point page; its
// parts do the rest: the date box (GuiCaixaData), the model box
// (GuiCaixaModelo), the "Arquivo" page (GuiPaginaArquivo) and the tools fed
// by the point (GuiFerramentasDoPonto). The core does every conversion and
// calculation.
//
// The controls (TForm1.ui):
//   ComboBox1    datum (Label1)                 MaskEdit1   date dd/mm/aaaa (Label2)
//   BtCalendar   ">>" opens, "<<" closes the month calendar MonthCalendar1
//   ComboBox2    coordinate type (Label9)       Edit1       central meridian, degrees (Label10)
//   ComboBox4    hemisphere of plane coordinates (Label4)
//   ComboBox5    model: "Automático", then every model (Label5)
//   PageControl1 the pages "Manual" (one point) and "Arquivo" (a file of points)
//   "Manual":  Edit2 latitude or north (Label13), Edit3 longitude or east
//              (Label14), Edit4 altitude in metres (Label15); results, read
//              only: Edit5 declination (Label16), Edit6 annual variation
//              (Label17), Edit7 meridian convergence (Label18),
//              EditDeclQuadricula grid declination (LabelDeclQuadricula),
//              Edit8 model and its uncertainty (Label6)
//   "Arquivo": Edit18 input file (Label20) with Button9 "..." (OpenDialog1),
//              Edit19 result file (Label19) with Button10 "..." (SaveDialog1),
//              CheckBox1 header line, CheckBox2 keep going after refused
//              lines, CheckBox3 result text in UTF-8, ComboBox3 angle format
//              (Label3), ProgressBar1 and
//              BtCancelar for the run
//   Memo1        the result lines
//   Button1 Calcular, Button2 central meridian window (TForm3), Button3 chart
//   window (TForm4), Button6 About (TForm5), Button4 help, Button5 close
//   StatusBar1   hints and messages
// The menu bar: Arquivo (Calcular, Sair), Ferramentas (Azimutes, Diagrama,
// Campo magnético, Mapa, Poligonal de escritura), Ajuda.

#include "geomag/ModeloGeomagnetico.h"
#include "gui/comum/GuiErros.h"
#include "gui/estado/CaixasPonto.h"
#include "gui/estado/CalculoJanela.h"
#include "gui/estado/EstadoCalculo.h"
#include "ponto/Calculo.h"

#include <QMainWindow>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class TForm1;
}
class GuiCaixaData;
class GuiCaixaModelo;
class GuiEventosDeEdit;
class GuiFerramentasDoPonto;
class GuiJanelaAzimutes;
class GuiJanelaDiagrama;
class GuiJanelaCampo;
class GuiPaginaArquivo;
class QCalendarWidget;
class QCloseEvent;
class QFileDialog;
class QLineEdit;
class TForm3;
class TForm4;
class TForm5;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Where the buttons get the side windows they show: each made on its first
    // request, not with this window (start-up paints this window first).
    void DefineJanelas(std::function<TForm3*()> meridiano, std::function<TForm4*()> carta,
                       std::function<TForm5*()> sobre);

    const pexal::EstadoCalculo& Estado() const { return estado; }

    // Shows the message of an error that stopped a handler (default: the
    // critical box titled with the application title).
    pexal::RelatorErro RelataErro;
    // Asked at the model-validity warning; true goes on (default: the "Aviso" box).
    pexal::ConfirmaAviso ConfirmaAviso;
    // Asked before a batch run replaces an existing result file; true replaces it.
    std::function<bool(const QString& arquivo)> ConfirmaSubstituicao;
    // Asked when the window is closed during a batch run; true stops the run
    // and closes the window once it stopped.
    std::function<bool()> ConfirmaInterrupcao;

    // Made by the first click on Button9 or Button10.
    QFileDialog* OpenDialog1 = nullptr;
    QFileDialog* SaveDialog1 = nullptr;

    // The single-point calculation and the start of the batch run; they throw,
    // Button1Click reports. The batch runs on a thread of its own; until it
    // ends (CalculandoArquivo) its inputs are disabled and Cancelar stops it.
    void Calculo();
    void Calculo1();
    bool CalculandoArquivo() const;

    // The window's point calculated on its date, datum and model without
    // touching the boxes or the memo; no value when the validity warning was
    // cancelled.
    std::optional<pexal::ResultadoCalculo> CalculoAtual();
    // The same at a geodetic point (decimal degrees) in the window's datum.
    std::optional<pexal::ResultadoCalculo> CalculoEm(double latitude, double longitude);

    // The date calendar that ">>" shows, created on first use.
    QCalendarWidget* Calendario();

    // The tool windows, created on first use.
    GuiJanelaAzimutes* JanelaAzimutes();
    GuiJanelaDiagrama* JanelaDiagrama();
    GuiJanelaCampo* JanelaCampo();

public slots:
    void FormCreate();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox5Change();
    void Edit1Click();
    void Edit1Enter();
    void Edit1Exit();
    void Edit2Click();
    void Edit2Enter();
    void Edit2Exit();
    void Edit3Click();
    void Edit3Enter();
    void Edit3Exit();
    void Edit4Click();
    void Edit4Enter();
    void Edit4Exit();
    void MaskEdit1Change();
    void MaskEdit1Click();
    void MaskEdit1Enter();
    void MaskEdit1Exit();
    void Memo1Click();
    void MonthCalendar1Click();
    void BtCalendarClick();
    void ObjKeyDown(int tecla, Qt::KeyboardModifiers shift);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void AzimutesClick();
    void DiagramaClick();

protected:
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void CriaMenus();
    TForm4* Carta();
    void AplicaAtalhos();
    void AplicaFontes();
    void AplicaParadas();
    void LigaEventos();
    void LigaCaixa(QLineEdit* caixa, void (TForm1::*entra)(), void (TForm1::*sai)(),
                   void (TForm1::*clica)());
    void LimpaResultados();
    void Executa(const std::function<void()>& corpo);

    pexal::TipoCoordenada Tipo() const;
    pexal::PedidoPonto PedidoDoPonto() const;
    pexal::TextosDoPonto TextosDasCaixas() const;
    // Reads the point boxes' texts now into the state; throws for a refused one.
    void LeCaixasAgora();
    void MostraDicasDoPonto();
    void MostraDicaDaData();
    void EntraCaixa(QLineEdit* caixa, pexal::CaixaPonto tipo);
    void SaiCaixa(QLineEdit* caixa, pexal::CaixaPonto tipo);

    std::unique_ptr<Ui::TForm1> ui;
    pexal::EstadoCalculo estado;
    pexal::TipoCoordenada tipo = pexal::TipoCoordenada::Geodesica; // the type box's last item
    pexal::ModeloGeomagnetico modelo;
    std::function<TForm3*()> form3;
    std::function<TForm4*()> form4;
    std::function<TForm5*()> form5;
    // The latitude and longitude texts while plane coordinates are shown, and back.
    QString latitudeDigitada, longitudeDigitada, norteDigitado, esteDigitado;
    bool cartaLigada = false; // the chart window's diagram requests come here
    bool guardaMensagem = false; // a batch's end message is in the status bar

    std::unique_ptr<GuiCaixaData> caixaData;
    std::unique_ptr<GuiCaixaModelo> caixaModelo;
    std::unique_ptr<GuiPaginaArquivo> paginaArquivo;
    std::unique_ptr<GuiFerramentasDoPonto> ferramentas;
    std::vector<std::unique_ptr<GuiEventosDeEdit>> eventosDeEdit; // Edit1–4, MaskEdit1
    QSet<QObject*> teclas; // the controls whose keys go to ObjKeyDown
};
