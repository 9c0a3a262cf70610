// SPDX-License-Identifier: GPL-3.0-or-later
#include "lote/Arquivos.h"
#include "gui/estado/CalculoJanela.h"
#include "ponto/Calculo.h"
#include "text/Codificacao.h"
#include "FluxosMemoria.h"
#include "lote/Lote.h"
#include "lote/SaidaCsv.h"
#include "lote/SaidaLote.h"
#include "geomag/ModelosEmbutidos.h"
#include "text/Numeros.h"
#include "text/Sexagesimal.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>
#include <vector>

using namespace pexal;
using namespace std::chrono;
namespace fs = std::filesystem;

namespace {

// Runs the batch calculation on files in a folder of each test's own, or on bytes in memory, and
// checks the result bytes, the counters, the observer's calls and the error messages. A test sets
// config, calls Executa or Processa, then reads resultado and observador. Each run prepares the
// model, then ProcessaLote takes lines from a source and writes them through a text or CSV output.
// Most expected lines come from Calculo, the single-point calculation, so the batch is held to it
// and not to stored text. observador keeps growing from run to run until a test resets it.
constexpr auto Gms = FormatoAngulo::Gms, Compacto = FormatoAngulo::Compacto;
constexpr auto Geodesicas = TipoCoordenada::Geodesica, Utm = TipoCoordenada::Utm;
constexpr auto Sul = Hemisferio::Sul;

// Binary mode keeps CR, LF and Ctrl+Z as given, which the line-break tests depend on. An existing
// file is emptied first, so a test can write the same name again for its next case.
void Grava(const fs::path& nome, std::string_view bytes) {
    std::ofstream arquivo(nome, std::ios::binary);
    arquivo << bytes;
}

// A file that does not exist reads as "", the same as an empty one. Where the difference matters
// the tests check fs::exists as well.
std::string Le(const fs::path& nome) {
    std::ifstream arquivo(nome, std::ios::binary);
    std::ostringstream bytes;
    bytes << arquivo.rdbuf();
    return bytes.str();
}

// Records what the batch reports, so that a run can be compared call by call, in order, with the
// expected lines or with another run. It also plays the user who asks for a stop, judged from its
// own record of lines.
struct Registro : ObservadorLote {
    // Result lines in UTF-8 and without a line break; ComoArquivo turns them into the bytes of the
    // file.
    std::vector<std::string> linhas;
    // Steps of the progress bar in percent of the input size, one for each call. Their sum may
    // pass 100, since a line break counts as two bytes even when the file has one.
    std::vector<int> passos;
    std::vector<std::string> recusadas;
    // Goes up at the normal end of a run, even of an empty one; the tests expect no call from a
    // run that was refused, cancelled or stopped.
    int zerados = 0;
    // The default can't be reached by linhas.size(), so no stop is asked. Zero asks for one at the
    // first question.
    std::size_t pararApos = SIZE_MAX; // lines handed on before a stop is asked
    // The number is dropped because the message already says "linha N".
    void LinhaRecusada(std::uint64_t, const std::string& mensagem) override {
        recusadas.push_back(mensagem);
    }
    void LinhaCalculada(const std::string& linha) override { linhas.push_back(linha); }
    void AvancaProgresso(int passo) override { passos.push_back(passo); }
    void ZeraProgresso() override { ++zerados; }
    // At least, not equal: lines are handed on in blocks, so the count can jump past pararApos
    // between two questions.
    bool InterrupcaoPedida() override { return linhas.size() >= pararApos; }
};

// GoogleTest builds a new object for each TEST_F, so every test starts from the values given here.
// Several runs inside one test share them, and what one run leaves is seen by the next.
struct LoteTest : ::testing::Test {
    fs::path pasta;
    EstadoCalculo estado = EstadoInicial(2006y / March / 8d); // SAD-69, UTM set, MC -51
    ModeloGeomagnetico modelo;
    ConfiguracaoLote config;
    Registro observador;
    // Filled while the run goes on, so it can be read after an exception too: the tests take from
    // it the line that was refused and the points computed before it.
    ResultadoLote resultado;
    int avisos = 0;
    bool respostaAviso = true;
    // Reads respostaAviso when called, not when built, so a test can change the answer between two
    // runs. avisos counts the questions of all runs of the test.
    ConfirmaAviso confirma = [this](const std::string&) {
        ++avisos;
        return respostaAviso;
    };

    // The test's name and the process id make the folder unique, so tests run in parallel by
    // several processes do not meet. It is emptied first in case an earlier process with the same
    // id left one behind.
    LoteTest() {
        const auto* teste = ::testing::UnitTest::GetInstance()->current_test_info();
        pasta = fs::temp_directory_path() /
                ("pexal-" + std::string(teste->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(pasta);
        fs::create_directories(pasta);
        // The input is only named here, not created: each test writes it, and the test of a
        // missing input relies on its absence.
        config.ArquivoEntrada = (pasta / "pontos.txt").string();
        config.ArquivoSaida = (pasta / "pontos-Saida.txt").string();
        // The same day as in estado. The expected lines are computed from estado and the batch
        // from config, so both must describe the same calculation.
        config.DataCalculo = 2006y / March / 8d;
    }
    ~LoteTest() override { fs::remove_all(pasta); }

    // The whole run on the named files, as the programs do it.
    void Executa() {
        // Cleared before anything that can throw. Otherwise a run that fails while opening a file
        // would still show the counts of the run before.
        resultado = {};
        const ModeloDoLote preparo = PreparaModeloLote(config, ModeloIgrf10Wmm2010(), modelo);
        // Opened before the output: when the input can't be opened the exception leaves here and
        // no result file is begun.
        EntradaArquivo entrada(config.ArquivoEntrada);
        // Also receives the input's path, so that a result naming the same file as the input can
        // be refused before anything is written.
        SaidaProvisoria arquivo(config.ArquivoSaida, &config.ArquivoEntrada);
        SaidaTexto saida(arquivo);
        ProcessaLote(entrada, saida, {config, preparo, modelo, confirma, observador, resultado});
        entrada.Fecha();
    }

    // The sentence that ends the message of a run that stopped after writing lines.
    std::string NotaParcial() const {
        return " As linhas já calculadas foram gravadas em " + config.ArquivoSaida +
               ".parcial; o arquivo " + config.ArquivoSaida + " não foi alterado.";
    }

    // Runs the batch on the file and returns the message of the error it throws.
    template <typename Erro> std::string ErroDe() {
        try {
            Executa();
        } catch (const Erro& erro) {
            return erro.what();
        }
        return "no error";
    }

    // The line of the single-point calculation for the current state's settings.
    std::string LinhaDoCalculo(EstadoCalculo ponto, TipoCoordenada tipo) {
        ModeloGeomagnetico outro;
        const auto r = Calculo(ponto, tipo, Sul, ModeloIgrf10Wmm2010(), outro, nullptr);
        return r ? r->Linha : "cancelled";
    }
    // The packed text becomes a number, then degrees: "-29,354428" is read as -29.354428, that is
    // 29°35'44.28", and gives -29.595633. Latitude and longitude stay in the spelling of the input
    // files.
    std::string LinhaGeodesica(std::string_view lat, std::string_view lon, double altitude) {
        EstadoCalculo ponto = estado;
        ponto.Latitude = GmsParaGraus(TextoParaReal(lat));
        ponto.Longitude = GmsParaGraus(TextoParaReal(lon));
        ponto.Altitude = altitude;
        return LinhaDoCalculo(ponto, Geodesicas);
    }
    // North comes before east, as in the columns N;E;H of the file. Plane coordinates carry no
    // hemisphere; LinhaDoCalculo passes Sul for them.
    std::string LinhaPlana(double norte, double este, double altitude) {
        EstadoCalculo ponto = estado;
        ponto.Norte = norte;
        ponto.Este = este;
        ponto.Altitude = altitude;
        return LinhaDoCalculo(ponto, Utm);
    }

    // Result lines as the file holds them: Windows-1252, CR LF.
    static std::string ComoArquivo(const std::vector<std::string>& linhas) {
        std::string bytes;
        for (const auto& linha : linhas) {
            AcrescentaUtf8ComoWindows1252(bytes, linha);
            bytes += "\r\n";
        }
        return bytes;
    }

    // The result bytes of a run on bytes held in memory.
    std::string Processa(std::string_view entrada) {
        FonteMemoria fonte(entrada);
        DestinoMemoria destino;
        const ModeloDoLote preparo = PreparaModeloLote(config, ModeloIgrf10Wmm2010(), modelo);
        SaidaTexto saida(destino);
        ProcessaLote(fonte, saida, {config, preparo, modelo, confirma, observador, resultado});
        return destino.Bytes;
    }
};

TEST_F(LoteTest, EachFormatGivesTheLinesOfTheSinglePointCalculation) {
    const std::vector<std::string> geodesicas = {
        LinhaGeodesica("-29,354428", "-50,3612", 303.259),
        LinhaGeodesica("-15,47565", "-47,5256", 1100),
        LinhaGeodesica("-3,0607", "-60,013", 0),
    };
    const std::vector<std::string> planas = {
        LinhaPlana(6945500, 744300, 3),
        LinhaPlana(7185200.5, 673500, -12.5),
    };
    // The single-point results of the last points, for their convergence.
    EstadoCalculo geodesico = estado, plano = estado;
    geodesico.Latitude = GmsParaGraus(TextoParaReal("-3,0607"));
    geodesico.Longitude = GmsParaGraus(TextoParaReal("-60,013"));
    plano.Norte = 7185200.5;
    plano.Este = 673500;
    plano.Altitude = -12.5;
    const ResultadoCalculo UltimaGeodesica =
        *Calculo(geodesico, Geodesicas, Sul, ModeloIgrf10Wmm2010(), modelo, nullptr);
    const ResultadoCalculo UltimaPlana =
        *Calculo(plano, Utm, Sul, ModeloIgrf10Wmm2010(), modelo, nullptr);
    const struct {
        const char* nome;
        TipoCoordenada tipo;
        FormatoAngulo formato;
        std::string entrada;
        // A reference, so the rows share the lists computed above instead of copying them. Those
        // lists live until the end of the test.
        const std::vector<std::string>& esperadas;
    } casos[] = {
        {"text, Windows-1252", Geodesicas, Gms,
         "LATITUDE;LONGITUDE;ALTITUDE;LOCAL\r\n"
         "-29\xB0"
         "35'44,28;-50\xB0"
         "36'12,00;303,259;Canela\r\n"
         "-15\xB0"
         "47'56,5;-47\xB0"
         "52'56;1100;Bras\xEDlia\r\n"
         "-3\xB0"
         "06'07,00;-60\xB0"
         "01'30\r\n",
         geodesicas},
        {"text, UTF-8", Geodesicas, Gms,
         "LATITUDE;LONGITUDE;ALTITUDE;LOCAL\r\n"
         "-29\u00B035'44,28;-50\u00B036'12,00;303,259;Canela\r\n"
         "-15\u00B047'56,5;-47\u00B052'56;1100;Bras\u00EDlia\r\n"
         "-3\u00B006'07,00;-60\u00B001'30",
         geodesicas},
        {"packed", Geodesicas, Compacto,
         "LAT;LON;ALT\r\n-29,354428;-50,3612;303,259\r\n-15.47565;-47,5256;1100;x\r\n"
         "-3,0607;-60,013\r\n",
         geodesicas},
        {"UTM", Utm, Gms, "N;E;H\r\n6945500;744300;3\r\n7185200,5;673500;-12,5\r\n", planas},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Grava(config.ArquivoEntrada, caso.entrada);
        config.Tipo = caso.tipo;
        config.Formato = caso.formato;
        // Without this reset linhas would still hold the lines of the rows before and could not
        // equal esperadas.
        observador = {};

        Executa();
        EXPECT_EQ(Le(config.ArquivoSaida), ComoArquivo(caso.esperadas));
        EXPECT_EQ(observador.linhas, caso.esperadas);
        EXPECT_EQ(resultado.Fim, FimLote::Concluido);
        EXPECT_EQ(resultado.Pontos, caso.esperadas.size());
        EXPECT_EQ(Le(config.ArquivoEntrada), caso.entrada);
        // The convergence of the last point is kept.
        EXPECT_EQ(resultado.Convergencia, caso.tipo == Utm ? UltimaPlana.Convergencia
                                                           : UltimaGeodesica.Convergencia);
    }
}

TEST_F(LoteTest, ExampleFilesOfTheTwoAngleFormatsGiveTheSameResult) {
    // PEXAL_SOURCE_DIR comes from the build, so the example files are found whatever the working
    // directory is.
    const fs::path exemplos = fs::path(PEXAL_SOURCE_DIR) / "exemplos";
    std::string resultados[2];
    for (const auto formato : {Gms, Compacto}) {
        config.ArquivoEntrada =
            (exemplos / (formato == Gms ? "pontos-gms.txt" : "pontos-compacto.txt")).string();
        config.Formato = formato;
        Executa();
        EXPECT_EQ(resultado.Pontos, 6u);
        // The comparison serves as the index: Gms fills element 0 and Compacto element 1. The
        // second run overwrites the same result file, hence the copy in memory.
        resultados[formato == Compacto] = Le(config.ArquivoSaida);
    }
    EXPECT_EQ(resultados[0], resultados[1]);

    config.ArquivoEntrada = (exemplos / "pontos-utm.txt").string();
    config.Tipo = Utm;
    Executa();
    EXPECT_EQ(resultado.Pontos, 4u);
    EXPECT_EQ(Le(config.ArquivoSaida).find("-31\xB0"), std::string::npos); // all in zone 22 south
}

TEST_F(LoteTest, HeaderLineIsSkippedOrReadAsAPoint) {
    Grava(config.ArquivoEntrada, "LAT;LON;ALT\r\n-29,354428;-50,3612;100\r\n");
    config.Formato = Compacto;
    config.ComCabecalho = false;
    // Read as a point, the header fails at its first field. No line had been written by then, so
    // the message ends without the note about kept lines.
    EXPECT_EQ(ErroDe<ErroLinha>(),
              config.ArquivoEntrada + ", linha 1, latitude: 'LAT' não é um número válido.");
    EXPECT_EQ(Le(config.ArquivoSaida), "");
    config.ComCabecalho = true;
    Executa();
    EXPECT_EQ(Le(config.ArquivoSaida),
              ComoArquivo({LinhaGeodesica("-29,354428", "-50,3612", 100)}));

    Grava(config.ArquivoEntrada, "LAT;LON;ALT\r\n");
    Executa();
    EXPECT_EQ(Le(config.ArquivoSaida), "");
    // The header counts as a line read although it gives no point.
    EXPECT_EQ(resultado.Linha, 1u);
    // Three runs but two resets: the first one ended in an exception.
    EXPECT_EQ(observador.zerados, 2);
}

TEST_F(LoteTest, LineBreaksBlankLinesAndMissingFields) {
    const std::string p1 = "-29,354428;-50,3612;303,259", p2 = "-15,47565;-47,5256;1100";
    config.ComCabecalho = false;
    // Each input must give the same bytes as its plain spelling in equivalente. CR alone, LF alone
    // and LF CR all end a line, the last leaving a blank line that is skipped. A Ctrl+Z at the end
    // of the file is dropped, whether or not a break follows it. A missing or blank altitude
    // counts as 0.
    const struct {
        TipoCoordenada tipo;
        std::string entrada, equivalente;
    } casos[] = {
        {Geodesicas, p1 + "\r" + p2, p1 + "\r\n" + p2 + "\r\n"},
        {Geodesicas, p1 + "\n" + p2 + "\n" + p1 + "\n", p1 + "\r\n" + p2 + "\r\n" + p1 + "\r\n"},
        {Geodesicas, p1 + "\n\r" + p2, p1 + "\r\n" + p2 + "\r\n"},
        {Geodesicas, p1 + "\r\n" + p2 + "\r\n\x1A", p1 + "\r\n" + p2 + "\r\n"},
        {Geodesicas, p1 + "\r\n" + p2 + "\x1A\r\n", p1 + "\r\n" + p2 + "\r\n"},
        {Geodesicas, "\r\n" + p1 + "\n  \t \r\n\n" + p2, p1 + "\r\n" + p2 + "\r\n"},
        {Geodesicas, "-29,354428;-50,3612\r\n", "-29,354428;-50,3612;0\r\n"},
        {Geodesicas, "-29,354428;-50,3612; \r\n", "-29,354428;-50,3612;0\r\n"},
        {Utm, "\r\n7185200;673500", "7185200;673500;0"},
    };
    config.Formato = Compacto;
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::PrintToString(caso.entrada));
        config.Tipo = caso.tipo;
        const std::string obtido = Processa(caso.entrada);
        // Saved now because the second Processa writes over resultado.
        const auto pontos = resultado.Pontos;
        EXPECT_EQ(obtido, Processa(caso.equivalente));
        EXPECT_EQ(pontos, resultado.Pontos);
        // Two empty results would also be equal; this makes sure that something was computed.
        EXPECT_FALSE(obtido.empty());
    }
    // Blank lines alone give no result line.
    EXPECT_EQ(Processa("\r\n \n\t\r"), "");
}

// A hemisphere letter is the sign; a one-digit minute or second is read as
// written; both file formats take the letters.
TEST_F(LoteTest, HemisphereLettersAndShortUnitsReadAsTheSignedForm) {
    config.ComCabecalho = false;
    // Every row is one point south and west, written with letters or one-digit units on the left
    // and with signs and full digits on the right. Equal result bytes show that both spellings
    // give the same angle: 5'3" is 05'03", not 53 or 50 of anything.
    const struct {
        FormatoAngulo formato;
        std::string entrada, equivalente;
    } casos[] = {
        {Gms, "27\u00B030'15\"S;50\u00B036'12\"O;0", "-27\u00B030'15;-50\u00B036'12;0"},
        {Gms, "S27\u00B030'15;W50\u00B036'12;0", "-27\u00B030'15;-50\u00B036'12;0"},
        {Gms, "27\u00B030'15 Sul;50\u00B036'12 Oeste;0", "-27\u00B030'15;-50\u00B036'12;0"},
        {Gms, "-27\u00B05'3\";-50\u00B00'0\";0", "-27\u00B005'03;-50\u00B000'00;0"},
        {Compacto, "27,3015 S;50,3612 O;0", "-27,3015;-50,3612;0"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        config.Formato = caso.formato;
        const std::string obtido = Processa(caso.entrada);
        EXPECT_EQ(obtido, Processa(caso.equivalente));
        EXPECT_EQ(resultado.Pontos, 1u);
    }
}

TEST_F(LoteTest, RefusedLinesNameTheFileTheLineAndTheField) {
    config.ComCabecalho = false;
    const std::string ok = "-29,354428;-50,3612;303,259";
    // Each row has one bad line, and its message must name the first field at fault. The row with
    // control bytes is built with its length, 20, because it holds a zero byte, where a plain C
    // string would end and lose the "X;1".
    const struct {
        TipoCoordenada tipo;
        FormatoAngulo formato;
        std::string linha, mensagem; // after "pontos.txt, linha 2, "
    } casos[] = {
        {Geodesicas, Compacto, "abc;-50,3612;1", "latitude: 'abc' não é um número válido."},
        {Geodesicas, Compacto, "-29,354428;;1", "longitude: '' não é um número válido."},
        {Geodesicas, Compacto, "-29,354428", "longitude: '' não é um número válido."},
        {Geodesicas, Compacto, "-29,354428;-50,3612;12x", "altitude: '12x' não é um número válido."},
        {Geodesicas, Compacto, "-29,354428;-50,3612;1e400",
         "altitude: '1e400' não é um número finito."},
        {Geodesicas, Compacto, "-29,354428;-50,3612;2e60",
         "altitude: a altitude deve estar entre -12.000 m e 1.000.000 m."},
        {Geodesicas, Compacto, "-29,354428;-50,3612;-12001",
         "altitude: a altitude deve estar entre -12.000 m e 1.000.000 m."},
        {Geodesicas, Compacto, "NaN;-50,3612;1", "latitude: 'NaN' não é um número válido."},
        {Geodesicas, Compacto, "-95;-50,3612;1",
         "latitude: -95° está fora do intervalo de -90° a 90°."},
        {Geodesicas, Compacto, "184;-50,3612;1",
         "latitude: 184° está fora do intervalo de -90° a 90°."},
        {Geodesicas, Compacto, "-29,354428;200;1",
         "longitude: 200° está fora do intervalo de -180° a 180°."},
        {Geodesicas, Compacto, "-29,6012;-50,3612;1",
         "latitude: '-29,6012' tem mais de 60 minutos."},
        {Geodesicas, Compacto, "-29,354428;-50,3672;1",
         "longitude: '-50,3672' tem mais de 60 segundos."},
        {Geodesicas, Gms, "-29\u00B035'74,28;-50\u00B036'12,00;1",
         "latitude: '-29\u00B035'74,28' tem mais de 60 segundos."},
        {Geodesicas, Gms, "-29\u00B060'04,28;-50\u00B036'12,00;1",
         "latitude: '-29\u00B060'04,28' tem mais de 60 minutos."},
        {Geodesicas, Gms, ";-50\u00B036'12,00;1", "latitude: '' não é um número válido."},
        // A packed file read as text: the message points to the other format.
        {Geodesicas, Gms, "-29,354428;-50,3612;1",
         "latitude: '-29,354428' não tem o sinal de grau (°): no formato gms escreva "
         "-29°35'44,28. Os ângulos parecem estar no formato compacto (-29,354428): escolha esse "
         "formato."},
        {Geodesicas, Gms, "-29\u00B035'44\"N;-50\u00B036'12,00;1",
         "latitude: '-29\u00B035'44\"N' tem sinal e hemisfério contrários."},
        // Control bytes of a field shown escaped: no cut message, no terminal escapes.
        {Geodesicas, Compacto, std::string("-29,354428;\x1b[31m\0X;1", 20),
         "longitude: '\\x1b[31m\\x00X' não é um número válido."},
        // A Ctrl+Z that does not end the file.
        {Geodesicas, Compacto, "-29,354428;-50\x1A,3612;1",
         "Ctrl+Z: a linha tem um Ctrl+Z (byte 26, marca de fim de arquivo), mas o arquivo "
         "continua depois dele."},
        {Geodesicas, Compacto, "-29\u00B035'44,28;-50\u00B036'12,00;1",
         "latitude: '-29\u00B035'44,28' não é um número válido. Os ângulos parecem estar no "
         "formato gms (-29°35'44,28): escolha esse formato."},
        {Utm, Gms, ";744300;1", "norte: '' não é um número válido."},
        {Utm, Gms, "6945500;x;1", "este: 'x' não é um número válido."},
        {Utm, Gms, "6945500;inf;1", "este: 'inf' não é um número válido."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linha);
        config.Tipo = caso.tipo;
        config.Formato = caso.formato;
        const std::string valida = caso.tipo == Utm ? "6945500;744300;3" : caso.formato == Gms
            ? "-29\u00B035'44,28;-50\u00B036'12,00;303,259" : ok;
        Grava(config.ArquivoEntrada, valida + "\n" + caso.linha + "\n" + valida + "\n");
        observador = {};
        EXPECT_EQ(ErroDe<ErroLinha>(),
                  config.ArquivoEntrada + ", linha 2, " + caso.mensagem + NotaParcial());
        EXPECT_EQ(resultado.Pontos, 1u); // the line before is kept
        EXPECT_EQ(observador.linhas.size(), 1u);
        // The kept file holds the same line that the observer was given, so screen and file agree
        // on what was computed before the stop.
        EXPECT_EQ(Le(config.ArquivoSaida + ".parcial"), ComoArquivo(observador.linhas));
    }
}

TEST_F(LoteTest, ContinueReportsEveryRefusedLineAndComputesTheRest) {
    config.ComCabecalho = true;
    config.Formato = Compacto;
    config.ContinuarAposErro = true;
    Grava(config.ArquivoEntrada, "LAT;LON;ALT\n-29,354428;-50,3612;1\nx;1;1\n\n"
                                 "-15,47565;-47,5256;1100\n91;0;0\n-3,0607;-60,013\n");
    Executa();
    EXPECT_EQ(resultado.Fim, FimLote::Concluido);
    EXPECT_EQ(resultado.Pontos, 3u);
    EXPECT_EQ(resultado.LinhasRecusadas, 2u);
    EXPECT_EQ(observador.recusadas,
              (std::vector<std::string>{
                  config.ArquivoEntrada + ", linha 3, latitude: 'x' não é um número válido.",
                  config.ArquivoEntrada +
                      ", linha 6, latitude: 91° está fora do intervalo de -90° a 90°."}));
    // With refusals skipped the run completes, so the lines are in the result itself. The missing
    // altitude of the last point is read as 0.
    EXPECT_EQ(Le(config.ArquivoSaida),
              ComoArquivo({LinhaGeodesica("-29,354428", "-50,3612", 1),
                           LinhaGeodesica("-15,47565", "-47,5256", 1100),
                           LinhaGeodesica("-3,0607", "-60,013", 0)}));
}

TEST_F(LoteTest, PlaneInputUsesTheDatumsEllipsoid) {
    config.ComCabecalho = false;
    config.Tipo = Utm;
    for (const auto datum : {DatumGeodesico::Sad69, DatumGeodesico::Sirgas2000,
                             DatumGeodesico::CorregoAlegre}) {
        SCOPED_TRACE(static_cast<int>(datum));
        // The datum reaches the batch through config and the single point through SelecionaDatum;
        // both must be set alike for the lines to match.
        config.Datum = datum;
        EstadoCalculo ponto = estado;
        SelecionaDatum(ponto, datum);
        ponto.Norte = 6945500;
        ponto.Este = 744300;
        ponto.Altitude = 3;
        EXPECT_EQ(Processa("6945500;744300;3"), ComoArquivo({LinhaDoCalculo(ponto, Utm)}));
        EXPECT_EQ(observador.linhas.back(), LinhaDoCalculo(ponto, Utm));
    }
    // If the datum were ignored on both sides the comparisons in the loop would still pass. The
    // starts of the SAD-69 and SIRGAS2000 lines must therefore differ. Indexes 0 and 1 are these
    // two because observador is not reset inside the loop.
    EXPECT_NE(observador.linhas[0].substr(0, 40), observador.linhas[1].substr(0, 40));
}

TEST_F(LoteTest, EachLineIsDecodedOnItsOwnAndTheResultEncodingIsChosen) {
    config.ComCabecalho = false;
    // One line in UTF-8, one in Windows-1252, in the same file.
    const std::string misturado = "-29\u00B035'44,28;-50\u00B036'12,00;0;S\u00E3o\r\n"
                                  "-29\xB0"
                                  "35'44,28;-50\xB0"
                                  "36'12,00;0;S\xE3o\r\n";
    const std::string windows = Processa(misturado);
    ASSERT_EQ(observador.linhas.size(), 2u);
    // The two input lines differ just in the bytes of their degree signs and of the place name, so
    // once decoded they must give the same line.
    EXPECT_EQ(observador.linhas[0], observador.linhas[1]);
    EXPECT_EQ(windows, ComoArquivo(observador.linhas));
    EXPECT_NE(windows.find("-29\xB0"
                           "35'44,2800 ;"),
              std::string::npos);
    // A lone B0 after a digit is not a legal UTF-8 sequence. This confirms that the default
    // encoding wrote one byte for each degree sign.
    EXPECT_FALSE(EhUtf8Valido(windows));

    // In UTF-8 the file holds the observer's lines unchanged, plus CR LF. The decoding of the
    // input does not depend on this choice.
    config.Codificacao = CodificacaoSaida::Utf8;
    EXPECT_EQ(Processa(misturado), observador.linhas[0] + "\r\n" + observador.linhas[0] + "\r\n");
}

TEST_F(LoteTest, ProgressAdvancesByTheShareOfEachLine) {
    // 50 bytes: each byte is 2 %, each line counts its break as 2 bytes.
    const std::string entrada = "-29,354428;-50,3612;100\r\n" // 23 + 2 -> 50
                                "1;2;3\r\n"                   // 5 + 2  -> 14
                                "0;0;\r"                      // 4 + 2  -> 12
                                "-1;-2;33\r\n"                // 8 + 2  -> 20
                                "7;1";                        // 3 + 2  -> 10
    // The percentages below hold for this size alone: change a line of the input and the expected
    // steps have to be worked out again.
    ASSERT_EQ(entrada.size(), 50u);
    Grava(config.ArquivoEntrada, entrada);
    config.Formato = Compacto;
    config.ComCabecalho = false;
    Executa();
    // The third line has 4 bytes and a single CR, but counts as 6, which gives 12 %. The last has
    // no break and still counts as 5, so the steps add up to 106.
    EXPECT_EQ(observador.passos, (std::vector<int>{50, 14, 12, 20, 10}));
    EXPECT_EQ(observador.zerados, 1);

    // No line reaches 1 % of the file: the bar never moves.
    std::string grande;
    // 150 lines of 7 bytes make 1050 bytes, so one line is 0.67 % and is cut to 0. The remainders
    // are not carried to the next line, and no call with a step of 0 is made either.
    for (int i = 0; i < 150; ++i)
        grande += "1;2;3\r\n";
    observador = {};
    Processa(grande);
    EXPECT_TRUE(observador.passos.empty());
    EXPECT_EQ(observador.zerados, 1);
    EXPECT_EQ(resultado.Pontos, 150u);
}

TEST_F(LoteTest, EmptyInputGivesAnEmptyResultAndANormalEnd) {
    Grava(config.ArquivoEntrada, "");
    // The old contents show that a completed run replaces the result even when there is nothing to
    // put in it.
    Grava(config.ArquivoSaida, "old contents");
    Executa();
    EXPECT_EQ(resultado.Fim, FimLote::Concluido);
    EXPECT_TRUE(fs::exists(config.ArquivoSaida));
    EXPECT_EQ(Le(config.ArquivoSaida), "");
    EXPECT_TRUE(observador.passos.empty());
    EXPECT_EQ(observador.zerados, 1);
}

TEST_F(LoteTest, BadLineStopsTheRunAndKeepsTheLinesBefore) {
    const std::string entrada = "LAT;LON;ALT\r\n"
                                "-29\xB0"
                                "35'44,28;-50\xB0"
                                "36'12,00;303,259\r\n"
                                "-15\xB0"
                                "47'56,5;-47\xB0"
                                "52'56;1100\r\n"
                                "-3\xB0"
                                "06'07,00\r\n" // a single field
                                "-3\xB0"
                                "06'07,00;-60\xB0"
                                "01'30\r\n";
    Grava(config.ArquivoEntrada, entrada);
    // Much longer than the two lines computed before the stop, so a result file opened and partly
    // overwritten would be noticed by the comparison below.
    const std::string anterior(100000, 'x');
    Grava(config.ArquivoSaida, anterior); // a previous result: kept when the run stops
    const std::string parcial = config.ArquivoSaida + ".parcial";
    EXPECT_EQ(ErroDe<ErroLinha>(), config.ArquivoEntrada +
                                       ", linha 4, longitude: '' não é um número válido." +
                                       NotaParcial());
    EXPECT_EQ(resultado.Linha, 4u);
    EXPECT_EQ(resultado.Pontos, 2u);
    const std::vector<std::string> antes = {LinhaGeodesica("-29,354428", "-50,3612", 303.259),
                                            LinhaGeodesica("-15,47565", "-47,5256", 1100)};
    EXPECT_EQ(Le(config.ArquivoSaida), anterior);
    EXPECT_EQ(Le(parcial), ComoArquivo(antes));
    // Only the two files of the run and the kept lines are left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta), fs::directory_iterator()), 3);
    EXPECT_EQ(observador.linhas, antes);
    EXPECT_EQ(observador.zerados, 0); // the bar stays where it was
    EXPECT_EQ(Le(config.ArquivoEntrada), entrada);
}

TEST_F(LoteTest, CancelledWarningStopsTheRun) {
    Grava(config.ArquivoEntrada, "LAT;LON;ALT\r\n-29,354428;-50,3612;100\r\n1;2;3\r\n");
    config.Formato = Compacto;
    config.DataCalculo = 2017y / June / 1d; // outside the span of the 2010 model

    respostaAviso = false;
    // An earlier result is put in place to show that a cancelled run leaves it as it was.
    Grava(config.ArquivoSaida, "anterior");
    Executa();
    EXPECT_EQ(resultado.Fim, FimLote::Cancelado);
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(Le(config.ArquivoSaida), "anterior"); // nothing computed, nothing touched
    EXPECT_FALSE(fs::exists(config.ArquivoSaida + ".parcial"));
    EXPECT_EQ(observador.zerados, 0);

    // The same fixture runs again with the other answer. avisos goes from 1 to 2 although two
    // points are computed, so the question is asked for the run and not for each point.
    respostaAviso = true;
    Executa();
    EXPECT_EQ(resultado.Fim, FimLote::Concluido);
    EXPECT_EQ(avisos, 2); // once per run while the answer is OK
    EXPECT_EQ(resultado.Pontos, 2u);
}

TEST_F(LoteTest, StopRequestKeepsTheLinesWrittenAndTheResultAsItWas) {
    std::string entrada = "LAT;LON;ALT\r\n";
    // The remainders keep each line valid: latitudes from 0°30' to 32°30' south, longitudes from
    // 35°15' to 71°15' west, altitudes from 0 to 899. The longest line has 19 characters and fits
    // the buffer.
    for (int i = 0; i < 30000; ++i) {
        char linha[48];
        std::snprintf(linha, sizeof linha, "-%d,30;-%d,15;%d\r\n", i % 33, 35 + i % 37, i % 900);
        entrada += linha;
    }
    Grava(config.ArquivoEntrada, entrada);
    config.Formato = Compacto;
    Executa();
    ASSERT_EQ(resultado.Pontos, 30000u);
    // The bytes of a full run serve as the reference: whatever a stopped run keeps must be the
    // beginning of these.
    const std::string completo = Le(config.ArquivoSaida);
    const std::string anterior = "resultado anterior\r\n";
    const std::string parcial = config.ArquivoSaida + ".parcial";

    // Asked once 5000 lines were handed on: the run stops at the next block,
    // the same one whatever the number of threads.
    std::optional<std::uint64_t> pontosReferencia;
    for (const unsigned nucleos : {1u, 3u}) {
        SCOPED_TRACE(nucleos);
        config.Nucleos = nucleos;
        Grava(config.ArquivoSaida, anterior);
        // Removed so that the kept file checked below comes from this pass and not from the one
        // before.
        fs::remove(parcial);
        observador = {};
        observador.pararApos = 5000;
        Executa();
        EXPECT_EQ(resultado.Fim, FimLote::Interrompido);
        EXPECT_GE(resultado.Pontos, 5000u);
        // Fewer than all the points shows that the request was honoured before the end of the
        // input.
        EXPECT_LT(resultado.Pontos, 30000u);
        EXPECT_EQ(resultado.Linha, resultado.Pontos + 1); // the header, then a point a line
        EXPECT_EQ(observador.linhas.size(), resultado.Pontos);
        EXPECT_EQ(resultado.Parcial, parcial);
        EXPECT_EQ(Le(config.ArquivoSaida), anterior);
        std::size_t fim = 0;
        // Walks over as many CR LF pairs as there are points and stops just after the last one.
        // The kept file must then equal the reference up to that byte, which also rules out a line
        // cut in the middle.
        for (std::uint64_t i = 0; i < resultado.Pontos; ++i)
            fim = completo.find("\r\n", fim) + 2;
        EXPECT_EQ(Le(parcial), completo.substr(0, fim));
        EXPECT_EQ(observador.zerados, 0);
        // The input, the result as it was and the kept lines: no temporary file left.
        EXPECT_EQ(std::distance(fs::directory_iterator(pasta), fs::directory_iterator()), 3);
        // The first pass, with one thread, sets the reference and is compared with itself; the
        // pass with three threads must stop after the same number of points.
        if (!pontosReferencia)
            pontosReferencia = resultado.Pontos;
        EXPECT_EQ(resultado.Pontos, *pontosReferencia);
    }

    // Asked before the first block: nothing written, nothing kept.
    fs::remove(parcial);
    observador = {};
    // Any count of lines is at least 0, so the first question already asks for the stop. With no
    // line written there is nothing to keep, and Parcial stays empty.
    observador.pararApos = 0;
    Executa();
    EXPECT_EQ(resultado.Fim, FimLote::Interrompido);
    EXPECT_EQ(resultado.Pontos, 0u);
    EXPECT_EQ(resultado.Parcial, "");
    EXPECT_FALSE(fs::exists(parcial));
    EXPECT_EQ(Le(config.ArquivoSaida), anterior);
    // Two entries remain: the input and the earlier result.
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta), fs::directory_iterator()), 2);
}

TEST_F(LoteTest, AStopAskedEndsACsvRunAsItEndsAText) {
    std::string linhas = "LAT;LON;ALT\r\n";
    for (int i = 0; i < 10000; ++i)
        linhas += "-29,35;-50,36;100\r\n";
    Grava(config.ArquivoEntrada, linhas);
    config.Formato = Compacto;
    observador.pararApos = 5000;
    // The steps of Executa are written out here because it writes through SaidaTexto, while this
    // run needs SaidaCsv over the same provisional file.
    const ModeloDoLote preparo = PreparaModeloLote(config, ModeloIgrf10Wmm2010(), modelo);
    EntradaArquivo entrada(config.ArquivoEntrada);
    SaidaProvisoria arquivo(config.ArquivoSaida, &config.ArquivoEntrada);
    SaidaCsv csv(arquivo);
    ProcessaLote(entrada, csv, {config, preparo, modelo, confirma, observador, resultado});
    EXPECT_EQ(resultado.Fim, FimLote::Interrompido);
    EXPECT_GE(resultado.Pontos, 5000u);
    EXPECT_LT(resultado.Pontos, 10000u);
    // No earlier result was written in this test, so after a stop the final name must not exist at
    // all.
    EXPECT_FALSE(fs::exists(config.ArquivoSaida));
    // The header and a row per point handed on.
    const std::string parcial = Le(config.ArquivoSaida + ".parcial");
    // Counting line feeds counts rows: one for the header and one for each point. The cast turns
    // the signed count of std::count into the type of Pontos.
    EXPECT_EQ(static_cast<std::uint64_t>(std::count(parcial.begin(), parcial.end(), '\n')),
              resultado.Pontos + 1);
}

// A file emptied, cut, grown or rewritten while read does not reach its end
// quietly: what was read would be put in place as the whole result.
TEST_F(LoteTest, InputChangedWhileReadIsAnErrorAtItsEnd) {
    // Much longer than the 4096-byte block read first, so there is still input to come when the
    // file changes. The row "cut" leaves 20000 bytes, also beyond that block.
    const std::string linhas(40000, 'x');
    const struct {
        const char* nome;
        // A plain function pointer is enough: the lambdas in the rows capture nothing and convert
        // to it.
        void (*muda)(const fs::path&);
    } casos[] = {
        {"emptied", [](const fs::path& p) { fs::resize_file(p, 0); }},
        {"cut", [](const fs::path& p) { fs::resize_file(p, 20000); }},
        {"grown", [](const fs::path& p) { std::ofstream(p, std::ios::app) << "1;2;3\r\n"; }},
        {"rewritten, same size",
         [](const fs::path& p) {
             // Opening for both reading and writing does not empty the file, so one byte changes
             // and the size stays 40000. The size alone can't reveal this case.
             std::fstream(p, std::ios::in | std::ios::out | std::ios::binary) << "y";
             // The time is moved 5 seconds on, so the change shows even where the file system's
             // clock is too coarse to tell two quick writes apart.
             fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(5));
         }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Grava(config.ArquivoEntrada, linhas);
        EntradaArquivo entrada(config.ArquivoEntrada);
        char bloco[4096];
        // Opening and the first read come before the change, so the file is altered in the middle
        // of a reading and not before it.
        ASSERT_EQ(entrada.Le(bloco, sizeof bloco), sizeof bloco);
        caso.muda(config.ArquivoEntrada);
        try {
            // Le returns 0 at the end of the file. Here that quiet end would be the failure: an
            // exception is expected in its place.
            while (entrada.Le(bloco, sizeof bloco) > 0) {
            }
            ADD_FAILURE() << "end reached without a word";
        } catch (const ErroEntradaSaida& erro) {
            EXPECT_NE(std::string(erro.what()).find("O arquivo de entrada " + config.ArquivoEntrada +
                                                    " foi alterado durante o cálculo: tinha 40000 "
                                                    "bytes no início"),
                      std::string::npos)
                << erro.what();
        }
    }
    // Unchanged, the end is reached as always.
    Grava(config.ArquivoEntrada, linhas);
    EntradaArquivo entrada(config.ArquivoEntrada);
    char bloco[4096];
    std::size_t total = 0;
    // The control case: the same bytes left alone must be read to the last one without an
    // exception, so the check does not fire on every file.
    while (const std::size_t n = entrada.Le(bloco, sizeof bloco))
        total += n;
    EXPECT_EQ(total, linhas.size());
}

// What a killed run left (its temporary file, a GIS output's temporary
// folder) goes when a later run of the same result completes; what a run
// going on is writing, and other files, stay.
TEST_F(LoteTest, CompletedRunRemovesTheLeftoversOfKilledRuns) {
    Grava(config.ArquivoEntrada, "LAT;LON;ALT\r\n-29,354428;-50,3612;100\r\n");
    config.Formato = Compacto;
    const fs::path saida = config.ArquivoSaida;
    // Two hours back, so that these entries look abandoned and not in use by a run still going on.
    const auto antigo = fs::file_time_type::clock::now() - std::chrono::hours(2);
    // The two shapes that are cleaned: the result's own name followed by ".~pexal" and eight hex
    // digits, and a folder of that form without a name in front, beside the result.
    const fs::path restos[] = {saida.string() + ".~pexal0123abcd", pasta / ".~pexal89abcdef"};
    // Each of these misses one condition: the first is recent, the second has four digits instead
    // of eight, the third has characters that are not hex, and the last belongs to another result.
    const fs::path ficam[] = {saida.string() + ".~pexal0123abce", // written a moment ago
                              saida.string() + ".~pexal0123", pasta / ".~pexalnotahex!",
                              pasta / "outro.txt.~pexal0123abcd"};
    for (const fs::path& p : restos) {
        // A name that begins with a dot is the folder of the pair. It gets a subfolder so that the
        // removal has to cope with contents.
        if (p.filename().string()[0] == '.')
            fs::create_directories(p / "x");
        else
            Grava(p, "resto");
        // Set last, because creating an entry inside a folder would renew the folder's time.
        fs::last_write_time(p, antigo);
    }
    for (const fs::path& p : ficam) {
        Grava(p, "fica");
        // All but the recent one are aged, so their names alone must save them.
        if (p.string().find("abce") == std::string::npos)
            fs::last_write_time(p, antigo);
    }
    Executa();
    for (const fs::path& p : restos)
        EXPECT_FALSE(fs::exists(p)) << p;
    for (const fs::path& p : ficam)
        EXPECT_TRUE(fs::exists(p)) << p;
}

TEST_F(LoteTest, InputThatCannotBeOpenedStopsBeforeTheResultExists) {
    EXPECT_EQ(ErroDe<ErroEntradaSaida>(), "Arquivo não encontrado: " + config.ArquivoEntrada);
    EXPECT_FALSE(fs::exists(config.ArquivoSaida));

    // The folder itself is given as the input: it exists, so the message must differ from that of
    // a missing file.
    config.ArquivoEntrada = pasta.string();
    EXPECT_EQ(ErroDe<ErroEntradaSaida>(), pasta.string() + " é uma pasta, não um arquivo");
    EXPECT_FALSE(fs::exists(config.ArquivoSaida));
}

TEST_F(LoteTest, InputWithoutReadPermission) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root";
    Grava(config.ArquivoEntrada, "1;2;3\r\n");
    // The destructor can still delete the file: removing an entry depends on the permissions of
    // its folder, not on those of the file.
    fs::permissions(config.ArquivoEntrada, fs::perms::none);
    EXPECT_EQ(ErroDe<ErroEntradaSaida>(), "Sem permissão para ler: " + config.ArquivoEntrada);
    EXPECT_FALSE(fs::exists(config.ArquivoSaida));
}

TEST_F(LoteTest, ResultThatCannotBeCreatedLeavesTheInputAlone) {
    const std::string entrada = "LAT;LON;ALT\r\n1;2;3\r\n";
    Grava(config.ArquivoEntrada, entrada);
    // Three ways to fail: a folder that does not exist, a folder in place of a file, and
    // /dev/full, the Linux device where each write fails as if the disk were full. The last one
    // opens normally, so its error appears on writing and not on opening.
    const struct {
        std::string saida, mensagem;
    } casos[] = {
        {(pasta / "nao-existe" / "saida.txt").string(),
         "A pasta " + (pasta / "nao-existe").string() + " não existe; " +
             (pasta / "nao-existe" / "saida.txt").string() + " não pode ser criado."},
        {pasta.string(), pasta.string() + " é uma pasta, não um arquivo"},
        {"/dev/full", "Disco cheio ao gravar /dev/full"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.saida);
        config.ArquivoSaida = caso.saida;
        EXPECT_EQ(ErroDe<ErroEntradaSaida>(), caso.mensagem);
        EXPECT_EQ(Le(config.ArquivoEntrada), entrada);
    }
}

TEST_F(LoteTest, ResultNamingTheInputFileIsRefused) {
    const std::string entrada = "LAT;LON;ALT\r\n1;2;3\r\n";
    Grava(config.ArquivoEntrada, entrada);
    fs::create_directory(pasta / "sub");
    fs::create_symlink(config.ArquivoEntrada, pasta / "atalho.txt");
    fs::create_hard_link(config.ArquivoEntrada, pasta / "outro-nome.txt");
    // Four names for one file: the same path, a detour through "sub/..", a symbolic link and a
    // hard link. Comparing the texts of the paths would catch the first alone, and resolving links
    // would still miss the hard link, so the files themselves have to be compared.
    for (const fs::path& saida :
         {fs::path(config.ArquivoEntrada), pasta / "sub" / ".." / "pontos.txt",
          pasta / "atalho.txt", pasta / "outro-nome.txt"}) {
        SCOPED_TRACE(saida);
        config.ArquivoSaida = saida.string();
        EXPECT_EQ(ErroDe<ErroEntradaSaida>(), MensagemSaidaIgualEntrada);
        EXPECT_EQ(Le(config.ArquivoEntrada), entrada);
    }
}

TEST_F(LoteTest, NonAsciiFileNamesAreUtf8) {
    // Names are UTF-8 bytes everywhere in the program (wide paths on Windows).
    const auto utf8 = [](const fs::path& caminho) {
        const std::u8string texto = caminho.u8string();
        return std::string(texto.begin(), texto.end());
    };
    const fs::path entrada = pasta / fs::path(u8"São Paulo.txt");
    const fs::path saida = pasta / fs::path(u8"saída.txt");
    Grava(entrada, "LAT;LON;ALT\r\n-29,354428;-50,3612;100\r\n");
    config.Formato = Compacto;
    config.ArquivoEntrada = utf8(entrada);
    config.ArquivoSaida = utf8(saida);
    Executa();
    EXPECT_EQ(Le(saida), ComoArquivo({LinhaGeodesica("-29,354428", "-50,3612", 100)}));

    config.ArquivoSaida = utf8(pasta / fs::path(u8"sub-ção") / ".." / fs::path(u8"São Paulo.txt"));
    // The folder must exist before the run, since the system resolves ".." by going through it.
    // The accented name then has to be recognised as the input by another route.
    fs::create_directory(pasta / fs::path(u8"sub-ção"));
    EXPECT_EQ(ErroDe<ErroEntradaSaida>(), MensagemSaidaIgualEntrada);
}

TEST_F(LoteTest, ResultThroughALinkReplacesTheFileItPointsTo) {
    Grava(config.ArquivoEntrada, "LAT;LON;ALT\r\n-29,354428;-50,3612;100\r\n");
    config.Formato = Compacto;
    fs::create_directory(pasta / "real");
    Grava(pasta / "real" / "res.txt", "anterior");
    fs::create_symlink(pasta / "real" / "res.txt", pasta / "atalho.txt");
    config.ArquivoSaida = (pasta / "atalho.txt").string();
    Executa();
    // The link must still be a link. Putting the new file in its place would leave "anterior" in
    // real/res.txt and cut the link off from it.
    EXPECT_TRUE(fs::is_symlink(pasta / "atalho.txt"));
    EXPECT_EQ(Le(pasta / "real" / "res.txt"),
              ComoArquivo({LinhaGeodesica("-29,354428", "-50,3612", 100)}));
}

TEST_F(LoteTest, ResultsDoNotDependOnTheNumberOfThreads) {
    // Several blocks of lines: points, blank lines, refused lines, both encodings.
    const auto gera = [](bool recusadas) {
        std::string entrada = "LAT;LON;ALT\r\n";
        for (int i = 1; i <= 20000; ++i) {
            std::string lat = "-";
            lat += std::to_string(i % 33) + "\xB0" + std::to_string(10 + i % 50) + "'";
            if (i % 997 == 0)
                entrada += "\r\n";
            else if (recusadas && i % 7001 == 0)
                entrada += lat + ";x\r\n";
            else if (i % 2 == 0)
                entrada += lat + ";-50\xB0" "10';" + std::to_string(i % 900) + "\r\n";
            else
                entrada += lat + ";-47\xC2\xB0" "05'\n";
        }
        return entrada;
    };
    // The first half of the text may end inside a line. The third row goes back to the last line
    // feed before inserting its bad line, so the lines around it stay whole.
    const std::string semRecusas = gera(false), meio = semRecusas.substr(0, semRecusas.size() / 2);
    const struct {
        const char* nome;
        std::string entrada;
        bool continuar, para;
    } casos[] = {
        {"refused lines skipped", gera(true), true, false},
        {"stops at the first refused line", gera(true), false, true},
        {"stops at a line of a later block",
         meio.substr(0, meio.rfind('\n') + 1) + "-3\xB0;abc\r\n" +
             semRecusas.substr(meio.rfind('\n') + 1),
         false, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        config.ContinuarAposErro = caso.continuar;
        const ModeloDoLote preparo = PreparaModeloLote(config, ModeloIgrf10Wmm2010(), modelo);
        // Set in the first pass of each row, the one with a single thread, and compared with in
        // the passes that follow.
        std::optional<std::string> bytesReferencia, erroReferencia;
        Registro observadorReferencia;
        ResultadoLote resultadoReferencia;
        for (const unsigned nucleos : {1u, 2u, 3u, 8u}) {
            SCOPED_TRACE(nucleos);
            config.Nucleos = nucleos;
            // resultado needs no reset here, but the observer would go on adding its lines to
            // those of the pass before.
            observador = {};
            FonteMemoria fonte(caso.entrada);
            DestinoMemoria destino;
            std::string erro;
            try {
                SaidaTexto saida(destino);
                ProcessaLote(fonte, saida,
                             {config, preparo, modelo, confirma, observador, resultado});
            } catch (const ErroLinha& e) {
                erro = e.what();
            }
            // An error is expected exactly in the rows that stop; its text is shown if it appears
            // where it should not.
            EXPECT_EQ(erro.empty(), !caso.para) << erro;
            // Makes sure that the comparison covers a good number of points. In the rows with
            // refused lines the first refusal comes at i = 7001, after 6993 points.
            EXPECT_GT(resultado.Pontos, 5000u);
            if (!bytesReferencia) {
                bytesReferencia = destino.Bytes;
                erroReferencia = erro;
                observadorReferencia = observador;
                resultadoReferencia = resultado;
                continue;
            }
            EXPECT_EQ(destino.Bytes, *bytesReferencia);
            EXPECT_EQ(erro, *erroReferencia);
            // The sequence is compared, not just the contents: lines computed by several threads
            // must reach the observer in the order of the file.
            EXPECT_EQ(observador.linhas, observadorReferencia.linhas);
            EXPECT_EQ(observador.passos, observadorReferencia.passos);
            EXPECT_EQ(observador.recusadas, observadorReferencia.recusadas);
            EXPECT_EQ(observador.zerados, observadorReferencia.zerados);
            EXPECT_EQ(resultado.Linha, resultadoReferencia.Linha);
            EXPECT_EQ(resultado.Pontos, resultadoReferencia.Pontos);
            EXPECT_EQ(resultado.LinhasRecusadas, resultadoReferencia.LinhasRecusadas);
            // Belongs to the last point in file order, not to the point that some thread finished
            // last. It is compared for equality, as the same sums must give the same bits.
            EXPECT_EQ(resultado.Convergencia, resultadoReferencia.Convergencia);
        }
    }
}

TEST_F(LoteTest, OpenStreamsAreFlushedAndLeftOpen) {
    // What the command line does with stdin and stdout: streams it does not own.
    const std::string entrada = "LAT;LON;ALT\r\n-29,354428;-50,3612;100\r\n1;2;3\r\n";
    Grava(config.ArquivoEntrada, entrada);
    config.Formato = Compacto;
    std::FILE* in = std::fopen(config.ArquivoEntrada.c_str(), "rb");
    std::FILE* out = std::fopen(config.ArquivoSaida.c_str(), "wb");
    ASSERT_TRUE(in && out);
    {
        // The source and the output live in this block alone. What they hold must have reached the
        // file by its end, because the result is read below while out is still open.
        EntradaArquivo fonte(in, std::nullopt); // a pipe: size unknown
        SaidaArquivo destino(out);
        const ModeloDoLote preparo = PreparaModeloLote(config, ModeloIgrf10Wmm2010(), modelo);
        SaidaTexto saida(destino);
        ProcessaLote(fonte, saida, {config, preparo, modelo, confirma, observador, resultado});
    }
    EXPECT_EQ(Le(config.ArquivoSaida), ComoArquivo({LinhaGeodesica("-29,354428", "-50,3612", 100),
                                                    LinhaGeodesica("1", "2", 3)}));
    // Without a size no share of the file can be worked out, so there are no steps. The reset at
    // the end still comes.
    EXPECT_TRUE(observador.passos.empty());
    EXPECT_EQ(observador.zerados, 1);
    // Both streams still belong to the test, which closes them once, here. A zero return also
    // means that nothing was left that failed to be written.
    EXPECT_EQ(std::fclose(in), 0);
    EXPECT_EQ(std::fclose(out), 0);
}

TEST(ErroDeArquivoTest, MessagesOfTheSystemErrors) {
    // gravando chooses between the wording for reading and for writing, as the two EIO rows show.
    // An error without a sentence of its own falls back to a general one with its code, taken from
    // EPROTO and not typed, since the numbers differ between systems.
    const struct {
        int numero;
        bool gravando;
        std::string mensagem;
    } casos[] = {
        {ENOENT, false, "Arquivo não encontrado: pontos.txt"},
        {EACCES, false, "Sem permissão para ler: pontos.txt"},
        {EPERM, true, "Sem permissão para gravar: pontos.txt"},
        {ENOSPC, true, "Disco cheio ao gravar pontos.txt"},
        {EISDIR, false, "pontos.txt é uma pasta, não um arquivo"},
        {EIO, false, "Falha do dispositivo ao ler pontos.txt"},
        {EIO, true, "Falha do dispositivo ao gravar pontos.txt"},
        {ENOENT, true, "Arquivo não encontrado: pontos.txt"}, // its folder exists
        {ENAMETOOLONG, true, "Nome de arquivo longo demais (até 255 bytes por nome e 4.096 no "
                             "caminho inteiro): pontos.txt"},
        {EPROTO, true, "Erro de gravação em pontos.txt (código " + std::to_string(EPROTO) + ")"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(ErroDeArquivo(caso.numero, "pontos.txt", caso.gravando).what(), caso.mensagem);
}

} // namespace
