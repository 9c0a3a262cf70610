// SPDX-License-Identifier: GPL-3.0-or-later
#include "ponto/CalculaPonto.h"

#include "geodesy/Convergencia.h"
#include "geodesy/UTransf.h"
#include "text/Erros.h"
#include "text/LeituraCampos.h"
#include "text/Numeros.h"

#include <cmath>
#include <string>

namespace pexal {

// Calculates the magnetic and grid values of a geodetic point, and turns plane coordinates into
// the geodetic ones that calculation takes. CalculaPonto checks nothing and loads nothing: the
// model must already be loaded for `ano` on the same datum. PlanoParaGeodesicas checks its input,
// inverts the projection, then checks the result against the hemisphere and central meridian
// given, and reports a mismatch as an ErroCampo on the field to correct.
PontoCalculado CalculaPonto(ModeloGeomagnetico& modelo, const Datum& datum, double ano,
                            double altitude, double latitude, double longitude) {
    const DeclinacoesDoPonto declinacoes =
        modelo.CalculaDeclinacoes(altitude, latitude, longitude, ano, ano + 1);
    PontoCalculado ponto;
    ponto.Latitude = latitude;
    ponto.Longitude = longitude;
    ponto.Altitude = altitude;
    ponto.Declinacao = declinacoes.Declinacao;
    // The rate is the difference over one whole year: D = -19.5 now and -19.6 a year later give V
    // = -0.1 degrees per year.
    ponto.Variacao = declinacoes.DeclinacaoSeguinte - declinacoes.Declinacao;
    ponto.Convergencia = CalculaConvergencia(latitude, longitude, datum.SemiEixoA, datum.SemiEixoB);
    ponto.IntensidadeHorizontal = declinacoes.IntensidadeHorizontal;
    ponto.Campo = declinacoes.Vetor;
    return ponto;
}

Geodesicas PlanoParaGeodesicas(const FormatoRegional& formato, DatumGeodesico datum,
                               TipoCoordenada tipo, Hemisferio hemisferio,
                               double meridianoCentral, double norte, double este) {
    ConfereFinito(norte, "norte");
    ConfereFinito(este, "este");
    ConfereGraus(formato, meridianoCentral, 180, "meridiano central");
    // The pointer is dereferenced unchecked, so `tipo` must be a plane kind; CalculaPedido calls
    // here only when it is not Geodesica.
    const SistemaPlano& sistema = *SistemaDoTipo(tipo);
    const ProjecaoPlana projecao{meridianoCentral, sistema.FalsoEste, sistema.FalsoNorte,
                                 sistema.FatorEscala, hemisferio == Hemisferio::Sul};
    // The easting goes before the northing here, the reverse of this function's own parameters.
    // Both are doubles, so a swap would compile unnoticed.
    const PontoGeodesico plano = PlanoParaGeodesica(ConstantesDoDatum(datum), projecao, este, norte);
    Geodesicas g{plano.Latitude, plano.Longitude};
    // Written as a negated <= so that a NaN latitude is refused too; a plain > 90 would let it
    // through.
    if (!(std::fabs(g.Latitude) <= 90) || !std::isfinite(g.Longitude))
        throw ErroCampo("norte e este", "o ponto fica fora do elipsoide (latitude além de 90°).");
    // The false northing is the equator: beyond it the point is in the other hemisphere.
    const bool sul = hemisferio == Hemisferio::Sul;
    // A latitude of exactly 0 is accepted in either hemisphere. In UTM, a southern northing of 10
    // 100 000 m lies past the 10 000 000 m of the equator and is refused.
    if (sul ? g.Latitude > 0 : g.Latitude < 0) {
        const double equador = sul ? sistema.FalsoNorte : 0.0; // metres
        throw ErroCampo("norte", NumeroParaTexto(formato, 0, true, norte) + " m fica no hemisfério " +
                                     (sul ? "Norte" : "Sul") + ": no hemisfério " +
                                     (sul ? "Sul" : "Norte") + " o Norte vai " +
                                     (sul ? "até " : "de ") +
                                     NumeroParaTexto(formato, 0, true, equador) +
                                     " m (o equador); confira o hemisfério e o Norte.");
    }
    // The inverse series holds near the central meridian only (metres at 10°):
    // farther out, the easting, the zone or the kind of coordinate is wrong.
    if (std::fabs(std::remainder(g.Longitude - meridianoCentral, 360.0)) > MaximoDoMeridiano)
        throw ErroCampo("este", "o ponto fica a mais de " +
                                    std::to_string(static_cast<int>(MaximoDoMeridiano)) +
                                    "° do meridiano central: confira o este, o meridiano "
                                    "central e o tipo de coordenada.");
    // East of 180° in a zone by the antimeridian.
    g.Longitude = std::remainder(g.Longitude, 360.0);
    // By now 181.5 has become -178.5. The distance check above also used std::remainder, so -179
    // against a meridian of 177 counts as 4 degrees, not 356.
    return g;
}

} // namespace pexal
