// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/AvisoValidade.h"

#include <cstdio>

namespace pexal {

// Puts the validity warning on stderr and turns --estrito into the refusal that stops a
// calculation with its own exit code.
ConfirmaAviso AvisoValidade::Confirmacao() {
    // Estrito is copied into the callback, so it may outlive this object.
    return [estrito = Estrito](const std::string& texto) {
        std::fprintf(stderr, "%s: %s", std::string(TituloAviso).c_str(), texto.c_str());
        return !estrito;
    };
}

CodigoSaida AvisoValidade::Interrompe() const {
    std::fputs("Cálculo interrompido: a data está fora do período de validade do modelo "
               "(--estrito).\n",
               stderr);
    return CodigoSaida::AvisoRecusado;
}

} // namespace pexal
