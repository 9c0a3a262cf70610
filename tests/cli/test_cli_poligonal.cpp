// SPDX-License-Identifier: GPL-3.0-or-later
// pexal-cli poligonal and rumo, run for real: the report, CSV and memorial
// are the core's for the same figure; refusals give their codes.

#include "FormatosTeste.h"
#include "geomag/DataParaAno.h"
#include "geomag/EscolhaModelo.h"
#include "ponto/Azimutes.h"
#include "ponto/Calculo.h"
#include "ponto/DeclinacoesDoModelo.h"
#include "ponto/LeituraLados.h"
#include "ponto/Memorial.h"
#include "ponto/RelatorioPoligonal.h"
#include "ponto/Rumos.h"
#include "ponto/TextosPoligonal.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace pexal;
using namespace std::chrono;
namespace fs = std::filesystem;

namespace {

// Runs the poligonal and rumo commands in a shell and compares their output, byte for byte, with
// text that the core functions build in process from the same input. The fixture saves these sides
// as escritura.txt, and Executa runs the program beside that file and returns its exit code and
// both output streams. FiguraNoNucleo and OpcoesFigura describe one figure twice, as a request and
// as command-line options, so a change to one needs the same change in the other. Refused input is
// checked by exit code and, in most cases, by message.
const std::string Lados = "rumo;distância;vértice\n"
                          "N 22°36'40\" W;314,02;B\n"
                          "S 60°39'24\" W;264,49;C\n"
                          "S 38°46'10\" E;213,50;D\n"
                          "N 88°22'58\" E;217,69\n";

// Codigo keeps -1 when the shell did not end by a normal exit.
struct Execucao {
    int Codigo = -1;
    std::string Saida, Erros;
};

// Binary mode keeps line ends as written. A missing file gives an empty string, so comparing it
// with an expected text fails without a separate check.
std::string Le(const fs::path& nome) {
    std::ifstream arquivo(nome, std::ios::binary);
    std::ostringstream texto;
    texto << arquivo.rdbuf();
    return texto.str();
}

class CliPoligonal : public ::testing::Test {
protected:
    fs::path pasta = fs::temp_directory_path() / ("pexal-poligonal-" + std::to_string(::getpid()));

    CliPoligonal() {
        fs::create_directories(pasta);
        // Written anew before each test, which lets a test overwrite the file without affecting
        // the next one.
        std::ofstream(pasta / "escritura.txt", std::ios::binary) << Lados;
    }
    ~CliPoligonal() override { fs::remove_all(pasta); }

    // Runs pexal-cli in the folder through the shell, each argument quoted.
    Execucao Executa(const std::vector<std::string>& argumentos) {
        // Bearings contain spaces and the minute mark, which is the shell's own quote. Each such
        // mark closes the quoting, adds an escaped quote and opens it again: N 45°30' E becomes 'N
        // 45°30'\'' E'.
        const auto aspas = [](const std::string& a) {
            std::string texto = "'";
            for (const char c : a)
                texto += c == '\'' ? std::string("'\\''") : std::string(1, c);
            return texto + "'";
        };
        // The assignment in front applies to this one command, so a PEXAL_MODELOS set in the
        // environment of the test run does not reach the program.
        std::string comando = "cd " + aspas(pasta.string()) + " && PEXAL_MODELOS= " + aspas(PEXAL_CLI);
        for (const std::string& a : argumentos)
            comando += " " + aspas(a);
        // popen carries standard output only, so errors take the way of a file.
        comando += " 2>'" + (pasta / "erros").string() + "'";
        Execucao e;
        FILE* processo = ::popen(comando.c_str(), "r");
        char bloco[4096];
        for (std::size_t n; (n = std::fread(bloco, 1, sizeof bloco, processo)) > 0;)
            e.Saida.append(bloco, n);
        const int estado = ::pclose(processo);
        e.Codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
        // Read after pclose, when the program has ended and the file is complete.
        e.Erros = Le(pasta / "erros");
        return e;
    }
};

// The figure of the options below, calculated by the core.
ResultadoPoligonal FiguraNoNucleo(DeclinacoesDoModelo& declinacoes) {
    PedidoPoligonal pedido;
    pedido.Este = 320000;
    pedido.Norte = 7455000;
    pedido.MeridianoCentral = -45;
    pedido.Altitude = 600;
    pedido.DataRumos = 1958y / May / 12d;
    pedido.DataAtual = 2026y / December / 17d;
    pedido.Compensar = true;
    // Given the same text and file name that the program sees.
    pedido.Lados = LeLados(Lados, "escritura.txt");
    // std::ref makes the calculation use the caller's object instead of a copy, so the caller can
    // ask it afterwards which models were used.
    return CalculaPoligonal(FormatoBrasileiro, pedido, std::ref(declinacoes));
}

// The order matters: RefusalsAndTheirCodes removes --data-origem and its value by their positions,
// 10 and 11.
const std::vector<std::string> OpcoesFigura = {
    "poligonal",     "escritura.txt", "--norte", "7455000",     "--este",
    "320000",        "--meridiano-central",      "-45",         "--altitude",
    "600",           "--data-origem",            "12/05/1958",  "--data",
    "17/12/2026",    "--compensar"};

TEST_F(CliPoligonal, ReportCsvAndMemorialAreTheCoresForTheSameFigure) {
    CatalogoModelos catalogo;
    DeclinacoesDoModelo declinacoes(catalogo, "automatico", DatumGeodesico::Sirgas2000, 600);
    const ResultadoPoligonal r = FiguraNoNucleo(declinacoes);
    std::vector<std::string> notas;
    // Has to follow the calculation above, which is what fills the list of models used.
    for (const auto& usado : declinacoes.ModelosUsados())
        notas.push_back("Modelo geomagnético para o ano " + NumeroVirgula(usado.Ano, 4) + ": " +
                        usado.Nome + ".");

    std::vector<std::string> opcoes = OpcoesFigura;
    for (const char* a : {"--memorial", "memorial.txt", "--norte-memorial", "verdadeiro"})
        opcoes.push_back(a);
    const Execucao relatorio = Executa(opcoes);
    EXPECT_EQ(relatorio.Codigo, 0) << relatorio.Erros;
    EXPECT_EQ(relatorio.Saida, RelatorioPoligonal(r, notas));
    // The file holds the memorial of the first reading plus one final line break.
    EXPECT_EQ(Le(pasta / "memorial.txt"),
              Memorial(r, r.Leituras[0], {NorteAzimute::Verdadeiro, true}) + "\n");

    opcoes = OpcoesFigura;
    // The upper-case extension must select CSV just as the lower-case one would.
    for (const char* a : {"--saida", "figura.CSV"})
        opcoes.push_back(a);
    EXPECT_EQ(Executa(opcoes).Codigo, 0);
    EXPECT_EQ(Le(pasta / "figura.CSV"), CsvPoligonal(r));
}

TEST_F(CliPoligonal, RefusalsAndTheirCodes) {
    std::vector<std::string> semData = OpcoesFigura;
    // Takes out the option together with its value; leaving the date behind would test a stray
    // argument instead.
    semData.erase(semData.begin() + 10, semData.begin() + 12); // --data-origem
    const Execucao e = Executa(semData);
    EXPECT_EQ(e.Codigo, 2);
    EXPECT_NE(e.Erros.find("--data-origem"), std::string::npos) << e.Erros;

    std::ofstream(pasta / "escritura.txt", std::ios::binary) << "45° NE;10\n95° NE;20\n30° SE;5\n";
    const Execucao ruim = Executa(OpcoesFigura);
    EXPECT_EQ(ruim.Codigo, 3);
    EXPECT_EQ(ruim.Erros, "escritura.txt, linha 2, rumo: '95° NE': rumo acima de 90°.\n");

    EXPECT_EQ(Executa({"poligonal", "nao-existe.txt", "--norte", "1", "--este", "1",
                       "--de", "verdadeiro"}).Codigo,
              4);
}

TEST_F(CliPoligonal, OneBearingInTheThreeNorthsThenAndNow) {
    const Execucao e = Executa({"rumo", "N 45°30' E", "--de", "magnetico", "--data-origem",
                                "12/05/1958", "--data", "17/12/2026", "--lat", "-22,3", "--lon",
                                "-47,3"});
    ASSERT_EQ(e.Codigo, 0) << e.Erros;
    // The core's point calculation at both dates.
    PedidoPonto ponto;
    // Latitude and longitude below are the command's -22,3 and -47,3, degrees and minutes, in
    // decimal degrees.
    ponto.Datum = DatumGeodesico::Sirgas2000;
    ponto.Latitude = -22.5;
    ponto.Longitude = -47.5;
    CatalogoModelos catalogo;
    // Changes only the date of the shared request and picks the model for that date's year, so
    // both results are for the same point.
    const auto declinacao = [&](year_month_day data) {
        ponto.Data = data;
        ModeloGeomagnetico modelo;
        return *CalculaPedido(FormatoBrasileiro, ponto, ModeloAutomatico(catalogo, AnoDaData(data)), modelo, {});
    };
    const ResultadoCalculo entao = declinacao(1958y / May / 12d);
    const ResultadoCalculo hoje = declinacao(2026y / December / 17d);
    // A magnetic bearing plus the declination of its date is the true one; subtracting today's
    // declination gives the magnetic bearing now. With declinations of -10 then and -21 now, 45.5
    // would become 35.5 true and 56.5 magnetic today.
    const double verdadeiro = 45.5 + entao.Declinacao;
    const double magneticoHoje = ReduzAzimute(verdadeiro - hoje.Declinacao);
    // The grid bearing is the true one less the convergence, which depends on the place and not on
    // the date, so either result could supply it.
    const std::string esperado =
        "lido: 45°30'00\" (45°30'00\" NE)\n"
        "declinação em 12/05/1958: " + AnguloComSinal(entao.Declinacao) + "\n"
        "declinação em 17/12/2026: " + AnguloComSinal(hoje.Declinacao) + "\n"
        "convergência: " + AnguloComSinal(hoje.ConvergenciaQuadricula) + "\n"
        "verdadeiro: " + TextoAzimute(verdadeiro) + "\n"
        "quadrícula: " + TextoAzimute(verdadeiro - hoje.ConvergenciaQuadricula) + "\n"
        "magnético em 12/05/1958: 45°30'00\"\n"
        "magnético em 17/12/2026: " + TextoAzimute(magneticoHoje) + " (" +
        TextoRumo(magneticoHoje) + ")\n";
    EXPECT_EQ(e.Saida, esperado);

    // A true bearing needs no date of origin here, so the unknown quadrant is the reason left for
    // the refusal.
    const Execucao recusado = Executa({"rumo", "45° NN", "--de", "verdadeiro", "--lat", "-22",
                                       "--lon", "-47"});
    EXPECT_EQ(recusado.Codigo, 3);
    EXPECT_EQ(recusado.Erros, "Rumo: '45° NN': quadrante 'NN' não existe.\n");
}

} // namespace
