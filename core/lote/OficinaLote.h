// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worker pool of a batch run: blocks of lines worked out by other
// threads, each with its own copy of the model, and handed back by number.

#include "lote/BlocoLinhas.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace pexal {

class OficinaLote {
public:
    // Starts `threads` threads; the context must outlive the pool.
    OficinaLote(unsigned threads, const ContextoLote& contexto, const ModeloGeomagnetico& modelo);
    ~OficinaLote();
    OficinaLote(const OficinaLote&) = delete;
    OficinaLote& operator=(const OficinaLote&) = delete;

    // How many blocks may be in the pool at once.
    std::size_t Capacidade() const { return Blocos.size(); }
    // The slot of the block with that sequence number.
    BlocoLinhas& Bloco(std::uint64_t sequencia) { return Blocos[sequencia % Blocos.size()].Bloco; }
    // Hands the block of that number, already read, to the threads.
    void Entrega(std::uint64_t sequencia);
    // Waits until the block of that number was worked on.
    BlocoLinhas& Espera(std::uint64_t sequencia);

private:
    struct Vaga {
        BlocoLinhas Bloco;
        bool Pronto = true;
    };

    void Trabalha(ModeloGeomagnetico& modelo);

    const ContextoLote& Contexto;
    std::vector<Vaga> Blocos;
    std::deque<std::uint64_t> Fila;
    std::mutex Mutex;
    std::condition_variable AvisoTrabalho, AvisoPronto;
    bool Parar = false;
    std::vector<std::thread> Threads;
};

} // namespace pexal
