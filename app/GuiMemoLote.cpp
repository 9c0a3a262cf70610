/*
 * Queues result lines and appends them as one block when a new line finds 2000 waiting or 50 ms
 * gone since the last flush.
 */
#include "app/GuiMemoLote.h"

#include <QPlainTextEdit>
#include <QProgressBar>

namespace pexal {

MemoLote::MemoLote(QPlainTextEdit* memo, QProgressBar* barra)
    : Memo(memo), Barra(barra), Desfazer(memo->isUndoRedoEnabled()) {
    Memo->setUndoRedoEnabled(false);
    Relogio.start();
}

MemoLote::~MemoLote() {
    // Flushed before undo is restored, so the last lines stay out of its history too.
    Descarrega();
    Memo->setUndoRedoEnabled(Desfazer);
}

void MemoLote::LinhaCalculada(const std::string& linha) {
    Pendentes.append(QString::fromStdString(linha));
    if (Pendentes.size() >= LinhasPorBloco || Relogio.hasExpired(IntervaloMs))
        Descarrega();
}

void MemoLote::AvancaProgresso(int passo) {
    // QProgressBar ignores values beyond its maximum: from 98 of 100, a step of 5 must become 100.
    Barra->setValue(qMin(Barra->value() + passo, Barra->maximum()));
    Barra->repaint();
}

void MemoLote::ZeraProgresso() {
    Descarrega();
    Barra->setValue(0);
    Barra->repaint();
}

void MemoLote::Descarrega() {
    Relogio.restart();
    if (Pendentes.isEmpty())
        return;
    Memo->appendPlainText(Pendentes.join(QLatin1Char('\n')));
    Pendentes.clear();
    Memo->repaint();
}

} // namespace pexal
