#include "cli/ComandoPonto.h"

#include "calc/Calculo.h"
#include "cli/AvisoValidade.h"
#include "cli/ModelosCli.h"
#include "geomag/DataParaAno.h"
#include "text/Datas.h"
#include "text/LeituraCampos.h"
#include "text/Numeros.h"
#include "text/Sexagesimal.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace pexal {

namespace {

// The pair that the coordinate type asks for must be given, the other not.
void ConfereCoordenadas(const OpcoesPonto& opcoes, bool plano) {
    const bool geodesicas = opcoes.Latitude || opcoes.Longitude;
    const bool planas = opcoes.Norte || opcoes.Este;
    if (plano) {
        if (geodesicas)
            throw ErroUso("--lat e --lon valem só com --coordenadas GEODESICAS; "
                          "com UTM, LTM ou RTM use --norte e --este");
        if (!opcoes.Norte || !opcoes.Este)
            throw ErroUso("com UTM, LTM ou RTM o ponto precisa de --norte e --este");
    } else {
        if (planas)
            throw ErroUso("--norte e --este valem só com --coordenadas UTM, LTM ou RTM; "
                          "com GEODESICAS use --lat e --lon");
        if (!opcoes.Latitude || !opcoes.Longitude)
            throw ErroUso("o ponto precisa de --lat e --lon");
    }
}

// The point's coordinates, read as the window reads its boxes.
void LeCoordenadas(const OpcoesPonto& opcoes, PedidoPonto& pedido) {
    if (pedido.Tipo == TipoCoordenada::Geodesica) {
        pedido.Latitude = LeAnguloCompacto(*opcoes.Latitude, "latitude");
        pedido.Longitude = LeAnguloCompacto(*opcoes.Longitude, "longitude");
    } else {
        pedido.Norte = LeNumeroDigitado(*opcoes.Norte, "norte");
        pedido.Este = LeNumeroDigitado(*opcoes.Este, "este");
    }
    pedido.Altitude = LeNumeroDigitado(opcoes.Altitude, "altitude");
}

void ImprimeLinha(const std::string& texto) {
    std::fputs(texto.c_str(), stdout);
    std::fputc('\n', stdout);
}

void ImprimeValor(const char* chave, int casas, double valor) {
    ImprimeLinha(std::string(chave) + ": " + NumeroParaTexto(casas, false, valor));
}

// "chave: valor" lines, decimal degrees with the decimal separator in force.
void ImprimeDetalhes(const ResultadoCalculo& r) {
    ImprimeLinha("modelo: " + r.Modelo);
    ImprimeValor("declinação (graus)", 6, r.Declinacao);
    ImprimeValor("variação anual (graus/ano)", 6, r.Variacao);
    ImprimeValor("convergência (graus)", 6, r.Convergencia);
    ImprimeValor("intensidade horizontal (nT)", 1, r.IntensidadeHorizontal);
    if (r.Incerteza)
        ImprimeValor("incerteza da declinação (graus)", 2, *r.Incerteza);
}

} // namespace

CLI::App* RegistraPonto(CLI::App& app, OpcoesPonto& opcoes) {
    CLI::App* comando = app.add_subcommand(
        "ponto", "Calcula um ponto: imprime a linha de resultado (DATA; LATITUDE; LONGITUDE; "
                 "ALTITUDE; DECLINAÇÃO MAGNÉTICA; VARIAÇÃO ANUAL; CONVERGÊNCIA MERIDIANA)");
    comando
        ->add_option("--lat", opcoes.Latitude,
                     "Latitude ggg,mmss, negativa ao sul (-27,3015 é 27°30'15\" Sul)")
        ->type_name("TEXTO");
    comando
        ->add_option("--lon", opcoes.Longitude,
                     "Longitude ggg,mmss, negativa a oeste (-50,3612 é 50°36'12\" Oeste)")
        ->type_name("TEXTO");
    comando->add_option("--norte", opcoes.Norte, "Norte (Y) em metros, com UTM, LTM ou RTM")
        ->type_name("TEXTO");
    comando->add_option("--este", opcoes.Este, "Este (X) em metros, com UTM, LTM ou RTM")
        ->type_name("TEXTO");
    comando->add_option("--altitude", opcoes.Altitude, "Altitude em metros")
        ->type_name("TEXTO")
        ->capture_default_str();
    comando->add_flag("--detalhes", opcoes.Detalhes,
                      "Imprime também, uma por linha (chave: valor, em graus decimais), o "
                      "modelo, a declinação, a variação anual, a convergência, a intensidade "
                      "horizontal e, quando o modelo a publica, a incerteza da declinação");
    AdicionaOpcoesComuns(*comando, opcoes.Comuns);
    return comando;
}

CodigoSaida ExecutaPonto(const OpcoesPonto& opcoes) {
    ConfereCoordenadas(opcoes, TipoDasOpcoes(opcoes.Comuns) != TipoCoordenada::Geodesica);
    DefineSeparadores(opcoes.Comuns);
    PedidoPonto pedido = PedidoDasOpcoes(opcoes.Comuns, Hoje());
    LeCoordenadas(opcoes, pedido);

    CatalogoModelos catalogo = CatalogoDoAmbiente();
    const ModeloCampo& campo = ResolveModelo(catalogo, opcoes.Comuns.Modelo,
                                             DataParaAno(DataParaTexto(pedido.Data)));
    AvisoValidade aviso(opcoes.Comuns.Estrito);
    ModeloGeomagnetico modelo;
    const auto resultado = CalculaPedido(pedido, campo, modelo, aviso.Confirmacao());
    if (!resultado)
        return aviso.Interrompe();

    ImprimeLinha(resultado->Linha);
    if (opcoes.Detalhes)
        ImprimeDetalhes(*resultado);
    return CodigoSaida::Sucesso;
}

} // namespace pexal
