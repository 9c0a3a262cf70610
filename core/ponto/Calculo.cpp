// SPDX-License-Identifier: GPL-3.0-or-later
#include "ponto/Calculo.h"

#include "ponto/CalculaPonto.h"
#include "geomag/EscolhaModelo.h"
#include "geodesy/Convergencia.h"
#include "geomag/DataParaAno.h"
#include "text/Datas.h"
#include "text/LeituraCampos.h"
#include "text/Sexagesimal.h"

namespace pexal {

// Runs one point request from input to finished texts: check the fields, convert plane
// coordinates, ask about the date, load the model, calculate, fill the result. The order matters:
// bad input throws before the user is asked anything, and the model is loaded before CalculaPonto
// reads it. Numbers and texts of the result come from the same PontoCalculado, so they agree.
std::optional<ResultadoCalculo> CalculaPedido(const FormatoRegional& formato,
                                              const PedidoPonto& pedido, const ModeloCampo& campo,
                                              ModeloGeomagnetico& modelo,
                                              const ConfirmaAviso& confirma) {
    const std::string textoData = DataParaTexto(formato, pedido.Data);
    const double ano = AnoDaData(pedido.Data);

    ConfereAltitude(pedido.Altitude, "altitude");
    // Only geodetic requests have these two fields checked; for plane ones they are replaced below
    // by the converted values.
    if (pedido.Tipo == TipoCoordenada::Geodesica) {
        ConfereGraus(formato, pedido.Latitude, 90, "latitude");
        ConfereGraus(formato, pedido.Longitude, 180, "longitude");
    }
    double latitude = pedido.Latitude;
    double longitude = pedido.Longitude;
    if (pedido.Tipo != TipoCoordenada::Geodesica) {
        const Geodesicas g = PlanoParaGeodesicas(formato, pedido.Datum, pedido.Tipo, pedido.Hemisferio,
                                                 pedido.MeridianoCentral, pedido.Norte,
                                                 pedido.Este);
        latitude = g.Latitude;
        longitude = g.Longitude;
    }

    // `confirma` is tested before it is called, so an empty one lets the calculation go on. A
    // refusal returns before Carrega, leaving `modelo` with whatever it held.
    if (const auto aviso = AvisoDeValidade(campo, ano); aviso && confirma && !confirma(*aviso))
        return std::nullopt;
    const Datum& datum = DadosDoDatum(pedido.Datum);
    modelo.Carrega(campo, ano, datum.SemiEixoA, datum.SemiEixoB);
    const PontoCalculado ponto =
        CalculaPonto(modelo, datum, ano, pedido.Altitude, latitude, longitude);

    ResultadoCalculo resultado;
    resultado.Declinacao = ponto.Declinacao;
    resultado.Variacao = ponto.Variacao;
    resultado.Convergencia = ponto.Convergencia;
    // Plane input may use a central meridian other than that of the point's own UTM zone, so its
    // convergence is calculated again about the meridian of the request.
    resultado.ConvergenciaQuadricula =
        pedido.Tipo == TipoCoordenada::Geodesica
            ? ponto.Convergencia
            : ConvergenciaNoMeridiano(latitude, longitude, pedido.MeridianoCentral,
                                      datum.SemiEixoA, datum.SemiEixoB);
    // With D = -19.5 and a grid convergence of 0.25, the declination from grid north is -19.75.
    resultado.DeclinacaoQuadricula = ponto.Declinacao - resultado.ConvergenciaQuadricula;
    resultado.Latitude = latitude;
    resultado.Longitude = longitude;
    resultado.IntensidadeHorizontal = ponto.IntensidadeHorizontal;
    resultado.Campo = CampoDoVetor(ponto.Campo);
    resultado.Modelo = campo.Nome;
    resultado.Incerteza = IncertezaDeclinacao(campo, ponto.IntensidadeHorizontal);
    resultado.TextoDeclinacao = TextoDeclinacao(ponto.Declinacao);
    resultado.TextoVariacao = FormataGms(4, ponto.Variacao);
    resultado.TextoConvergencia = FormataGms(6, ponto.Convergencia);
    // The line carries the convergence about the point's UTM zone, not ConvergenciaQuadricula,
    // even for plane input.
    MontaLinhaResultado(resultado.Linha, formato, textoData, ponto);
    return resultado;
}

} // namespace pexal
