// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's "Arquivo" page: the input and result file names with
// their dialogs, the header, format and keep-going choices, and the batch run
// on a thread of its own with Cancelar. While a run goes on the controls that
// set it are disabled; its end is told in the status bar.

#include "geomag/ModeloGeomagnetico.h"
#include "gui/estado/EstadoCalculo.h"

#include <QObject>
#include <QString>
#include <memory>

class GuiCaixaModelo;
class QCloseEvent;
class TForm1;
namespace Ui {
class TForm1;
}
namespace pexal {
class ExecucaoLote;
}

class GuiPaginaArquivo : public QObject {
    Q_OBJECT
public:
    // Works on `janela`'s controls; a finished run writes its convergence into `estado`.
    GuiPaginaArquivo(TForm1& janela, Ui::TForm1& ui, pexal::EstadoCalculo& estado);
    ~GuiPaginaArquivo() override;

    // Starts the run of the input file on the window's state (its date read),
    // coordinate type, hemisphere and model; asks first before an existing result file
    // is replaced. Throws when the configuration is refused.
    void Inicia(pexal::TipoCoordenada tipo, pexal::Hemisferio hemisferio,
                const GuiCaixaModelo& modelos);
    bool EmAndamento() const;
    void Interrompe();

    // The input file chosen in OpenDialog1; the result name follows it.
    void EscolheEntrada();
    // The result file chosen in SaveDialog1, its extension giving the format.
    void EscolheSaida();

    // Closing during a run: asks, stops the run and closes the window once
    // it stopped. False when no run goes on and the window may close now.
    bool SeguraFechamento(QCloseEvent* evento);

signals:
    // A run started (true) or ended (false).
    void Andamento(bool emAndamento);

private:
    void CriaDialogos();
    void Marca(bool emAndamento);
    void Terminado();

    TForm1& janela_;
    Ui::TForm1& ui_;
    pexal::EstadoCalculo& estado_;
    std::unique_ptr<pexal::ExecucaoLote> lote_;
    bool saidaEditada_ = false;    // the result name no longer follows the input name
    QString saidaDoLote_;          // the result file of the run, as typed
    QString modeloDoLote_;         // the name of the model of the run
    bool fecharAoTerminar_ = false; // the window was closed during the run
};
