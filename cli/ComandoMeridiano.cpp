// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ComandoMeridiano.h"

#include "geodesy/Meridianos.h"
#include "text/LeituraAngulo.h"
#include "text/LeituraCampos.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace pexal {

// Adds the `meridiano` subcommand and runs it: parsing fills the options, then the longitude is
// read, the meridians are calculated and the results go to stdout. The options are bound by
// reference, so the same object must live from registration to execution.
CLI::App* RegistraMeridiano(CLI::App& app, OpcoesMeridiano& opcoes) {
    CLI::App* comando = app.add_subcommand(
        "meridiano", "Meridiano central da longitude nos sistemas UTM, RTM e LTM e o fuso UTM, "
                     "um por linha, como a janela os mostra");
    comando
        ->add_option("LON", opcoes.Longitude,
                     "Longitude ggg,mmss, negativa a oeste (-50,3345 é 50°33'45\" Oeste); um valor "
                     "como -,5 vai depois de --")
        ->required();
    AdicionaOpcoesComuns(*comando, opcoes.Comuns);
    return comando;
}

CodigoSaida ExecutaMeridiano(const OpcoesMeridiano& opcoes) {
    const FormatoRegional formato = FormatoDasOpcoes(opcoes.Comuns);
    PedidoDasOpcoes(opcoes.Comuns, formato, Hoje()); // the common options are checked alike everywhere
    const ResultadoMeridianos resultado = CalculaMeridianos(
        LeAnguloTexto(formato, opcoes.Longitude, EixoAngulo::Longitude, 180, "longitude"));
    // The lines carry no labels, so this order is part of the output format: a script tells UTM,
    // RTM, LTM and zone apart by position.
    for (const std::string* texto :
         {&resultado.Utm, &resultado.Rtm, &resultado.Ltm, &resultado.Zona})
        std::printf("%s\n", texto->c_str());
    return CodigoSaida::Sucesso;
}

} // namespace pexal
