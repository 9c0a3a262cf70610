// SPDX-License-Identifier: GPL-3.0-or-later
#include "lote/RegistrosLote.h"

#include "ponto/LinhaResultado.h"
#include "text/Sexagesimal.h"

#include <algorithm>

namespace pexal {

std::string NomeCampoExtra(std::size_t indice, const std::vector<std::string>& nomes) {
    if (indice < nomes.size() && !nomes[indice].empty())
        return nomes[indice];
    // Index 0 is the fourth field of the line, hence "campo4"; an empty name in the header also
    // falls back to this.
    return "campo" + std::to_string(indice + 4);
}

namespace {

// The text without the leading blanks that align the result line.
std::string SemBrancos(std::string texto) {
    texto.erase(0, std::min(texto.find_first_not_of(' '), texto.size()));
    return texto;
}

} // namespace

ValoresCampo ValoresDoCampo(const PontoCalculado& ponto) {
    const CampoDoPonto c = CampoDoVetor(ponto.Campo);
    // The order must match ColunasRegistro from PrimeiraColunaCampo on, and CasasCampo: c.Taxa.I
    // is value 5, column 20 ("variacao_inclinacao"), with 6 decimals.
    return {{c.Valor.I, c.Valor.F, c.Valor.X, c.Valor.Y, c.Valor.Z, c.Taxa.I, c.Taxa.F, c.Taxa.X,
             c.Taxa.Y, c.Taxa.Z}};
}

TextosRegistro TextosDoRegistro(const PontoCalculado& ponto) {
    // Filled by position in the order of TextosRegistro's members; all are strings, so a swap
    // would still compile.
    return {SemBrancos(FormataGms(8, ponto.Latitude)), SemBrancos(FormataGms(8, ponto.Longitude)),
            SemBrancos(TextoDeclinacao(ponto.Declinacao)), SemBrancos(FormataGms(4, ponto.Variacao)),
            SemBrancos(FormataGms(8, ponto.Convergencia))};
}

} // namespace pexal
