#include "app/CalculaPonto.h"

#include "geodesy/Convergencia.h"

namespace pexal {

std::optional<PontoCalculado> CalculaPonto(ModeloGeomagnetico& modelo,
                                           const ConfirmaAviso& confirma, double ano,
                                           double altitude, double latitude, double longitude,
                                           double semiEixoA, double semiEixoB) {
    const auto declinacao = modelo.CalculaDeclinacao(altitude, latitude, longitude, ano,
                                                     semiEixoA, semiEixoB, confirma);
    if (!declinacao)
        return std::nullopt;
    const auto umAnoDepois = modelo.CalculaDeclinacao(altitude, latitude, longitude, ano + 1,
                                                      semiEixoA, semiEixoB, confirma);
    if (!umAnoDepois)
        return std::nullopt;

    PontoCalculado ponto;
    ponto.Latitude = latitude;
    ponto.Longitude = longitude;
    ponto.Altitude = altitude;
    ponto.Declinacao = *declinacao;
    ponto.Variacao = *umAnoDepois - *declinacao;
    ponto.Convergencia = CalculaConvergencia(latitude, longitude, semiEixoA, semiEixoB);
    return ponto;
}

} // namespace pexal
