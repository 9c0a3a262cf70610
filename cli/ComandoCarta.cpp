#include "cli/ComandoCarta.h"

#include "sheets/Folhas.h"
#include "text/LeituraCampos.h"
#include "text/Sexagesimal.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace pexal {

CLI::App* RegistraCarta(CLI::App& app, OpcoesCarta& opcoes) {
    CLI::App* comando = app.add_subcommand(
        "carta", "Nomes das folhas IBGE que contêm o ponto, de 1:1.000.000 a 1:10.000, um por "
                 "linha");
    comando
        ->add_option("LAT", opcoes.Latitude,
                     "Latitude ggg,mmss, negativa ao sul (-27,3015 é 27°30'15\" Sul); um valor "
                     "como -,5 vai depois de --")
        ->required();
    comando
        ->add_option("LON", opcoes.Longitude,
                     "Longitude ggg,mmss, negativa a oeste (-50,3612 é 50°36'12\" Oeste); um valor "
                     "como -,5 vai depois de --")
        ->required();
    AdicionaOpcoesComuns(*comando, opcoes.Comuns);
    return comando;
}

CodigoSaida ExecutaCarta(const OpcoesCarta& opcoes) {
    DefineSeparadores(opcoes.Comuns);
    PedidoDasOpcoes(opcoes.Comuns, Hoje()); // the common options are checked alike everywhere
    const double latitude = LeAnguloCompacto(opcoes.Latitude, "latitude");
    const double longitude = LeAnguloCompacto(opcoes.Longitude, "longitude");
    ConfereGraus(latitude, 90, "latitude");
    ConfereGraus(longitude, 180, "longitude");
    const auto nomes = NomesDasFolhas(latitude, longitude);
    if (nomes.front().empty())
        throw ErroEntrada("'" + opcoes.Latitude + "' '" + opcoes.Longitude +
                          "': ponto fora das folhas (latitude até 88°, longitude até 180°)");
    for (const std::string& nome : nomes)
        std::printf("%s\n", nome.c_str());
    return CodigoSaida::Sucesso;
}

} // namespace pexal
