// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ComandoCarta.h"

#include "sheets/Folhas.h"
#include "text/LeituraAngulo.h"
#include "text/LeituraCampos.h"
#include "text/Sexagesimal.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace pexal {

// Answers two questions about map sheets: which ones hold a point, and where a named one lies.
// ExecutaCarta checks the common options first, then takes one of two branches: --folha leads to
// the corners and centre, LAT and LON to the list of names. Giving both, or half a point, is a
// usage error.
CLI::App* RegistraCarta(CLI::App& app, OpcoesCarta& opcoes) {
    CLI::App* comando = app.add_subcommand(
        "carta", "Nomes das folhas IBGE que contêm o ponto, de 1:1.000.000 a 1:10.000, um por "
                 "linha; com --folha, os cantos e o centro da folha");
    // LAT and LON are positional and not marked as required, because --folha can replace them;
    // ExecutaCarta checks that they are there.
    comando
        ->add_option("LAT", opcoes.Latitude,
                     "Latitude ggg,mmss, negativa ao sul (-27,3015 é 27°30'15\" Sul); um valor "
                     "como -,5 vai depois de --");
    comando
        ->add_option("LON", opcoes.Longitude,
                     "Longitude ggg,mmss, negativa a oeste (-50,3612 é 50°36'12\" Oeste); um valor "
                     "como -,5 vai depois de --");
    comando
        ->add_option("--folha", opcoes.Folha,
                     "Nome de uma folha (como SG-22-Y-D-V-2-NO-A): imprime seus cantos sudoeste "
                     "e nordeste e seu centro, em vez dos nomes das folhas do ponto")
        ->type_name("NOME");
    AdicionaOpcoesComuns(*comando, opcoes.Comuns);
    return comando;
}

namespace {

// Seconds with two decimals: the centre of a 1:10,000 sheet falls on half seconds.
std::string Angulo(double graus) {
    // Six packed decimals: two for minutes, two for seconds, two for hundredths of a second.
    return FormataGmsAparado(6, graus);
}

std::string TextoCanto(double latitude, double longitude) {
    return Angulo(latitude) + " " + Angulo(longitude);
}

CodigoSaida ImprimeCantos(const std::string& nome) {
    // Looked up before the first print, so a name that is refused leaves stdout empty.
    const CantosFolha cantos = CantosDaFolha(nome);
    std::printf("canto sudoeste: %s\ncanto nordeste: %s\ncentro: %s\n",
                TextoCanto(cantos.LatitudeSul, cantos.LongitudeOeste).c_str(),
                TextoCanto(cantos.LatitudeNorte, cantos.LongitudeLeste).c_str(),
                TextoCanto(cantos.LatitudeCentro(), cantos.LongitudeCentro()).c_str());
    return CodigoSaida::Sucesso;
}

} // namespace

CodigoSaida ExecutaCarta(const OpcoesCarta& opcoes) {
    const FormatoRegional formato = FormatoDasOpcoes(opcoes.Comuns);
    // The result is dropped: the call is made for the errors it throws on bad options.
    PedidoDasOpcoes(opcoes.Comuns, formato, Hoje()); // the common options are checked alike everywhere
    // One coordinate is enough to clash with --folha.
    const bool ponto = !opcoes.Latitude.empty() || !opcoes.Longitude.empty();
    if (!opcoes.Folha.empty()) {
        if (ponto)
            throw ErroUso("dê LAT LON ou --folha, não os dois");
        return ImprimeCantos(opcoes.Folha);
    }
    if (opcoes.Latitude.empty() || opcoes.Longitude.empty())
        throw ErroUso("o ponto precisa de LAT e LON (ou dê --folha NOME)");
    // The limit here is 90, but the sheets end at 88: a latitude of 89 is read without error and
    // refused below, when no name is found.
    const double latitude =
        LeAnguloTexto(formato, opcoes.Latitude, EixoAngulo::Latitude, 90, "latitude");
    const double longitude =
        LeAnguloTexto(formato, opcoes.Longitude, EixoAngulo::Longitude, 180, "longitude");
    const auto nomes = NomesDasFolhas(latitude, longitude);
    // The first name is the 1:1,000,000 sheet; when it is empty the point lies on no sheet.
    if (nomes.front().empty())
        throw ErroEntrada("'" + opcoes.Latitude + "' '" + opcoes.Longitude +
                          "': ponto fora das folhas (latitude até 88°, longitude até 180°)");
    for (const std::string& nome : nomes)
        std::printf("%s\n", nome.c_str());
    return CodigoSaida::Sucesso;
}

} // namespace pexal
