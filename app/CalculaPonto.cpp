/*
 * Takes the declination from two syntheses a year apart on the loaded model and adds the meridian
 * convergence. The flag only decides which synthesis runs first; when that one comes back empty,
 * the second is skipped and the convergence is never computed.
 */
#include "app/CalculaPonto.h"

#include "geodesy/Convergencia.h"

namespace pexal {

std::optional<PontoCalculado> CalculaPonto(ModeloGeomagnetico& modelo,
                                           const ConfirmaAviso& confirma, double ano,
                                           double altitude, double latitude, double longitude,
                                           double semiEixoA, double semiEixoB,
                                           bool anoSeguintePrimeiro) {
    const auto sintese = [&](double anoSintese) {
        return modelo.CalculaDeclinacao(altitude, latitude, longitude, anoSintese, semiEixoA,
                                        semiEixoB, confirma);
    };
    std::optional<double> declinacao, umAnoDepois;
    if (anoSeguintePrimeiro) {
        umAnoDepois = sintese(ano + 1);
        if (umAnoDepois)
            declinacao = sintese(ano);
    } else {
        declinacao = sintese(ano);
        if (declinacao)
            umAnoDepois = sintese(ano + 1);
    }
    // Holds for both orders, since the value not attempted is still empty here.
    if (!declinacao || !umAnoDepois)
        return std::nullopt;

    PontoCalculado ponto;
    ponto.Latitude = latitude;
    ponto.Longitude = longitude;
    ponto.Altitude = altitude;
    ponto.Declinacao = *declinacao;
    // Signed change over one year: -21.50 now and -21.62 a year later give -0.12, a drift to the
    // west.
    ponto.Variacao = *umAnoDepois - *declinacao;
    ponto.Convergencia = CalculaConvergencia(latitude, longitude, semiEixoA, semiEixoB);
    return ponto;
}

} // namespace pexal
