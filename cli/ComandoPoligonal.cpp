// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ComandoPoligonal.h"

#include "cli/ModelosCli.h"
#include "modulos/Modulos.h"
#include "cli/NomesOpcoes.h"
#include "gis/FormatoSaida.h"
#include "ponto/Azimutes.h"
#include "ponto/DeclinacoesDoModelo.h"
#include "ponto/LeituraLados.h"
#include "ponto/Memorial.h"
#include "ponto/RelatorioPoligonal.h"
#include "ponto/Rumos.h"
#include "ponto/TextosPoligonal.h"
#include "text/Codificacao.h"
#include "text/Datas.h"
#include "text/Erros.h"
#include "text/LeituraCampos.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace pexal {

namespace {

// Recalculates the perimeter of an old deed and converts single bearings between the three norths.
// Each command is registered with its options bound to a struct, which must live until the command
// runs on it. Both commands share the bearing options, the check for a survey date and the reading
// of the point. The perimeter goes from the sides file through the calculation to a report, CSV or
// GIS file and an optional memorial, while a single bearing is printed straight to stdout.
constexpr std::string_view Padrao = "-";

// The transform reduces "Verdadeiro" or "VERDADEIRO" to the listed lower-case name, which
// NorteDoTexto then compares exactly.
void AdicionaOpcoesRumos(CLI::App& comando, OpcoesRumos& opcoes) {
    comando
        .add_option("--de", opcoes.De,
                    "O norte dos rumos: magnetico, verdadeiro, quadricula ou desconhecido "
                    "(calculado como magnético e como verdadeiro, lado a lado)")
        ->type_name("NORTE")
        ->capture_default_str()
        ->transform(CLI::IsMember({"magnetico", "verdadeiro", "quadricula", "desconhecido"},
                                  CLI::ignore_case));
    comando
        .add_option("--data-origem", opcoes.DataOrigem,
                    "Data em que os rumos foram medidos, DD/MM/AAAA (obrigatória para rumos "
                    "magnéticos); --data é a dos rumos magnéticos de hoje")
        ->type_name("DATA");
}

// "magnetico" is mapped by falling through to the last line. A name added to the option's list
// therefore needs a branch here, or it would be taken for magnetic with no error.
NorteRumos NorteDoTexto(const std::string& texto) {
    if (texto == "verdadeiro")
        return NorteRumos::Verdadeiro;
    if (texto == "quadricula")
        return NorteRumos::Quadricula;
    if (texto == "desconhecido")
        return NorteRumos::Desconhecido;
    return NorteRumos::Magnetico;
}

// Returns the whole input as UTF-8, whatever the file used, so the parsing of the sides deals with
// one encoding.
std::string LeEntrada(const std::string& nome) {
    std::string bytes;
    if (nome == Padrao) {
        bytes.assign(std::istreambuf_iterator<char>(std::cin), {});
    } else {
        // Binary mode delivers the bytes as stored, so the encoding test below is not affected by
        // line-end translation.
        std::ifstream arquivo(CaminhoDeUtf8(nome), std::ios::binary);
        if (!arquivo)
            throw ErroEntradaSaida("Não foi possível abrir '" + nome + "'.");
        bytes.assign(std::istreambuf_iterator<char>(arquivo), {});
    }
    // The test covers the whole text, so a single invalid sequence makes all of it be read as
    // Windows-1252. A degree sign stored as the lone byte B0 is not valid UTF-8 and becomes C2 B0;
    // plain ASCII passes unchanged.
    if (EhUtf8Valido(bytes))
        return bytes;
    std::string utf8;
    AcrescentaWindows1252ComoUtf8(utf8, bytes);
    return utf8;
}

void Grava(const std::string& nome, const std::string& texto) {
    if (nome == Padrao) {
        std::fwrite(texto.data(), 1, texto.size(), stdout);
        return;
    }
    std::ofstream arquivo(CaminhoDeUtf8(nome), std::ios::binary);
    arquivo << texto;
    // Closing flushes the buffer, so a full disk shows in the stream state only after this. A file
    // that could not be opened ends in the same error, because the failed state stays set.
    arquivo.close();
    if (!arquivo)
        throw ErroEntradaSaida("Não foi possível gravar '" + nome + "'.");
}

// The result by the file's extension: CSV, a GIS file through the GIS
// module, or the report.
void GravaResultado(const std::string& nome, const ResultadoPoligonal& resultado,
                    const std::vector<std::string>& notas) {
    // The name "-" has no extension to judge, so stdout gets the report, as does a file whose
    // extension names no format.
    const std::optional<FormatoSaidaLote> formato =
        nome == Padrao ? std::nullopt : FormatoDaExtensao(nome);
    if (formato == FormatoSaidaLote::Csv) {
        Grava(nome, CsvPoligonal(resultado));
        return;
    }
    // Past this test `formato` holds a value that is neither CSV nor text, so it can be
    // dereferenced below.
    if (!formato || formato == FormatoSaidaLote::Texto) {
        Grava(nome, RelatorioPoligonal(resultado, notas));
        return;
    }
#ifdef PEXAL_COM_MODULO_GIS
    CarregaModuloGis().GravaPoligonal(nome, *formato, resultado);
#else
    throw ErroUso("--saida: esta versão grava só o relatório e .csv.");
#endif
}

// Validity warnings on stderr; with --estrito the calculation stops.
bool AceitaAvisos(const std::vector<std::string>& avisos, bool estrito) {
    // Every warning is printed before the decision, so with --estrito the user still sees why the
    // run stopped.
    for (const std::string& aviso : avisos)
        std::fprintf(stderr, "%s: %s", std::string(TituloAviso).c_str(), aviso.c_str());
    return avisos.empty() || !estrito;
}

// Magnetic bearings need the date they were taken.
void ConfereDataOrigem(const OpcoesRumos& opcoes) {
    // An unknown north is treated like a magnetic one because it is also calculated as magnetic.
    // True and grid bearings do not change with the date and need none.
    const NorteRumos norte = NorteDoTexto(opcoes.De);
    if ((norte == NorteRumos::Magnetico || norte == NorteRumos::Desconhecido) &&
        !opcoes.DataOrigem)
        throw ErroUso("rumos magnéticos precisam de --data-origem");
}

} // namespace

CLI::App* RegistraPoligonal(CLI::App& app, OpcoesPoligonal& opcoes) {
    CLI::App* comando = app.add_subcommand(
        "poligonal", "Recalcula o perímetro de uma escritura antiga: rumos e distâncias a partir "
                     "de um vértice, nos três nortes, com fechamento, compensação, área e memorial");
    comando
        ->add_option("ENTRADA", opcoes.Entrada,
                     "Arquivo dos lados, um por linha: rumo; distância em metros; vértice "
                     "(opcional), separados por ';' ou tabulação; - para a entrada padrão")
        ->required();
    // Set before parsing, so these act as the defaults of this command alone and a typed option
    // still replaces them.
    opcoes.Comuns.Datum = std::string(DadosDoDatum(DatumGeodesico::Sirgas2000).Nome);
    opcoes.Comuns.Coordenadas = "UTM";
    AdicionaOpcoesCoordenadas(*comando, opcoes.Inicio);
    AdicionaOpcoesRumos(*comando, opcoes.Rumos);
    comando->add_option("--vertice-inicial", opcoes.VerticeInicial, "Nome do vértice de partida")
        ->type_name("NOME")
        ->capture_default_str();
    comando->add_flag("--compensar", opcoes.Compensar,
                      "Distribui o erro de fechamento proporcionalmente aos lados (regra da "
                      "bússola)");
    comando->add_flag("--distancias-na-quadricula", opcoes.DistanciasNaQuadricula,
                      "As distâncias já estão na quadrícula (não aplica os fatores de escala e "
                      "de elevação)");
    comando
        ->add_option("--saida", opcoes.Saida,
                     "Arquivo do resultado: .csv para planilha; .gpkg, .geojson, .kml ou .shp "
                     "para SIG (polígono, vértices e lados no UTM do datum); qualquer outro "
                     "para o relatório em texto; - para a saída padrão")
        ->type_name("ARQUIVO")
        ->capture_default_str();
    comando->add_option("--memorial", opcoes.Memorial, "Grava o memorial descritivo neste arquivo")
        ->type_name("ARQUIVO");
    comando
        ->add_option("--norte-memorial", opcoes.NorteMemorial,
                     "Norte dos azimutes do memorial: quadricula (distâncias na quadrícula), "
                     "verdadeiro ou magnetico (de hoje; distâncias horizontais nos dois)")
        ->type_name("NORTE")
        ->capture_default_str()
        ->transform(CLI::IsMember({"quadricula", "verdadeiro", "magnetico"}, CLI::ignore_case));
    AdicionaOpcoesComuns(*comando, opcoes.Comuns);
    comando->footer("--coordenadas dá o sistema plano do cálculo e do vértice de partida (--norte "
                    "e --este); com GEODESICAS o vértice é dado por --lat e --lon e o cálculo é "
                    "em UTM, no fuso do vértice salvo --meridiano-central. --altitude é a da área.");
    // Lets ExecutaPoligonal ask whether an option was typed. It points into `app`, which must
    // still exist when the command runs.
    opcoes.Comando = comando;
    return comando;
}

CodigoSaida ExecutaPoligonal(const OpcoesPoligonal& opcoes) {
    // Comes first, so a missing date is reported before the input or a model is read.
    ConfereDataOrigem(opcoes.Rumos);
    const bool geodesico = TipoDasOpcoes(opcoes.Comuns) == TipoCoordenada::Geodesica;
    // The start vertex, read as `ponto` reads a point.
    const PontoLido lido = PedidoDoPonto(opcoes.Comuns, opcoes.Inicio);
    const PedidoPonto& ponto = lido.Pedido;
    PedidoPoligonal pedido;
    pedido.Datum = ponto.Datum;
    // A geodesic start has no plane system of its own, so the calculation is done in UTM;
    // InicioGeodesico tells which of the two coordinate pairs copied below is the start.
    pedido.Sistema = geodesico ? TipoCoordenada::Utm : ponto.Tipo;
    pedido.InicioGeodesico = geodesico;
    pedido.Latitude = ponto.Latitude;
    pedido.Longitude = ponto.Longitude;
    pedido.Este = ponto.Este;
    pedido.Norte = ponto.Norte;
    pedido.Hemisferio = ponto.Hemisferio;
    // Stays empty only for a geodesic start without the option, and the zone then follows the
    // vertex: longitude -50,56 lies in zone 22, central meridian -51. count() is needed because
    // the value alone does not show whether it was typed.
    if (!geodesico || opcoes.Comando->get_option("--meridiano-central")->count() > 0)
        pedido.MeridianoCentral = ponto.MeridianoCentral;
    pedido.Altitude = ponto.Altitude;
    pedido.VerticeInicial = opcoes.VerticeInicial;
    pedido.NorteDosRumos = NorteDoTexto(opcoes.Rumos.De);
    // No date gets this far only with true or grid bearings, since ConfereDataOrigem refused the
    // others.
    if (opcoes.Rumos.DataOrigem)
        pedido.DataRumos = TextoParaData(lido.Formato, *opcoes.Rumos.DataOrigem);
    pedido.DataAtual = ponto.Data;
    // The option says the distances are already on the grid, so the field takes its opposite.
    pedido.ReduzDistancias = !opcoes.DistanciasNaQuadricula;
    pedido.Compensar = opcoes.Compensar;
    pedido.Lados = LeLados(LeEntrada(opcoes.Entrada),
                           opcoes.Entrada == Padrao ? "entrada padrão" : opcoes.Entrada);

    CatalogoModelos catalogo = CatalogoDoAmbiente();
    DeclinacoesDoModelo declinacoes(catalogo, opcoes.Comuns.Modelo, pedido.Datum, pedido.Altitude);
    // std::ref makes the calculation use this very object. With a copy, the warnings and model
    // notes gathered on the way would be lost to the calls below.
    const ResultadoPoligonal resultado = CalculaPoligonal(lido.Formato, pedido, std::ref(declinacoes));
    // The warnings are known only after the calculation, but they are judged before anything is
    // written, so a refused run leaves existing output files as they were.
    if (!AceitaAvisos(declinacoes.Avisos(), opcoes.Comuns.Estrito)) {
        std::fputs("Cálculo interrompido: a data está fora do período de validade do modelo "
                   "(--estrito).\n",
                   stderr);
        return CodigoSaida::AvisoRecusado;
    }

    GravaResultado(opcoes.Saida, resultado, declinacoes.NotasDosModelos());
    if (opcoes.Memorial) {
        OpcoesMemorial memorial;
        // The dereference relies on the option's transform, which admits only the three names
        // listed there.
        memorial.Norte = *NorteDoNome(opcoes.NorteMemorial);
        // Distances follow the north: grid azimuths go with grid distances, true and magnetic ones
        // with horizontal distances.
        memorial.DistanciasHorizontais = memorial.Norte != NorteAzimute::Quadricula;
        Grava(*opcoes.Memorial, MemorialDaPoligonal(resultado, memorial));
    }
    return CodigoSaida::Sucesso;
}

CLI::App* RegistraRumo(CLI::App& app, OpcoesRumo& opcoes) {
    CLI::App* comando = app.add_subcommand(
        "rumo", "Converte um rumo ou azimute de escritura (\"45°30' NE\", \"N 45°30' E\", "
                "\"az 225°30'\") nos três nortes, na data da medição e hoje, para um ponto");
    comando->add_option("TEXTO", opcoes.Texto, "O rumo ou azimute")->required();
    // Only the datum gets a default of its own here; unlike `poligonal`, the coordinate system
    // keeps the common one.
    opcoes.Comuns.Datum = std::string(DadosDoDatum(DatumGeodesico::Sirgas2000).Nome);
    AdicionaOpcoesCoordenadas(*comando, opcoes.Ponto);
    AdicionaOpcoesRumos(*comando, opcoes.Rumos);
    AdicionaOpcoesComuns(*comando, opcoes.Comuns);
    return comando;
}

// The point is calculated for today and, if given, for the survey date before this function prints
// any result, so a refused warning leaves no half-printed answer from it.
CodigoSaida ExecutaRumo(const OpcoesRumo& opcoes) {
    const double lido = LeRumo(opcoes.Texto);
    ConfereDataOrigem(opcoes.Rumos);
    const NorteRumos norte = NorteDoTexto(opcoes.Rumos.De);
    const PontoLido ponto = PedidoDoPonto(opcoes.Comuns, opcoes.Ponto);
    const FormatoRegional& formato = ponto.Formato;
    const PedidoPonto& hoje = ponto.Pedido;
    AvisoValidade aviso(opcoes.Comuns.Estrito);
    const auto atual = CalculaPontoDasOpcoes(formato, opcoes.Comuns, hoje, aviso);
    // An empty result means the warning was refused, and `aviso` supplies the exit code.
    if (!atual)
        return aviso.Interrompe();
    std::optional<ResultadoCalculo> origem;
    std::chrono::year_month_day dataOrigem{};
    if (opcoes.Rumos.DataOrigem) {
        // Only the date differs from today's request, so the two declinations differ by the
        // passage of time alone.
        PedidoPonto antes = hoje;
        antes.Data = dataOrigem = TextoParaData(formato, *opcoes.Rumos.DataOrigem);
        origem = CalculaPontoDasOpcoes(formato, opcoes.Comuns, antes, aviso);
        if (!origem)
            return aviso.Interrompe();
    }

    std::printf("lido: %s (%s)\n", TextoAzimute(lido).c_str(), TextoRumo(lido).c_str());
    if (origem)
        std::printf("declinação em %s: %s\n", TextoData(dataOrigem).c_str(),
                    AnguloComSinal(origem->Declinacao).c_str());
    std::printf("declinação em %s: %s\nconvergência: %s\n", TextoData(hoje.Data).c_str(),
                AnguloComSinal(atual->Declinacao).c_str(),
                AnguloComSinal(atual->ConvergenciaQuadricula).c_str());
    std::vector<std::pair<std::string, NorteAzimute>> leituras;
    // An unknown north gives two readings, and the prefix marks each line with the assumption
    // behind it. A known north gives one reading with no prefix.
    if (norte == NorteRumos::Desconhecido)
        leituras = {{"como magnético: ", NorteAzimute::Magnetico},
                    {"como verdadeiro: ", NorteAzimute::Verdadeiro}};
    else
        leituras = {{"", norte == NorteRumos::Magnetico    ? NorteAzimute::Magnetico
                         : norte == NorteRumos::Verdadeiro ? NorteAzimute::Verdadeiro
                                                           : NorteAzimute::Quadricula}};
    for (const auto& [titulo, de] : leituras) {
        // Today's declination stands in only for true or grid bearings without a survey date. It
        // then affects just the old magnetic azimuth, which is printed only when `origem` exists.
        const double d0 = origem ? origem->Declinacao : atual->Declinacao;
        const TresAzimutes entao =
            ConverteAzimute(de, lido, d0, atual->ConvergenciaQuadricula);
        // The true azimuth does not age, so today's magnetic one starts from it. A magnetic 45°
        // taken at declination -10° is 35° true; with -18° today it reads 35 + 18 = 53°. The
        // reduction handles results past the full circle, such as 350 + 18 = 368, which is 8°.
        const double magneticoHoje = ReduzAzimute(entao.Verdadeiro - atual->Declinacao);
        std::printf("%sverdadeiro: %s\n%squadrícula: %s\n", titulo.c_str(),
                    TextoAzimute(entao.Verdadeiro).c_str(), titulo.c_str(),
                    TextoAzimute(entao.Quadricula).c_str());
        if (origem)
            std::printf("%smagnético em %s: %s\n", titulo.c_str(),
                        TextoData(dataOrigem).c_str(),
                        TextoAzimute(entao.Magnetico).c_str());
        std::printf("%smagnético em %s: %s (%s)\n", titulo.c_str(), TextoData(hoje.Data).c_str(),
                    TextoAzimute(magneticoHoje).c_str(), TextoRumo(magneticoHoje).c_str());
    }
    return CodigoSaida::Sucesso;
}

} // namespace pexal
