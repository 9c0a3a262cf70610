/*
 * Turns the window's state into one calculated point with its display texts. The date becomes a
 * decimal year, plane input is converted to latitude and longitude, the model is loaded for that
 * year, and CalculaPonto's values are then formatted.
 */
#include "calc/Calculo.h"

#include "calc/CalculaPonto.h"
#include "geodesy/UTransf.h"
#include "geomag/DataParaAno.h"
#include "text/Datas.h"
#include "text/Sexagesimal.h"

namespace pexal {

std::optional<ResultadoCalculo> Calculo(EstadoCalculo& estado, int indiceTipo, int indiceHemisferio,
                                        ModeloGeomagnetico& modelo, const ConfirmaAviso& confirma) {
    const std::string textoData = DataParaTexto(estado.DataCalculo);
    const double ano = DataParaAno(textoData);
    const bool sul = indiceHemisferio == 1;

    // Conversion works on local copies, so a cancelled warning or an exception further down leaves
    // the state as it was.
    double latitude = estado.Latitude;
    double longitude = estado.Longitude;
    if (indiceTipo > 0)
        PlanoParaGeodesica(latitude, longitude, sul, estado.MeridianoCentral, estado.Este,
                           estado.Norte, estado.FalsoEste, estado.FalsoNorte, estado.FatorEscala);

    // Must come before CalculaPonto, which evaluates the model already loaded.
    modelo.CarregaModelo(ano);
    const auto ponto = CalculaPonto(modelo, confirma, ano, estado.Altitude, latitude, longitude,
                                    estado.SemiEixoA, estado.SemiEixoB);
    if (!ponto)
        return std::nullopt;

    ResultadoCalculo resultado;
    resultado.Declinacao = ponto->Declinacao;
    resultado.Variacao = ponto->Variacao;
    resultado.Convergencia = ponto->Convergencia;
    resultado.Latitude = latitude;
    resultado.Longitude = longitude;
    resultado.TextoDeclinacao = TextoDeclinacao(ponto->Declinacao);
    resultado.TextoVariacao = FormataGms(4, ponto->Variacao);
    resultado.TextoConvergencia = FormataGms(6, ponto->Convergencia);
    MontaLinhaResultado(resultado.Linha, textoData, *ponto);

    // Nothing has failed: only now the state changes.
    estado.Latitude = latitude;
    // Este and Norte are not rewritten, so repeating a plane calculation starts again from the
    // same input rather than from its result.
    estado.Longitude = longitude;
    estado.Convergencia = ponto->Convergencia;
    return resultado;
}

} // namespace pexal
