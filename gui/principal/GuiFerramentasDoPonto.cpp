// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/principal/GuiFerramentasDoPonto.h"

#include "geomag/DataParaAno.h"
#include "gui/comum/GuiCaixaModelo.h"
#include "gui/comum/GuiComportamentoJanelas.h"
#include "gui/ferramentas/GuiJanelaAzimutes.h"
#include "gui/ferramentas/GuiJanelaCampo.h"
#include "gui/ferramentas/GuiJanelaDiagrama.h"
#include "gui/janelas/TForm1.h"
#include "mapas/DiagramaDeclinacao.h"
#include "ponto/TabelaCampo.h"
#include "text/Datas.h"
#include "text/Sexagesimal.h"

using namespace pexal;

namespace {

// Calculates the main window's point and hands the result to three tool windows. The Mostra
// methods without arguments take the point from the callback and pass it through Calcula, which
// picks the model for the year and may ask for confirmation; without a result they open and change
// nothing. The tool windows are created on first use with the main window as parent, then filled
// again on each call.
QString Texto(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Latitude and longitude in degrees, minutes and seconds, without blanks at the ends.
QString Gms(double graus) {
    return Texto(FormataGms(4, graus)).trimmed();
}

// Builds "Ponto LAT  LON em DATA (MODELO)", with two blanks between the coordinates. Coordinates
// and model come from the result, not from the request.
QString DescricaoDoPonto(const ResultadoCalculo& r, const QString& data) {
    return QStringLiteral("Ponto ") + Gms(r.Latitude) + QStringLiteral("  ") + Gms(r.Longitude) +
           QStringLiteral(" em ") + data + QStringLiteral(" (") + Texto(r.Modelo) +
           QStringLiteral(")");
}

} // namespace

GuiFerramentasDoPonto::GuiFerramentasDoPonto(TForm1& janela, const EstadoCalculo& estado,
                                             const GuiCaixaModelo& modelos,
                                             ModeloGeomagnetico& modelo,
                                             std::function<PedidoPonto()> pedidoDoPonto)
    : janela_(janela), estado_(estado), modelos_(modelos), modelo_(modelo),
      pedidoDoPonto_(std::move(pedidoDoPonto)) {}

std::optional<ResultadoCalculo> GuiFerramentasDoPonto::Calcula(const PedidoPonto& pedido) {
    // The year comes from the request's own date, so the model follows the date being calculated.
    // ConfirmaAviso is read from the window at each call, so a handler replaced later takes
    // effect.
    const double ano = AnoDaData(pedido.Data);
    return CalculaPedido(estado_.Formato, pedido, modelos_.ModeloDoAno(ano), modelo_,
                         janela_.ConfirmaAviso);
}

std::optional<ResultadoCalculo> GuiFerramentasDoPonto::CalculoAtual() {
    // The callback runs on each call, so the calculation uses what the boxes hold at that moment
    // and no earlier result is reused.
    return Calcula(pedidoDoPonto_());
}

std::optional<ResultadoCalculo> GuiFerramentasDoPonto::CalculoEm(double latitude,
                                                                 double longitude) {
    PedidoPonto pedido = PedidoDoEstado(estado_, TipoCoordenada::Geodesica, Hemisferio::Sul);
    pedido.Latitude = latitude;
    pedido.Longitude = longitude;
    // The altitude is fixed at zero, not taken from the window's point, so the result can differ
    // from CalculoAtual at the same coordinates.
    pedido.Altitude = 0;
    return Calcula(pedido);
}

GuiJanelaAzimutes* GuiFerramentasDoPonto::JanelaAzimutes() {
    // The pointer is kept for later calls and is not reset here, so closing the window must not
    // delete it. The same holds for the other two tool windows.
    if (!janelaAzimutes_)
        janelaAzimutes_ = new GuiJanelaAzimutes(&janela_);
    return janelaAzimutes_;
}

GuiJanelaDiagrama* GuiFerramentasDoPonto::JanelaDiagrama() {
    if (!janelaDiagrama_)
        janelaDiagrama_ = new GuiJanelaDiagrama(&janela_);
    return janelaDiagrama_;
}

GuiJanelaCampo* GuiFerramentasDoPonto::JanelaCampo() {
    if (!janelaCampo_)
        janelaCampo_ = new GuiJanelaCampo(&janela_);
    return janelaCampo_;
}

void GuiFerramentasDoPonto::MostraAzimutes() {
    // When the warning is cancelled, a window already open keeps its earlier point.
    const auto resultado = CalculoAtual();
    if (!resultado)
        return;
    GuiJanelaAzimutes* janela = JanelaAzimutes();
    janela->DefinePonto(
        resultado->Declinacao, resultado->ConvergenciaQuadricula,
        DescricaoDoPonto(*resultado, Texto(DataParaTexto(estado_.Formato, estado_.DataCalculo))));
    MostraNaFrente(janela);
}

void GuiFerramentasDoPonto::MostraDiagrama(const ResultadoCalculo& resultado,
                                           const std::string& titulo) {
    DadosDiagrama dados;
    dados.Declinacao = resultado.Declinacao;
    dados.Convergencia = resultado.ConvergenciaQuadricula;
    dados.Variacao = resultado.Variacao;
    // The date is taken from estado_, not from the result, so the state must still hold the date
    // the result was calculated on.
    dados.Data = DataParaTexto(estado_.Formato, estado_.DataCalculo);
    dados.Modelo = resultado.Modelo;
    dados.Titulo = titulo;
    GuiJanelaDiagrama* janela = JanelaDiagrama();
    // Filled before it is brought to the front, so a reused window does not come up with the
    // previous diagram.
    janela->MostraDiagrama(MontaDiagrama(dados));
    MostraNaFrente(janela);
}

void GuiFerramentasDoPonto::MostraDiagramaDoPonto() {
    const auto resultado = CalculoAtual();
    if (!resultado)
        return;
    // The title carries only the coordinates, because MostraDiagrama passes the date and the model
    // in fields of their own.
    MostraDiagrama(*resultado, "Ponto " + Gms(resultado->Latitude).toStdString() + "  " +
                                   Gms(resultado->Longitude).toStdString());
}

void GuiFerramentasDoPonto::MostraCampo() {
    const auto resultado = CalculoAtual();
    if (!resultado)
        return;
    GuiJanelaCampo* janela = JanelaCampo();
    // The description and the table use the same estado_.Formato, so the date and the values
    // follow one set of format choices.
    janela->MostraCampo(
        DescricaoDoPonto(*resultado, Texto(DataParaTexto(estado_.Formato, estado_.DataCalculo))),
        TabelaDoCampo(estado_.Formato, resultado->Campo));
    MostraNaFrente(janela);
}
