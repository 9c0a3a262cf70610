// SPDX-License-Identifier: GPL-3.0-or-later
// pexal-cli grade: the GeoTIFF read back through GDAL against the single-point
// calculation, and the isogonic lines against the grid they come from.
#include "FormatosTeste.h"
#include "ponto/Calculo.h"
#include "geomag/EscolhaModelo.h"
#include "mapas/GradeDeclinacao.h"
#include "cli/ComandoGrade.h"
#include "cli/ModelosCli.h"
#include "text/Erros.h"
#include "text/Numeros.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <filesystem>
#include <gdal_priv.h>
#include <fstream>
#include <iterator>
#include <gtest/gtest.h>
#include <ogrsf_frmts.h>
#include <unistd.h>

using namespace pexal;
namespace fs = std::filesystem;

namespace {

// A number as typed after an option (decimal comma).
std::string Texto(double valor) {
    return NumeroParaTexto(FormatoBrasileiro, 10, false, valor);
}

std::vector<std::string> Textos(const std::vector<double>& valores) {
    std::vector<std::string> textos;
    for (const double valor : valores)
        textos.push_back(Texto(valor));
    return textos;
}

// Gives each test an empty folder of its own and the single-point calculation to compare the grid
// with.
class GradeTest : public ::testing::Test {
protected:
    fs::path pasta;

    GradeTest() {
        const auto* teste = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps parallel runs apart. A parameterised test's name holds a slash
        // (name/0), so the path gains a level, hence create_directories below.
        pasta = fs::temp_directory_path() /
                ("pexal-grade-" + std::string(teste->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(pasta);
        fs::create_directories(pasta);
        // GDALDataset::Open finds no driver before they are registered.
        GDALAllRegister();
    }
    ~GradeTest() override { fs::remove_all(pasta); }

    // The reference value: a point calculated with its own catalogue and model, so no model state
    // passes from one call to the next. The date is fixed, and a grid compared with it must be
    // made for 01/01/2025 too.
    static ResultadoCalculo Ponto(double latitude, double longitude, DatumGeodesico datum) {
        PedidoPonto pedido;
        pedido.Data = std::chrono::year_month_day{std::chrono::year{2025}, std::chrono::January,
                                                  std::chrono::day{1}};
        pedido.Datum = datum;
        pedido.Latitude = latitude;
        pedido.Longitude = longitude;
        CatalogoModelos catalogo = CatalogoDoAmbiente();
        ModeloGeomagnetico modelo;
        return *CalculaPedido(FormatoBrasileiro, pedido, ModeloAutomatico(catalogo, 2025.0), modelo,
                              {});
    }
};

// One grid to generate. Datum is the text given to the option and Tipo the same datum for the
// point calculation; they have to agree, or the values compared would belong to different
// ellipsoids.
struct CasoGrade {
    std::vector<double> Area;
    double Passo;
    const char* Datum;
    DatumGeodesico Tipo;
    int Epsg;
    unsigned Threads;
};

class GradeValores : public GradeTest, public ::testing::WithParamInterface<CasoGrade> {};

// Generates the GeoTIFF, checks its size, bands and reference system, then compares sampled cells
// with Ponto at the position the file itself states. Values shifted by a cell or written upside
// down against the geotransform would therefore fail.
TEST_P(GradeValores, CelulasIguaisAoPontoNoMesmoLugar) {
    const CasoGrade caso = GetParam();
    OpcoesGrade opcoes;
    opcoes.Area = Textos(caso.Area);
    opcoes.Passo = Texto(caso.Passo);
    opcoes.Saida = (pasta / "g.tif").string();
    opcoes.Nucleos = caso.Threads;
    opcoes.Comuns.Data = "01/01/2025";
    opcoes.Comuns.Datum = caso.Datum;
    ASSERT_EQ(ExecutaGrade(opcoes), CodigoSaida::Sucesso);

    GDALDataset* grade = GDALDataset::Open(opcoes.Saida.c_str(), GDAL_OF_RASTER);
    ASSERT_NE(grade, nullptr);
    const AreaGrade area{caso.Area[0], caso.Area[1], caso.Area[2], caso.Area[3], caso.Passo};
    const DimensoesGrade d = DimensoesDaGrade(area);
    EXPECT_EQ(grade->GetRasterXSize(), d.Colunas);
    EXPECT_EQ(grade->GetRasterYSize(), d.Linhas);
    ASSERT_EQ(grade->GetRasterCount(), 2);
    EXPECT_EQ(grade->GetRasterBand(1)->GetRasterDataType(), GDT_Float32);
    // A copy, since AutoIdentifyEPSG writes the code into the object and the dataset lends only a
    // const pointer to its own.
    OGRSpatialReference crs(*grade->GetSpatialRef());
    crs.AutoIdentifyEPSG();
    ASSERT_NE(crs.GetAuthorityCode(nullptr), nullptr);
    EXPECT_EQ(std::atoi(crs.GetAuthorityCode(nullptr)), caso.Epsg);
    double t[6];
    ASSERT_EQ(grade->GetGeoTransform(t), CE_None);

    // Corners, edges and an inner cell.
    const int colunas[] = {0, d.Colunas - 1, d.Colunas / 3, d.Colunas / 2};
    const int linhas[] = {0, d.Linhas - 1, d.Linhas / 2, d.Linhas / 5};
    for (const int linha : linhas)
        for (const int coluna : colunas) {
            // The cell's centre as the file places it.
            const double longitude = t[0] + (coluna + 0.5) * t[1];
            const double latitude = t[3] + (linha + 0.5) * t[5];
            SCOPED_TRACE(std::to_string(latitude) + " " + std::to_string(longitude));
            float valores[2];
            for (int banda = 1; banda <= 2; ++banda)
                ASSERT_EQ(grade->GetRasterBand(banda)->RasterIO(GF_Read, coluna, linha, 1, 1,
                                                                 &valores[banda - 1], 1, 1,
                                                                 GDT_Float32, 0, 0),
                          CE_None);
            const ResultadoCalculo r = Ponto(latitude, longitude, caso.Tipo);
            // The file holds Float32: around 20 degrees the spacing is about 1.9e-6, so 1e-5
            // leaves room for rounding. The variation, normally a fraction of a degree, is stored
            // more finely and gets a tighter limit.
            EXPECT_NEAR(valores[0], r.Declinacao, 1e-5);
            EXPECT_NEAR(valores[1], r.Variacao, 1e-6);
        }
    GDALClose(grade);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, GradeValores,
    ::testing::Values(
        CasoGrade{{-34, -74, 6, -34}, 0.5, "SAD-69", DatumGeodesico::Sad69, 4618, 2},
        CasoGrade{{-25.3, -50.1, -24.1, -48.2}, 0.07, "SIRGAS-2000", DatumGeodesico::Sirgas2000,
                  4674, 1},
        // More threads than rows in a block, and a row count not a multiple of the block.
        CasoGrade{{-10, -40, 3.3, -39}, 0.1, "WGS-84", DatumGeodesico::Wgs84, 4326, 3}));

// Bilinear value of a grid band at a point between the cell centres, from the
// file's geotransform; none in the outer half cell, where the contour
// generator holds the edge value.
std::optional<double> Interpola(GDALRasterBand& banda, const double t[6], double x, double y) {
    // Fractional column and row counted from the cell centres: the 0.5 takes off the half cell
    // between the raster's corner and its first centre, which becomes 0.
    const double c = (x - t[0]) / t[1] - 0.5, l = (y - t[3]) / t[5] - 0.5;
    if (c < 0 || l < 0 || c > banda.GetXSize() - 1 || l > banda.GetYSize() - 1)
        return std::nullopt;
    // The block read is 2 by 2, so its first cell may be at most the last but one. With 10 columns
    // and c = 9, c0 is 8 and fc is 1, which takes the last column whole.
    const int c0 = std::clamp(static_cast<int>(std::floor(c)), 0, banda.GetXSize() - 2);
    const int l0 = std::clamp(static_cast<int>(std::floor(l)), 0, banda.GetYSize() - 2);
    float v[4];
    EXPECT_EQ(banda.RasterIO(GF_Read, c0, l0, 2, 2, v, 2, 2, GDT_Float32, 0, 0), CE_None);
    const double fc = c - c0, fl = l - l0;
    // v is filled row by row: v[0] and v[1] are blended along the first row, v[2] and v[3] along
    // the next, then the two results by fl.
    return (v[0] * (1 - fc) + v[1] * fc) * (1 - fl) + (v[2] * (1 - fc) + v[3] * fc) * fl;
}

// Reads the lines back and checks them against the grid both ways: sampled vertices sit where the
// grid has the line's level, and each even level within the range has a line.
TEST_F(GradeTest, IsogonasPassamOndeAGradeTemSeuValorEAAgonicaAparece) {
    // Chile and western Argentina: the declination changes sign in 2025.
    OpcoesGrade opcoes;
    opcoes.Area = {"-36", "-76", "-22", "-60"};
    opcoes.Passo = "0,25";
    opcoes.Saida = (pasta / "g.tif").string();
    opcoes.Isogonas = (pasta / "i.geojson").string();
    opcoes.Intervalo = "2";
    opcoes.Comuns.Data = "01/01/2025";
    ASSERT_EQ(ExecutaGrade(opcoes), CodigoSaida::Sucesso);

    GDALDataset* grade = GDALDataset::Open(opcoes.Saida.c_str(), GDAL_OF_RASTER);
    ASSERT_NE(grade, nullptr);
    GDALRasterBand& banda = *grade->GetRasterBand(1);
    double t[6];
    ASSERT_EQ(grade->GetGeoTransform(t), CE_None);
    double extremos[2] = {};
    // FALSE asks for the exact extremes of the band, not an estimate.
    ASSERT_EQ(banda.ComputeRasterMinMax(FALSE, extremos), CE_None);
    const double minimo = extremos[0], maximo = extremos[1];
    ASSERT_LT(minimo, 0);
    ASSERT_GT(maximo, 0);

    GDALDataset* linhas = GDALDataset::Open(opcoes.Isogonas->c_str(), GDAL_OF_VECTOR);
    ASSERT_NE(linhas, nullptr);
    OGRLayer* camada = linhas->GetLayer(0);
    // A set, as one level may come as several separate lines.
    std::set<int> niveis;
    int verificados = 0; // vertices inside the centres, so that the check has something to see
    for (auto& feicao : *camada) {
        const double nivel = feicao->GetFieldAsDouble("declinacao");
        // For a negative level fmod gives -0.0, which compares equal to 0.0.
        EXPECT_EQ(std::fmod(nivel, 2.0), 0.0) << nivel;
        niveis.insert(static_cast<int>(nivel));
        const OGRLineString* linha = feicao->GetGeometryRef()->toLineString();
        ASSERT_GT(linha->getNumPoints(), 1);
        for (int i = 0; i < linha->getNumPoints(); i += 7)
            if (const auto valor = Interpola(banda, t, linha->getX(i), linha->getY(i));
                valor && ++verificados) {
                // The count is kept in the condition: ++verificados runs only when Interpola gave
                // a value, and its result is never 0 here, so it does not block the check.
                EXPECT_NEAR(*valor, nivel, 1e-3) << "vértice " << i << " da isógona " << nivel;
            }
    }
    EXPECT_GT(verificados, 50);
    // Every even level between the extremes, 0 (the agonic line) among them.
    for (int nivel = static_cast<int>(std::ceil(minimo / 2)) * 2; nivel <= maximo; nivel += 2)
        EXPECT_TRUE(niveis.count(nivel)) << nivel;
    EXPECT_TRUE(niveis.count(0));
    GDALClose(linhas);
    GDALClose(grade);
}

#ifdef PEXAL_COM_MODULO_DESENHO
// --isogonas X.svg: the map of the lines, labelled with levels of the interval
// between the grid's extremes, the agonic line among them.
TEST_F(GradeTest, IsogonasEmSvgComUmRotuloPorNivel) {
    OpcoesGrade opcoes;
    opcoes.Area = {"-36", "-76", "-22", "-60"};
    opcoes.Passo = "0,25";
    opcoes.Saida = (pasta / "g.tif").string();
    opcoes.Isogonas = (pasta / "i.svg").string();
    opcoes.Intervalo = "2";
    opcoes.Comuns.Data = "01/01/2025";
    ASSERT_EQ(ExecutaGrade(opcoes), CodigoSaida::Sucesso);

    GDALDataset* grade = GDALDataset::Open(opcoes.Saida.c_str(), GDAL_OF_RASTER);
    ASSERT_NE(grade, nullptr);
    double extremos[2] = {};
    ASSERT_EQ(grade->GetRasterBand(1)->ComputeRasterMinMax(FALSE, extremos), CE_None);
    GDALClose(grade);
    std::ifstream arquivo(*opcoes.Isogonas, std::ios::binary);
    const std::string svg((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
    // rfind with position 0 can match only at the start, so this tests a prefix.
    ASSERT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    // Labels only for levels inside the grid's range (a short line by a
    // corner may go without one), the agonic line's among them.
    int rotulos = 0;
    for (int nivel = -30; nivel <= 30; ++nivel) {
        // The > before and the degree sign with < after enclose the whole label, so 2 is not found
        // inside 12 or -2.
        if (svg.find(">" + std::to_string(nivel) + "°<") == std::string::npos)
            continue;
        ++rotulos;
        EXPECT_EQ(nivel % 2, 0) << nivel;
        EXPECT_GT(nivel, extremos[0]) << nivel;
        EXPECT_LT(nivel, extremos[1]) << nivel;
    }
    EXPECT_NE(svg.find(">0°<"), std::string::npos);
    EXPECT_GE(rotulos, 6);
}
#endif

// Both edges count when the step divides: 40 / 0.01 gives 4000 steps and 4001 columns. 2 / 0.3 =
// 6.7 leaves 6 steps and 7 columns; a side shorter than the step, 0.5 against 1, still has one
// row.
TEST(DimensoesGrade, BordasIncluidasQuandoOPassoDivideEAreasRecusadas) {
    struct Caso {
        AreaGrade Area;
        int Colunas, Linhas;
    };
    for (const Caso& c : {Caso{{-34, -74, 6, -34, 0.01}, 4001, 4001},
                          Caso{{-1, -1, 1, 1, 0.3}, 7, 7}, Caso{{0, 0, 0.5, 1, 1}, 2, 1}}) {
        const DimensoesGrade d = DimensoesDaGrade(c.Area);
        EXPECT_EQ(d.Colunas, c.Colunas);
        EXPECT_EQ(d.Linhas, c.Linhas);
    }
    // In order: step 0, south above north, west past east, latitude below -90, longitude below
    // -180, and a grid of some 6.5e12 cells (3600001 by 1800001).
    for (const AreaGrade& recusada :
         {AreaGrade{-1, -1, 1, 1, 0}, AreaGrade{1, -1, -1, 1, 0.1}, AreaGrade{-1, 1, 1, -1, 0.1},
          AreaGrade{-91, -1, 1, 1, 0.1}, AreaGrade{-1, -181, 1, 1, 0.1},
          AreaGrade{-90, -180, 90, 180, 1e-4}})
        EXPECT_THROW(DimensoesDaGrade(recusada), ErroCampo);
}

} // namespace
