// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/GuiMemoLote.h"

#include "gui/GuiMemoLinhas.h"

#include <QProgressBar>

namespace pexal {

// Feeds a run's lines and progress to the memo and the bar while the event loop waits, and gathers
// refused lines for a summary at the end. Lines are added at once, but the memo is refreshed at
// intervals, on a progress reset and in the destructor.
MemoLote::MemoLote(MemoLinhas* memo, QProgressBar* barra) : Memo(memo), Barra(barra) {
    Relogio.start();
}

MemoLote::~MemoLote() {
    Memo->Atualiza();
}

void MemoLote::LinhaCalculada(const std::string& linha) {
    Memo->AdicionaLinha(linha);
    // The clock is read once in 64 lines; a refresh needs 50 ms gone by as well.
    if (++Linhas % LinhasPorLeitura == 0 && Relogio.hasExpired(IntervaloMs)) {
        Memo->Atualiza();
        Relogio.restart();
    }
}

void MemoLote::AvancaProgresso(int passo) {
    Barra->setValue(qMin(Barra->value() + passo, Barra->maximum()));
    Barra->repaint();
}

void MemoLote::ZeraProgresso() {
    Memo->Atualiza();
    Barra->setValue(0);
    Barra->repaint();
}

void MemoLote::LinhaRecusada(std::uint64_t /*linha*/, const std::string& mensagem) {
    ++Recusadas;
    if (Mensagens.size() < MensagensNoResumo)
        Mensagens.append(QString::fromStdString(mensagem));
}

QString MemoLote::ResumoRecusadas() const {
    if (Recusadas == 0)
        return {};
    QString texto = Recusadas == 1 ? QStringLiteral("1 linha recusada")
                                   : QStringLiteral("%1 linhas recusadas").arg(Recusadas);
    // With 7 refused lines and 5 kept messages, the text says that only the first follow.
    texto += Recusadas > static_cast<std::uint64_t>(Mensagens.size())
                 ? QStringLiteral(" (as primeiras abaixo):\n\n")
                 : QStringLiteral(":\n\n");
    return texto + Mensagens.join(QLatin1Char('\n'));
}

} // namespace pexal
