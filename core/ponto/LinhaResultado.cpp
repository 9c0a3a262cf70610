// SPDX-License-Identifier: GPL-3.0-or-later
#include "ponto/LinhaResultado.h"

#include "text/Datas.h"
#include "text/Numeros.h"
#include "text/Sexagesimal.h"

#include <algorithm>
#include <cmath>

namespace pexal {

void MontaLinhaResultado(std::string& linha, const FormatoRegional& formato,
                         std::string_view textoData, const PontoCalculado& ponto) {
    const bool leste = ponto.Declinacao >= 0;
    linha.clear();
    linha.append(textoData);
    linha.append("; ");
    AcrescentaGms(linha, 8, ponto.Latitude);
    linha.append(" ;");
    AcrescentaGms(linha, 8, ponto.Longitude);
    linha.append("; ");
    AcrescentaNumero(linha, formato, 4, true, ponto.Altitude);
    linha.append("; ");
    const std::size_t inicioD = linha.size();
    AcrescentaGms(linha, 4, ponto.Declinacao);
    const std::size_t tamanhoD = linha.size() - inicioD;
    linha.append(" ou ( ");
    // The text of |D| is that of D with its minus sign blanked: the same digits
    // in the same width, since the degrees never pass three digits.
    const std::size_t inicioModulo = linha.size();
    linha.append(linha, inicioD, tamanhoD);
    std::replace(linha.begin() + static_cast<std::ptrdiff_t>(inicioModulo), linha.end(), '-', ' ');
    linha.append(leste ? " Este" : " Oeste");
    linha.append(" ); ");
    AcrescentaGms(linha, 4, ponto.Variacao);
    linha.append("; ");
    AcrescentaGms(linha, 8, ponto.Convergencia);
}

std::string TextoDeclinacao(double declinacao) {
    return FormataGms(4, declinacao) + (declinacao >= 0 ? "  (Este)" : "  (Oeste)");
}

} // namespace pexal
