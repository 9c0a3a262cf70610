// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/PontoDasOpcoes.h"

#include "geomag/EscolhaModelo.h"
#include "cli/CodigosSaida.h"
#include "cli/ModelosCli.h"
#include "geomag/DataParaAno.h"
#include "text/LeituraAngulo.h"
#include "text/Datas.h"
#include "text/LeituraCampos.h"
#include "text/Numeros.h"
#include "text/Sexagesimal.h"

#include <CLI/CLI.hpp>

namespace pexal {

namespace {

// The pair that the coordinate type asks for must be given, the other not.
void ConfereCoordenadas(const OpcoesCoordenadas& opcoes, bool plano) {
    // One option of a pair is enough to count as given, so a lone --lat with UTM is caught.
    const bool geodesicas = opcoes.Latitude || opcoes.Longitude;
    const bool planas = opcoes.Norte || opcoes.Este;
    if (plano) {
        // Tested before the missing pair, so that --lat and --lon with UTM are reported as the
        // wrong kind, not as a missing --norte.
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

} // namespace

// None is marked as required, because the pair needed depends on --coordenadas; ConfereCoordenadas
// decides that after the parse. All are kept as text until the separators are known.
void AdicionaOpcoesCoordenadas(CLI::App& comando, OpcoesCoordenadas& opcoes) {
    comando
        .add_option("--lat", opcoes.Latitude,
                    "Latitude ggg,mmss, negativa ao sul (-27,3015 é 27°30'15\" Sul)")
        ->type_name("TEXTO");
    comando
        .add_option("--lon", opcoes.Longitude,
                    "Longitude ggg,mmss, negativa a oeste (-50,3612 é 50°36'12\" Oeste)")
        ->type_name("TEXTO");
    comando.add_option("--norte", opcoes.Norte, "Norte (Y) em metros, com UTM, LTM ou RTM")
        ->type_name("TEXTO");
    comando.add_option("--este", opcoes.Este, "Este (X) em metros, com UTM, LTM ou RTM")
        ->type_name("TEXTO");
    comando.add_option("--altitude", opcoes.Altitude, "Altitude em metros")
        ->type_name("TEXTO")
        ->capture_default_str();
}

double AltitudeDasOpcoes(const FormatoRegional& formato, const OpcoesCoordenadas& coordenadas) {
    // A text of only spaces and tabs also counts as empty and gives 0 m.
    const bool semAltitude = coordenadas.Altitude.find_first_not_of(" \t") == std::string::npos;
    return semAltitude ? 0.0 : LeNumeroDigitado(formato, coordenadas.Altitude, "altitude");
}

// The order matters: the pair is checked first, since the reads below dereference the optionals
// without testing them; then the separators are settled, since each number and date is read with
// them.
PontoLido PedidoDoPonto(const OpcoesComuns& comuns, const OpcoesCoordenadas& coordenadas) {
    ConfereCoordenadas(coordenadas, TipoDasOpcoes(comuns) != TipoCoordenada::Geodesica);
    PontoLido lido;
    lido.Formato = FormatoDasOpcoes(comuns);
    // Both names refer to fields of `lido`, so filling them fills the result.
    const FormatoRegional& formato = lido.Formato;
    PedidoPonto& pedido = lido.Pedido;
    // Replaces the whole request, so coordinates and altitude have to be set after it.
    pedido = PedidoDasOpcoes(comuns, formato, Hoje());
    // The coordinates, read as the window reads its boxes.
    if (pedido.Tipo == TipoCoordenada::Geodesica) {
        // 90 is the limit passed for latitude and 180 for longitude, both in degrees.
        pedido.Latitude =
            LeAnguloTexto(formato, *coordenadas.Latitude, EixoAngulo::Latitude, 90, "latitude");
        pedido.Longitude =
            LeAnguloTexto(formato, *coordenadas.Longitude, EixoAngulo::Longitude, 180, "longitude");
    } else {
        // These two are plain numbers in metres, not packed degrees, hence the different reader.
        pedido.Norte = LeNumeroDigitado(formato, *coordenadas.Norte, "norte");
        pedido.Este = LeNumeroDigitado(formato, *coordenadas.Este, "este");
    }
    pedido.Altitude = AltitudeDasOpcoes(formato, coordenadas);
    return lido;
}

std::optional<ResultadoCalculo> CalculaPontoDasOpcoes(const FormatoRegional& formato,
                                                      const OpcoesComuns& comuns,
                                                      const PedidoPonto& pedido,
                                                      AvisoValidade& aviso) {
    // Kept in a local variable until the end because `campo` is only a reference obtained through
    // it; a temporary catalogue could leave that reference dangling during the calculation.
    CatalogoModelos catalogo = CatalogoDoAmbiente();
    // The date goes along as a year because "automatico" picks the model by date.
    const ModeloCampo& campo =
        ResolveModelo(catalogo, comuns.Modelo, AnoDaData(pedido.Data));
    ModeloGeomagnetico modelo;
    // The confirmation from `aviso` answers the validity warning during the calculation; a refusal
    // comes back as no value.
    return CalculaPedido(formato, pedido, campo, modelo, aviso.Confirmacao());
}

} // namespace pexal
