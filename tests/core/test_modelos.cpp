// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in models against independently computed values, the automatic
// choice, model files and their errors.

#include "FormatosTeste.h"
#include "geomag/EscolhaModelo.h"
#include "gui/estado/RotulosModelos.h"
#include "geomag/LeitorModelos.h"
#include "geomag/ModeloGeomagnetico.h"
#include "geomag/ModelosEmbutidos.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace pexal {
namespace {

namespace fs = std::filesystem;

// Semi-axes of the WGS 84 ellipsoid, handed to each Carrega call here so that all fields are
// computed on the same figure of the Earth.
constexpr double WgsA = 6378137.0, WgsB = 6356752.314245; // metres

// Binary mode keeps the line endings as they are on disk. A file that can't be opened gives an
// empty string, not an error, so the caller notices only when it searches the text.
std::string Le(const fs::path& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    std::ostringstream texto;
    texto << arquivo.rdbuf();
    return texto.str();
}

// Empty fields in the middle are kept, so "a;;b" gives three. An empty line gives none.
std::vector<std::string> Campos(const std::string& linha) {
    std::vector<std::string> campos;
    std::stringstream fluxo(linha);
    for (std::string campo; std::getline(fluxo, campo, ';');)
        campos.push_back(campo);
    // std::getline yields nothing after a final ';', so "a;b;" would come out as two fields. The
    // missing empty one is added here to keep the column count right.
    if (!linha.empty() && linha.back() == ';')
        campos.emplace_back();
    return campos;
}

// tests/core/dados/referencia-modelos.csv: declinations computed by an
// independent geomagnetic library from the published IGRF-14 and WMM2025 files.
TEST(ModelosTest, BuiltInModelsAgreeWithTheIndependentReference) {
    // The path starts at the source folder, so the test doesn't depend on the directory it is run
    // from.
    std::ifstream arquivo(fs::path(PEXAL_SOURCE_DIR) / "tests/core/dados/referencia-modelos.csv");
    ASSERT_TRUE(arquivo);
    std::string linha;
    std::getline(arquivo, linha); // header
    int linhas = 0, seguintes = 0;
    while (std::getline(arquivo, linha)) {
        if (linha.empty())
            continue;
        const auto c = Campos(linha);
        ASSERT_EQ(c.size(), 8u) << linha;
        SCOPED_TRACE(linha);
        // Any name other than igrf14 selects WMM2025, so rows for a third model would need their
        // own branch.
        const ModeloCampo& campo = c[0] == "igrf14" ? ModeloIgrf14() : ModeloWmm2025();
        const double ano = std::stod(c[1]), lat = std::stod(c[2]), lon = std::stod(c[3]);
        const double alt = std::stod(c[4]);
        ModeloGeomagnetico modelo;
        modelo.Carrega(campo, ano, WgsA, WgsB);
        // The table gives latitude, longitude, altitude, but the call takes altitude first. The
        // second date, one year later, feeds DeclinacaoSeguinte.
        const DeclinacoesDoPonto d = modelo.CalculaDeclinacoes(alt, lat, lon, ano, ano + 1);
        EXPECT_NEAR(d.Declinacao, std::stod(c[5]), 1e-7);
        EXPECT_NEAR(d.IntensidadeHorizontal, std::stod(c[7]), 1e-4);
        // Column 6 is empty where the reference has no value for the following year. Such a row
        // still checks the declination and the horizontal intensity.
        if (!c[6].empty()) {
            EXPECT_NEAR(d.DeclinacaoSeguinte, std::stod(c[6]), 1e-7);
            ++seguintes;
        }
        ++linhas;
    }
    // Without these minimums a shortened table would pass with few comparisons, or with none at
    // all.
    EXPECT_GT(linhas, 300);
    EXPECT_GT(seguintes, 200);
}

// The list shows each built-in model by its card, without building it: the
// card must say what the built model says, and lead to that model.
TEST(ModelosTest, ListCardsOfBuiltInModelsMatchTheModels) {
    const std::vector<ModeloDaLista> lista = ListaDeModelos({});
    const std::vector<const ModeloCampo*> modelos = ModelosDisponiveis({});
    // The loop indexes both lists by the same position, so a difference in length has to stop the
    // test here.
    ASSERT_EQ(lista.size(), modelos.size());
    for (std::size_t i = 0; i < lista.size(); ++i) {
        SCOPED_TRACE(lista[i].Nome);
        EXPECT_EQ(lista[i].Nome, modelos[i]->Nome);
        EXPECT_EQ(lista[i].Origem, modelos[i]->Origem);
        EXPECT_EQ(lista[i].Inicio, modelos[i]->Inicio);
        EXPECT_EQ(lista[i].Fim, modelos[i]->Fim);
        EXPECT_EQ(lista[i].Regra, modelos[i]->Regra);
        // Addresses are compared: the card must lead to the very same object, not to an equal
        // copy.
        EXPECT_EQ(&lista[i].Modelo(), modelos[i]);
    }
}

// The dates sit on both sides of each switch: 2004.999 is still igrf14 while 2005 is
// igrf10-wmm2010, which gives way at 2015. With no model files, 2031 stays with wmm2025 although
// its span ends in 2030.
TEST(ModelosTest, AutomaticChoiceByDate) {
    const CatalogoModelos vazio;
    const struct {
        double ano;
        const char* modelo;
    } casos[] = {
        {1850, "igrf14"},         {1987.5, "igrf14"}, {2004.999, "igrf14"},
        {2005, "igrf10-wmm2010"}, {2010.2, "igrf10-wmm2010"}, {2014.99, "igrf10-wmm2010"},
        {2015, "igrf14"},         {2024.99, "igrf14"}, {2025, "wmm2025"},
        {2026.96, "wmm2025"},     {2029.99, "wmm2025"}, {2031, "wmm2025"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ano);
        EXPECT_EQ(ModeloAutomatico(vazio, caso.ano).Nome, caso.modelo);
    }
}

// Both ends of the span count as valid: 1900 and 2030 give no warning, 1899.5 and 2030.01 do.
TEST(ModelosTest, ValidityWarningNamesTheModelAndItsSpan) {
    EXPECT_FALSE(AvisoDeValidade(ModeloWmm2025(), 2027));
    const auto aviso = AvisoDeValidade(ModeloWmm2025(), 2031);
    ASSERT_TRUE(aviso);
    EXPECT_NE(aviso->find("wmm2025"), std::string::npos);
    EXPECT_NE(aviso->find("2025 a 2030"), std::string::npos);
    EXPECT_TRUE(AvisoDeValidade(ModeloIgrf14(), 1899.5));
    EXPECT_FALSE(AvisoDeValidade(ModeloIgrf14(), 1900));
    EXPECT_FALSE(AvisoDeValidade(ModeloIgrf14(), 2030));
    EXPECT_TRUE(AvisoDeValidade(ModeloIgrf14(), 2030.01));
}

TEST(ModelosTest, UncertaintyOnlyForWmm2025) {
    // An intensity of 5417 makes the term that depends on it equal to 1, leaving sqrt(0.0676 + 1),
    // about 1.033 degrees.
    EXPECT_NEAR(*IncertezaDeclinacao(ModeloWmm2025(), 5417), std::sqrt(0.26 * 0.26 + 1), 1e-12);
    EXPECT_FALSE(IncertezaDeclinacao(ModeloIgrf14(), 20000));
}

TEST(ModelosTest, LabelsOfModelsAndUncertainty) {
    const FormatoRegional virgula = FormatoBrasileiro;
    EXPECT_EQ(RotuloModelo(FormatoBrasileiro, ModeloIgrf14()), "igrf14 (1900–2030)");
    EXPECT_EQ(RotuloModelo(FormatoBrasileiro, ModeloIgrf10Wmm2010()), "igrf10-wmm2010 (1900–2015)");
    EXPECT_EQ(NotaModelo(ModeloIgrf10Wmm2010()), "épocas de 5 anos, sem variação anual antes de 2005");
    EXPECT_EQ(NotaModelo(ModeloIgrf14()), "");
    // Whole years are shown without decimals. A fractional limit gets two, so 2030.5 reads
    // "2030,50".
    ModeloCampo arquivo;
    arquivo.Nome = "WMM2030";
    arquivo.Inicio = 2030.5;
    arquivo.Fim = 2035.5;
    EXPECT_EQ(RotuloModelo(FormatoBrasileiro, arquivo), "WMM2030 (2030,50–2035,50)");

    // Minutes are rounded to the nearest: 0.375° is 22.5' and gives 23, 0.3749° is 22.494' and
    // gives 22. 0.9999° rounds to 60', which must carry into 1°00'. The sign is dropped, and huge,
    // infinite or NaN values show as 180°.
    const struct {
        double graus;
        const char* texto;
    } casos[] = {
        {0.375, "± 0°23'"},      {0.3749, "± 0°22'"}, {0.0083, "± 0°00'"}, {0.0084, "± 0°01'"},
        {0.9999, "± 1°00'"},     {12.5, "± 12°30'"},  {-0.5, "± 0°30'"},   {1e300, "± 180°00'"},
        {INFINITY, "± 180°00'"}, {NAN, "± 180°00'"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TextoIncerteza(caso.graus), caso.texto) << caso.graus;
}

// Each test gets a new fixture, and the destructor empties the disk again, so no test sees
// another's files. The process id keeps test programs running at the same time apart.
struct PastaModelos : ::testing::Test {
    fs::path pasta = fs::temp_directory_path() / ("pexal-modelos-" + std::to_string(::getpid()));
    PastaModelos() { fs::create_directories(pasta); }
    ~PastaModelos() override { fs::remove_all(pasta); }
    void Grava(const std::string& nome, const std::string& texto) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a catalogue is loaded from it.
        std::ofstream(pasta / nome, std::ios::binary) << texto;
    }
    // WMM2025.COF with its epoch moved to 2030.
    static std::string Wmm2030() {
        std::string texto = Le(fs::path(PEXAL_SOURCE_DIR) / "core/geomag/dados/WMM2025.COF");
        // Only the first match, the epoch in the header, changes; the coefficients stay as they
        // are. If the text isn't found, replace throws std::out_of_range.
        texto.replace(texto.find("2025.0"), 6, "2030.0");
        return texto;
    }
};

TEST_F(PastaModelos, ModelFileIsListedAndChosenAutomaticallyAfter2030) {
    Grava("WMM2030.COF", Wmm2030());
    Grava("leiame.md", "not a model");
    // The folder that doesn't exist and the .md file must both be passed over without an error.
    CatalogoModelos catalogo = CarregaCatalogo({pasta, pasta / "nao-existe"});
    ASSERT_EQ(catalogo.Arquivos.size(), 1u);
    EXPECT_TRUE(catalogo.Erros.empty());
    const ModeloCampo& wmm2030 = catalogo.Arquivos.front();
    EXPECT_EQ(wmm2030.Nome, "WMM2030");
    EXPECT_EQ(wmm2030.Inicio, 2030);
    EXPECT_EQ(wmm2030.Fim, 2035);
    EXPECT_EQ(ModelosDisponiveis(catalogo).size(), 5u);
    EXPECT_EQ(&ModeloAutomatico(catalogo, 2031), &wmm2030);
    EXPECT_EQ(&ModeloAutomatico(catalogo, 2027), &ModeloWmm2025());
    // A model asked for by name wins over the date, and letter case doesn't matter: 2000 is far
    // outside this model's span. An unknown name throws instead of falling back to the automatic
    // choice.
    EXPECT_EQ(&ResolveModelo(catalogo, "wmm2030", 2000), &wmm2030);
    EXPECT_EQ(&ResolveModelo(catalogo, "IGRF14", 2026), &ModeloIgrf14());
    EXPECT_THROW(ResolveModelo(catalogo, "wmm2035", 2026), ErroModelo);

    // The same coefficients five years on: the 2031 field equals WMM2025's in 2026.
    ModeloGeomagnetico a, b;
    a.Carrega(wmm2030, 2031, WgsA, WgsB);
    b.Carrega(ModeloWmm2025(), 2026, WgsA, WgsB);
    // Both dates lie exactly one year after their model's epoch, so the same arithmetic runs on
    // the same numbers and exact equality holds.
    EXPECT_EQ(a.CalculaCampo(0, -15, -47, 2031).Valor.D, b.CalculaCampo(0, -15, -47, 2026).Valor.D);
}

TEST_F(PastaModelos, MalformedFilesAreLeftOutWithFileAndLine) {
    // The text is cut just before the row of degree 3, order 0.
    std::string truncado = Wmm2030();
    truncado.resize(truncado.find("  3  0"));
    std::string grau134 = Wmm2030();
    grau134.replace(grau134.find("\n 12 12"), 7, "\n134 12");
    const struct {
        const char* nome;
        std::string texto;
        const char* mensagem;
    } casos[] = {
        {"A.COF", truncado, "A.COF, linha"},
        {"B.COF", grau134, "B.COF, linha 91: grau 134 acima de 133"},
        {"C.COF", "2030.0 X\n  1  0  abc 0 0 0\n", "C.COF, linha 2: 'abc' não é um número"},
        {"D.txt", "g/h n m 2000.0 SV\ng 1 0 1 2 3\n", "D.txt, linha 2"},
        {"E.cof", "", "E.cof: arquivo vazio"},
        {"G.COF", "2030.0 X\n  1  0  nan 0 0 0\n", "G.COF, linha 2: 'nan' não é um número"},
        {"H.COF", "2030.0 X\n  1  0  -2e7 0 0 0\n", "H.COF, linha 2: '-2e7' está fora da faixa"},
        {"I.txt", "g/h n m inf SV\ng 1 0 1 2\n", "I.txt, linha 1: 'inf' não é um número"},
        {"J.txt", "g/h n m -5.0 SV\ng 1 0 1 2\n", "J.txt, linha 1: a época deve ser um ano"},
        // Another kind of file: named, its content not quoted.
        {"K.COF", "root:x:0:0:root:/root:/bin/bash\n",
         "K.COF, linha 1: não é um arquivo de modelo: a primeira linha não começa pela época"},
    };
    for (const auto& caso : casos)
        Grava(caso.nome, caso.texto);
    // A good file among the bad ones shows that one failure doesn't stop the rest from loading.
    Grava("F.COF", Wmm2030());
    const CatalogoModelos catalogo = CarregaCatalogo({pasta});
    ASSERT_EQ(catalogo.Arquivos.size(), 1u);
    EXPECT_EQ(catalogo.Arquivos.front().Nome, "F");
    ASSERT_EQ(catalogo.Erros.size(), std::size(casos));
    // Errors are matched by position, so they must come in file name order, which a directory
    // listing doesn't guarantee by itself. New cases have to keep the table sorted by name.
    for (std::size_t i = 0; i < std::size(casos); ++i)
        EXPECT_NE(catalogo.Erros[i].find(casos[i].mensagem), std::string::npos)
            << catalogo.Erros[i];
}

TEST(ModelosTest, FoldersFromTheEnvironmentInOrder) {
    AmbienteModelos ambiente;
    // The doubled separator leaves an empty entry between the two folders, which must not become a
    // folder of its own.
    ambiente.PexalModelos = std::string("/a") + SeparadorPastas + SeparadorPastas + "/b";
    ambiente.Home = "/casa";
    ambiente.PastaInstalada = "/usr/share/pexal/modelos";
    const std::vector<fs::path> esperadas = {"/a", "/b", "/casa/.local/share/pexal/modelos",
                                             "/usr/share/pexal/modelos"};
    EXPECT_EQ(PastasDeModelos(ambiente), esperadas);
    // When set, this takes the place of the .local/share folder under Home, at the same position
    // in the order.
    ambiente.XdgDataHome = "/xdg";
    EXPECT_EQ(PastasDeModelos(ambiente)[2], fs::path("/xdg/pexal/modelos"));
}

} // namespace
} // namespace pexal
