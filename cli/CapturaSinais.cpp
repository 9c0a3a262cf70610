// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CapturaSinais.h"

#include <csignal>
#include <iterator>
#include <signal.h>

namespace pexal {

namespace {

// The stop signal received during a run, 0 while none.
volatile std::sig_atomic_t Recebido = 0;

extern "C" void AnotaSinal(int sinal) {
    Recebido = sinal;
}

#ifdef _WIN32
// While alive, SIGINT and SIGTERM stop the run at the next block read instead
// of killing the program, so that the lines already computed are kept.
class Disposicoes {
public:
    Disposicoes() {
        Recebido = 0;
        for (std::size_t i = 0; i < std::size(Sinais); ++i) {
            Anteriores[i] = std::signal(Sinais[i], AnotaSinal);
            if (Anteriores[i] == SIG_IGN) // ignored when the program started: stays so
                std::signal(Sinais[i], SIG_IGN);
        }
    }
    ~Disposicoes() {
        for (std::size_t i = 0; i < std::size(Sinais); ++i)
            std::signal(Sinais[i], Anteriores[i]);
    }

    static constexpr int Sinais[] = {SIGINT, SIGTERM};
    void (*Anteriores[std::size(Sinais)])(int) = {};
};
#else
// While alive, SIGINT, SIGTERM and SIGHUP stop the run at the next block read
// instead of killing the program, so that the lines already computed are kept.
// No SA_RESTART: a read blocked on a pipe returns at once.
class Disposicoes {
public:
    Disposicoes() {
        Recebido = 0;
        struct sigaction acao {};
        acao.sa_handler = AnotaSinal;
        sigemptyset(&acao.sa_mask);
        for (std::size_t i = 0; i < std::size(Sinais); ++i) {
            sigaction(Sinais[i], nullptr, &Anteriores[i]);
            // Ignored when the program started (nohup, a background job): stays so.
            if (Anteriores[i].sa_handler != SIG_IGN)
                sigaction(Sinais[i], &acao, nullptr);
        }
    }
    ~Disposicoes() {
        for (std::size_t i = 0; i < std::size(Sinais); ++i)
            sigaction(Sinais[i], &Anteriores[i], nullptr);
    }

    static constexpr int Sinais[] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction Anteriores[std::size(Sinais)] {};
};
#endif

} // namespace

struct CapturaSinais::Instalados : Disposicoes {};

CapturaSinais::CapturaSinais() : Sinais(std::make_unique<Instalados>()) {}
CapturaSinais::~CapturaSinais() = default;

int SinalRecebido() { return Recebido; }

} // namespace pexal
