#include "app/LinhaResultado.h"

#include "text/Datas.h"
#include "text/Numeros.h"
#include "text/Sexagesimal.h"

#include <cmath>

namespace pexal {

void MontaLinhaResultado(std::string& linha, std::string_view textoData,
                         const PontoCalculado& ponto) {
    const bool leste = ponto.Declinacao >= 0;
    linha.clear();
    linha.append(textoData);
    linha.append("; ");
    linha.append(FormataGms(8, ponto.Latitude));
    linha.append(" ;");
    linha.append(FormataGms(8, ponto.Longitude));
    linha.append("; ");
    linha.append(NumeroParaTexto(4, true, ponto.Altitude));
    linha.append("; ");
    linha.append(FormataGms(4, ponto.Declinacao));
    linha.append(" ou ( ");
    linha.append(FormataGms(4, std::fabs(ponto.Declinacao)));
    linha.append(leste ? " Este" : " Oeste");
    linha.append(" ); ");
    linha.append(FormataGms(4, ponto.Variacao));
    linha.append("; ");
    linha.append(FormataGms(8, ponto.Convergencia));
}

std::string TextoDeclinacao(double declinacao) {
    return FormataGms(4, declinacao) + (declinacao >= 0 ? "  (Este)" : "  (Oeste)");
}

std::string LinhaResultado(std::chrono::year_month_day data, const PontoCalculado& ponto) {
    std::string linha;
    MontaLinhaResultado(linha, DataParaTexto(data), ponto);
    return linha;
}

} // namespace pexal
