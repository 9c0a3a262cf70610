// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ComandoDiagrama.h"

#include "mapas/DiagramaDeclinacao.h"
#include "modulos/Modulos.h"
#include "sheets/Folhas.h"
#include "text/Datas.h"
#include "text/Numeros.h"
#include "text/Sexagesimal.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>

namespace pexal {

namespace {

// Draws the declination diagram of one point into a file. The point is either the centre of a
// named sheet or the one given by the coordinate options; after that choice both follow the same
// path through the calculation, the validity warning and the drawing module. A refused warning
// returns before the drawing module is loaded, so no diagram is written.
std::string Angulo(double graus) {
    // Four packed decimals: two for minutes and two for seconds.
    return FormataGmsAparado(4, graus);
}

} // namespace

CLI::App* RegistraDiagrama(CLI::App& app, OpcoesDiagrama& opcoes) {
    CLI::App* comando = app.add_subcommand(
        "diagrama", "Grava o diagrama de declinação (NV, NQ, NM) do ponto ou do centro de uma "
                    "folha em SVG, PDF ou PNG");
    comando
        ->add_option("--folha", opcoes.Folha,
                     "Nome da folha (como SG-22-Y-D): o diagrama do seu centro, em vez de "
                     "--lat/--lon ou --norte/--este")
        ->type_name("NOME");
    comando->add_option("--saida", opcoes.Saida, "Arquivo a gravar: .svg, .pdf ou .png")
        ->type_name("ARQUIVO")
        ->required();
    AdicionaOpcoesCoordenadas(*comando, opcoes.Ponto);
    AdicionaOpcoesComuns(*comando, opcoes.Comuns);
    return comando;
}

CodigoSaida ExecutaDiagrama(const OpcoesDiagrama& opcoes) {
    FormatoRegional formato;
    PedidoPonto pedido;
    std::string titulo;
    if (!opcoes.Folha.empty()) {
        const OpcoesCoordenadas& c = opcoes.Ponto;
        // The altitude is left out of this test because it goes well with a sheet: it is read
        // below for the centre.
        if (c.Latitude || c.Longitude || c.Norte || c.Este)
            throw ErroUso("--folha não vale com --lat, --lon, --norte ou --este");
        // The centre comes as latitude and longitude, so the request must be of the geodetic type.
        if (TipoDasOpcoes(opcoes.Comuns) != TipoCoordenada::Geodesica)
            throw ErroUso("--folha vale só com --coordenadas GEODESICAS");
        formato = FormatoDasOpcoes(opcoes.Comuns);
        pedido = PedidoDasOpcoes(opcoes.Comuns, formato, Hoje());
        const CantosFolha cantos = CantosDaFolha(opcoes.Folha);
        pedido.Latitude = cantos.LatitudeCentro();
        pedido.Longitude = cantos.LongitudeCentro();
        pedido.Altitude = AltitudeDasOpcoes(formato, c);
        // The title takes the name found from the centre at the sheet's own scale, not the text
        // typed in --folha.
        titulo = "Folha " + NomesDasFolhas(pedido.Latitude, pedido.Longitude)[cantos.Escala];
    } else {
        PontoLido lido = PedidoDoPonto(opcoes.Comuns, opcoes.Ponto);
        // Moving Formato out leaves lido.Pedido untouched, so it can still be copied on the next
        // line.
        formato = std::move(lido.Formato);
        pedido = lido.Pedido;
    }

    AvisoValidade aviso(opcoes.Comuns.Estrito);
    const auto resultado = CalculaPontoDasOpcoes(formato, opcoes.Comuns, pedido, aviso);
    if (!resultado)
        return aviso.Interrompe();
    // Still empty only for a point. The calculated latitude and longitude are used, so a point
    // given by --norte and --este is also titled in degrees.
    if (titulo.empty())
        titulo = "Ponto " + Angulo(resultado->Latitude) + "  " + Angulo(resultado->Longitude);

    DadosDiagrama dados;
    dados.Declinacao = resultado->Declinacao;
    dados.Convergencia = resultado->ConvergenciaQuadricula;
    dados.Variacao = resultado->Variacao;
    dados.Data = DataParaTexto(formato, pedido.Data);
    dados.Modelo = resultado->Modelo;
    dados.Titulo = titulo;
    CarregaModuloDesenho().GravaDiagrama(MontaDiagrama(dados), opcoes.Saida);
    return CodigoSaida::Sucesso;
}

} // namespace pexal
