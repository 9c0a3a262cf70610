// SPDX-License-Identifier: GPL-3.0-or-later
// GmsTextoParaReal gives a packed value or throws the conversion error, under
// several separators; a value it gives is finite, and GmsParaGraus and
// FormataGms take it.

#include "FormatoFuzz.h"
#include "text/Erros.h"
#include "text/Sexagesimal.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const auto [formato, texto] = pexal::SeparaFormatoFuzz(dados, tamanho);
    double valor = 0;
    try {
        valor = pexal::GmsTextoParaReal(formato, texto);
    } catch (const pexal::ErroConversao&) {
        return 0;
    }
    if (!std::isfinite(valor))
        __builtin_trap();
    (void)pexal::FormataGms(8, pexal::GmsParaGraus(valor));
    return 0;
}
