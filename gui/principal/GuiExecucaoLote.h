// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The batch run of the main window on a thread of its own: the window stays
// responsive while the memo and the progress bar follow the run (MemoLote,
// brought up to date every IntervaloMs), the validity warning is asked on the
// window's thread while the run waits for the answer, and Interrompe stops the
// run before its next block of lines, the lines already computed kept in
// NOME.parcial and the result file left as it was.

#include "lote/Lote.h"
#include "gis/FormatoSaida.h"
#include "gui/principal/GuiMemoLote.h"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <exception>
#include <memory>
#include <thread>

class QProgressBar;

namespace pexal {

class MemoLinhas;

class ExecucaoLote : public QObject {
    Q_OBJECT

public:
    static constexpr int IntervaloMs = 50; // between two updates of the memo and the bar

    ExecucaoLote(MemoLinhas* memo, QProgressBar* barra, QObject* pai = nullptr);
    ~ExecucaoLote() override; // a run still going is stopped and waited for
    ExecucaoLote(const ExecucaoLote&) = delete;
    ExecucaoLote& operator=(const ExecucaoLote&) = delete;

    // Starts the whole run of the batch (lote/Lote.h) on `config` with `campo`,
    // which must outlive the run; `confirma` is asked on this object's thread.
    // Nothing happens while a run goes on.
    void Inicia(const ConfiguracaoLote& config, FormatoSaidaLote formato, const ModeloCampo& campo,
                ConfirmaAviso confirma);
    // Asks the run to stop (Cancelar); it ends with FimLote::Interrompido.
    void Interrompe();
    bool EmAndamento() const { return Trabalho.joinable(); }

    // Of the last run, once Terminado was emitted.
    const ResultadoLote& Resultado() const { return ResultadoDoLote; }
    std::exception_ptr Falha() const { return FalhaDoLote; } // the error that stopped it
    std::chrono::duration<double> Duracao() const { return DuracaoDoLote; } // from Inicia
    QString ResumoRecusadas() const;
    // What the output had to cut (a shapefile's names and texts); empty when nothing.
    QString TextoAvisos() const;

signals:
    // The run ended, its lines are in the memo; emitted on this object's thread.
    void Terminado();

private:
    ConfirmaAviso ConfirmacaoNaJanela(ConfirmaAviso confirma);
    void Termina();

    MemoLinhas* Memo;
    QProgressBar* Barra;
    QTimer Relogio;
    std::unique_ptr<MemoLote> Observador; // of the last run
    std::thread Trabalho;
    ResultadoLote ResultadoDoLote;
    std::exception_ptr FalhaDoLote;
    std::chrono::duration<double> DuracaoDoLote{};
};

} // namespace pexal
