// SPDX-License-Identifier: GPL-3.0-or-later
// pexal-cli folhas run end to end: the files it writes, read back.
#include "sheets/Articulacao.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#ifdef PEXAL_COM_GDAL
#include <gdal_priv.h>
#include <ogrsf_frmts.h>
#endif

namespace pexal {
namespace {

namespace fs = std::filesystem;

// Runs pexal-cli through a shell in a temporary folder that belongs to one test, and judges it by
// its exit code, its standard output and the files it leaves. Most checks go through Executa;
// where the output is a vector file, LeCamada opens it with GDAL and copies it into a Lida. The
// tests compare that copy with sheets walked in process by Articulacao or with fixed names and
// corners. The tests that need GDAL to read files back are built only when PEXAL_COM_GDAL is
// defined.
class CliFolhas : public ::testing::Test {
protected:
    // Test name and process id together keep tests running in parallel processes apart; with a
    // shared folder, one destructor would delete files another test still reads.
    fs::path pasta = fs::temp_directory_path() /
                     ("pexal-folhas-" + std::string(::testing::UnitTest::GetInstance()
                                                        ->current_test_info()
                                                        ->name()) +
                      "-" + std::to_string(::getpid()));
    CliFolhas() { fs::create_directories(pasta); }
    ~CliFolhas() override { fs::remove_all(pasta); }

    // Runs pexal-cli in the test's folder; stdout in `saida`, the exit code back.
    int Executa(const std::string& argumentos, std::string& saida) {
        // The arguments go in unquoted so that the shell splits them into words, while the folder
        // and program paths are quoted and may hold spaces. Errors go to a file, which leaves the
        // pipe with standard output alone.
        const std::string comando = "cd '" + pasta.string() + "' && '" PEXAL_CLI "' " +
                                    argumentos + " 2>stderr.txt";
        FILE* processo = ::popen(comando.c_str(), "r");
        saida.clear();
        char bloco[4096];
        // Reads until the pipe is empty before pclose waits for the end; a program with more
        // output than the pipe holds would otherwise block.
        for (std::size_t n; (n = std::fread(bloco, 1, sizeof bloco, processo)) > 0;)
            saida.append(bloco, n);
        const int estado = ::pclose(processo);
        // pclose returns a wait status, not the exit code, so the code has to be extracted. The -1
        // of an abnormal end equals none of the codes the tests expect.
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    }
};

TEST_F(CliFolhas, CsvDaAreaNaSaidaPadrao) {
    std::string saida;
    ASSERT_EQ(Executa("folhas --area -23,7 -46,9 -23,4 -46,4 --escala 1:25.000 --saida -", saida), 0);
    std::istringstream linhas(saida);
    std::string linha;
    std::getline(linhas, linha);
    // The three leading bytes are the UTF-8 byte order mark. getline removes only the \n, so the
    // \r left at the end shows that lines end in CRLF.
    EXPECT_EQ(linha, "\xEF\xBB\xBFnome;escala;sul;oeste;norte;leste\r");
    std::getline(linhas, linha);
    // The north-west sheet first, corners with a decimal comma.
    EXPECT_EQ(linha, "SF-23-Y-C-III-3-SO;25000;-23,5000000000;-47,0000000000;-23,3750000000;"
                     "-46,8750000000\r");
    // Starts at 2 because the header and the first sheet are already read; the total expected is
    // 16.
    std::size_t contadas = 2;
    while (std::getline(linhas, linha))
        ++contadas;
    // 0.375 degree by 0.625: 3 rows of 5 sheets (the area's edges are off the grid).
    EXPECT_EQ(contadas, 1u + 3u * 5u);
}

TEST_F(CliFolhas, ErrosDeUsoEDeEntrada) {
    // Code 2 goes with a request that is badly put together: no place, two places, or an unknown
    // file extension. Code 3 goes with a well-formed request whose values are refused: south above
    // north, a scale of 1:20000, latitude 89.
    const std::pair<const char*, int> casos[] = {
        {"folhas --escala 1:25000 --saida a.csv", 2},
        {"folhas --area -1 -1 1 1 --ponto 0 0 --escala 1:25000 --saida a.csv", 2},
        {"folhas --area -1 -1 1 1 --escala 1:25000 --saida a.txt", 2},
        {"folhas --area 1 -1 -1 1 --escala 1:25000 --saida a.csv", 3},
        {"folhas --area -1 -1 1 1 --escala 1:20000 --saida a.csv", 3},
        {"folhas --ponto 89 0 --escala 1:25000 --saida a.csv", 3},
    };
    for (const auto& [argumentos, codigo] : casos) {
        std::string saida;
        EXPECT_EQ(Executa(argumentos, saida), codigo) << argumentos;
        EXPECT_FALSE(fs::exists(pasta / "a.csv")) << argumentos;
    }
}

#ifdef PEXAL_COM_GDAL
// Nomes and Envelopes run in parallel, one entry per feature. Datums stays empty when the layer
// has no datum_original field, and Epsg stays 0 without a reference system or code.
struct Lida {
    int Epsg = 0;
    std::vector<std::string> Nomes;
    std::vector<OGREnvelope> Envelopes;
    std::vector<std::string> Datums;
};

// Copies everything by value, so the result outlives the dataset. A file that does not open gives
// an empty Lida, which the callers' comparisons then report.
Lida LeCamada(const fs::path& nome) {
    GDALAllRegister();
    Lida lida;
    auto* arquivo = static_cast<GDALDataset*>(
        GDALOpenEx(nome.c_str(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr));
    if (!arquivo)
        return lida;
    // A shapefile's one layer is named after the file.
    OGRLayer* camada = arquivo->GetLayer(0);
    if (camada) {
        if (const OGRSpatialReference* crs = camada->GetSpatialRef()) {
            const char* codigo = crs->GetAuthorityCode(nullptr);
            lida.Epsg = codigo ? std::atoi(codigo) : 0;
        }
        // The index is -1 when the field is absent, as in a shapefile, whose field names hold at
        // most ten characters.
        const int datum = camada->GetLayerDefn()->GetFieldIndex("datum_original");
        for (auto& feicao : *camada) {
            lida.Nomes.emplace_back(feicao->GetFieldAsString("nome"));
            OGREnvelope envelope;
            feicao->GetGeometryRef()->getEnvelope(&envelope);
            lida.Envelopes.push_back(envelope);
            if (datum >= 0)
                lida.Datums.emplace_back(feicao->GetFieldAsString(datum));
        }
    }
    GDALClose(arquivo);
    return lida;
}

TEST_F(CliFolhas, PoligonosNosFormatosGis) {
    const Articulacao articulacao(-24, -54, -22.5, -51, EscalaDoTexto("1:100000"));
    for (const char* nome : {"f.gpkg", "f.geojson", "f.shp"}) {
        std::string saida;
        ASSERT_EQ(Executa(std::string("folhas --area -24 -54 -22,5 -51 --escala 1:100000 --datum "
                                      "SIRGAS-2000 --saida ") + nome, saida), 0) << nome;
        const Lida lida = LeCamada(pasta / nome);
        EXPECT_EQ(lida.Epsg, 4674) << nome;
        // Proxima advances the object it is called on, so each format walks a fresh copy from the
        // first sheet.
        Articulacao esperadas = articulacao;
        FolhaArticulada folha;
        std::size_t i = 0;
        for (; esperadas.Proxima(folha); ++i) {
            // Stops the test before the indexing below could run past a file with too few sheets.
            ASSERT_LT(i, lida.Nomes.size()) << nome;
            EXPECT_EQ(lida.Nomes[i], folha.Nome);
            EXPECT_DOUBLE_EQ(lida.Envelopes[i].MinX, folha.Cantos.LongitudeOeste);
            EXPECT_DOUBLE_EQ(lida.Envelopes[i].MaxX, folha.Cantos.LongitudeLeste);
            EXPECT_DOUBLE_EQ(lida.Envelopes[i].MinY, folha.Cantos.LatitudeSul);
            EXPECT_DOUBLE_EQ(lida.Envelopes[i].MaxY, folha.Cantos.LatitudeNorte);
        }
        EXPECT_EQ(i, lida.Nomes.size()) << nome;
        // The area is 1.5 by 3 degrees and these sheets are half a degree wide and high: 18 in
        // all. The fixed number also catches an Articulacao that yields too few.
        EXPECT_EQ(i, 3u * 6u) << nome;
    }
}

// A run stopped before its end (here a SIGTERM after 1 s of a request of
// millions of sheets, which no machine ends in that time) leaves an earlier
// file of the name as it was.
TEST_F(CliFolhas, ArquivoAnteriorIntactoSeOCalculoPara) {
    for (const char* nome : {"f.gpkg", "f.geojson"}) {
        // The temporary stream closes at the end of this statement, so the old content is on disk
        // before the program starts.
        std::ofstream(pasta / nome) << "antigo";
        const std::string comando = "cd '" + pasta.string() + "' && timeout -s TERM 1 '" PEXAL_CLI
                                    "' folhas --area -80 -180 80 180 --escala 1:10000 --saida " +
                                    nome + " >/dev/null 2>&1";
        const int estado = std::system(comando.c_str());
        ASSERT_TRUE(WIFEXITED(estado));
        EXPECT_NE(WEXITSTATUS(estado), 0) << nome; // stopped, not finished
        std::ifstream lido(pasta / nome);
        std::stringstream conteudo;
        conteudo << lido.rdbuf();
        EXPECT_EQ(conteudo.str(), "antigo") << nome;
    }
}

TEST_F(CliFolhas, KmlConvertidoParaWgs84) {
    std::string saida;
    ASSERT_EQ(Executa("folhas --ponto -23,55 -46,63 --escala 1:50000 --datum SAD-69 --saida f.kml",
                      saida), 0);
    const Lida lida = LeCamada(pasta / "f.kml");
    // An assertion, since the checks below index the first envelope.
    ASSERT_EQ(lida.Nomes, std::vector<std::string>{"SF-23-Y-C-VI-2"});
    EXPECT_EQ(lida.Datums, std::vector<std::string>{"SAD-69"});
    // SAD-69 to WGS-84 moves São Paulo by some tens of metres: about 4e-4 degree.
    EXPECT_GT(std::abs(lida.Envelopes[0].MinX + 46.75), 1e-4);
    // Unconverted corners would fail the lower bound, about 11 m; a wrong shift would fail this
    // upper one, about 220 m in latitude.
    EXPECT_LT(std::abs(lida.Envelopes[0].MinX + 46.75), 2e-3);
    EXPECT_GT(std::abs(lida.Envelopes[0].MinY + 23.75), 1e-4);
    EXPECT_LT(std::abs(lida.Envelopes[0].MinY + 23.75), 2e-3);
}
#endif

} // namespace
} // namespace pexal
