// SPDX-License-Identifier: GPL-3.0-or-later
// End-to-end runs of the built pexal-cli: exit code, stdout and stderr. The
// expected values come from the core, driven as the window drives it.

#include "FormatosTeste.h"
#include "Versao.h"
#include "ponto/Azimutes.h"
#include "lote/Arquivos.h"
#include "gui/estado/CalculoJanela.h"
#include "ponto/Calculo.h"
#include "mapas/DiagramaDeclinacao.h"
#include "text/Codificacao.h"
#include "lote/Lote.h"
#include "lote/SaidaLote.h"
#include "gui/estado/EstadoCalculo.h"
#include "geomag/ModelosEmbutidos.h"
#include "text/Datas.h"
#include "text/Numeros.h"
#include "text/Sexagesimal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cerrno>
#include <clocale>
#include <fcntl.h>
#include <map>
#include <filesystem>
#include <fstream>
#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogrsf_frmts.h>
#include <spawn.h>
#include <sstream>
#include <set>
#include <string>
#include <csignal>
#include <sys/stat.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

// Runs the built pexal-cli as a child process, case by case, and checks what it leaves behind:
// exit code, stdout, stderr and files. The fixture gives a test its own folder; Executa starts the
// program there with stdin, stdout and stderr tied to files, and the helpers read those back byte
// for byte. Expected values are literals, results of the core called in this process, or the
// output of another run of the program. Tests that need a live pipe or a terminal spawn the child
// by hand, passing environ on unchanged. What is changed for the whole process, an environment
// variable or a signal's disposition, has to be put back before the next run.
extern char** environ;

using namespace pexal;
using namespace std::chrono;
namespace fs = std::filesystem;

namespace {

// Exit codes of the program as the tests expect them: a refused command line, refused input data,
// a file that cannot be read or written, and a validity warning turned into a stop by --estrito.
// Arquivo also covers a module that is not found and a batch stopped by SIGTERM.
constexpr int Ok = 0, Uso = 2, EntradaRuim = 3, Arquivo = 4, AvisoRecusado = 5;

// Brazilian separators on the command line, whatever the test's environment.
// The separators of the original program and its datum (the expected values
// of these tests are SAD-69's; the program's default is SIRGAS-2000).
const std::vector<std::string> Brasil = {"--separador-decimal", ",", "--separador-milhar", ".",
                                         "--separador-data",    "/", "--datum", "SAD-69"};

// Binary mode keeps CRLF, byte-order marks and Windows-1252 bytes as they are. A file that cannot
// be opened gives an empty string and no failure here, so an empty result does not prove that the
// file exists; where that matters the tests ask fs::exists.
std::string Le(const fs::path& nome) {
    std::ifstream arquivo(nome, std::ios::binary);
    std::ostringstream bytes;
    bytes << arquivo.rdbuf();
    return bytes.str();
}

// Replaces whatever the file held. The stream closes when the function returns, so a child started
// afterwards finds all the bytes in place.
void Grava(const fs::path& nome, std::string_view bytes) {
    std::ofstream arquivo(nome, std::ios::binary);
    arquivo << bytes;
}

// The lines of --detalhes after the horizontal intensity: the field's other
// elements, then their yearly rates, each in its own unit.
std::string LinhasDoCampo(const CampoDoPonto& c) {
    // One "key: value" line in Brazilian format, ended by LF. Angles are asked with 6 decimals and
    // intensities in nT with 1, which is also the precision that later comparisons allow for.
    const auto linha = [](const char* chave, int casas, double valor) {
        return std::string(chave) + ": " + NumeroParaTexto(FormatoBrasileiro, casas, false, valor) + "\n";
    };
    // Order and wording both count: the caller appends this to the expected text and compares the
    // whole of stdout, so a line moved or renamed in the program has to be moved or renamed here
    // too.
    return linha("inclinação (graus)", 6, c.Valor.I) +
           linha("intensidade total (nT)", 1, c.Valor.F) +
           linha("componente norte (X) (nT)", 1, c.Valor.X) +
           linha("componente leste (Y) (nT)", 1, c.Valor.Y) +
           linha("componente vertical (Z) (nT)", 1, c.Valor.Z) +
           linha("variação da inclinação (graus/ano)", 6, c.Taxa.I) +
           linha("variação da intensidade total (nT/ano)", 1, c.Taxa.F) +
           linha("variação da componente norte (X) (nT/ano)", 1, c.Taxa.X) +
           linha("variação da componente leste (Y) (nT/ano)", 1, c.Taxa.Y) +
           linha("variação da componente vertical (Z) (nT/ano)", 1, c.Taxa.Z);
}

// Counts overlapping matches too, because the search resumes one character after the last hit:
// "aa" is found twice in "aaa". For the line ends and messages counted here that makes no
// difference.
std::size_t Ocorrencias(std::string_view texto, std::string_view trecho) {
    std::size_t n = 0;
    for (auto pos = texto.find(trecho); pos != std::string_view::npos;
         pos = texto.find(trecho, pos + 1))
        ++n;
    return n;
}

// What one run left behind. Codigo stays -1 when the child could not be started, a value that
// equals none of the expected codes.
struct Execucao {
    int Codigo = -1;
    std::string Saida;
    std::string Erros;
};

// Fixture of the command-line tests. GoogleTest builds a new object for each test, so changes that
// a test makes to localidade or programa do not reach the next one.
class CliTest : public ::testing::Test {
protected:
    // The format of the expected texts; it has to agree with the separators that the run is given,
    // through Brasil or by default.
    const FormatoRegional formato = FormatoBrasileiro;
    fs::path pasta;
    std::string localidade = "C"; // LC_ALL of the runs
    // The program that Executa starts. The test of the missing modules points it at a lone copy.
    std::string programa = PEXAL_CLI;

    CliTest() {
        const auto* teste = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id together keep the folders apart when several test
        // processes run at the same time.
        pasta = fs::temp_directory_path() /
                ("pexal-cli-" + std::string(teste->name()) + "-" + std::to_string(::getpid()));
        // A folder left by an earlier, killed run with the same process id would bring old results
        // into this one, so it is emptied first.
        fs::remove_all(pasta);
        fs::create_directories(pasta);
    }
    // A failed ASSERT returns from the test's body only, so the folder is removed after a failure
    // too.
    ~CliTest() override { fs::remove_all(pasta); }

    // Runs pexal-cli in the test's folder under LC_ALL=localidade, with stdin from
    // `entrada`, stdout to `saida` (a file of the folder unless given).
    Execucao Executa(std::vector<std::string> argumentos, std::string_view entrada = "",
                     const std::string& saida = "", bool acrescenta = false) {
        // The three files live in the test's folder under names of their own. A test can name
        // ".stdin" on the command line to make the same file both an argument and the standard
        // input.
        const fs::path nomeEntrada = pasta / ".stdin", nomeSaida = pasta / ".stdout",
                       nomeErros = pasta / ".stderr";
        // Feeding the child from a file instead of a pipe means nobody has to write while it runs:
        // an input of 40 MB cannot leave parent and child waiting for each other.
        Grava(nomeEntrada, entrada);
        const std::string destino = saida.empty() ? nomeSaida.string() : saida;

        posix_spawn_file_actions_t acoes;
        posix_spawn_file_actions_init(&acoes);
        posix_spawn_file_actions_addopen(&acoes, 0, nomeEntrada.c_str(), O_RDONLY, 0);
        // With `acrescenta` the file keeps its content, as ">>" does in a shell. O_TRUNC would
        // empty it before the program starts, and a test that uses its input as stdout would have
        // nothing left to check.
        posix_spawn_file_actions_addopen(&acoes, 1, destino.c_str(),
                                         O_WRONLY | O_CREAT | (acrescenta ? O_APPEND : O_TRUNC),
                                         0644);
        posix_spawn_file_actions_addopen(&acoes, 2, nomeErros.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        // The program then resolves relative names such as "pontos.txt" in the test's folder. The
        // actions are carried out in the child in the order they were added; the working directory
        // of the test process does not change.
        posix_spawn_file_actions_addchdir_np(&acoes, pasta.c_str());

        // By convention argv[0] is the program's own name. The vector is a copy taken by value, so
        // the caller's list stays as it was.
        argumentos.insert(argumentos.begin(), programa);
        std::vector<char*> argv;
        // The pointers go into the strings of argumentos, so the vector must not change from here
        // until the child is started.
        for (auto& argumento : argumentos)
            argv.push_back(argumento.data());
        argv.push_back(nullptr);
        // The locale of a run comes from localidade alone: LC_* and LANG of the test's environment
        // are left out. Everything else is passed on, which is how a PEXAL_MODELOS set by a test
        // reaches the program.
        std::vector<std::string> ambiente = {"LC_ALL=" + localidade};
        for (char** variavel = environ; *variavel; ++variavel)
            if (std::string_view(*variavel).substr(0, 3) != "LC_" &&
                std::string_view(*variavel).substr(0, 5) != "LANG=")
                ambiente.emplace_back(*variavel);
        // Built once ambiente is complete, as a later emplace_back could move the strings that
        // these pointers refer to.
        std::vector<char*> envp;
        for (auto& variavel : ambiente)
            envp.push_back(variavel.data());
        envp.push_back(nullptr);

        Execucao execucao;
        pid_t processo = 0;
        // posix_spawn returns the error number itself, 0 on success, and does not report through
        // errno.
        const int erro =
            posix_spawn(&processo, programa.c_str(), &acoes, nullptr, argv.data(), envp.data());
        // Freed before the result is looked at, so that both the failed and the normal path
        // release it.
        posix_spawn_file_actions_destroy(&acoes);
        if (erro != 0) {
            // ADD_FAILURE and not ASSERT: a fatal assertion returns without a value and cannot
            // stand in a function that returns one. The caller goes on with code -1 and fails its
            // own checks as well.
            ADD_FAILURE() << "posix_spawn failed: " << erro;
            return execucao;
        }
        int estado = 0;
        waitpid(processo, &estado, 0);
        // A child ended by a signal gives 128 plus the signal's number, as shells report it: 139
        // for signal 11. A crash therefore cannot be taken for one of the program's codes 0 to 5.
        execucao.Codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
        // A destination named by the caller is left for the caller to read. Reading it here would
        // not work for every one: /dev/full gives zero bytes without end.
        if (saida.empty())
            execucao.Saida = Le(nomeSaida);
        execucao.Erros = Le(nomeErros);
        return execucao;
    }

    // Joins two argument lists in order, `mais` last, and leaves both originals alone. Calls are
    // nested to put a command, its options and the separators together.
    static std::vector<std::string> Com(std::vector<std::string> argumentos,
                                        const std::vector<std::string>& mais) {
        argumentos.insert(argumentos.end(), mais.begin(), mais.end());
        return argumentos;
    }
};

// What the window gives for a point after its boxes were filled.
struct JanelaEsperada {
    // The same datum that Brasil passes on the command line; a case that names another one has to
    // change both sides.
    DatumGeodesico Datum = DatumGeodesico::Sad69;
    TipoCoordenada Tipo = TipoCoordenada::Geodesica;
    // The type is written with its namespace because the member has the same name and would
    // otherwise hide it inside the struct.
    pexal::Hemisferio Hemisferio = pexal::Hemisferio::Sul;
    std::string Meridiano = "-51";
    std::string Lat{}, Lon{}, Norte{}, Este{}, Altitude = "0";

    ResultadoCalculo Calcula() const {
        // The date has to stay equal to the --data 08/03/2006 of the runs that are compared with
        // this result.
        EstadoCalculo estado = EstadoInicial(2006y / March / 8d);
        SelecionaDatum(estado, Datum);
        SelecionaTipoCoordenada(estado, Tipo, Meridiano);
        // The window fills one pair of boxes or the other, so just the texts of the chosen
        // coordinate type are read: meridian, north and east for plane coordinates, latitude and
        // longitude for geodetic ones.
        if (Tipo != TipoCoordenada::Geodesica) {
            LeMeridianoCentral(estado, Tipo, Meridiano);
            estado.Norte = LeNumero(FormatoBrasileiro, Norte);
            estado.Este = LeNumero(FormatoBrasileiro, Este);
        } else {
            // The text is first read as a plain number and then split as packed degrees, minutes
            // and seconds: "-27,3015" is -27°30'15", that is about -27.504167 degrees.
            estado.Latitude = GmsParaGraus(TextoParaReal(Lat));
            estado.Longitude = GmsParaGraus(TextoParaReal(Lon));
        }
        estado.Altitude = LeNumero(FormatoBrasileiro, Altitude);
        // A model object of its own for each calculation, so that nothing loaded for one case can
        // influence the next.
        ModeloGeomagnetico modelo;
        return *Calculo(estado, Tipo, Hemisferio, ModeloIgrf10Wmm2010(), modelo, nullptr);
    }
};

// The cases go through the ways of giving a point: geodetic or plane, the datum by name or by
// index, thousands in the numbers, the default meridian and a given one. The window's calculation
// is repeated in this process for each of them.
TEST_F(CliTest, PontoPrintsTheLineOfTheWindowsCalculation) {
    const struct {
        const char* nome;
        std::vector<std::string> argumentos;
        JanelaEsperada janela;
    } casos[] = {
        {"example point",
         {"--lat", "-27,3015", "--lon", "-50,3612", "--altitude", "303,259"},
         {.Lat = "-27,3015", .Lon = "-50,3612", .Altitude = "303,259"}},
        {"datum by text without accent, thousands in the altitude",
         {"--datum", "corrego alegre", "--lat=-3,0607", "--lon=-60,013", "--altitude", "1.172,5"},
         {.Datum = DatumGeodesico::CorregoAlegre, .Lat = "-3,0607", .Lon = "-60,013", .Altitude = "1.172,5"}},
        {"datum by index",
         {"--datum", "3", "--lat", "-15,4756", "--lon", "-47,5246"},
         {.Datum = DatumGeodesico::Sirgas2000, .Lat = "-15,4756", .Lon = "-47,5246"}},
        {"UTM, default central meridian",
         {"--coordenadas", "utm", "--norte", "6945500", "--este", "744300", "--altitude", "3"},
         {.Tipo = TipoCoordenada::Utm, .Norte = "6945500", .Este = "744300", .Altitude = "3"}},
        {"LTM in the north, central meridian taken to its zone",
         {"--coordenadas", "LTM", "--hemisferio", "Norte", "--meridiano-central", "-48,30",
          "--norte", "200.000,5", "--este", "250000"},
         {.Tipo = TipoCoordenada::Ltm,
          .Hemisferio = Hemisferio::Norte,
          .Meridiano = "-48,30",
          .Norte = "200.000,5",
          .Este = "250000"}},
    };
    // Expected and actual are worked out from separate texts, the boxes in `janela` and the
    // options in `argumentos`; a new case needs both, with the same numbers.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const ResultadoCalculo esperado = caso.janela.Calcula();
        // The case's own arguments come after Brasil. Where a case gives --datum again, the option
        // appears twice and the later one is expected to count.
        const auto execucao = Executa(
            Com(Com({"ponto", "--data", "08/03/2006", "--detalhes"}, Brasil), caso.argumentos));
        EXPECT_EQ(execucao.Codigo, Ok);
        // The whole of stdout is compared, so an added, missing or reordered line of --detalhes
        // fails here even when its numbers are right.
        EXPECT_EQ(execucao.Saida,
                  esperado.Linha + "\nmodelo: igrf10-wmm2010\ndeclinação (graus): " +
                      NumeroParaTexto(formato, 6, false, esperado.Declinacao) +
                      "\nvariação anual (graus/ano): " + NumeroParaTexto(formato, 6, false, esperado.Variacao) +
                      "\nconvergência (graus): " + NumeroParaTexto(formato, 6, false, esperado.Convergencia) +
                      "\nconvergência da quadrícula (graus): " +
                      NumeroParaTexto(formato, 6, false, esperado.ConvergenciaQuadricula) +
                      "\ndeclinação de quadrícula (graus): " +
                      NumeroParaTexto(formato, 6, false, esperado.DeclinacaoQuadricula) +
                      "\nintensidade horizontal (nT): " +
                      NumeroParaTexto(formato, 1, false, esperado.IntensidadeHorizontal) + "\n" +
                      LinhasDoCampo(esperado.Campo));
        EXPECT_EQ(execucao.Erros, "");
    }
    // Without --detalhes the line alone; the example in its known form.
    const auto execucao = Executa(Com({"ponto", "--data", "08/03/2006", "--lat", "-27,3015",
                                       "--lon", "-50,3612", "--altitude", "303,259"},
                                      Brasil));
    // rfind with position 0 can match at the very start or not at all, which makes it a "begins
    // with" check; it is used this way throughout.
    EXPECT_EQ(execucao.Saida.rfind("08/03/2006;  -27°30'15,0000 ; -50°36'12,0000; 303,2590; ", 0),
              0u);
    EXPECT_EQ(Ocorrencias(execucao.Saida, "\n"), 1u);
}

// Three sources of separators are tried: the program's own defaults, the system's locale when
// asked for, and a single separator changed by its option.
TEST_F(CliTest, SeparatorsAreTheProgramsUnlessTheSystemsAreAsked) {
    // LC_ALL=C, yet decimal comma and thousands point by default.
    const auto execucao = Executa({"ponto", "--data", "08/03/2006", "--lat", "-27,3015", "--lon",
                                   "-50,3612", "--altitude", "303,259"});
    EXPECT_EQ(execucao.Codigo, Ok);
    EXPECT_NE(execucao.Saida.find("; 303,2590; "), std::string::npos) << execucao.Saida;
    const auto milhar = Executa({"ponto", "--data", "08/03/2006", "--lat", "-27,3015", "--lon",
                                 "-50,3612", "--altitude", "1.303,259"});
    // The point in "1.303,259" is read as a thousands separator, not as a decimal one, and comes
    // back in the same place with four decimals: "1.303,2590".
    EXPECT_NE(milhar.Saida.find("; 1.303,2590; "), std::string::npos) << milhar.Saida;

    // --separadores sistema: the C locale's decimal point, no thousands separator.
    const auto sistema = Executa({"ponto", "--separadores", "sistema", "--data", "08/03/2006",
                                  "--lat", "-27,3015", "--lon", "-50,3612", "--altitude",
                                  "1303.259"});
    EXPECT_EQ(sistema.Codigo, Ok);
    EXPECT_NE(sistema.Saida.find("; 1303.2590; "), std::string::npos) << sistema.Saida;

    const auto comPontos = Executa({"ponto", "--separador-data", ".", "--data", "08.03.2006",
                                    "--lat", "-27,3015", "--lon", "-50,3612"});
    // The thousands separator is still the default point here, so the run also shows that the date
    // may use the same character as the thousands.
    EXPECT_EQ(comPontos.Codigo, Ok);
    EXPECT_EQ(comPontos.Saida.rfind("08.03.2006; ", 0), 0u) << comPontos.Saida;
}

// A separator is refused when it would make the result line ambiguous, being the field separator
// or equal to another separator, or when the result file's encoding cannot hold it. The refusal
// counts as a usage error and nothing is printed on stdout.
TEST_F(CliTest, SeparatorsThatWouldBreakTheResultAreRefused) {
    const struct {
        std::vector<std::string> opcoes;
        std::string mensagem;
    } casos[] = {
        {{"--separador-decimal", ";"},
         "O separador decimal ';' não pode ser usado: ';' separa os campos do resultado."},
        {{"--separador-data", ";"},
         "O separador da data ';' não pode ser usado: ';' separa os campos do resultado."},
        {{"--separador-milhar", ","}, "Os separadores decimal e de milhar são iguais (',')."},
        {{"--separador-decimal", "/"}, "Os separadores decimal e da data são iguais ('/')."},
        {{"--separador-decimal", "\u20AC\u20AC"}, ""}, // two characters: refused by the option
        {{"--separador-milhar", "\u0100"},
         "O separador de milhar '\u0100' não cabe no arquivo de resultado (Windows-1252)."},
    };
    for (const auto& caso : casos) {
        // The last option is the offending value, which is enough to tell the cases apart in a
        // failure.
        SCOPED_TRACE(caso.opcoes.back());
        std::vector<std::string> argumentos = {"ponto", "--lat", "1", "--lon", "1"};
        argumentos.insert(argumentos.end(), caso.opcoes.begin(), caso.opcoes.end());
        const auto execucao = Executa(argumentos);
        EXPECT_EQ(execucao.Codigo, Uso);
        EXPECT_EQ(execucao.Saida, "");
        if (!caso.mensagem.empty()) {
            // Just the first line is compared, since a hint on usage may follow it. Were there no
            // line end, find would give npos and substr would take the whole text.
            EXPECT_EQ(execucao.Erros.substr(0, execucao.Erros.find('\n')), caso.mensagem);
        }
    }
    // A character Windows-1252 holds is fine.
    const auto euro = Executa({"ponto", "--lat", "1", "--lon", "1", "--separador-milhar",
                               "\u20AC", "--altitude", "1\u20AC000"});
    EXPECT_EQ(euro.Codigo, Ok) << euro.Erros;
    // The euro sign takes three bytes in UTF-8 and a single one in Windows-1252, so the option
    // must count characters and not bytes. "1€000" is read as one thousand and printed as
    // "1€000,0000".
    EXPECT_NE(euro.Saida.find("; 1\u20AC000,0000; "), std::string::npos) << euro.Saida;
}

// The result file of the core's batch for the same settings.
std::string ResultadoDoNucleo(const fs::path& entrada, FormatoAngulo formato,
                              CodificacaoSaida codificacao) {
    // Datum and separators are not set, so ConfiguracaoLote's defaults apply. The callers pass
    // Brasil to the program, and the comparison holds as long as the two agree.
    ConfiguracaoLote config;
    config.ArquivoEntrada = entrada.string();
    config.ArquivoSaida = entrada.string() + ".esperado";
    config.DataCalculo = 2006y / March / 8d;
    config.Formato = formato;
    config.Codificacao = codificacao;
    ModeloGeomagnetico modelo;
    ObservadorLote observador;
    ResultadoLote resultado;
    // The model is prepared before the batch runs, as ProcessaLote receives both the preparation
    // and the loaded model.
    const ModeloDoLote preparo = PreparaModeloLote(config, ModeloIgrf10Wmm2010(), modelo);
    EntradaArquivo arquivoEntrada(config.ArquivoEntrada);
    SaidaProvisoria arquivoSaida(config.ArquivoSaida, &config.ArquivoEntrada);
    SaidaTexto saida(arquivoSaida);
    const ConfirmaAviso semAviso;
    ProcessaLote(arquivoEntrada, saida, {config, preparo, modelo, semAviso, observador, resultado});
    // arquivoSaida still exists at this point, so the finished file must already be under its
    // final name when ProcessaLote returns; it does not wait for the object's destruction.
    const std::string bytes = Le(config.ArquivoSaida);
    // Removed so that the expected file does not stay beside the input among the files the program
    // makes.
    fs::remove(config.ArquivoSaida);
    return bytes;
}

// The result lines as UTF-8 with LF, as --eco prints them.
std::string ComoEco(std::string_view arquivo1252) {
    std::string texto;
    for (std::size_t inicio = 0; inicio < arquivo1252.size();) {
        // Every line, the last one included, has to end in CRLF: the next line is taken to start
        // two bytes after the place found here.
        const std::size_t fim = arquivo1252.find("\r\n", inicio);
        // Converted line by line, as the CR is to be dropped and the LF added by hand: the echo
        // has other line ends as well as another encoding.
        AcrescentaWindows1252ComoUtf8(texto, arquivo1252.substr(inicio, fim - inicio));
        texto += '\n';
        inicio = fim + 2;
    }
    return texto;
}

TEST_F(CliTest, LoteWritesTheResultFileOfTheCoreBatch) {
    const fs::path exemplos = fs::path(PEXAL_SOURCE_DIR) / "exemplos";
    // The example is copied first because the default result name lies beside the input, which
    // would otherwise be in the source tree.
    fs::copy_file(exemplos / "pontos-gms.txt", pasta / "pontos.txt");
    const std::string esperado =
        ResultadoDoNucleo(pasta / "pontos.txt", FormatoAngulo::Gms, CodificacaoSaida::Windows1252);
    // Guards the comparisons below: two empty files would be equal as well. The example has six
    // points, hence six rows.
    ASSERT_EQ(Ocorrencias(esperado, "\r\n"), 6u);

    // Default name beside the input; --eco prints the lines on stdout.
    auto execucao = Executa(Com({"lote", "pontos.txt", "--data", "08/03/2006", "--eco"}, Brasil));
    EXPECT_EQ(execucao.Codigo, Ok);
    EXPECT_EQ(execucao.Erros, "");
    EXPECT_EQ(Le(pasta / "pontos-Saida.txt"), esperado);
    // The same rows twice in different forms: the file in Windows-1252 with CRLF, the echo in
    // UTF-8 with LF.
    EXPECT_EQ(execucao.Saida, ComoEco(esperado));

    // A named result file, UTF-8, nothing on stdout without --eco; the text
    // result even under a .csv name when asked for.
    execucao = Executa(Com({"lote", "pontos.txt", "res.csv", "--data", "08/03/2006", "--utf8",
                            "--saida-formato", "texto"},
                           Brasil));
    EXPECT_EQ(execucao.Codigo, Ok);
    EXPECT_EQ(execucao.Saida, "");
    // The extension .csv alone would suggest the CSV format; equality with the core's text result
    // shows that --saida-formato takes precedence over the name.
    EXPECT_EQ(Le(pasta / "res.csv"),
              ResultadoDoNucleo(pasta / "pontos.txt", FormatoAngulo::Gms, CodificacaoSaida::Utf8));
}

// Without a result name, each format gets its own file beside the input, so
// runs in different formats keep one another; text keeps the input's extension.
TEST_F(CliTest, LoteNamesTheResultAfterTheFormatAskedFor) {
    fs::copy_file(fs::path(PEXAL_SOURCE_DIR) / "exemplos" / "pontos-gms.txt", pasta / "pontos.txt");
    struct Caso {
        const char* Formato;
        const char* Arquivo;
        std::string Inicio; // the file's first bytes
    };
    // Each format is recognised by how its file begins: a result row by the date, the CSV by the
    // UTF-8 byte-order mark.
    std::vector<Caso> casos = {{"texto", "pontos-Saida.txt", "08/03/2006;"},
                               {"csv", "pontos-Saida.csv", "\xEF\xBB\xBF"}};
#ifdef PEXAL_COM_MODULO_GIS
    // A GeoPackage is an SQLite database, so its file starts with that format's header text. The
    // case exists only in builds that have the GIS module.
    casos.push_back({"gpkg", "pontos-Saida.gpkg", "SQLite format 3"});
#endif
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Formato);
        const auto execucao = Executa(
            Com({"lote", "pontos.txt", "--data", "08/03/2006", "--saida-formato", c.Formato}, Brasil));
        EXPECT_EQ(execucao.Codigo, Ok) << execucao.Erros;
    }
    // A loop of its own, after all the runs: a later format that overwrote an earlier one's file
    // would go unseen if each file were checked straight after its run.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Formato);
        EXPECT_EQ(Le(pasta / c.Arquivo).substr(0, c.Inicio.size()), c.Inicio);
    }
}

TEST_F(CliTest, LoteReadsStdinAndWritesStdout) {
    const fs::path exemplos = fs::path(PEXAL_SOURCE_DIR) / "exemplos";
    fs::copy_file(exemplos / "pontos-compacto.txt", pasta / "pontos.txt");
    // The bytes go to the program through stdin, while the core's batch needs a path; the copy in
    // the folder serves both.
    const std::string entrada = Le(pasta / "pontos.txt");
    const std::string esperado =
        ResultadoDoNucleo(pasta / "pontos.txt", FormatoAngulo::Compacto, CodificacaoSaida::Windows1252);

    // "-" for both, and stdin alone also writes to stdout.
    for (const auto& argumentos :
         {std::vector<std::string>{"lote", "-", "-"}, std::vector<std::string>{"lote", "-"}}) {
        // The format's name is given in capitals on purpose: the option's values are accepted in
        // either case.
        const auto execucao =
            Executa(Com(Com(argumentos, {"--formato", "COMPACTO", "--data", "08/03/2006"}), Brasil),
                    entrada);
        EXPECT_EQ(execucao.Codigo, Ok);
        EXPECT_EQ(execucao.Saida, esperado); // not a terminal: the result file's bytes
        EXPECT_EQ(execucao.Erros, "");
    }
    // --sem-cabecalho takes the header as a point: refused, named as the standard input.
    const auto semCabecalho = Executa(
        Com({"lote", "-", "-", "--formato", "compacto", "--sem-cabecalho", "--data", "08/03/2006"},
            Brasil),
        entrada);
    EXPECT_EQ(semCabecalho.Codigo, EntradaRuim);
    EXPECT_EQ(semCabecalho.Saida, "");
    EXPECT_EQ(semCabecalho.Erros.rfind("entrada padrão, linha 1, latitude: ", 0), 0u)
        << semCabecalho.Erros;
}

TEST_F(CliTest, StoppedLoteLeavesThePreviousResultAndKeepsItsLinesInParcial) {
    const std::string cabecalho = "LAT;LON;ALT\r\n", bons = "-15,4756;-47,5246;1172\r\n"
                                                          "-23,3301;-46,3802;760\r\n";
    Grava(pasta / "bons.txt", cabecalho + bons);
    Grava(pasta / "ruim.txt", cabecalho + bons + "-3,0607\r\n-3,0607;-60,013;0\r\n");
    const std::vector<std::string> opcoes = {"--formato", "compacto", "--data", "08/03/2006"};
    // The run on the good points alone gives the rows that the stopped run should have kept, so
    // the partial file can be compared exactly.
    ASSERT_EQ(Executa(Com(Com({"lote", "bons.txt", "bons.res"}, opcoes), Brasil)).Codigo, Ok);
    const std::string linhasBoas = Le(pasta / "bons.res");
    ASSERT_EQ(Ocorrencias(linhasBoas, "\r\n"), 2u);

    // Much longer than the two new rows: if the program wrote over the old file in place, the
    // remaining bytes or the new length would show it.
    const std::string anterior(100000, 'x');
    // A refused line 4: the previous result stays, the two lines before it are kept.
    Grava(pasta / "res.txt", anterior);
    const auto ruim = Executa(Com(Com({"lote", "ruim.txt", "res.txt"}, opcoes), Brasil));
    EXPECT_EQ(ruim.Codigo, EntradaRuim);
    EXPECT_EQ(Le(pasta / "res.txt"), anterior);
    EXPECT_EQ(Le(pasta / "res.txt.parcial"), linhasBoas);
    EXPECT_EQ(ruim.Erros.rfind("ruim.txt, linha 4, longitude: ", 0), 0u) << ruim.Erros;
    EXPECT_NE(ruim.Erros.find("res.txt.parcial"), std::string::npos) << ruim.Erros;

    // --estrito refusing the date: nothing computed, nothing touched.
    Grava(pasta / "res2.txt", anterior);
    // 2017 lies past the span of the model named here, so the warning comes up, and --estrito
    // turns it into a refusal before the first point.
    const auto estrito = Executa({"lote", "bons.txt", "res2.txt", "--formato", "compacto", "--data",
                                  "01/01/2017", "--modelo", "igrf10-wmm2010", "--estrito"});
    EXPECT_EQ(estrito.Codigo, AvisoRecusado);
    EXPECT_EQ(Le(pasta / "res2.txt"), anterior);
    // No partial file either: there were no rows to keep.
    EXPECT_FALSE(fs::exists(pasta / "res2.txt.parcial"));

    // A completed run replaces the file; no temporary file is left in any case.
    ASSERT_EQ(Executa(Com(Com({"lote", "bons.txt", "res.txt"}, opcoes), Brasil)).Codigo, Ok);
    EXPECT_EQ(Le(pasta / "res.txt"), linhasBoas);
    for (const auto& arquivo : fs::directory_iterator(pasta))
        EXPECT_EQ(arquivo.path().filename().string().find("~"), std::string::npos)
            << arquivo.path();
}

// A result protected against writing is not replaced by mistake, in any
// output format; --forcar replaces it, keeping its mode.
TEST_F(CliTest, ReadOnlyResultIsReplacedOnlyWithForcar) {
    Grava(pasta / "pontos.txt", "-15,4756;-47,5246;1172\r\n");
    const std::vector<std::string> opcoes = {"--formato", "compacto", "--sem-cabecalho", "--data",
                                             "08/03/2006"};
    // Three extensions for three kinds of writer, text, CSV and a GIS format, as the protection
    // has to hold whichever one makes the file.
    for (const std::string saida : {"res.txt", "res.csv", "res.geojson"}) {
        SCOPED_TRACE(saida);
        const std::string anterior = "protegido";
        Grava(pasta / saida, anterior);
        fs::permissions(pasta / saida, fs::perms::owner_read | fs::perms::group_read);
        const auto recusado = Executa(Com({"lote", "pontos.txt", saida}, opcoes));
        EXPECT_EQ(recusado.Codigo, Arquivo);
        // The whole message is fixed, since it must tell the user the way out: the option
        // --forcar, or removing the protection.
        EXPECT_EQ(recusado.Erros, "O arquivo " + saida +
                                      " é somente leitura e não foi substituído; para "
                                      "substituí-lo, use --forcar (ou tire a proteção do "
                                      "arquivo).\n");
        EXPECT_EQ(Le(pasta / saida), anterior);

        ASSERT_EQ(Executa(Com(Com({"lote", "pontos.txt", saida}, opcoes), {"--forcar"})).Codigo,
                  Ok);
        EXPECT_NE(Le(pasta / saida), anterior);
        // The replaced file is read-only again. The program has to carry the old mode over to the
        // new content and not leave the mode of a freshly created file.
        EXPECT_EQ(fs::status(pasta / saida).permissions(),
                  fs::perms::owner_read | fs::perms::group_read);
    }
    // The grid refuses before it computes anything.
    Grava(pasta / "grade.tif", "protegido");
    fs::permissions(pasta / "grade.tif", fs::perms::owner_read);
    const std::vector<std::string> grade = {"grade", "--area", "-11", "-51", "-10", "-50",
                                            "--passo", "0,5", "--saida", "grade.tif"};
    // The same grid is then run with --forcar added, which shows that the refusal came from the
    // protection and not from the other options.
    EXPECT_EQ(Executa(grade).Codigo, Arquivo);
    EXPECT_EQ(Le(pasta / "grade.tif"), "protegido");
    EXPECT_EQ(Executa(Com(grade, {"--forcar"})).Codigo, Ok);
    EXPECT_NE(Le(pasta / "grade.tif"), "protegido");
}

// A shapefile holds names of 10 bytes and texts of 254: the fixed columns
// have short names of their own, all different; an extra column's name or a
// text that the format cuts is named in a warning that points to GeoPackage.
TEST_F(CliTest, ShapefileNamesItsColumnsAndWarnsOfWhatItCuts) {
    // 300 bytes, above the 254 that a text field of the format holds; the second point's short
    // note must not be reported.
    const std::string nota(300, 'n');
    Grava(pasta / "p.txt", "LAT;LON;ALT;NOME_DO_LOCAL_LONGO;NOTA\r\n-15,4756;-47,5246;1172;A;" +
                               nota + "\r\n-16;-47;0;B;curta\r\n");
    const auto execucao =
        Executa({"lote", "p.txt", "s.shp", "--formato", "compacto", "--data", "01/06/2025"});
    ASSERT_EQ(execucao.Codigo, Ok) << execucao.Erros;
    // Compared as a whole, so the two cuts give two warnings and nothing else, each once for the
    // column however many points there are.
    EXPECT_EQ(execucao.Erros,
              "Aviso: A coluna 'NOME_DO_LOCAL_LONGO' foi gravada no shapefile como 'NOME_DO_LO' "
              "(nomes de até 10 bytes); use GeoPackage (.gpkg) para manter o nome.\n"
              "Aviso: Textos da coluna 'NOTA' com mais de 254 bytes foram cortados no shapefile "
              "(o primeiro no ponto 1); use GeoPackage (.gpkg) para mantê-los inteiros.\n");
    // The file is read back in this process, which needs GDAL's drivers registered for itself;
    // what the child registered ended with it.
    GDALAllRegister();
    GDALDataset* sig = GDALDataset::Open((pasta / "s.shp").string().c_str(), GDAL_OF_VECTOR);
    ASSERT_NE(sig, nullptr);
    const OGRFeatureDefn* definicao = sig->GetLayer(0)->GetLayerDefn();
    std::set<std::string> nomes;
    // A set drops repeated names, so its size equals the number of fields only when all the column
    // names differ.
    for (int i = 0; i < definicao->GetFieldCount(); ++i)
        nomes.insert(definicao->GetFieldDefn(i)->GetNameRef());
    EXPECT_EQ(nomes.size(), static_cast<std::size_t>(definicao->GetFieldCount()));
    for (const char* nome : {"declinacao", "var_anual", "decl_quadr", "decl_gms", "var_gms",
                             "intens_tot", "var_intens", "var_z"})
        EXPECT_EQ(nomes.count(nome), 1u) << nome;
    // Closing the dataset also ends the life of its layer and of the field definitions read above,
    // so nothing of them may be used from here on.
    GDALClose(sig);

    // GeoPackage keeps both, without a word.
    const auto gpkg =
        Executa({"lote", "p.txt", "s.gpkg", "--formato", "compacto", "--data", "01/06/2025"});
    EXPECT_EQ(gpkg.Codigo, Ok);
    EXPECT_EQ(gpkg.Erros, "");
}

TEST_F(CliTest, SignalStopsLoteAndKeepsItsLinesInParcial) {
    // A header and two points. The program receives them while the pipe stays open, so it has rows
    // computed but has not seen the end of its input when the signal comes.
    const std::string linhas = "LAT;LON;ALT\r\n-15,4756;-47,5246;1172\r\n-23,3301;-46,3802;760\r\n";
    Grava(pasta / "res.txt", "anterior");
    int cano[2];
    // cano[0] is the end to read from, cano[1] the end to write to. A file as stdin would reach
    // its end at once and leave no moment in which to stop the run.
    ASSERT_EQ(pipe(cano), 0);
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_adddup2(&acoes, cano[0], 0);
    // If the child kept its copy of the writing end, the pipe would still have a writer after the
    // test closes its own, and the child would never see the end of the input.
    posix_spawn_file_actions_addclose(&acoes, cano[1]);
    posix_spawn_file_actions_addopen(&acoes, 2, (pasta / "erros").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&acoes, pasta.c_str());
    std::vector<std::string> argumentos = {PEXAL_CLI, "lote",     "-",      "res.txt",
                                           "--formato", "compacto", "--data", "08/03/2006"};
    std::vector<char*> argv;
    for (auto& argumento : argumentos)
        argv.push_back(argumento.data());
    argv.push_back(nullptr);
    pid_t processo = 0;
    ASSERT_EQ(posix_spawn(&processo, PEXAL_CLI, &acoes, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&acoes);

    // A few dozen bytes fit in the pipe's buffer, so this write returns even if the child has not
    // started to read.
    ASSERT_EQ(write(cano[1], linhas.data(), linhas.size()), static_cast<ssize_t>(linhas.size()));
    // Waits until the program took the bytes, then stops it while the pipe stays open.
    for (int esperando = 0; esperando < 1000; ++esperando) {
        // FIONREAD on the test's own reading end tells how many bytes nobody has taken yet; 0
        // means that the program has them. The wait is limited to 1000 steps of 10 ms, about ten
        // seconds.
        int pendentes = 0;
        if (ioctl(cano[0], FIONREAD, &pendentes) != 0 || pendentes == 0)
            break;
        usleep(10'000);
    }
    kill(processo, SIGTERM);
    close(cano[1]); // also ends a read that started after the signal
    close(cano[0]);
    int estado = 0;
    waitpid(processo, &estado, 0);
    // The program has to catch the signal and end by itself. With the default action it would be
    // killed, WIFEXITED would be false and no partial file could be expected.
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), Arquivo);
    EXPECT_EQ(Le(pasta / "res.txt"), "anterior");
    // Both points had been handed over before the signal, so both rows must be in the partial file
    // while the earlier result stays untouched.
    EXPECT_EQ(Ocorrencias(Le(pasta / "res.txt.parcial"), "\r\n"), 2u);
    EXPECT_EQ(Le(pasta / "erros").rfind("Lote interrompido pelo sinal ", 0), 0u)
        << Le(pasta / "erros");
}

TEST_F(CliTest, LoteRefusesItsInputAsResultThroughTheStandardStreams) {
    const std::string entrada = "LAT;LON;ALT\r\n-15,4756;-47,5246;1172\r\n";
    // The file that Executa fills with the input. The cases use it as result, as named input or as
    // stdout, which makes input and output one file under different names.
    const fs::path stdinDoTeste = pasta / ".stdin";
    const struct {
        const char* nome;
        std::vector<std::string> argumentos;
        std::string saida; // stdout, appended to
    } casos[] = {
        {"lote - f.txt < f.txt", {"lote", "-", ".stdin"}, ""},
        {"lote f.txt - >> f.txt", {"lote", ".stdin", "-"}, stdinDoTeste.string()},
        {"lote - - < f.txt >> f.txt", {"lote", "-", "-"}, stdinDoTeste.string()},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Appending matters here: the shell's ">" would empty the file before the program could
        // compare anything, whereas ">>" leaves the refusal to the program. Since Executa writes
        // the file anew for each run, one case cannot spoil the next.
        const auto execucao =
            Executa(Com(caso.argumentos, {"--formato", "compacto"}), entrada, caso.saida, true);
        EXPECT_EQ(execucao.Codigo, Arquivo);
        EXPECT_EQ(execucao.Erros, std::string(MensagemSaidaIgualEntrada) + "\n");
        // The input must come out with the same bytes; the exit code alone would not show a row
        // appended before the refusal.
        EXPECT_EQ(Le(stdinDoTeste), entrada);
    }
}

TEST_F(CliTest, FieldLongerThanTheLimitIsRefusedNamingTheLine) {
    // Twenty million digits, far beyond the limit of 4096 bytes per field. The program has to name
    // the line without taking the digits for a number.
    const std::string longo = std::string(20'000'000, '1');
    const std::string entrada = "LAT;LON;ALT\r\n" + longo + "\r\n-15,4756;" + longo +
                                "\r\n-15,4756;-47,5246;1172\r\n";
    const std::vector<std::string> opcoes = {"lote", "-", "--formato", "compacto", "--data",
                                             "08/03/2006"};
    const auto para = Executa(Com(opcoes, Brasil), entrada);
    EXPECT_EQ(para.Codigo, EntradaRuim);
    // Exact text: the error gives the limit and does not repeat the field, which would put twenty
    // million characters on the terminal.
    EXPECT_EQ(para.Erros, "entrada padrão, linha 2, latitude: campo com mais de 4096 bytes.\n");

    const auto continua = Executa(Com(Com(opcoes, {"--continuar"}), Brasil), entrada);
    EXPECT_EQ(continua.Codigo, EntradaRuim);
    EXPECT_EQ(continua.Erros,
              "entrada padrão, linha 2, latitude: campo com mais de 4096 bytes.\n"
              "entrada padrão, linha 3, longitude: campo com mais de 4096 bytes.\n");
    EXPECT_EQ(Ocorrencias(continua.Saida, "\r\n"), 1u);
}

// UTF-8 bytes of a text of the Basic Multilingual Plane.
std::string Utf8De(std::u16string_view texto) {
    std::string bytes;
    for (const char16_t u : texto) {
        // ASCII is copied as it is; the branches below split the code unit into groups of six
        // bits, with the lead byte telling how many bytes follow.
        if (u < 0x80) {
            bytes += static_cast<char>(u);
        } else if (u < 0x800) {
            // Two bytes up to U+07FF. For the degree sign U+00B0 the upper bits give 0xC2 and the
            // lower six 0xB0.
            bytes += static_cast<char>(0xC0 | (u >> 6));
            bytes += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            // Three bytes for the rest. The euro sign U+20AC becomes 0xE2, 0x82, 0xAC.
            bytes += static_cast<char>(0xE0 | (u >> 12));
            bytes += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return bytes;
}

// UTF-16 bytes with the byte-order mark.
std::string Utf16De(std::u16string_view texto, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t u : texto) {
        // Each unit is cut into its high and low byte and written in the order that the mark
        // announced: the degree sign is 00 B0 in big-endian and B0 00 in little-endian.
        const char alto = static_cast<char>(u >> 8), baixo = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? alto : baixo;
        bytes += bigEndian ? baixo : alto;
    }
    return bytes;
}

TEST_F(CliTest, LoteReadsByteOrderMarksAndUtf16) {
    // Degree signs and the ã of the last field are the characters that differ between the
    // encodings; with plain ASCII a wrong decoding could pass unseen.
    const std::u16string pontos = u"-29\u00B035'44,28;-50\u00B036'12,00;303,259\r\n"
                                  u"-15\u00B047'56,5;-47\u00B052'56;1100 ;S\u00E3o Paulo\r\n";
    const std::u16string cabecalho = u"LATITUDE;LONGITUDE;ALTITUDE\r\n";
    const std::vector<std::string> opcoes = {"lote", "-", "-", "--data", "08/03/2006"};
    // Reference run: UTF-8 without a mark and without a header. The other encodings of the same
    // points have to give the same bytes.
    const auto simples = Executa(Com(Com(opcoes, {"--sem-cabecalho"}), Brasil), Utf8De(pontos));
    ASSERT_EQ(simples.Codigo, Ok) << simples.Erros;
    ASSERT_EQ(Ocorrencias(simples.Saida, "\r\n"), 2u);
    const struct {
        const char* nome;
        std::string entrada;
        bool cabecalho;
    } casos[] = {
        {"UTF-8 with mark, no header", "\xEF\xBB\xBF" + Utf8De(pontos), false},
        {"UTF-8 with mark and header", "\xEF\xBB\xBF" + Utf8De(cabecalho + pontos), true},
        {"UTF-16 LE", Utf16De(pontos, false), false},
        {"UTF-16 BE with header", Utf16De(cabecalho + pontos, true), true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const auto execucao = Executa(
            Com(caso.cabecalho ? opcoes : Com(opcoes, {"--sem-cabecalho"}), Brasil), caso.entrada);
        EXPECT_EQ(execucao.Codigo, Ok) << execucao.Erros;
        // A mark that was not removed would stick to the first latitude or to the header, and
        // UTF-16 read bytewise would give no valid numbers, so equality covers both.
        EXPECT_EQ(execucao.Saida, simples.Saida);
    }
}

TEST_F(CliTest, LoteOnATerminalShowsNoBarAmongTheRows) {
    std::string entrada = "LAT;LON;ALT\r\n";
    // Two hundred rows give a progress bar room to show itself between them if the program drew
    // one.
    for (int i = 0; i < 200; ++i)
        entrada += "-15,4756;-47,5246;" + std::to_string(i) + "\r\n";
    Grava(pasta / "pontos.txt", entrada);

    // A pseudo-terminal makes the program believe that it writes to a screen. O_NOCTTY keeps it
    // from becoming the controlling terminal of the test.
    const int mestre = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(mestre, 0);
    // grantpt and unlockpt must both come before the other side is opened; until then opening it
    // fails.
    ASSERT_EQ(grantpt(mestre), 0);
    ASSERT_EQ(unlockpt(mestre), 0);
    // ptsname returns a buffer of its own that a later call may overwrite, so the name is copied.
    const std::string escravo = ptsname(mestre);
    {
        termios modo{};
        tcgetattr(mestre, &modo);
        cfmakeraw(&modo); // the bytes as written, no CR added
        tcsetattr(mestre, TCSANOW, &modo);
    }
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    // Stdout and stderr both go to the terminal, as in an interactive shell, so a bar written to
    // either one would land in `tela`.
    posix_spawn_file_actions_addopen(&acoes, 1, escravo.c_str(), O_RDWR | O_NOCTTY, 0);
    posix_spawn_file_actions_adddup2(&acoes, 1, 2);
    posix_spawn_file_actions_addchdir_np(&acoes, pasta.c_str());
    std::vector<std::string> argumentos = {PEXAL_CLI, "lote", "pontos.txt", "-", "--formato",
                                           "compacto", "--data", "08/03/2006"};
    for (const auto& opcao : Brasil)
        argumentos.push_back(opcao);
    std::vector<char*> argv;
    for (auto& argumento : argumentos)
        argv.push_back(argumento.data());
    argv.push_back(nullptr);
    pid_t processo = 0;
    ASSERT_EQ(posix_spawn(&processo, PEXAL_CLI, &acoes, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&acoes);

    std::string tela;
    char bytes[4096];
    for (;;) {
        // Read while the program runs and not after waitpid: a terminal buffers little, and the
        // child would block on a full one. The test never opens the other side itself, so the read
        // ends once the child has closed it.
        const ssize_t lidos = read(mestre, bytes, sizeof bytes);
        if (lidos > 0)
            tela.append(bytes, static_cast<std::size_t>(lidos));
        else if (lidos == 0 || errno != EINTR)
            break; // EIO once the program closed the terminal
    }
    int estado = 0;
    waitpid(processo, &estado, 0);
    close(mestre);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), Ok);
    EXPECT_EQ(Ocorrencias(tela, "\r\n"), 200u);
    // A carriage return followed by "[" would be the start of a redrawn bar; the percent sign
    // below covers its figure.
    EXPECT_EQ(tela.find('\r' + std::string("[")), std::string::npos) << tela.substr(0, 300);
    EXPECT_EQ(tela.find('%'), std::string::npos);
}

TEST_F(CliTest, ResultsAreTheSameUnderEveryLocale) {
    const fs::path exemplos = fs::path(PEXAL_SOURCE_DIR) / "exemplos";
    fs::copy_file(exemplos / "pontos-gms.txt", pasta / "gms.txt");
    fs::copy_file(exemplos / "pontos-utm.txt", pasta / "utm.txt");
    // Chosen to cover numbers printed, an error message, both encodings of the result, a run on
    // two threads and the meridian table. No separators are given, as the defaults must not follow
    // the locale.
    const std::vector<std::vector<std::string>> comandos = {
        {"ponto", "--lat", "-27,3015", "--lon", "-50,3612", "--altitude", "1.303,259", "--data",
         "08/03/2006"},
        {"ponto", "--lat", "-27,3015", "--lon", "abc"},
        {"lote", "gms.txt", "-", "--data", "08/03/2006"},
        {"lote", "utm.txt", "-", "--coordenadas", "UTM", "--data", "08/03/2006", "--nucleos", "2",
         "--utf8"},
        {"meridiano", "-48,5"},
    };
    for (const auto& comando : comandos) {
        SCOPED_TRACE(comando[0] + " " + comando[1]);
        // Set anew for each command, since the loop below leaves the last locale in place and the
        // reference has to be taken under "C".
        localidade = "C";
        const auto referencia = Executa(comando);
        EXPECT_NE(referencia.Saida + referencia.Erros, "");
        for (const char* nome : {"pt_BR.UTF-8", "en_US.UTF-8"}) {
            SCOPED_TRACE(nome);
            // If the locale were missing, a program that asks for it would stay in "C" and the
            // comparison would pass without testing anything; so its absence is a failure in
            // itself.
            if (locale_t existe = newlocale(LC_ALL_MASK, nome, nullptr))
                freelocale(existe);
            else
                ADD_FAILURE() << nome << " is not installed: run scripts/bootstrap";
            localidade = nome;
            const auto execucao = Executa(comando);
            EXPECT_EQ(execucao.Codigo, referencia.Codigo);
            EXPECT_EQ(execucao.Saida, referencia.Saida);
            EXPECT_EQ(execucao.Erros, referencia.Erros);
        }
    }
}

TEST_F(CliTest, MeridianoPrintsTheFourBoxesAsShown) {
    // The output is the centre of the 6°, 2° and 1° zones and the number of the 6° zone. A
    // longitude on an edge goes to the zone farther from Greenwich: -48 gives 49° W and 48°30' W,
    // and 179 gives 179°30' E. The edge at 0 goes east, to zone 31.
    const struct {
        const char* longitude;
        const char* saida;
    } casos[] = {
        {"-50,3345", " 51° W\n 51° W\n 50°30' W\n 22\n"},
        {"-48", " 51° W\n 49° W\n 48°30' W\n 22\n"},
        {"-0,3", "  3° W\n  1° W\n  0°30' W\n 30\n"},
        {"0", "  3° E\n  1° E\n  0°30' E\n 31\n"},
        {"179", "177° E\n179° E\n179°30' E\n 60\n"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.longitude);
        const auto execucao = Executa({"meridiano", caso.longitude});
        EXPECT_EQ(execucao.Codigo, Ok);
        EXPECT_EQ(execucao.Saida, caso.saida);
        EXPECT_EQ(execucao.Erros, "");
    }
}

TEST_F(CliTest, CartaPrintsTheSevenNames) {
    // The second latitude is typed with a point although the decimal separator is a comma: angles
    // are accepted either way.
    const struct {
        const char *latitude, *longitude, *ultimo;
    } casos[] = {
        {"-27,3015", "-50,3612", "SG-22-Z-C-IV-2-NE-A"},
        {"-22.5430", "-43,1200", "SF-23-Z-B-IV-4-SO-A"},
        {"-23,5230", "-46,3830", "SF-23-Y-C-VI-4-NO-F"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.latitude);
        const auto execucao = Executa(Com({"carta", caso.latitude, caso.longitude}, Brasil));
        EXPECT_EQ(execucao.Codigo, Ok);
        EXPECT_EQ(execucao.Erros, "");
        // Seven lines, each name extending the one before.
        std::vector<std::string> nomes;
        std::istringstream linhas(execucao.Saida);
        for (std::string nome; std::getline(linhas, nome);)
            nomes.push_back(nome);
        // Fatal, as the next line takes the last element and an empty list has none.
        ASSERT_EQ(nomes.size(), 7u);
        EXPECT_EQ(nomes.back(), caso.ultimo);
        // The hyphen is part of the check, so a name must add a whole new part and not just more
        // letters to the last part.
        for (std::size_t i = 1; i < nomes.size(); ++i)
            EXPECT_EQ(nomes[i].rfind(nomes[i - 1] + "-", 0), 0u) << nomes[i];
    }
    // Well-formed angles outside the sheets' range: an error of the data, code 3, and not of the
    // command line.
    const auto fora = Executa({"carta", "-89", "-50"});
    EXPECT_EQ(fora.Codigo, EntradaRuim);
    EXPECT_EQ(fora.Saida, "");
    EXPECT_NE(fora.Erros, "");
}

TEST_F(CliTest, BadInputStopsWithTheProgramsMessage) {
    // The digits and separators are right but the day does not exist, so the date is checked
    // against the calendar.
    const auto data = Executa({"ponto", "--data", "31/02/2006", "--lat", "1", "--lon", "1"});
    EXPECT_EQ(data.Codigo, EntradaRuim);
    EXPECT_EQ(data.Saida, "");
    EXPECT_EQ(data.Erros, "A data '31/02/2006' não é válida.\n");

    // The message starts with the field's name and quotes the text as typed. 1e400 does not fit a
    // double and is refused like a word, as is NaN. Packed angles are checked by part: -27,3075
    // has 75 seconds and -50,6012 has 60 minutes. The "--" before -181 ends the options.
    const struct {
        std::vector<std::string> argumentos;
        std::string erros;
    } casos[] = {
        {{"ponto", "--lat", "1", "--lon", "1", "--altitude", "abc"},
         "Altitude: 'abc' não é um número válido.\n"},
        {{"ponto", "--lat", "95", "--lon", "1"},
         "Latitude: 95° está fora do intervalo de -90° a 90°.\n"},
        {{"ponto", "--lat", "-95", "--lon", "1"},
         "Latitude: -95° está fora do intervalo de -90° a 90°.\n"},
        {{"ponto", "--lat", "1", "--lon", "200"},
         "Longitude: 200° está fora do intervalo de -180° a 180°.\n"},
        {{"ponto", "--lat", "1e400", "--lon", "1"},
         "Latitude: '1e400' não é um ângulo; digite no formato -15,4730 ou -15°47'30\".\n"},
        {{"ponto", "--lat", "1", "--lon", "1", "--altitude", "1000001"},
         "Altitude: a altitude deve estar entre -12.000 m e 1.000.000 m.\n"},
        {{"ponto", "--lat", "NaN", "--lon", "1"},
         "Latitude: 'NaN' não é um ângulo; digite no formato -15,4730 ou -15°47'30\".\n"},
        {{"ponto", "--lat", "-27,3075", "--lon", "1"},
         "Latitude: '-27,3075' tem mais de 60 segundos.\n"},
        {{"ponto", "--coordenadas", "UTM", "--norte", "inf", "--este", "500000"},
         "Norte: 'inf' não é um número válido.\n"},
        {{"ponto", "--lat", "1", "--lon", "1", "--meridiano-central", "abc"},
         "Meridiano central: 'abc' não é um ângulo; digite no formato -47,5545 ou -47°55'45\".\n"},
        {{"meridiano", "abc"},
         "Longitude: 'abc' não é um ângulo; digite no formato -47,5545 ou -47°55'45\".\n"},
        {{"meridiano", "--", "-181"}, "Longitude: -181° está fora do intervalo de -180° a 180°.\n"},
        {{"carta", "-27,3015", "-50,6012"}, "Longitude: '-50,6012' tem mais de 60 minutos.\n"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.erros);
        const auto execucao = Executa(caso.argumentos);
        EXPECT_EQ(execucao.Codigo, EntradaRuim);
        EXPECT_EQ(execucao.Saida, "");
        EXPECT_EQ(execucao.Erros, caso.erros);
    }

    // Line 3 (the header counts) has no longitude.
    Grava(pasta / "pontos.txt", "LAT;LON;ALT\r\n-29\xB0"
                                "35'44,28;-50\xB0"
                                "36'12,00;1\r\n-29\xB0"
                                "35'44,28\r\n"
                                "-29\xB0"
                                "35'44,28;-50\xB0"
                                "36'12,00;1\r\n");
    const auto linha = Executa(Com({"lote", "pontos.txt", "--data", "08/03/2006"}, Brasil));
    EXPECT_EQ(linha.Codigo, EntradaRuim);
    EXPECT_EQ(linha.Erros, "pontos.txt, linha 3, longitude: '' não é um número válido. As linhas "
                           "já calculadas foram gravadas em pontos-Saida.txt.parcial; o arquivo "
                           "pontos-Saida.txt não foi alterado.\n");
    EXPECT_EQ(Ocorrencias(Le(pasta / "pontos-Saida.txt.parcial"), "\r\n"), 1u); // the lines before it

    // --continuar: every bad line on stderr, the others computed, code 3 at the end.
    Grava(pasta / "pontos.txt", "LAT;LON;ALT\n-29,354428;-50,3612;1\n-29,354428;;1\n"
                                "184;-50,3612;1\n-15,47565;-47,5256;1100\n");
    const auto continua = Executa(
        {"lote", "pontos.txt", "--formato", "compacto", "--data", "08/03/2006", "--continuar"});
    // Going on after errors does not hide them: the code is still that of bad input although the
    // result file is complete.
    EXPECT_EQ(continua.Codigo, EntradaRuim);
    EXPECT_EQ(continua.Erros, "pontos.txt, linha 3, longitude: '' não é um número válido.\n"
                              "pontos.txt, linha 4, latitude: 184° está fora do intervalo de "
                              "-90° a 90°.\n");
    EXPECT_EQ(Ocorrencias(Le(pasta / "pontos-Saida.txt"), "\r\n"), 2u);
}

TEST_F(CliTest, LfOnlyFileGivesOneResultLinePerPoint) {
    Grava(pasta / "pontos.txt", "LAT;LON;ALT\n-29,354428;-50,3612;303,259\n"
                                "-15,47565;-47,5256;1100\n-3,0607;-60,013;0\n");
    const auto execucao =
        Executa({"lote", "pontos.txt", "-", "--formato", "compacto", "--data", "08/03/2006"});
    EXPECT_EQ(execucao.Codigo, Ok);
    EXPECT_EQ(execucao.Erros, "");
    // The rows end in CRLF whatever the input's line ends are.
    EXPECT_EQ(Ocorrencias(execucao.Saida, "\r\n"), 3u);
    Grava(pasta / "crlf.txt", "LAT;LON;ALT\r\n-29,354428;-50,3612;303,259\r\n"
                              "-15,47565;-47,5256;1100\r\n-3,0607;-60,013;0\r\n");
    // The same points with CRLF give the same output, so the CR is not taken as part of the last
    // field.
    EXPECT_EQ(Executa({"lote", "crlf.txt", "-", "--formato", "compacto", "--data", "08/03/2006"})
                  .Saida,
              execucao.Saida);
}

TEST_F(CliTest, PlanePointOnSirgasUsesItsEllipsoid) {
    // The same plane point on SAD-69 and SIRGAS-2000: the converted latitude
    // and longitude follow each datum, as the core converts them.
    std::vector<std::string> linhas;
    for (const char* datum : {"SAD-69", "SIRGAS-2000"}) {
        SCOPED_TRACE(datum);
        const auto execucao =
            Executa({"ponto", "--datum", datum, "--coordenadas", "UTM", "--norte", "6958000",
                     "--este", "741000", "--data", "08/03/2006", "--detalhes"});
        EXPECT_EQ(execucao.Codigo, Ok) << execucao.Erros;
        // Altitude, hemisphere and meridian keep the defaults of PedidoPonto, as the command line
        // does not give them either; the two sets of defaults have to agree.
        PedidoPonto pedido;
        pedido.Data = 2006y / March / 8d;
        pedido.Datum = std::string_view(datum) == "SAD-69" ? DatumGeodesico::Sad69
                                                           : DatumGeodesico::Sirgas2000;
        pedido.Tipo = TipoCoordenada::Utm;
        pedido.Norte = 6958000;
        pedido.Este = 741000;
        ModeloGeomagnetico modelo;
        const auto esperado = CalculaPedido(formato, pedido, ModeloIgrf10Wmm2010(), modelo, nullptr);
        ASSERT_TRUE(esperado);
        // The first line of --detalhes is the result row; the details below it are left out of
        // this comparison.
        EXPECT_EQ(execucao.Saida.substr(0, execucao.Saida.find('\n')), esperado->Linha);
        linhas.push_back(esperado->Linha.substr(0, 45)); // date, latitude, longitude
    }
    // The kept text stops before the altitude and the field values, so the difference lies in the
    // converted position itself: the same north and east on two ellipsoids.
    EXPECT_NE(linhas[0], linhas[1]);
}

TEST_F(CliTest, FileErrorsNameTheFile) {
    const auto ausente = Executa({"lote", "nada.txt"});
    EXPECT_EQ(ausente.Codigo, Arquivo);
    EXPECT_EQ(ausente.Erros, "Arquivo não encontrado: nada.txt\n");
    // The input is looked for before any result is created, so a mistyped name leaves no empty
    // file behind.
    EXPECT_FALSE(fs::exists(pasta / "nada-Saida.txt"));

    Grava(pasta / "pontos.txt", "LAT;LON\r\n");
    // The same file under another spelling: comparing the two names as text would let this through
    // and destroy the input.
    const auto mesmo = Executa({"lote", "pontos.txt", "./pontos.txt"});
    EXPECT_EQ(mesmo.Codigo, Arquivo);
    EXPECT_EQ(Le(pasta / "pontos.txt"), "LAT;LON\r\n");

    // The missing folder is named and not created.
    const auto semPasta = Executa({"lote", "pontos.txt", "sem/pasta.txt"});
    EXPECT_EQ(semPasta.Codigo, Arquivo);
    EXPECT_EQ(semPasta.Erros, "A pasta sem não existe; sem/pasta.txt não pode ser criado.\n");

    // Every write to /dev/full fails for lack of space. Such a short output may sit in a buffer
    // until the program ends, so the error has to be noticed when the buffer is flushed.
    const auto cheio = Executa({"meridiano", "-48"}, "", "/dev/full");
    EXPECT_EQ(cheio.Codigo, Arquivo);
    EXPECT_NE(cheio.Erros, "");
}

TEST_F(CliTest, UsageErrorsGiveTheUsageCode) {
    // Kinds of misuse: no command or an unknown one, half a point, an unknown option, coordinates
    // that do not fit the type, values out of their list, equal separators, missing or surplus
    // arguments, and options that exclude each other.
    const std::vector<std::string> casos[] = {
        {},
        {"calcula"},
        {"ponto", "--lat", "1"},
        {"ponto", "--lat", "1", "--lon", "1", "--desconhecida"},
        {"ponto", "--coordenadas", "UTM", "--lat", "1", "--lon", "1"},
        {"ponto", "--norte", "1", "--este", "1"},
        {"ponto", "--datum", "4", "--lat", "1", "--lon", "1"},
        {"ponto", "--hemisferio", "LESTE", "--lat", "1", "--lon", "1"},
        {"ponto", "--separador-decimal", "ab", "--lat", "1", "--lon", "1"},
        {"ponto", "--separador-decimal", ".", "--separador-milhar", ".", "--lat", "1", "--lon",
         "1"},
        {"lote"},
        {"lote", "a.txt", "--formato", "dms"},
        {"carta", "1"},
        {"carta", "1", "2", "--folha", "SG-22"},
        {"azimute", "--de", "norte", "--azimute", "10", "--lat", "1", "--lon", "1"},
        {"azimute", "--de", "magnetico", "--lat", "1", "--lon", "1"},
        {"diagrama", "--lat", "1", "--lon", "1"},
        {"diagrama", "--folha", "SG-22", "--lat", "1", "--saida", "a.svg"},
        {"meridiano", "1", "2"},
    };
    for (const auto& argumentos : casos) {
        SCOPED_TRACE(testing::PrintToString(argumentos));
        const auto execucao = Executa(argumentos);
        EXPECT_EQ(execucao.Codigo, Uso);
        EXPECT_EQ(execucao.Saida, "");
        // The hint to --help belongs to usage errors; the messages on bad data compared above
        // carry none.
        EXPECT_NE(execucao.Erros.find("--help"), std::string::npos) << execucao.Erros;
    }
}

TEST_F(CliTest, HelpAndVersion) {
    const auto versao = Executa({"--version"});
    EXPECT_EQ(versao.Codigo, Ok);
    EXPECT_EQ(versao.Saida, "PEXAL " PEXAL_VERSAO "\n");
    // The line above follows the build's own macro and would agree with any number; this one fixes
    // the number, so a new version has to be entered here as well.
    EXPECT_EQ(versao.Saida, "PEXAL 3.0.0.1\n");

    std::vector<std::string> comandos = {"ponto", "lote", "meridiano", "carta", "azimute"};
#ifdef PEXAL_COM_MODULO_DESENHO
    // Without the drawing module the command is not asked for its help.
    comandos.push_back("diagrama");
#endif
    for (const std::string& comando : comandos) {
        const auto ajuda = Executa({comando, "--help"});
        EXPECT_EQ(ajuda.Codigo, Ok);
        // The table of exit codes belongs to every command's help, not just to the main one.
        EXPECT_NE(ajuda.Saida.find("5  aviso de validade"), std::string::npos) << comando;
    }
}

// The help page of the outputs names every option of grade, every format of
// --saida-formato, and shows the CSV header that lote really writes.
TEST_F(CliTest, HelpPageOfTheOutputsAgreesWithTheCommands) {
    const std::string pagina = Le(fs::path(PEXAL_SOURCE_DIR) / "help" / "saidas.html");
    ASSERT_FALSE(pagina.empty());
    const auto grade = Executa({"grade", "--help"});
    ASSERT_EQ(grade.Codigo, Ok);
    // The common options are explained elsewhere, so just the part before their heading is
    // searched.
    const std::string proprias = grade.Saida.substr(0, grade.Saida.find("Opções comuns:"));
    int opcoes = 0;
    for (std::size_t pos = proprias.find("  --"); pos != std::string::npos;
         pos = proprias.find("  --", pos + 1)) {
        // The name runs from after the two spaces to the next space or line end: "  --passo N"
        // gives "--passo".
        const std::string opcao =
            proprias.substr(pos + 2, proprias.find_first_of(" \n", pos + 2) - pos - 2);
        if (opcao == "--help")
            continue;
        ++opcoes;
        // Searched without the closing tag, because the page may put the option's value inside the
        // same element.
        EXPECT_NE(pagina.find("<code>" + opcao), std::string::npos) << opcao;
    }
    // Shows that the loop really found the options: with a changed help layout it could find none
    // and pass. A new option of grade changes this number and needs its place on the page.
    EXPECT_EQ(opcoes, 8);

    const auto lote = Executa({"lote", "--help"});
    const auto inicio = lote.Saida.find("FORMATO:{texto,");
    ASSERT_NE(inicio, std::string::npos);
    // The list between the braces: 9 is the length of "FORMATO:{", both as the offset of its start
    // and in the length taken.
    std::stringstream formatos(
        lote.Saida.substr(inicio + 9, lote.Saida.find('}', inicio) - inicio - 9));
    int quantos = 0;
    for (std::string formato; std::getline(formatos, formato, ',');) {
        ++quantos;
        EXPECT_NE(pagina.find("<code>" + formato + "</code>"), std::string::npos) << formato;
    }
    EXPECT_EQ(quantos, 6);

    Grava(pasta / "pontos.csv", "nome;lat;lon;alt;obs\nP1;-15,7942;-47,8825;1100;Brasília\n");
    ASSERT_EQ(Executa({"lote", "--formato", "csv", "--data", "01/06/2025", "--datum",
                       "SIRGAS-2000", "pontos.csv", "r.csv"})
                  .Codigo,
              Ok);
    const std::string csv = Le(pasta / "r.csv");
    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    std::string exemplo = csv.substr(3); // the header and the point
    // The page's example has plain LF line ends and none after the last row, so the CRs and the
    // final LF are taken off before the two are compared.
    exemplo.erase(std::remove(exemplo.begin(), exemplo.end(), '\r'), exemplo.end());
    exemplo.pop_back();
    // The example is compared as one block, so the page must show the current header and the very
    // numbers that the program computes for this point.
    EXPECT_NE(pagina.find("<pre>" + exemplo + "</pre>"), std::string::npos) << exemplo;
}

TEST_F(CliTest, ValidityWarningGoesToStderrOrStopsWithEstrito) {
    // The 2010 model's own rule and text; chosen by name, as the automatic
    // choice takes igrf14 in 2017.
    const std::vector<std::string> ponto = {"ponto",    "--data", "01/01/2017", "--lat",
                                            "-27,3015", "--lon",  "-50,3612", "--modelo",
                                            "igrf10-wmm2010"};
    // Without --estrito the warning goes to stderr and the single result row to stdout, so a
    // script that reads stdout is not disturbed.
    const auto avisado = Executa(ponto);
    EXPECT_EQ(avisado.Codigo, Ok);
    EXPECT_EQ(Ocorrencias(avisado.Saida, "\n"), 1u);
    EXPECT_EQ(Ocorrencias(avisado.Erros, "Aviso: O modelo de calculo"), 1u);

    const auto estrito = Executa(Com(ponto, {"--estrito"}));
    EXPECT_EQ(estrito.Codigo, AvisoRecusado);
    EXPECT_EQ(estrito.Saida, "");
    // The warning is still printed, once, as it is the reason for the refusal.
    EXPECT_EQ(Ocorrencias(estrito.Erros, "Aviso: O modelo de calculo"), 1u);

    // The batch loads the model once: one warning for all its points.
    const std::string entrada = Le(fs::path(PEXAL_SOURCE_DIR) / "exemplos" / "pontos-gms.txt");
    const auto lote =
        Executa({"lote", "-", "--data", "01/01/2017", "--modelo", "igrf10-wmm2010"}, entrada);
    EXPECT_EQ(lote.Codigo, Ok);
    EXPECT_EQ(Ocorrencias(lote.Saida, "\r\n"), 6u);
    EXPECT_EQ(Ocorrencias(lote.Erros, "Aviso: O modelo de calculo"), 1u);

    const auto loteEstrito = Executa(
        {"lote", "-", "--data", "01/01/2017", "--modelo", "igrf10-wmm2010", "--estrito"}, entrada);
    EXPECT_EQ(loteEstrito.Codigo, AvisoRecusado);
    EXPECT_EQ(loteEstrito.Saida, "");

    // Inside the model's span nothing is said, with or without --estrito.
    const auto dentro =
        Executa({"ponto", "--data", "01/01/2016", "--lat", "1", "--lon", "1", "--estrito",
                 "--modelo", "igrf10-wmm2010"});
    EXPECT_EQ(dentro.Codigo, Ok);
    EXPECT_EQ(dentro.Erros, "");

    // The automatic choice warns only past the newest model's span, naming it.
    const auto automatico = Executa({"ponto", "--data", "01/01/2017", "--lat", "1", "--lon", "1"});
    EXPECT_EQ(automatico.Erros, "");
    // 2031 is past the span of the newest built-in model, so even the automatic choice has nothing
    // that fits and --estrito refuses.
    const auto futuro =
        Executa({"ponto", "--data", "01/06/2031", "--lat", "1", "--lon", "1", "--estrito"});
    EXPECT_EQ(futuro.Codigo, AvisoRecusado);
    EXPECT_NE(futuro.Erros.find("O modelo wmm2025 é válido de 2025 a 2030"), std::string::npos)
        << futuro.Erros;
}

} // namespace

namespace pexal {
namespace {

// The automatic choice through the real program: igrf14 in 1987, wmm2025 in
// 2026, and a model file from PEXAL_MODELOS in 2031.
TEST_F(CliTest, AutomaticModelChoiceAndModelFiles) {
    const std::vector<std::string> ponto = {"ponto", "--lat", "-8,03", "--lon", "-34,52"};
    // A run with the model left to the program must print the same as a run that names the
    // expected model; if another model were chosen, its slightly different field would show in the
    // row.
    for (const auto& [data, modelo] : {std::pair{"01/07/1987", "igrf14"},
                                       std::pair{"16/12/2026", "wmm2025"},
                                       std::pair{"08/03/2010", "igrf10-wmm2010"}}) {
        SCOPED_TRACE(data);
        const auto automatico = Executa(Com(ponto, {"--data", data}));
        const auto escolhido = Executa(Com(ponto, {"--data", data, "--modelo", modelo}));
        EXPECT_EQ(automatico.Codigo, Ok);
        EXPECT_EQ(automatico.Saida, escolhido.Saida);
    }

    const fs::path modelos = fs::temp_directory_path() / ("pexal-cli-modelos-" +
                                                          std::to_string(::getpid()));
    fs::create_directories(modelos);
    std::string wmm = Le(fs::path(PEXAL_SOURCE_DIR) / "core/geomag/dados/WMM2025.COF");
    // The first "2025.0" is the epoch in the file's heading line. The replacement has the same
    // length, so the layout of the line stays as it was.
    wmm.replace(wmm.find("2025.0"), 6, "2030.0");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the program looks for it.
    std::ofstream(modelos / "WMM2030.COF", std::ios::binary) << wmm;
    ::setenv("PEXAL_MODELOS", modelos.c_str(), 1);
    const auto lista = Executa({"modelos"});
    // Without the folder this date is refused under --estrito, as the test above shows; code 0
    // here therefore means that the new file was found and chosen.
    const auto em2031 = Executa(Com(ponto, {"--data", "01/06/2031", "--detalhes", "--estrito"}));
    ::unsetenv("PEXAL_MODELOS");
    // Folder and variable are gone before the checks, so a failure among them cannot leave either
    // behind for other tests.
    fs::remove_all(modelos);
    EXPECT_NE(lista.Saida.find("WMM2030;2030;2035;" + (modelos / "WMM2030.COF").string() + "\n"),
              std::string::npos)
        << lista.Saida;
    EXPECT_EQ(em2031.Codigo, Ok) << em2031.Erros;
    EXPECT_NE(em2031.Saida.find("\nmodelo: WMM2030\n"), std::string::npos) << em2031.Saida;
}

} // namespace
} // namespace pexal

namespace {

// "chave: valor" lines of ponto --detalhes.
std::map<std::string, std::string> Detalhes(const std::string& saida) {
    // A line without ": " is skipped, which leaves out the result row at the top. The first ": "
    // splits the line; a key that came twice would keep its last value.
    std::map<std::string, std::string> valores;
    std::istringstream linhas(saida);
    for (std::string linha; std::getline(linhas, linha);)
        if (const auto dois = linha.find(": "); dois != std::string::npos)
            valores[linha.substr(0, dois)] = linha.substr(dois + 2);
    return valores;
}

double Valor(const std::map<std::string, std::string>& valores, const std::string& chave) {
    // at() throws when the key is absent, so a renamed line of --detalhes fails the test and is
    // not read as zero.
    return LeNumero(FormatoBrasileiro, valores.at(chave));
}

// Whole seconds from an azimuth text "ggg°mm'ss\"" to `graus`, around the circle.
long long SegundosEntre(const std::string& texto, double graus) {
    // The -1 stays in any part that sscanf could not read and then fails the range check below, so
    // a malformed text is reported as such.
    int g = -1, m = -1, s = -1;
    std::sscanf(texto.c_str(), "%d\xC2\xB0%d'%d\"", &g, &m, &s);
    EXPECT_TRUE(g >= 0 && g < 360 && m >= 0 && m < 60 && s >= 0 && s < 60) << texto;
    const long long volta = 360LL * 3600;
    // The remainder of a negative number is negative in C++, hence the added turn. For 0°00'01"
    // against 359°59'59" the difference of -1295998 becomes 2 seconds.
    const long long diferenca =
        ((g * 3600LL + m * 60 + s - std::llround(graus * 3600)) % volta + volta) % volta;
    // Takes the shorter way round: the same two directions in the other order give 1295998, which
    // also comes out as 2.
    return std::min(diferenca, volta - diferenca);
}

} // namespace

TEST_F(CliTest, AzimuteGivesTheOtherTwoWithThePointsGridDeclination) {
    const std::vector<std::vector<std::string>> pontos = {
        {"--lat", "-27,3015", "--lon", "-50,3612"},
        {"--coordenadas", "LTM", "--meridiano-central", "-43,30", "--norte", "2.570.000", "--este",
         "250.000"},
        {"--lat", "3,1000", "--lon", "-60,2000"},
    };
    for (const auto& ponto : pontos) {
        SCOPED_TRACE(testing::PrintToString(ponto));
        const auto detalhes =
            Executa(Com(Com({"ponto", "--data", "16/12/2026", "--detalhes"}, ponto), Brasil));
        ASSERT_EQ(detalhes.Codigo, Ok) << detalhes.Erros;
        const auto valores = Detalhes(detalhes.Saida);
        const double d = Valor(valores, "declinação (graus)");
        const double gama = Valor(valores, "convergência da quadrícula (graus)");
        // Each of the three printed numbers is rounded to 6 decimals and may be off by half a
        // millionth, together at most 1.5e-6.
        EXPECT_NEAR(Valor(valores, "declinação de quadrícula (graus)"), d - gama, 2e-6);

        for (const char* de : {"magnetico", "verdadeiro", "quadricula"}) {
            const auto execucao = Executa(Com(
                Com({"azimute", "--data", "16/12/2026", "--de", de, "--azimute", "359,5930"}, ponto),
                Brasil));
            ASSERT_EQ(execucao.Codigo, Ok) << execucao.Erros;
            // The printed values are the details' D and convergence applied to the
            // given azimuth (359°59'30"), to within the seconds and the 6 decimals.
            const double dado = 359 + 59.0 / 60 + 30.0 / 3600;
            const NorteAzimute norte = *NorteDoNome(de);
            // The conversion uses the D and the convergence printed by `ponto`, so both commands
            // must work with the same field at the same point. The azimuth is close to 360° to
            // make the results wrap around.
            const TresAzimutes t = ConverteAzimute(norte, dado, d, gama);
            const auto linhas = Detalhes(execucao.Saida);
            ASSERT_EQ(linhas.size(), 3u) << execucao.Saida;
            EXPECT_EQ(Ocorrencias(execucao.Saida, "\n"), 3u);
            EXPECT_EQ(execucao.Saida.rfind("magnético: ", 0), 0u);
            for (const auto& [chave, valor] : {std::pair{"magnético", t.Magnetico},
                                               std::pair{"verdadeiro", t.Verdadeiro},
                                               std::pair{"quadrícula", t.Quadricula}})
                EXPECT_LE(SegundosEntre(linhas.at(chave), valor), 1) << chave << " " << de;
            // The given one comes back as typed.
            EXPECT_NE(execucao.Saida.find("359\u00B059'30\""), std::string::npos) << execucao.Saida;
        }
    }
    // Beyond a full turn: refused as bad data, not reduced to 1°.
    const auto fora = Executa({"azimute", "--de", "magnetico", "--azimute", "361", "--lat", "1",
                               "--lon", "1"});
    EXPECT_EQ(fora.Codigo, EntradaRuim);
    EXPECT_EQ(fora.Saida, "");
}

TEST_F(CliTest, CartaFolhaPrintsCornersAndCentre) {
    // The reverse of `carta` with a point: this is the sheet given above for -27°30'15",
    // -50°36'12", which lies between these corners. The centre is halfway: 27°31'15" between
    // 27°30'00" and 27°32'30".
    const auto execucao = Executa(Com({"carta", "--folha", "SG-22-Z-C-IV-2-NE-A"}, Brasil));
    EXPECT_EQ(execucao.Codigo, Ok) << execucao.Erros;
    EXPECT_EQ(execucao.Saida,
              "canto sudoeste: -27\u00B032'30,00 -50\u00B037'30,00\n"
              "canto nordeste: -27\u00B030'00,00 -50\u00B033'45,00\n"
              "centro: -27\u00B031'15,00 -50\u00B035'37,50\n");
    // North of the equator and east of Greenwich the numbers are positive and carry no sign.
    const auto norte = Executa(Com({"carta", "--folha", "NA-31-X"}, Brasil));
    EXPECT_EQ(norte.Saida, "canto sudoeste: 2\u00B000'00,00 3\u00B000'00,00\n"
                           "canto nordeste: 4\u00B000'00,00 6\u00B000'00,00\n"
                           "centro: 3\u00B000'00,00 4\u00B030'00,00\n");
    // The message counts the parts between hyphens: SG, 22, Z and then Q, so the fault is in part
    // 4.
    const auto errado = Executa({"carta", "--folha", "SG-22-Z-Q"});
    EXPECT_EQ(errado.Codigo, EntradaRuim);
    EXPECT_EQ(errado.Saida, "");
    EXPECT_NE(errado.Erros.find("parte 4 ('Q')"), std::string::npos) << errado.Erros;
}

#ifdef PEXAL_COM_MODULO_DESENHO
namespace {

// The texts read back from the SVG's text elements; Qt splits a text where the
// script changes ("D − " and "γ = …"), so the elements of one group are joined.
std::vector<std::string> TextosDoSvg(const std::string& svg) {
    std::vector<std::string> textos;
    // Position of the "</g>" that closes the last text's group; it serves as the group's identity.
    std::size_t grupo = 0;
    for (std::size_t pos = svg.find("<text"); pos != std::string::npos;
         pos = svg.find("<text", pos + 1)) {
        // The text starts after the tag's attributes, at the first ">" that follows.
        const std::size_t inicio = svg.find('>', pos) + 1;
        const std::size_t fim = svg.find("</text>", inicio);
        std::string texto = svg.substr(inicio, fim - inicio);
        // The ampersand is handled last, so one that it yields cannot be taken for the start of
        // the two other entities.
        for (const auto& [entidade, caractere] :
             {std::pair<std::string, std::string>{"&apos;", "'"}, {"&#39;", "'"}, {"&amp;", "&"}})
            for (auto p = texto.find(entidade); p != std::string::npos; p = texto.find(entidade))
                texto.replace(p, entidade.size(), caractere);
        const std::size_t fimDoGrupo = svg.find("</g>", fim);
        // Two texts followed by the same "</g>" belong to one group and are pieces of one label.
        // The check for an empty list protects the first text, which has nothing to be joined to.
        if (!textos.empty() && fimDoGrupo == grupo)
            textos.back() += texto;
        else
            textos.push_back(texto);
        grupo = fimDoGrupo;
    }
    return textos;
}

} // namespace

TEST_F(CliTest, DiagramaCarriesTheComputedAnglesAsTextInTheSvg) {
    // `ponto` gives the reference values and `diagrama` the drawing of the same place; in the
    // sheet's case the point is typed as the sheet's centre.
    const struct {
        std::vector<std::string> ponto, diagrama;
    } casos[] = {
        {{"--lat", "-27,3015", "--lon", "-50,3612"}, {"--lat", "-27,3015", "--lon", "-50,3612"}},
        // The centre of SF-23-Y-C is -23°30', -47°15'.
        {{"--lat", "-23,30", "--lon", "-47,15"}, {"--folha", "sf-23-y-c"}},
        {{"--coordenadas", "RTM", "--meridiano-central", "-50", "--norte", "4.990.000", "--este",
          "470.000"},
         {"--coordenadas", "RTM", "--meridiano-central", "-50", "--norte", "4.990.000", "--este",
          "470.000"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::PrintToString(c.diagrama));
        const auto detalhes =
            Executa(Com(Com({"ponto", "--data", "16/12/2026", "--detalhes"}, c.ponto), Brasil));
        ASSERT_EQ(detalhes.Codigo, Ok) << detalhes.Erros;
        const auto valores = Detalhes(detalhes.Saida);
        const double d = Valor(valores, "declinação (graus)");
        const double gama = Valor(valores, "convergência da quadrícula (graus)");
        const double v = Valor(valores, "variação anual (graus/ano)");

        // The date is the same as in the run of `ponto`, as both the declination and the caption
        // depend on it.
        const auto execucao = Executa(Com(
            Com({"diagrama", "--data", "16/12/2026", "--saida", "d.svg"}, c.diagrama), Brasil));
        ASSERT_EQ(execucao.Codigo, Ok) << execucao.Erros;
        const auto textos = TextosDoSvg(Le(pasta / "d.svg"));
        // A label has to match as a whole; a longer text that contains it does not count.
        const auto tem = [&](const std::string& texto) {
            return std::find(textos.begin(), textos.end(), texto) != textos.end();
        };
        // The expected labels are built from the printed numbers by the same text functions that
        // the core offers, so sign, rounding and wording are compared along with the values.
        for (const std::string& texto :
             {std::string("NV"), std::string("NQ"), std::string("NM"),
              "D = " + TextoGrausMinutos(d), "\u03B3 = " + TextoGrausMinutos(gama),
              "D \u2212 \u03B3 = " + TextoGrausMinutos(d - gama), FraseVariacao(d, v),
              std::string("Declinação magnética em 16/12/2026 (") + valores.at("modelo") + ")"})
            EXPECT_TRUE(tem(texto)) << texto << "\n" << testing::PrintToString(textos);
        // A grid convergence is never 6° inside a zone: NQ is always drawn enlarged.
        EXPECT_TRUE(tem("\u00C2ngulos fora de escala"));
    }
    // PDF and PNG by their extension, each file beginning with its signature.
    for (const auto& [arquivo, assinatura] :
         {std::pair<std::string, std::string>{"d.pdf", "%PDF"}, {"d.PNG", "\x89PNG"}}) {
        // The second name has its extension in capitals, so the choice of format must not depend
        // on case.
        const auto execucao = Executa(
            Com({"diagrama", "--data", "16/12/2026", "--folha", "SG-22", "--saida", arquivo}, Brasil));
        ASSERT_EQ(execucao.Codigo, Ok) << execucao.Erros;
        EXPECT_EQ(Le(pasta / arquivo).substr(0, assinatura.size()), assinatura);
    }
    const auto extensao = Executa({"diagrama", "--lat", "1", "--lon", "1", "--saida", "d.jpg"});
    // An unknown extension is reported as bad input, whereas the missing folder below is reported
    // as a file error.
    EXPECT_EQ(extensao.Codigo, EntradaRuim);
    const auto pasta404 =
        Executa({"diagrama", "--lat", "1", "--lon", "1", "--saida", "nao/existe/d.png"});
    EXPECT_EQ(pasta404.Codigo, Arquivo);
    // A sheet's altitude is read as a point's: "1.5" is no group of three.
    const auto altitude =
        Executa({"diagrama", "--folha", "SG-22", "--altitude", "1.5", "--saida", "a.svg"});
    EXPECT_EQ(altitude.Codigo, EntradaRuim);
    EXPECT_EQ(altitude.Erros.rfind("Altitude: '1.5': o separador de milhar '.' só separa", 0), 0u)
        << altitude.Erros;
    // The altitude is checked before the drawing is begun, so no file is left.
    EXPECT_FALSE(fs::exists(pasta / "a.svg"));
}
#endif

namespace {

// A wrong command line is told in Portuguese, with exit code 2, whatever the
// parser's own wording.
TEST_F(CliTest, LinhaDeComandoErradaEmPortugues) {
    // One case for each kind of parser error: missing command, missing argument, unknown option,
    // number out of range, option without its value, value not in the list.
    const struct {
        std::vector<std::string> Argumentos;
        const char* Mensagem; // first line of stderr
    } casos[] = {
        {{}, "Falta o comando (ponto, lote, meridiano, carta, azimute, modelos, ...)."},
        {{"lote"}, "Falta ENTRADA."},
        {{"ponto", "--xyz"}, "Argumento não esperado: --xyz."},
        {{"lote", "a", "--nucleos", "0"}, "--nucleos: o valor 0 não está entre 1 e 1024."},
        {{"ponto", "--lat"}, "--lat: falta o valor (TEXTO)."},
        {{"lote", "a", "--formato", "abc"}, "--formato: 'abc' não é um destes: gms,compacto,csv."},
    };
    for (const auto& caso : casos) {
        const auto execucao = Executa(caso.Argumentos);
        // Set after the run so that a failure shows what the program actually said.
        SCOPED_TRACE(execucao.Erros);
        EXPECT_EQ(execucao.Codigo, Uso);
        EXPECT_EQ(execucao.Erros.substr(0, execucao.Erros.find('\n')), caso.Mensagem);
    }
}

// The field's columns of the CSV and of a GIS file carry the elements that
// `ponto --detalhes` prints for the same point, after the existing columns.
TEST_F(CliTest, CamposDoCampoNoCsvENoSigComoNoPonto) {
    // The same date, model and datum for all three commands; with any of them different the
    // elements would not be comparable.
    const std::vector<std::string> comuns = {"--data", "01/06/2025", "--modelo", "wmmhr2025",
                                             "--datum", "SIRGAS-2000"};
    Grava(pasta / "e.txt", "lat;lon;alt;nome\r\n-15,4739;-47,5257;1100;P1\r\n2,48;-60,42;90;P2\r\n");
    ASSERT_EQ(Executa(Com({"lote", "e.txt", "s.csv", "--formato", "compacto"}, comuns)).Codigo, Ok);
    const auto gpkg = Executa(Com({"lote", "e.txt", "s.gpkg", "--formato", "compacto"}, comuns));
    ASSERT_EQ(gpkg.Codigo, Ok) << gpkg.Erros;

    // The first three bytes are the byte-order mark, which would otherwise become part of the
    // first column's name.
    std::istringstream csv(Le(pasta / "s.csv").substr(3));
    std::string linha;
    std::getline(csv, linha);
    const std::string colunas = "inclinacao;intensidade_total;x_norte;y_leste;z_vertical;"
                                "variacao_inclinacao;variacao_intensidade_total;"
                                "variacao_x_norte;variacao_y_leste;variacao_z_vertical";
    // Fifteen columns come before the field's ten, and the input's own column closes the row. The
    // CR is expected because getline removes just the LF.
    EXPECT_EQ(linha, "data;latitude;longitude;altitude;declinacao;variacao_anual;convergencia;"
                     "declinacao_quadricula;modelo;incerteza;latitude_gms;longitude_gms;"
                     "declinacao_gms;variacao_anual_gms;convergencia_gms;" +
                         colunas + ";nome\r");
    std::vector<std::string> nomes;
    for (std::istringstream c(colunas); std::getline(c, linha, ';');)
        nomes.push_back(linha);

    GDALAllRegister();
    GDALDataset* sig =
        GDALDataset::Open((pasta / "s.gpkg").string().c_str(), GDAL_OF_VECTOR);
    ASSERT_NE(sig, nullptr);
    OGRLayer* camada = sig->GetLayer(0);
    // Features and CSV rows are then read side by side, both expected in the order of the input.
    camada->ResetReading();
    for (const char* ponto : {"-15,4739;-47,5257;1100", "2,48;-60,42;90"}) {
        SCOPED_TRACE(ponto);
        std::istringstream p(ponto);
        std::string lat, lon, alt;
        std::getline(p, lat, ';');
        std::getline(p, lon, ';');
        std::getline(p, alt, ';');
        const auto detalhes = Executa(Com({"ponto", "--lat", lat, "--lon", lon, "--altitude", alt,
                                           "--detalhes"},
                                          comuns));
        ASSERT_EQ(detalhes.Codigo, Ok);
        // The ten lines after the horizontal intensity (and the uncertainty).
        std::vector<double> esperados;
        std::istringstream texto(detalhes.Saida);
        bool depois = false;
        while (std::getline(texto, linha)) {
            // `depois` is updated after this check, so the line of the horizontal intensity itself
            // is not collected, only those after it.
            if (depois && linha.rfind("incerteza", 0) != 0) {
                std::string numero = linha.substr(linha.rfind(": ") + 2);
                // std::stod takes a point as decimal sign in the C locale, so the comma is
                // exchanged first.
                std::replace(numero.begin(), numero.end(), ',', '.');
                esperados.push_back(std::stod(numero));
            }
            depois = depois || linha.rfind("intensidade horizontal", 0) == 0;
        }
        // Fatal, as the loop below reads ten values by index.
        ASSERT_EQ(esperados.size(), 10u) << detalhes.Saida;

        ASSERT_TRUE(std::getline(csv, linha));
        std::vector<std::string> campos;
        for (std::istringstream c(linha); std::getline(c, linha, ';');)
            campos.push_back(linha);
        // 15 fixed columns, 10 of the field and 1 from the input. Checked before campos[15 + i] is
        // used.
        ASSERT_EQ(campos.size(), 26u);
        // GetNextFeature hands the feature over to the caller. It is freed at the end of each
        // turn, before the dataset is closed.
        std::unique_ptr<OGRFeature> feicao(camada->GetNextFeature());
        ASSERT_TRUE(feicao);
        for (std::size_t i = 0; i < 10; ++i) {
            SCOPED_TRACE(nomes[i]);
            std::string numero = campos[15 + i];
            std::replace(numero.begin(), numero.end(), ',', '.');
            // The columns at 0 and 5, the inclination and its rate, are angles printed with 6
            // decimals; the others are in nT with 1. The GeoPackage holds numbers that may be
            // finer than the printed ones, hence a tolerance and not equality.
            const double casa = i == 0 || i == 5 ? 1e-6 : 0.1; // the last decimal printed
            EXPECT_NEAR(std::stod(numero), esperados[i], casa);
            EXPECT_NEAR(feicao->GetFieldAsDouble(nomes[i].c_str()), esperados[i], casa);
        }
    }
    GDALClose(sig);
}

} // namespace

#ifdef PEXAL_COM_MODULO_GIS
// GDAL and Qt come in modules loaded on first use: a program without them
// still calculates points, and a command that needs one names the file it
// misses and the package that holds it, with the exit code of a file error.
TEST_F(CliTest, ModuloAusenteNomeadoEPontoSemModulos) {
    // A real copy and not a link: the modules' folder is worked out from /proc/self/exe, which
    // would lead from a link back to the original program and its modules.
    const fs::path sozinho = pasta / "sozinho" / "bin" / "pexal-cli";
    fs::create_directories(sozinho.parent_path());
    fs::copy_file(PEXAL_CLI, sozinho);
    programa = sozinho.string();

    // Shows that the copy itself runs, so the failures below come from the modules and not from a
    // program that cannot start.
    const auto ponto = Executa({"ponto", "--lat", "-23,30", "--lon", "-46,36", "--data", "16/12/2026"});
    EXPECT_EQ(ponto.Codigo, Ok) << ponto.Erros;
    EXPECT_NE(ponto.Saida.find("16/12/2026;"), std::string::npos);

    Grava(pasta / "e.txt", "-23,30;-46,36\r\n");
    struct Caso {
        std::vector<std::string> Argumentos;
        std::string Modulo;
        std::string Pacote;
    };
    std::vector<Caso> casos = {
        {{"grade", "--area", "-1", "-1", "1", "1", "--saida", "g.tif"}, "pexal-gis.so", "pexal-sig"},
        {{"lote", "e.txt", "s.gpkg", "--sem-cabecalho", "--data", "16/12/2026"}, "pexal-gis.so",
         "pexal-sig"}};
#ifdef PEXAL_COM_MODULO_DESENHO
    casos.push_back(
        {{"diagrama", "--lat", "1", "--lon", "1", "--saida", "d.svg"}, "pexal-desenho.so", "pexal"});
#endif
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Argumentos.front());
        const auto execucao = Executa(c.Argumentos);
        EXPECT_EQ(execucao.Codigo, Arquivo);
        // The path starts in the copy's own surroundings, so the search did not fall back on a
        // module installed elsewhere on the machine.
        EXPECT_EQ(execucao.Erros.rfind("Falta o módulo '" + pasta.string() + "/sozinho/", 0), 0u)
            << execucao.Erros;
        // The space after the package's name matters: without it "pexal" would also be found in
        // "pexal-sig".
        EXPECT_NE(execucao.Erros.find("/pexal/" + c.Modulo + "'. Instale o pacote " + c.Pacote + " "),
                  std::string::npos)
            << execucao.Erros;
    }
}
#endif

namespace {

// A grade run that cannot complete leaves every earlier file as it was: bad
// options are refused before anything is written, and the grid is put in
// place only once all its outputs are complete.
TEST_F(CliTest, GradeRefusesBeforeWritingAndReplacesOnlyWhenComplete) {
    // Two files with known content stand for earlier work: an old grid, and a list of points that
    // one case names as the grid's output by mistake.
    Grava(pasta / "g.tif", "grade anterior");
    Grava(pasta / "pontos.txt", "-15;-47;0\r\n");
    const std::vector<std::string> area = {"grade", "--area", "-1", "-1", "1", "1",
                                           "--passo", "0,5", "--data", "16/12/2026"};
    // Codes differ by kind: a name or value that the option does not allow is misuse, a text that
    // is no number is bad input, a missing folder is a file error. In "0.5" the point is the
    // thousands separator, which must be followed by three digits.
    const struct {
        std::vector<std::string> Mais;
        int Codigo;
        const char* Trecho;
    } casos[] = {
        {{"--saida", "pontos.txt"}, Uso, ".tif ou .tiff"},
        {{"--saida", "g.tif", "--isogonas", "iso.txt"}, Uso, "--isogonas"},
        {{"--saida", "g.tif", "--isogonas", "iso.geojson", "--intervalo", "nan"}, EntradaRuim,
         "--intervalo: 'nan' não é um número válido."},
        {{"--saida", "g.tif", "--isogonas", "iso.geojson", "--intervalo", "0"}, Uso, "--intervalo"},
        {{"--saida", "g.tif", "--isogonas", "iso.geojson", "--intervalo", "0.5"}, EntradaRuim,
         "--intervalo: '0.5': o separador de milhar '.' só separa grupos de três algarismos"},
        {{"--saida", "g.tif", "--isogonas", "falta/iso.geojson"}, Arquivo, "falta/iso.geojson"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Mais.back());
        const auto execucao = Executa(Com(area, caso.Mais));
        EXPECT_EQ(execucao.Codigo, caso.Codigo) << execucao.Erros;
        EXPECT_NE(execucao.Erros.find(caso.Trecho), std::string::npos) << execucao.Erros;
        // Checked after every case: in most of them --saida is in order and a later option is at
        // fault, so writing the grid first would show here.
        EXPECT_EQ(Le(pasta / "g.tif"), "grade anterior");
        EXPECT_EQ(Le(pasta / "pontos.txt"), "-15;-47;0\r\n");
    }
    const auto execucao = Executa(Com(area, {"--saida", "g.tif", "--isogonas", "iso.geojson"}));
    EXPECT_EQ(execucao.Codigo, Ok) << execucao.Erros;
    // "II" opens a little-endian TIFF file; the old text is gone, so the complete run did replace
    // it.
    EXPECT_EQ(Le(pasta / "g.tif").substr(0, 2), "II");
    for (const auto& entrada : fs::directory_iterator(pasta))
        EXPECT_EQ(entrada.path().filename().string().find(".~pexal"), std::string::npos)
            << entrada.path();
}

} // namespace

namespace {

// nohup: a signal ignored when the program starts does not stop the run.
TEST_F(CliTest, SignalIgnoredAtStartStaysIgnored) {
    const std::string linhas = "LAT;LON;ALT\r\n-15,4756;-47,5246;1172\r\n-23,3301;-46,3802;760\r\n";
    int cano[2];
    ASSERT_EQ(pipe(cano), 0);
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_adddup2(&acoes, cano[0], 0);
    posix_spawn_file_actions_addclose(&acoes, cano[1]);
    posix_spawn_file_actions_addopen(&acoes, 2, (pasta / "erros").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&acoes, pasta.c_str());
    std::vector<std::string> argumentos = {PEXAL_CLI, "lote",     "-",      "res.txt",
                                           "--formato", "compacto", "--data", "08/03/2006"};
    std::vector<char*> argv;
    for (auto& argumento : argumentos)
        argv.push_back(argumento.data());
    argv.push_back(nullptr);
    pid_t processo = 0;
    // The child inherits the ignored disposition, as under nohup.
    const auto anterior = std::signal(SIGHUP, SIG_IGN);
    ASSERT_EQ(posix_spawn(&processo, PEXAL_CLI, &acoes, nullptr, argv.data(), environ), 0);
    // Put back as soon as the child exists, which has its own copy by then; otherwise later tests
    // and their children would ignore the signal too.
    std::signal(SIGHUP, anterior);
    posix_spawn_file_actions_destroy(&acoes);

    // 13 bytes are "LAT;LON;ALT" and its CRLF. Holding the points back makes their rows a proof
    // that the run went on after the signal.
    ASSERT_EQ(write(cano[1], linhas.data(), 13), 13); // the header only
    for (int esperando = 0; esperando < 1000; ++esperando) {
        int pendentes = 0;
        if (ioctl(cano[0], FIONREAD, &pendentes) != 0 || pendentes == 0)
            break;
        usleep(10'000);
    }
    // The header has been taken, but the program may still be at work on it; the pause lets it get
    // back to waiting for input.
    usleep(100'000);
    kill(processo, SIGHUP);
    // The test still holds its own reading end, so this write succeeds even if the child has died,
    // and the failure then shows in the exit status and not as a SIGPIPE that ends the tests.
    ASSERT_EQ(write(cano[1], linhas.data() + 13, linhas.size() - 13),
              static_cast<ssize_t>(linhas.size() - 13));
    close(cano[1]);
    close(cano[0]);
    int estado = 0;
    waitpid(processo, &estado, 0);
    // False if SIGHUP killed the program; the message then gives the signal's number.
    ASSERT_TRUE(WIFEXITED(estado)) << WTERMSIG(estado);
    EXPECT_EQ(WEXITSTATUS(estado), Ok) << Le(pasta / "erros");
    EXPECT_EQ(Ocorrencias(Le(pasta / "res.txt"), "\r\n"), 2u);
}

} // namespace

namespace {

// A replaced result keeps its mode and group.
TEST_F(CliTest, ReplacedResultKeepsItsPermissions) {
    Grava(pasta / "e.txt", "-15,4756;-47,5246;1172\r\n");
    // One result by the text writer and one in a GIS format, as each has to restore the
    // permissions.
    for (const char* nome : {"r.txt", "r.geojson"}) {
        SCOPED_TRACE(nome);
        const fs::path resultado = pasta / nome;
        Grava(resultado, "anterior");
        ASSERT_EQ(::chmod(resultado.c_str(), 0640), 0);
        // Giving a file to another group needs a privilege or membership in that group, so the
        // group is checked further down only where this call succeeded. The owner, passed as -1,
        // stays as it is.
        const bool comGrupo = ::chown(resultado.c_str(), static_cast<uid_t>(-1), 12) == 0;
        ASSERT_EQ(Executa({"lote", "e.txt", nome, "--formato", "compacto", "--sem-cabecalho",
                           "--data", "08/03/2006"})
                      .Codigo,
                  Ok);
        EXPECT_NE(Le(resultado), "anterior");
        struct stat estado {};
        ASSERT_EQ(::stat(resultado.c_str(), &estado), 0);
        // The mask drops the bits for the file's type and keeps the permission bits together with
        // set-id and sticky.
        EXPECT_EQ(estado.st_mode & 07777, 0640u);
        if (comGrupo) {
            EXPECT_EQ(estado.st_gid, 12u);
        }
    }
}

} // namespace

namespace {

// Fields from the input that a spreadsheet would run as formulas get a
// leading "'" in a CSV result; numbers and the program's own texts do not.
TEST_F(CliTest, CsvResultDefusesFormulasFromTheInput) {
    Grava(pasta / "e.txt", "LAT;LON;ALT;=NOME;B;C;D;E\r\n"
                           "-15,4756;-47,5246;1172;=HYPERLINK(1);-12,5;@SOMA(1);"
                           "+cmd|' /C calc'!A0;marco\r\n");
    ASSERT_EQ(Executa({"lote", "e.txt", "r.csv", "--formato", "compacto", "--data", "08/03/2006"})
                  .Codigo,
              Ok);
    const std::string csv = Le(pasta / "r.csv");
    // The row holds a case of each kind: texts that begin with "=", "@" and "+" get the
    // apostrophe, while -12,5 also begins with a sign but is a number and stays, as does the plain
    // word.
    EXPECT_NE(csv.find(";'=HYPERLINK(1);-12,5;'@SOMA(1);'+cmd|' /C calc'!A0;marco\r\n"),
              std::string::npos)
        << csv;
    EXPECT_EQ(csv.find(";'-"), std::string::npos) << csv; // numbers and angles untouched
}

} // namespace

namespace {

// --progresso gives another program "progresso: N%" lines on stderr, N rising
// to 100; without it, stderr (not a terminal here) stays empty.
TEST_F(CliTest, ProgressLinesOnlyWhenAsked) {
    std::string pontos;
    // Enough points for the run to be reported in more than one step.
    for (int i = 0; i < 4000; ++i)
        pontos += "-15,4756;-47,5246;" + std::to_string(i) + "\r\n";
    Grava(pasta / "e.txt", pontos);
    const std::vector<std::string> comandos[] = {
        {"lote", "e.txt", "r.txt", "--formato", "compacto", "--sem-cabecalho", "--data",
         "08/03/2006"},
        {"grade", "--area", "-10", "-10", "10", "10", "--passo", "0,1", "--data", "16/12/2026",
         "--saida", "g.tif"},
        {"folhas", "--area", "-10", "-10", "10", "10", "--escala", "1:25000", "--saida", "f.csv"},
    };
    for (const auto& comando : comandos) {
        SCOPED_TRACE(comando.front());
        const auto sem = Executa(comando);
        ASSERT_EQ(sem.Codigo, Ok) << sem.Erros;
        // Without the option nothing may appear on stderr, so a caller that treats any text there
        // as a problem is not misled.
        EXPECT_EQ(sem.Erros, "");

        const auto com = Executa(Com(comando, {"--progresso"}));
        ASSERT_EQ(com.Codigo, Ok) << com.Erros;
        std::istringstream linhas(com.Erros);
        std::string linha;
        // Starting at -1 allows 0% as the first line.
        int anterior = -1, quantas = 0;
        while (std::getline(linhas, linha)) {
            int n = -1;
            char fim = 0;
            // sscanf gives 2 only when both the number and the character after it were read; that
            // character is then checked to be the percent sign.
            ASSERT_EQ(std::sscanf(linha.c_str(), "progresso: %d%c", &n, &fim), 2) << linha;
            EXPECT_EQ(fim, '%') << linha;
            // Strictly greater: a figure is not repeated, so the reader of these lines gets one
            // for each real step.
            EXPECT_GT(n, anterior) << com.Erros;
            EXPECT_LE(n, 100);
            anterior = n;
            ++quantas;
        }
        // At least one line before the last; a lone "100%" at the end would be no progress.
        EXPECT_GE(quantas, 2) << com.Erros;
        EXPECT_EQ(anterior, 100) << com.Erros;
    }
}

} // namespace
