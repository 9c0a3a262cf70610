// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a batch run shows in the main window: each result line in the memo and
// the progress bar advancing, painted at once (the run keeps the event loop
// waiting). Every line goes into the memo as it comes; the memo is brought up
// to date and painted every few tens of milliseconds.

#include "calc/Lote.h"

#include <QElapsedTimer>
#include <QStringList>

class QProgressBar;

namespace pexal {

class MemoLinhas;

class MemoLote : public ObservadorLote {
public:
    MemoLote(MemoLinhas* memo, QProgressBar* barra);
    ~MemoLote() override; // the memo is shown up to date, also when a run stops
    MemoLote(const MemoLote&) = delete;
    MemoLote& operator=(const MemoLote&) = delete;

    void LinhaCalculada(const std::string& linha) override;
    void AvancaProgresso(int passo) override;
    void ZeraProgresso() override;
    void LinhaRecusada(std::uint64_t linha, const std::string& mensagem) override;

    // The summary of the refused lines: their count and the first messages;
    // empty when no line was refused.
    QString ResumoRecusadas() const;

private:
    static constexpr int MensagensNoResumo = 5;
    static constexpr int IntervaloMs = 50;
    static constexpr unsigned LinhasPorLeitura = 64; // lines between two readings of the clock

    MemoLinhas* Memo;
    QProgressBar* Barra;
    QElapsedTimer Relogio;
    unsigned Linhas = 0;
    std::uint64_t Recusadas = 0;
    QStringList Mensagens; // the first MensagensNoResumo
};

} // namespace pexal
