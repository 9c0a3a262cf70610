// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The model's validity warning on the command line: written to stderr, and
// answered OK, or Cancel with --estrito.

#include "cli/CodigosSaida.h"
#include "geomag/ModeloGeomagnetico.h"

namespace pexal {

class AvisoValidade {
public:
    explicit AvisoValidade(bool estrito) : Estrito(estrito) {}

    // The answer the model asks for; writes the warning to stderr.
    ConfirmaAviso Confirmacao();

    // After a cancelled calculation: writes why it stopped and gives the code.
    CodigoSaida Interrompe() const;

private:
    bool Estrito;
};

} // namespace pexal
