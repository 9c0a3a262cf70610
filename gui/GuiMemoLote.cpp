#include "gui/GuiMemoLote.h"

#include "gui/GuiMemoLinhas.h"

#include <QProgressBar>

namespace pexal {

MemoLote::MemoLote(MemoLinhas* memo, QProgressBar* barra) : Memo(memo), Barra(barra) {
    Relogio.start();
}

MemoLote::~MemoLote() {
    Memo->Atualiza();
}

void MemoLote::LinhaCalculada(const std::string& linha) {
    Memo->AdicionaLinha(linha);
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

} // namespace pexal
