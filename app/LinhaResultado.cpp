/*
 * Builds the result texts: a line of semicolon-separated fields in fixed order, with the
 * declination written twice, signed and then as a magnitude with its side.
 */
#include "app/LinhaResultado.h"

#include "text/Datas.h"
#include "text/Numeros.h"
#include "text/Sexagesimal.h"

#include <cmath>

namespace pexal {

// `textoData` must not point into `linha`, which is emptied before the date is copied.
void MontaLinhaResultado(std::string& linha, std::string_view textoData,
                         const PontoCalculado& ponto) {
    // Zero counts as east; -21.5 is written signed, then as 21.5 with Oeste.
    const bool leste = ponto.Declinacao >= 0;
    linha.clear();
    linha.append(textoData);
    linha.append("; ");
    AcrescentaGms(linha, 8, ponto.Latitude);
    linha.append(" ;");
    AcrescentaGms(linha, 8, ponto.Longitude);
    linha.append("; ");
    AcrescentaNumero(linha, 4, true, ponto.Altitude);
    linha.append("; ");
    AcrescentaGms(linha, 4, ponto.Declinacao);
    linha.append(" ou ( ");
    AcrescentaGms(linha, 4, std::fabs(ponto.Declinacao));
    linha.append(leste ? " Este" : " Oeste");
    linha.append(" ); ");
    AcrescentaGms(linha, 4, ponto.Variacao);
    linha.append("; ");
    AcrescentaGms(linha, 8, ponto.Convergencia);
}

std::string TextoDeclinacao(double declinacao) {
    // Keeps the sign beside the side, with zero again as Este.
    return FormataGms(4, declinacao) + (declinacao >= 0 ? "  (Este)" : "  (Oeste)");
}

std::string LinhaResultado(std::chrono::year_month_day data, const PontoCalculado& ponto) {
    std::string linha;
    MontaLinhaResultado(linha, DataParaTexto(data), ponto);
    return linha;
}

} // namespace pexal
