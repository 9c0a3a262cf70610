#include "calc/CalculaPonto.h"

#include "geodesy/Convergencia.h"

namespace pexal {

std::optional<PontoCalculado> CalculaPonto(ModeloGeomagnetico& modelo,
                                           const ConfirmaAviso& confirma, double ano,
                                           double altitude, double latitude, double longitude,
                                           double semiEixoA, double semiEixoB) {
    const auto declinacoes = modelo.CalculaDeclinacoes(altitude, latitude, longitude, ano, ano + 1,
                                                       semiEixoA, semiEixoB, confirma);
    if (!declinacoes)
        return std::nullopt;

    PontoCalculado ponto;
    ponto.Latitude = latitude;
    ponto.Longitude = longitude;
    ponto.Altitude = altitude;
    ponto.Declinacao = declinacoes->Declinacao;
    ponto.Variacao = declinacoes->DeclinacaoSeguinte - declinacoes->Declinacao;
    ponto.Convergencia = CalculaConvergencia(latitude, longitude, semiEixoA, semiEixoB);
    return ponto;
}

} // namespace pexal
