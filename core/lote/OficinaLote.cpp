// SPDX-License-Identifier: GPL-3.0-or-later
#include "lote/OficinaLote.h"

namespace pexal {

OficinaLote::OficinaLote(unsigned threads, const ContextoLote& contexto,
                         const ModeloGeomagnetico& modelo)
    : Contexto(contexto) {
    // Two slots per thread, so finished blocks can wait their turn while others are worked on.
    // With 4 threads block 9 takes slot 1 (9 % 8), so block 1 must have been handed on before.
    Blocos.resize(2 * static_cast<std::size_t>(threads));
    for (unsigned i = 0; i < threads; ++i)
        Threads.emplace_back(
            [this, copia = ModeloGeomagnetico(modelo)]() mutable { Trabalha(copia); });
}

OficinaLote::~OficinaLote() {
    {
        const std::lock_guard trava(Mutex);
        Parar = true;
    }
    AvisoTrabalho.notify_all();
    for (auto& thread : Threads)
        thread.join();
}

void OficinaLote::Entrega(std::uint64_t sequencia) {
    {
        const std::lock_guard trava(Mutex);
        // Cleared before the number is queued; otherwise Espera would find the flag still true
        // from the start or from the slot's previous block and return too early.
        Blocos[sequencia % Blocos.size()].Pronto = false;
        Fila.push_back(sequencia);
    }
    AvisoTrabalho.notify_one();
}

BlocoLinhas& OficinaLote::Espera(std::uint64_t sequencia) {
    Vaga& vaga = Blocos[sequencia % Blocos.size()];
    std::unique_lock trava(Mutex);
    AvisoPronto.wait(trava, [&] { return vaga.Pronto; });
    return vaga.Bloco;
}

void OficinaLote::Trabalha(ModeloGeomagnetico& modelo) {
    for (;;) {
        std::uint64_t sequencia;
        {
            std::unique_lock trava(Mutex);
            AvisoTrabalho.wait(trava, [&] { return Parar || !Fila.empty(); });
            // Tested before the queue is used: blocks still queued at destruction are dropped,
            // while one already being worked on is finished first.
            if (Parar)
                return;
            sequencia = Fila.front();
            Fila.pop_front();
        }
        Vaga& vaga = Blocos[sequencia % Blocos.size()];
        // Runs without the lock, so that blocks are worked out in parallel; until Pronto is set
        // the slot is this thread's to change.
        CalculaBloco(vaga.Bloco, Contexto, modelo);
        {
            const std::lock_guard trava(Mutex);
            vaga.Pronto = true;
        }
        AvisoPronto.notify_all();
    }
}

} // namespace pexal
