#pragma once
// What a batch run shows in the main window: each result line in the memo and
// the progress bar advancing, painted at once (the run keeps the event loop
// waiting). Lines reach the memo in chunks so that a long file does not spend
// its time laying out the memo line by line.

#include "app/Lote.h"

#include <QElapsedTimer>
#include <QStringList>

class QPlainTextEdit;
class QProgressBar;

namespace pexal {

// Keeps no undo history of the run's lines (their memory and time) while it lives.
class MemoLote : public ObservadorLote {
public:
    MemoLote(QPlainTextEdit* memo, QProgressBar* barra);
    ~MemoLote() override; // the lines still waiting go to the memo, also when a run stops
    MemoLote(const MemoLote&) = delete;
    MemoLote& operator=(const MemoLote&) = delete;

    void LinhaCalculada(const std::string& linha) override;
    void AvancaProgresso(int passo) override;
    void ZeraProgresso() override;

    // Appends the waiting lines to the memo and paints it.
    void Descarrega();

private:
    static constexpr int LinhasPorBloco = 2000;
    static constexpr int IntervaloMs = 50;

    QPlainTextEdit* Memo;
    QProgressBar* Barra;
    QStringList Pendentes;
    QElapsedTimer Relogio;
    bool Desfazer; // the memo's undo setting before the run
};

} // namespace pexal
