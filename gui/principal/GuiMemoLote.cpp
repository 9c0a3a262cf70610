// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/principal/GuiMemoLote.h"

#include "gui/comum/GuiMemoLinhas.h"

#include <QProgressBar>
#include <algorithm>

namespace pexal {

// Carries a batch run's output from the worker to the window. Lines, refusals and warnings are
// gathered under Trava, while the byte count and the stop flag are atomics that need no lock.
// Descarrega moves the pending lines to the memo and works out the bar's percentage, so it belongs
// on the window's thread. EntradaContada wraps the input and reports each read to the count.
MemoLote::MemoLote(MemoLinhas* memo, QProgressBar* barra) : Memo(memo), Barra(barra) {}

void MemoLote::LinhaCalculada(const std::string& linha) {
    const std::lock_guard trava(Trava);
    // The break goes between lines, not after them: "a" and "b" become "a\nb".
    if (!Pendentes.empty())
        Pendentes += '\n';
    Pendentes += linha;
}

void MemoLote::LinhaRecusada(std::uint64_t /*linha*/, const std::string& mensagem) {
    const std::lock_guard trava(Trava);
    // Every refusal is counted, but only the first MensagensNoResumo messages are kept, so the
    // summary stays short.
    ++Recusadas;
    if (Mensagens.size() < MensagensNoResumo)
        Mensagens.append(QString::fromStdString(mensagem));
}

void MemoLote::Aviso(const std::string& texto) {
    const std::lock_guard trava(Trava);
    Avisos.append(QString::fromStdString(texto));
}

QString MemoLote::TextoAvisos() const {
    const std::lock_guard trava(Trava);
    return Avisos.join(QLatin1Char('\n'));
}

void MemoLote::ZeraProgresso() {
    Zerado = true;
}

bool MemoLote::InterrupcaoPedida() {
    // Relaxed order is enough, as the flag does not announce any other data.
    return Parar.load(std::memory_order_relaxed);
}

void MemoLote::DefineTamanho(std::optional<std::uint64_t> bytes) {
    Tamanho = bytes.value_or(0);
}

void MemoLote::ContaBytes(std::uint64_t bytes) {
    Lidos.fetch_add(bytes, std::memory_order_relaxed);
}

void MemoLote::Interrompe() {
    Parar = true;
}

void MemoLote::Descarrega() {
    {
        const std::lock_guard trava(Trava);
        // Entregues was emptied by the last flush, so the swap leaves Pendentes empty. The lock is
        // released before the slow memo update and does not hold up the worker.
        Pendentes.swap(Entregues);
    }
    if (!Entregues.empty()) {
        Memo->AdicionaLinha(Entregues); // one line per "\n"
        Entregues.clear();
    }
    const std::uint64_t total = Tamanho;
    int valor = Barra->value();
    // 1500 of 6000 bytes gives 25; reading past the declared size stays at 100. A total of 0 means
    // the size is unknown, and the bar keeps its value.
    if (Zerado)
        valor = 0;
    else if (total > 0)
        valor = static_cast<int>(std::min<std::uint64_t>(Lidos, total) * 100 / total);
    if (valor != Barra->value())
        Barra->setValue(valor);
}

QString MemoLote::ResumoRecusadas() const {
    const std::lock_guard trava(Trava);
    if (Recusadas == 0)
        return {};
    QString texto = Recusadas == 1 ? QStringLiteral("1 linha recusada")
                                   : QStringLiteral("%1 linhas recusadas").arg(Recusadas);
    texto += Recusadas > static_cast<std::uint64_t>(Mensagens.size())
                 ? QStringLiteral(" (as primeiras abaixo):\n\n")
                 : QStringLiteral(":\n\n");
    return texto + Mensagens.join(QLatin1Char('\n'));
}

EntradaContada::EntradaContada(FonteEntrada& fonte, MemoLote& observador)
    : Fonte(fonte), Observador(observador) {
    // Set before the first read, so the percentage has its total from the start.
    Observador.DefineTamanho(Fonte.Tamanho());
}

std::size_t EntradaContada::Le(char* destino, std::size_t tamanho) {
    const std::size_t lidos = Fonte.Le(destino, tamanho);
    // Counts the bytes really read, which can be fewer than the buffer holds.
    Observador.ContaBytes(lidos);
    return lidos;
}

} // namespace pexal
