// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: datum, coordinate type, date, point and altitude in, the
// declination, annual variation and convergence out, one point typed in or a
// whole file of points. The window holds the controls and the calculation
// state; the core does every conversion and calculation.

#include "gui/estado/CaixasPonto.h"
#include "gui/estado/CalculoJanela.h"
#include "ponto/Calculo.h"
#include "geomag/EscolhaModelo.h"
#include "gui/GuiErros.h"
#include "gui/estado/EstadoCalculo.h"
#include "geomag/ModeloGeomagnetico.h"

#include <optional>

#include <QMainWindow>
#include <QSet>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Ui {
class TForm1;
}
class QCalendarWidget;
class QCloseEvent;
class QComboBox;
class QFileDialog;
class QLineEdit;
class GuiJanelaAzimutes;
class GuiJanelaDiagrama;
class TForm3;
class TForm4;
class TForm5;
namespace pexal {
class ExecucaoLote;
}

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

    // The window's point calculated on its date and datum without touching
    // the boxes or the memo; no value when the validity warning was cancelled.
    std::optional<pexal::ResultadoCalculo> CalculoAtual();
    // The same at a geodetic point (decimal degrees) in the window's datum.
    std::optional<pexal::ResultadoCalculo> CalculoEm(double latitude, double longitude);

    // The date calendar that ">>" shows, created on first use.
    QCalendarWidget* Calendario();

    // The tool windows, created on first use.
    GuiJanelaAzimutes* JanelaAzimutes();
    GuiJanelaDiagrama* JanelaDiagrama();
    // Shows the diagram of a calculated point under `titulo`.
    void MostraDiagrama(const pexal::ResultadoCalculo& resultado, const std::string& titulo);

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
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    // What a watched control does on entering, leaving and clicking.
    struct Tratadores {
        void (TForm1::*Entra)() = nullptr;
        void (TForm1::*Sai)() = nullptr;
        void (TForm1::*Clica)() = nullptr;
    };

    void CriaMenus();
    void CriaDialogos();
    TForm4* Carta();
    void AplicaAtalhos();
    void AplicaFontes();
    void AplicaParadas();
    void LigaEventos();
    void Vigia(QObject* controle, Tratadores tratadores);
    void TrataFoco(QObject* objeto, QEvent* evento);
    bool TrataMascara(QEvent* evento);
    void MarcaData();
    void LimpaResultados();
    void MarcaLote(bool emAndamento);
    void LoteTerminado();

    void Executa(const std::function<void()>& corpo);

    void PreencheModelos();
    const pexal::ModeloCampo& ModeloDoAno(double ano);

    pexal::TipoCoordenada Tipo() const;
    void EntraCaixa(QLineEdit* caixa, pexal::CaixaPonto tipo);
    void SaiCaixa(QLineEdit* caixa, pexal::CaixaPonto tipo);
    QString TextoData() const;
    void MostraData(const QString& texto);

    std::unique_ptr<Ui::TForm1> ui;
    pexal::EstadoCalculo estado;
    pexal::TipoCoordenada tipo = pexal::TipoCoordenada::Geodesica; // the type box's last item
    pexal::ModeloGeomagnetico modelo;
    pexal::CatalogoModelos catalogo;                // model files of the model folders
    std::vector<const pexal::ModeloCampo*> modelos; // the model box's items after "Automático"
    const pexal::ModeloCampo* escolhido = nullptr;  // none: the automatic choice
    std::function<TForm3*()> form3;
    std::function<TForm4*()> form4;
    std::function<TForm5*()> form5;
    bool cartaLigada = false; // the chart window's diagram requests come here
    GuiJanelaAzimutes* janelaAzimutes = nullptr;
    GuiJanelaDiagrama* janelaDiagrama = nullptr;
    QCalendarWidget* calendario = nullptr;

    std::map<QObject*, Tratadores> vigiados;
    QSet<QObject*> teclas;         // the controls whose keys go to ObjKeyDown
    QObject* caixaAtiva = nullptr; // the control whose Enter ran last
    QString textoAoEntrar;         // the date box's text when it was entered
    bool saidaEditada = false;     // the result name no longer follows the input name

    std::unique_ptr<pexal::ExecucaoLote> lote; // the batch run of the "Arquivo" page
    QString saidaDoLote;                       // the result file of the run, as typed
    QString modeloDoLote;                      // the name of the model of the run
    bool fecharAoTerminar = false;             // the window was closed during the run
};
