// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ComandoAzimute.h"

#include "ponto/Azimutes.h"
#include "text/Erros.h"
#include "text/LeituraAngulo.h"
#include "text/Numeros.h"
#include "text/Sexagesimal.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>

namespace pexal {

// Converts an azimuth measured from one of three norths to the other two. The options registered
// here are filled by the command-line parse and then read by ExecutaAzimute, which checks them,
// calculates the point and takes declination and grid convergence from the result. Input errors
// leave as exceptions; a refused validity warning leaves as a return code.
CLI::App* RegistraAzimute(CLI::App& app, OpcoesAzimute& opcoes) {
    CLI::App* comando = app.add_subcommand(
        "azimute", "Converte um azimute magnético, verdadeiro ou de quadrícula nos outros dois, "
                   "para o ponto e a data (quadrícula: meridiano central em uso)");
    comando->add_option("--de", opcoes.De, "O norte do azimute dado: magnetico, verdadeiro ou quadricula")
        ->type_name("NORTE")
        ->required();
    comando->add_option("--azimute", opcoes.Azimute, "O azimute ggg,mmss, de 0 a 360 (45,3015 é 45°30'15\")")
        ->type_name("ÂNGULO")
        ->required();
    AdicionaOpcoesCoordenadas(*comando, opcoes.Ponto);
    AdicionaOpcoesComuns(*comando, opcoes.Comuns);
    return comando;
}

CodigoSaida ExecutaAzimute(const OpcoesAzimute& opcoes) {
    const auto de = NorteDoNome(opcoes.De);
    if (!de)
        throw ErroUso("--de: '" + opcoes.De + "' não é magnetico, verdadeiro nem quadricula");
    const PontoLido lido = PedidoDoPonto(opcoes.Comuns, opcoes.Ponto);
    const PedidoPonto& pedido = lido.Pedido;
    double azimute = 0;
    try {
        // Read with the same separators as the point, in packed form: 45,3015 is 45°30'15".
        azimute = LeAnguloTexto(lido.Formato, opcoes.Azimute, EixoAngulo::Azimute, 360, "azimute");
    } catch (const ErroCampo& erro) {
        // Rethrown as ErroEntrada with the option's name in front, which CodigoDoErro turns into
        // exit code 3.
        throw ErroEntrada("--azimute: " + erro.Detalhe);
    }

    AvisoValidade aviso(opcoes.Comuns.Estrito);
    const auto resultado = CalculaPontoDasOpcoes(lido.Formato, opcoes.Comuns, pedido, aviso);
    // No result means that the warning was refused, so nothing has gone to stdout yet.
    if (!resultado)
        return aviso.Interrompe();
    const TresAzimutes tres =
        ConverteAzimute(*de, azimute, resultado->Declinacao, resultado->ConvergenciaQuadricula);
    std::printf("magnético: %s\nverdadeiro: %s\nquadrícula: %s\n",
                TextoAzimute(tres.Magnetico).c_str(), TextoAzimute(tres.Verdadeiro).c_str(),
                TextoAzimute(tres.Quadricula).c_str());
    return CodigoSaida::Sucesso;
}

} // namespace pexal
