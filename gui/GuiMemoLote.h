#pragma once
// What a batch run shows in the main window: each result line in the memo and
// the progress bar advancing, painted at once (the run keeps the event loop
// waiting). Every line goes into the memo as it comes; the memo is brought up
// to date and painted every few tens of milliseconds.

#include "calc/Lote.h"

#include <QElapsedTimer>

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

private:
    static constexpr int IntervaloMs = 50;
    static constexpr unsigned LinhasPorLeitura = 64; // lines between two readings of the clock

    MemoLinhas* Memo;
    QProgressBar* Barra;
    QElapsedTimer Relogio;
    unsigned Linhas = 0;
};

} // namespace pexal
