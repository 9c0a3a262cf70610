// SPDX-License-Identifier: GPL-3.0-or-later
// A date text read gives a finite decimal year, or the text throws the date error.

#include "FormatoFuzz.h"
#include "geomag/DataParaAno.h"
#include "text/Datas.h"
#include "text/Erros.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const auto [formato, texto] = pexal::SeparaFormatoFuzz(dados, tamanho);
    try {
        if (!std::isfinite(pexal::AnoDaData(pexal::TextoParaData(formato, texto))))
            __builtin_trap();
    } catch (const pexal::ErroData&) {
    }
    return 0;
}
