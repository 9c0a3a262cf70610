// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/TabelaComandos.h"

#include "cli/ComandoAzimute.h"
#include "cli/ComandoCarta.h"
#include "cli/ComandoFolhas.h"
#include "cli/ComandoLote.h"
#include "cli/ComandoMeridiano.h"
#include "cli/ComandoPoligonal.h"
#include "cli/ComandoPonto.h"
#include "cli/ModelosCli.h"
#ifdef PEXAL_COM_MODULO_GIS
#include "cli/ComandoGrade.h"
#endif
#ifdef PEXAL_COM_MODULO_DESENHO
#include "cli/ComandoDiagrama.h"
#endif

namespace pexal {

namespace {

// Lets a command without options use ComandoComOpcoes like the others.
struct SemOpcoes {};

// `Opcoes` cannot be deduced from these nested types, so each call names it. In return, a lambda
// without captures converts to the plain function pointer expected here.
template <class Opcoes>
std::unique_ptr<Comando> Com(typename ComandoComOpcoes<Opcoes>::Registrador registra,
                             typename ComandoComOpcoes<Opcoes>::Executor executa) {
    return std::make_unique<ComandoComOpcoes<Opcoes>>(registra, executa);
}

} // namespace

// Each entry is a separate object with its own option values. ExecutaPexalCli registers them in
// this order and later runs the one parsed, so a new command only needs a line here and its header
// above.
std::vector<std::unique_ptr<Comando>> TabelaComandos() {
    std::vector<std::unique_ptr<Comando>> tabela;
    tabela.push_back(Com<OpcoesPonto>(RegistraPonto, ExecutaPonto));
    tabela.push_back(Com<OpcoesLote>(RegistraLote, ExecutaLote));
    tabela.push_back(Com<OpcoesMeridiano>(RegistraMeridiano, ExecutaMeridiano));
    tabela.push_back(Com<OpcoesCarta>(RegistraCarta, ExecutaCarta));
    tabela.push_back(Com<OpcoesAzimute>(RegistraAzimute, ExecutaAzimute));
    tabela.push_back(Com<OpcoesFolhas>(RegistraFolhas, ExecutaFolhas));
    tabela.push_back(Com<OpcoesPoligonal>(RegistraPoligonal, ExecutaPoligonal));
    tabela.push_back(Com<OpcoesRumo>(RegistraRumo, ExecutaRumo));
    // The lambdas only adapt the signatures: these two functions take no options.
    tabela.push_back(Com<SemOpcoes>([](CLI::App& app, SemOpcoes&) { return RegistraModelos(app); },
                                    [](const SemOpcoes&) { return ExecutaModelos(); }));
#ifdef PEXAL_COM_MODULO_GIS
    // The macro must guard both this entry and its header, or a build without the module would not
    // compile.
    tabela.push_back(Com<OpcoesGrade>(RegistraGrade, ExecutaGrade));
#endif
#ifdef PEXAL_COM_MODULO_DESENHO
    tabela.push_back(Com<OpcoesDiagrama>(RegistraDiagrama, ExecutaDiagrama));
#endif
    return tabela;
}

} // namespace pexal
