// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a batch run on a thread of its own shows in the main window. The run's
// thread hands each result line, refused line and byte read to this observer,
// which only gathers them; on the window's thread Descarrega, called every few
// tens of milliseconds, appends the gathered lines to the memo in one piece and
// moves the progress bar to the share of the input read. Interrompe asks for
// the stop that the run polls between blocks of lines.

#include "lote/Lote.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

class QProgressBar;

namespace pexal {

class MemoLinhas;

class MemoLote : public ObservadorLote {
public:
    MemoLote(MemoLinhas* memo, QProgressBar* barra);
    MemoLote(const MemoLote&) = delete;
    MemoLote& operator=(const MemoLote&) = delete;

    // The run's thread.
    void LinhaCalculada(const std::string& linha) override;
    void LinhaRecusada(std::uint64_t linha, const std::string& mensagem) override;
    void Aviso(const std::string& texto) override;
    void ZeraProgresso() override;
    bool InterrupcaoPedida() override;
    // The input's size when known, before the run reads it; then the bytes read.
    void DefineTamanho(std::optional<std::uint64_t> bytes);
    void ContaBytes(std::uint64_t bytes);

    // Any thread.
    void Interrompe();

    // The window's thread: the memo and the bar brought up to date.
    void Descarrega();
    // The summary of the refused lines: their count and the first messages;
    // empty when no line was refused.
    QString ResumoRecusadas() const;
    // The output's warnings (ObservadorLote::Aviso), one per line; empty when none.
    QString TextoAvisos() const;

private:
    static constexpr int MensagensNoResumo = 5;

    MemoLinhas* Memo;
    QProgressBar* Barra;

    mutable std::mutex Trava; // over Pendentes, Recusadas, Mensagens and Avisos
    std::string Pendentes;    // result lines not yet in the memo, "\n" between them
    std::string Entregues;    // the window's side of Pendentes, kept for its capacity
    std::uint64_t Recusadas = 0;
    QStringList Mensagens; // the first MensagensNoResumo
    QStringList Avisos;

    std::atomic<std::uint64_t> Tamanho{0}; // 0: unknown
    std::atomic<std::uint64_t> Lidos{0};
    std::atomic<bool> Zerado{false};
    std::atomic<bool> Parar{false};
};

// The input of a run, counting the bytes read for the bar.
class EntradaContada : public FonteEntrada {
public:
    EntradaContada(FonteEntrada& fonte, MemoLote& observador);
    std::size_t Le(char* destino, std::size_t tamanho) override;
    std::optional<std::uint64_t> Tamanho() const override { return Fonte.Tamanho(); }

private:
    FonteEntrada& Fonte;
    MemoLote& Observador;
};

} // namespace pexal
