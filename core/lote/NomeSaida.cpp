// SPDX-License-Identifier: GPL-3.0-or-later
#include "lote/NomeSaida.h"

namespace pexal {

std::string NomeSaida(std::string_view nomeEntrada, std::string_view extensao) {
    const std::size_t barra = nomeEntrada.find_last_of("/\\");
    const std::size_t inicioNome = barra == std::string_view::npos ? 0 : barra + 1;
    std::size_t ponto = nomeEntrada.rfind('.');
    // A dot before the file name belongs to a folder. In "C:\a.b\pontos" the dot is at 4 and the
    // name starts at 7, so `ponto` moves to the end and the extension comes out empty.
    if (ponto == std::string_view::npos || ponto < inicioNome)
        ponto = nomeEntrada.size();

    std::string saida;
    saida.reserve(nomeEntrada.size() + 6 + extensao.size());
    saida.append(nomeEntrada.substr(0, ponto));
    saida.append("-Saida");
    saida.append(extensao.empty() ? nomeEntrada.substr(ponto) : extensao);
    return saida;
}

} // namespace pexal
