// SPDX-License-Identifier: GPL-3.0-or-later
// DataParaAno gives a finite decimal year or throws the date error.

#include "geomag/DataParaAno.h"
#include "text/Erros.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    std::string texto(reinterpret_cast<const char*>(dados), tamanho);
    try {
        if (!std::isfinite(pexal::DataParaAno(std::move(texto))))
            __builtin_trap();
    } catch (const pexal::ErroData&) {
    }
    return 0;
}
