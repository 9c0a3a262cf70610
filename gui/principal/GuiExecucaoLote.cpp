// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/principal/GuiExecucaoLote.h"

#include "lote/Arquivos.h"
#include "gis/SaidasLote.h"
#include "modulos/Modulos.h"

#include <QProgressBar>
#include <future>

namespace pexal {

// Runs a batch on a worker thread while the window's thread stays free. Inicia makes a new
// observer, starts the timer that flushes it to the memo and the bar, and launches the thread. The
// worker fills the result, the failure and the duration, which are settled once Termina has joined
// it. Termina comes as a queued call, so it runs on this object's thread. A run counts as going on
// from Inicia until that join.
ExecucaoLote::ExecucaoLote(MemoLinhas* memo, QProgressBar* barra, QObject* pai)
    : QObject(pai), Memo(memo), Barra(barra) {
    Relogio.setInterval(IntervaloMs);
    connect(&Relogio, &QTimer::timeout, this, [this] { Observador->Descarrega(); });
}

ExecucaoLote::~ExecucaoLote() {
    if (Trabalho.joinable()) {
        // Asked before the join, so a worker waiting for an answer gives up. This thread, blocked
        // in join, could no longer deliver the question.
        Observador->Interrompe();
        Trabalho.join();
    }
}

// The question goes to this object's thread; the run's thread waits for the
// answer, or gives up (Cancel) when a stop was asked meanwhile.
ConfirmaAviso ExecucaoLote::ConfirmacaoNaJanela(ConfirmaAviso confirma) {
    if (!confirma)
        return nullptr;
    return [this, confirma = std::move(confirma)](const std::string& texto) {
        // Shared because the worker may stop waiting and leave while the queued question still has
        // to set its answer.
        auto resposta = std::make_shared<std::promise<bool>>();
        std::future<bool> futuro = resposta->get_future();
        // The plain pointer stays valid: the question is queued before Termina, so it starts
        // before a new Inicia can replace the observer.
        MemoLote* observador = Observador.get();
        QMetaObject::invokeMethod(
            this,
            [resposta, observador, confirma, texto] {
                try {
                    // Posted before a stop was asked and seen after it: not asked.
                    resposta->set_value(!observador->InterrupcaoPedida() && confirma(texto));
                } catch (...) {
                    // The exception is rethrown by get() on the worker and ends up in FalhaDoLote
                    // like any other failure of the run.
                    resposta->set_exception(std::current_exception());
                }
            },
            Qt::QueuedConnection);
        while (futuro.wait_for(std::chrono::milliseconds(IntervaloMs)) !=
               std::future_status::ready)
            if (observador->InterrupcaoPedida())
                return false;
        return futuro.get();
    };
}

void ExecucaoLote::Inicia(const ConfiguracaoLote& config, FormatoSaidaLote formato,
                          const ModeloCampo& campo, ConfirmaAviso confirma) {
    // Assigning to a std::thread that is still joinable would terminate the program.
    if (EmAndamento())
        return;
    Observador = std::make_unique<MemoLote>(Memo, Barra);
    ResultadoDoLote = {};
    FalhaDoLote = nullptr;
    Barra->setValue(0);
    Relogio.start();
    const auto inicio = std::chrono::steady_clock::now();
    Trabalho = std::thread([this, config, formato, &campo, inicio,
                            pergunta = ConfirmacaoNaJanela(std::move(confirma))] {
        // The whole run, reading through EntradaContada for the bar.
        try {
            ModeloGeomagnetico modelo;
            const ModeloDoLote preparo = PreparaModeloLote(config, campo, modelo);
            EntradaArquivo arquivo(config.ArquivoEntrada);
            EntradaContada entrada(arquivo, *Observador);
            const CorridaLote corrida{config,    preparo,     modelo,
                                      pergunta,  *Observador, ResultadoDoLote};
            if (FormatoSig(formato))
                CarregaModuloGis().ProcessaLote(formato, entrada, &config.ArquivoEntrada,
                                                corrida);
            else
                ProcessaTextoOuCsv(formato, entrada, nullptr, &config.ArquivoEntrada, corrida);
            arquivo.Fecha();
        } catch (...) {
            // Nothing may leave the thread function, since an escaping exception would terminate
            // the program. A failed run also goes on to set its duration and queue Termina.
            FalhaDoLote = std::current_exception();
        }
        DuracaoDoLote = std::chrono::steady_clock::now() - inicio;
        QMetaObject::invokeMethod(this, [this] { Termina(); }, Qt::QueuedConnection);
    });
}

void ExecucaoLote::Interrompe() {
    if (EmAndamento())
        Observador->Interrompe();
}

void ExecucaoLote::Termina() {
    // Queuing this call was the worker's last step, so the wait is short. After the join
    // EmAndamento is false, and a slot of Terminado can start another run.
    Trabalho.join();
    Relogio.stop();
    // Delivers the lines that came in after the timer's last tick.
    Observador->Descarrega();
    emit Terminado();
}

QString ExecucaoLote::TextoAvisos() const {
    return Observador ? Observador->TextoAvisos() : QString();
}

QString ExecucaoLote::ResumoRecusadas() const {
    return Observador ? Observador->ResumoRecusadas() : QString();
}

} // namespace pexal
