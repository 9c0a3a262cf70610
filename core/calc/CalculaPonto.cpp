/*
 * Combines the geomagnetic model's declinations with the grid convergence into one point, and
 * converts plane coordinates to geodetic ones. The datum passed in enters only the convergence,
 * and the model must already be loaded, since nothing here loads it.
 */
#include "calc/CalculaPonto.h"

#include "geodesy/Convergencia.h"
#include "geodesy/UTransf.h"

namespace pexal {

PontoCalculado CalculaPonto(ModeloGeomagnetico& modelo, const Datum& datum, double ano,
                            double altitude, double latitude, double longitude) {
    // The second date is one year later, so the difference of the two is a yearly rate: -19.50
    // followed by -19.62 gives a Variacao of -0.12.
    const DeclinacoesDoPonto declinacoes =
        modelo.CalculaDeclinacoes(altitude, latitude, longitude, ano, ano + 1);
    PontoCalculado ponto;
    ponto.Latitude = latitude;
    ponto.Longitude = longitude;
    ponto.Altitude = altitude;
    ponto.Declinacao = declinacoes.Declinacao;
    ponto.Variacao = declinacoes.DeclinacaoSeguinte - declinacoes.Declinacao;
    ponto.Convergencia = CalculaConvergencia(latitude, longitude, datum.SemiEixoA, datum.SemiEixoB);
    ponto.IntensidadeHorizontal = declinacoes.IntensidadeHorizontal;
    return ponto;
}

Geodesicas PlanoParaGeodesicas(TipoCoordenada tipo, Hemisferio hemisferio,
                               double meridianoCentral, double norte, double este) {
    // The pointer is dereferenced directly, so tipo must be one that has a plane system.
    const SistemaPlano& sistema = *SistemaDoTipo(tipo);
    Geodesicas g{};
    // Easting goes before northing here, the reverse of this function's own parameters.
    PlanoParaGeodesica(g.Latitude, g.Longitude, hemisferio == Hemisferio::Sul, meridianoCentral,
                       este, norte, sistema.FalsoEste, sistema.FalsoNorte, sistema.FatorEscala);
    return g;
}

} // namespace pexal
