// SPDX-License-Identifier: GPL-3.0-or-later
// The batch's CSV and GIS outputs: each file read back (as text, or through
// GDAL) against the single-point calculation of the same points.
#include "FormatosTeste.h"
#include "ponto/Calculo.h"
#include "lote/EntradaCsv.h"
#include "geomag/EscolhaModelo.h"
#include "lote/SaidaCsv.h"
#include "cli/ComandoLote.h"
#include "cli/ModelosCli.h"
#include "text/Erros.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <filesystem>
#include <fstream>
#include <gdal_priv.h>
#include <limits>
#include <gtest/gtest.h>
#include <ogrsf_frmts.h>
#include <sstream>
#include <unistd.h>

using namespace pexal;
namespace fs = std::filesystem;

namespace {

// Packed sexagesimal input with a name and, on one line, a note.
constexpr const char* Entrada = "LATITUDE;LONGITUDE;ALTITUDE;LOCAL\r\n"
                                "-15,4756;-47,5246;1172;Brasília (DF)\r\n"
                                "-23,3301;-46,3802;760;São Paulo (SP)\r\n"
                                "-3,0600;-60,0100;92;Manaus;marco \"A\"; antigo\r\n";
// The points of Entrada after unpacking. In the packed form the digits after the comma are minutes
// and seconds: -15,4756 is 15°47'56" south, or -(15 + 47/60 + 56/3600) = -15.79889.
struct PontoEsperado {
    double Latitude, Longitude, Altitude; // decimal degrees, metres
    const char* Nome;
};
// The minus sign goes on every term, or the minutes would pull the point back toward zero. The
// order is that of the input lines, because the tests match results to points by position.
const PontoEsperado Pontos[] = {{-15.0 - 47.0 / 60 - 56.0 / 3600, -47.0 - 52.0 / 60 - 46.0 / 3600,
                                 1172, "Brasília (DF)"},
                                {-23.0 - 33.0 / 60 - 1.0 / 3600, -46.0 - 38.0 / 60 - 2.0 / 3600, 760,
                                 "São Paulo (SP)"},
                                {-3.1, -60.0 - 1.0 / 60, 92, "Manaus"}};

// Takes a copy, so the caller's text keeps its comma. std::stod throws on an empty field, which
// ends the test as a failure.
double Real(std::string texto) {
    std::replace(texto.begin(), texto.end(), ',', '.');
    return std::stod(texto);
}

// Splits one CSV line at the ";" outside quotes and takes the quoting off: A;"b;""c""" gives A and
// b;"c". The line ending must be gone already, or it would stay in the last field.
std::vector<std::string> Campos(const std::string& linha) {
    std::vector<std::string> campos;
    std::string campo;
    bool aspas = false;
    for (std::size_t i = 0; i < linha.size(); ++i) {
        const char c = linha[i];
        // Must come before the plain quote case: inside quotes a doubled quote is one literal
        // quote, and the extra step of i skips its second half. Otherwise the pair would close and
        // reopen the quoting and both marks would be lost.
        if (c == '"' && aspas && i + 1 < linha.size() && linha[i + 1] == '"') {
            campo += '"';
            ++i;
        } else if (c == '"') {
            aspas = !aspas;
        } else if (c == ';' && !aspas) {
            campos.push_back(campo);
            campo.clear();
        } else {
            campo += c;
        }
    }
    // No separator follows the last field, so it is stored here; even an empty line gives one
    // empty field.
    campos.push_back(campo);
    return campos;
}

// Gives a test its own folder holding Entrada as pontos.txt, a way to run the batch on it (Lote)
// and the values to expect (Esperado). The tests below derive from it or replace pontos.txt with
// their own input.
class SaidasLote : public ::testing::Test {
protected:
    fs::path pasta;

    SaidasLote() {
        const auto* teste = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id keep tests running at the same time out of each
        // other's files.
        pasta = fs::temp_directory_path() /
                ("pexal-saidas-" + std::string(teste->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(pasta);
        // Creates parents too: the name of a parameterised test has a slash in it, such as
        // "Nome/0", so the path can be two levels deep.
        fs::create_directories(pasta);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a batch opens it. Binary mode keeps the \r\n as written.
        std::ofstream(pasta / "pontos.txt", std::ios::binary) << Entrada;
    }
    ~SaidasLote() override { fs::remove_all(pasta); }

    // Runs the batch over pontos.txt into a file of the test's folder. With saidaFormato empty no
    // output format is given, and the tests rely on the extension of the file. A failed assertion
    // here leaves only this helper: the calling test is marked failed but goes on.
    void Lote(const std::string& saida, const std::string& datum = "SAD-69",
              const std::string& saidaFormato = "") {
        OpcoesLote opcoes;
        opcoes.Entrada = (pasta / "pontos.txt").string();
        opcoes.Saida = saida == "-" ? saida : (pasta / saida).string();
        opcoes.Formato = "compacto";
        opcoes.SaidaFormato = saidaFormato;
        opcoes.Comuns.Data = "15/06/2025";
        opcoes.Comuns.Datum = datum;
        ASSERT_EQ(ExecutaLote(opcoes), CodigoSaida::Sucesso);
    }

    // The window's calculation of the point on the same date, datum and model.
    static ResultadoCalculo Esperado(const PontoEsperado& p, DatumGeodesico datum) {
        // The expected numbers come from the single-point path and not from a table, so the tests
        // check that the two paths agree, whichever model the environment provides.
        PedidoPonto pedido;
        pedido.Data = std::chrono::year_month_day{std::chrono::year{2025}, std::chrono::June,
                                                  std::chrono::day{15}};
        pedido.Datum = datum;
        pedido.Latitude = p.Latitude;
        pedido.Longitude = p.Longitude;
        pedido.Altitude = p.Altitude;
        CatalogoModelos catalogo = CatalogoDoAmbiente();
        ModeloGeomagnetico modelo;
        // 2025.45 is 15 June as a decimal year: 165 days have passed, and 165/365 = 0.452. It must
        // be kept in step with pedido.Data, since the model is chosen by it. The result is used
        // without a check, so the points and the date must be ones that can be calculated.
        return *CalculaPedido(FormatoBrasileiro, pedido, ModeloAutomatico(catalogo, 2025.45), modelo,
                              {});
    }
};

TEST_F(SaidasLote, CsvComBomCabecalhoVirgulaDecimalECamposExtras) {
    Lote("r.csv");
    // Opened in binary so that the byte order mark and the \r reach the checks below untouched.
    std::ifstream arquivo(pasta / "r.csv", std::ios::binary);
    std::stringstream bytes;
    bytes << arquivo.rdbuf();
    const std::string texto = bytes.str();
    // Searching backwards from position 0 can match only there, so this asks whether the text
    // starts with the mark.
    ASSERT_EQ(texto.rfind("\xEF\xBB\xBF", 0), 0u);
    std::vector<std::string> linhas;
    // Skips the three bytes of the mark, which would otherwise stick to the first column name.
    std::istringstream leitor(texto.substr(3));
    for (std::string linha; std::getline(leitor, linha);) {
        ASSERT_FALSE(linha.empty());
        // std::getline removes only the \n; the \r it leaves proves the \r\n ending and is then
        // cut off.
        ASSERT_EQ(linha.back(), '\r');
        linhas.push_back(linha.substr(0, linha.size() - 1));
    }
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_EQ(linhas[0], "data;latitude;longitude;altitude;declinacao;variacao_anual;convergencia;"
                         "declinacao_quadricula;modelo;incerteza;latitude_gms;longitude_gms;"
                         "declinacao_gms;variacao_anual_gms;convergencia_gms;inclinacao;"
                         "intensidade_total;x_norte;y_leste;z_vertical;variacao_inclinacao;"
                         "variacao_intensidade_total;variacao_x_norte;variacao_y_leste;"
                         "variacao_z_vertical;LOCAL"); // the input header names it
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(Pontos[i].Nome);
        const auto c = Campos(linhas[i + 1]);
        // There are 25 fixed columns and the name. It is a minimum because the Manaus line carries
        // two fields more.
        ASSERT_GE(c.size(), 26u);
        EXPECT_EQ(c[0], "15/06/2025");
        // The numeric columns; 0 is the date and 8 the model's name. Each must have a decimal
        // comma and no point, even for a whole altitude such as 1172.
        for (const std::size_t numerico : {1, 2, 3, 4, 5, 6, 7, 9}) {
            EXPECT_EQ(c[numerico].find('.'), std::string::npos) << c[numerico];
            EXPECT_NE(c[numerico].find(','), std::string::npos) << c[numerico];
        }
        const ResultadoCalculo r = Esperado(Pontos[i], DatumGeodesico::Sad69);
        // The tolerances follow the decimals a CSV column can hold, so they are wider than those
        // of the GIS test below, which reads stored doubles.
        EXPECT_NEAR(Real(c[1]), Pontos[i].Latitude, 1e-7);
        EXPECT_NEAR(Real(c[2]), Pontos[i].Longitude, 1e-7);
        EXPECT_NEAR(Real(c[3]), Pontos[i].Altitude, 1e-3);
        EXPECT_NEAR(Real(c[4]), r.Declinacao, 1e-6);
        EXPECT_NEAR(Real(c[5]), r.Variacao, 1e-6);
        EXPECT_NEAR(Real(c[6]), r.Convergencia, 1e-6);
        EXPECT_NEAR(Real(c[7]), r.DeclinacaoQuadricula, 1e-6);
        EXPECT_EQ(c[8], r.Modelo);
        // Checked first because the next line reads the value inside it.
        ASSERT_TRUE(r.Incerteza);
        EXPECT_NEAR(Real(c[9]), *r.Incerteza, 1e-4);
        // The point's text may have spaces in front, which the CSV leaves out.
        EXPECT_EQ(c[12], r.TextoDeclinacao.substr(r.TextoDeclinacao.find_first_not_of(' ')));
        // The field's elements and rates, each in its column, as the point gives them.
        const ElementosCampo &v = r.Campo.Valor, &t = r.Campo.Taxa;
        const struct {
            std::size_t Coluna;
            double Esperado, Tolerancia;
        } campo[] = {{15, v.I, 1e-6}, {16, v.F, 0.05}, {17, v.X, 0.05}, {18, v.Y, 0.05},
                     {19, v.Z, 0.05}, {20, t.I, 1e-6}, {21, t.F, 0.05}, {22, t.X, 0.05},
                     {23, t.Y, 0.05}, {24, t.Z, 0.05}};
        for (const auto& k : campo) {
            EXPECT_NE(c[k.Coluna].find(','), std::string::npos) << c[k.Coluna];
            EXPECT_NEAR(Real(c[k.Coluna]), k.Esperado, k.Tolerancia) << k.Coluna;
        }
        EXPECT_EQ(c[25], Pontos[i].Nome);
    }
    // The fields after the name, the quoted note included, follow it.
    const auto manaus = Campos(linhas[3]);
    // The 26 columns plus the two extra fields of that input line, which have no name in the
    // header. The note has quotes in the middle of an unquoted input field and must come back with
    // them.
    ASSERT_EQ(manaus.size(), 28u);
    EXPECT_EQ(manaus[26], "marco \"A\"");
    EXPECT_EQ(manaus[27], "antigo");
}

// The format option wins over the extension: r.txt must still hold the CSV with its mark and
// header.
TEST_F(SaidasLote, CsvPelaOpcaoQualquerQueSejaAExtensao) {
    Lote("r.txt", "SAD-69", "csv");
    std::ifstream arquivo(pasta / "r.txt", std::ios::binary);
    std::string primeira;
    std::getline(arquivo, primeira);
    // The literal is cut after the mark because a hex escape takes every hex digit that follows:
    // "\xBFda" would swallow the d and the a.
    EXPECT_EQ(primeira.rfind("\xEF\xBB\xBF" "data;latitude;", 0), 0u) << primeira;
}

// GIS formats need a real file, so "-" is refused by an exception. The options are filled in by
// hand because Lote expects success.
TEST_F(SaidasLote, SigNaoVaiParaASaidaPadrao) {
    OpcoesLote opcoes;
    opcoes.Entrada = (pasta / "pontos.txt").string();
    opcoes.Saida = "-";
    opcoes.Formato = "compacto";
    opcoes.SaidaFormato = "gpkg";
    opcoes.Comuns.Data = "15/06/2025";
    EXPECT_THROW(ExecutaLote(opcoes), ErroEntradaSaida);
}

struct CasoSig {
    const char* Arquivo;
    const char* Datum;
    DatumGeodesico Tipo;
    int Epsg;           // of the file's CRS
    bool Convertido;    // coordinates moved to WGS-84
};

// A field by its name, or by its short name in a shapefile.
double Numero(OGRFeature& feicao, const std::string& nome) {
    // A shapefile keeps at most 10 characters of a field name. "declinacao" just fits; these two
    // do not, so they have short names there.
    static const std::map<std::string, std::string> curtos = {
        {"variacao_anual", "var_anual"}, {"convergencia", "converg"}};
    int indice = feicao.GetFieldIndex(nome.c_str());
    if (indice < 0 && curtos.count(nome))
        indice = feicao.GetFieldIndex(curtos.at(nome).c_str());
    // A missing field is recorded here, and the NaN returned makes the caller's comparison fail as
    // well, where a zero could pass for a value.
    EXPECT_GE(indice, 0) << nome;
    return indice < 0 ? std::nan("") : feicao.GetFieldAsDouble(indice);
}

class SaidasSig : public SaidasLote, public ::testing::WithParamInterface<CasoSig> {};

// The layer is checked first (count and reference system), then its points one by one in input
// order, attributes before position.
TEST_P(SaidasSig, LidoPeloGdalComPontosAtributosECrs) {
    const CasoSig caso = GetParam();
    Lote(caso.Arquivo, caso.Datum);
    // Drivers must be registered before Open can recognise a file; calling it again in another
    // test does no harm.
    GDALAllRegister();
    GDALDataset* arquivo = GDALDataset::Open((pasta / caso.Arquivo).c_str(), GDAL_OF_VECTOR);
    ASSERT_NE(arquivo, nullptr);
    OGRLayer* camada = arquivo->GetLayer(0);
    ASSERT_NE(camada, nullptr);
    EXPECT_EQ(camada->GetFeatureCount(), 3);
    const OGRSpatialReference* crs = camada->GetSpatialRef();
    ASSERT_NE(crs, nullptr);
    // The identification changes the object, and the layer's own is const, so it runs on a copy.
    // It is needed for files that describe the system without naming its EPSG code.
    OGRSpatialReference identificado(*crs);
    identificado.AutoIdentifyEPSG();
    const char* codigo = identificado.GetAuthorityCode(nullptr);
    ASSERT_NE(codigo, nullptr);
    EXPECT_EQ(std::atoi(codigo), caso.Epsg);

    camada->ResetReading();
    for (const PontoEsperado& p : Pontos) {
        SCOPED_TRACE(p.Nome);
        // Features are matched to Pontos by position, so this also requires the file to keep the
        // input order.
        OGRFeature* feicao = camada->GetNextFeature();
        ASSERT_NE(feicao, nullptr);
        // Calculated in the datum of the input even when the file is in WGS-84: a conversion moves
        // the geometry, not the attributes.
        const ResultadoCalculo r = Esperado(p, caso.Tipo);
        EXPECT_NEAR(Numero(*feicao, "declinacao"), r.Declinacao, 1e-9);
        EXPECT_NEAR(Numero(*feicao, "variacao_anual"), r.Variacao, 1e-9);
        EXPECT_NEAR(Numero(*feicao, "convergencia"), r.Convergencia, 1e-9);
        EXPECT_NEAR(Numero(*feicao, "altitude"), p.Altitude, 1e-9);
        EXPECT_STREQ(feicao->GetFieldAsString("modelo"), r.Modelo.c_str());
        EXPECT_STREQ(feicao->GetFieldAsString("LOCAL"), p.Nome);
        const auto* ponto = feicao->GetGeometryRef()->toPoint();
        const double deslocamento =
            std::hypot(ponto->getX() - p.Longitude, ponto->getY() - p.Latitude);
        // A converted point must have moved, by more than 1e-5 degrees (about 1 m), which shows
        // that the conversion ran, and by less than 1e-2 (about 1 km), which rules out a wrong
        // shift. An unconverted one must sit where the input put it.
        if (caso.Convertido) {
            EXPECT_GT(deslocamento, 1e-5);
            EXPECT_LT(deslocamento, 1e-2);
            EXPECT_STREQ(feicao->GetFieldAsString("datum_original"), caso.Datum);
        } else {
            EXPECT_LT(deslocamento, 1e-9);
        }
        // GetNextFeature hands the feature over to the caller, so it is released in each round.
        OGRFeature::DestroyFeature(feicao);
    }
    // The layer and its reference system belong to the dataset, so nothing taken from them may be
    // used after this.
    GDALClose(arquivo);
}

// The GeoPackage appears with two datums to show that the code follows the datum and not the
// format. KML is defined in WGS-84 only, hence the one converted case.
INSTANTIATE_TEST_SUITE_P(
    Formatos, SaidasSig,
    ::testing::Values(CasoSig{"r.gpkg", "SAD-69", DatumGeodesico::Sad69, 4618, false},
                      CasoSig{"r.gpkg", "SIRGAS-2000", DatumGeodesico::Sirgas2000, 4674, false},
                      CasoSig{"r.geojson", "CÓRREGO ALEGRE", DatumGeodesico::CorregoAlegre, 4225,
                              false},
                      CasoSig{"r.shp", "WGS-84", DatumGeodesico::Wgs84, 4326, false},
                      CasoSig{"r.kml", "SAD-69", DatumGeodesico::Sad69, 4326, true}));

} // namespace

namespace {

// The same three points as a spreadsheet or GIS program writes them.
struct CasoEntradaCsv {
    // Also the suffix of the test's name, so it must be unique and made only of ASCII letters,
    // digits or underscores.
    const char* Nome;
    const char* Texto;
};

class EntradaCsv : public SaidasLote, public ::testing::WithParamInterface<CasoEntradaCsv> {};

// However the input is written, the output must hold the same three points, within the same
// tolerances.
TEST_P(EntradaCsv, MesmosPontosComQualquerSeparadorDecimalEAngulo) {
    // Replaces the packed input written by the fixture.
    std::ofstream(pasta / "pontos.txt", std::ios::binary) << GetParam().Texto;
    OpcoesLote opcoes;
    opcoes.Entrada = (pasta / "pontos.txt").string();
    opcoes.Saida = (pasta / "r.csv").string();
    opcoes.Formato = "csv";
    opcoes.Comuns.Data = "15/06/2025";
    opcoes.Comuns.Datum = "SAD-69";
    ASSERT_EQ(ExecutaLote(opcoes), CodigoSaida::Sucesso);

    std::ifstream arquivo(pasta / "r.csv", std::ios::binary);
    std::string linha;
    ASSERT_TRUE(std::getline(arquivo, linha));
    // Drops the \r left by std::getline; it would otherwise be part of the last column.
    linha.pop_back();
    const auto cabecalho = Campos(linha.substr(3));
    ASSERT_EQ(cabecalho.size(), 26u);
    // The inputs spell this header as Local, local or LOCAL, so it is compared in normalised form.
    EXPECT_EQ(NomeNormalizado(cabecalho[25]), "local");
    for (const PontoEsperado& p : Pontos) {
        SCOPED_TRACE(p.Nome);
        ASSERT_TRUE(std::getline(arquivo, linha));
        linha.pop_back();
        const auto c = Campos(linha);
        ASSERT_EQ(c.size(), 26u);
        const ResultadoCalculo r = Esperado(p, DatumGeodesico::Sad69);
        EXPECT_NEAR(Real(c[1]), p.Latitude, 1e-7);
        EXPECT_NEAR(Real(c[2]), p.Longitude, 1e-7);
        EXPECT_NEAR(Real(c[3]), p.Altitude, 1e-3);
        EXPECT_NEAR(Real(c[4]), r.Declinacao, 1e-6);
        EXPECT_EQ(c[25], p.Nome);
    }
    // Nothing may follow the third point, so a header or an empty line taken for a point would be
    // noticed.
    EXPECT_FALSE(std::getline(arquivo, linha));
}

// Decimal degrees of the three points, as a spreadsheet prints them.
#define BSB_LAT "-15.798888889"
// Macros, because only literals side by side are joined into one string in the table below. Nine
// decimals leave an error of at most 5e-10 degrees, well under the 1e-7 of the test.
#define BSB_LON "-47.879444444"
#define SP_LAT "-23.550277778"
#define SP_LON "-46.633888889"
#define MAO_LAT "-3.1"
#define MAO_LON "-60.016666667"

// Columns are found by name, so the second case may put longitude first and the height last. A
// decimal comma in a comma-separated file needs quotes, as in the third. In the last one the sign
// comes from the letter, before or after the number: 47°52'46 O is -47.87944, with O for west.
INSTANTIATE_TEST_SUITE_P(
    Separadores, EntradaCsv,
    ::testing::Values(
        CasoEntradaCsv{"PontoEVirgula",
                       "\xEF\xBB\xBF" "Latitude;Longitude;Altitude;Local\r\n"
                       "-15,798888889;-47,879444444;1172;Brasília (DF)\r\n"
                       "-23,550277778;-46,633888889;760;São Paulo (SP)\r\n"
                       "-3,1;-60,016666667;92;Manaus\r\n"},
        CasoEntradaCsv{"VirgulaComPontoDecimalEOrdemTrocada",
                       "x,Y,Local,H\n" BSB_LON "," BSB_LAT ",Brasília (DF),1172\n" SP_LON
                       "," SP_LAT ",\"São Paulo (SP)\",760\n" MAO_LON "," MAO_LAT ",Manaus,92\n"},
        CasoEntradaCsv{"VirgulaComVirgulaDecimalEntreAspas",
                       "lat,lon,alt,local\n\"-15,798888889\",\"-47,879444444\",1172,Brasília (DF)\n"
                       "\"-23,550277778\",\"-46,633888889\",760,São Paulo (SP)\n"
                       "\"-3,1\",\"-60,016666667\",92,Manaus\n"},
        CasoEntradaCsv{"TabulacaoETextoGms",
                       "LATITUDE\tLONGITUDE\tALTITUDE\tLOCAL\n"
                       "-15°47'56\t-47°52'46\t1172\tBrasília (DF)\n"
                       "-23°33'01\t-46°38'02\t760\tSão Paulo (SP)\n"
                       "-3°06'00\t-60°01'00\t92\tManaus\n"},
        CasoEntradaCsv{"LetrasDeHemisferio",
                       "lat;lon;alt;local\n"
                       "15°47'56 S;47°52'46 O;1172;Brasília (DF)\n"
                       "23.550277778 S;W 46.633888889;760;São Paulo (SP)\n"
                       "3,1 Sul;60,016666667 Oeste;92;Manaus\n"}),
    [](const auto& info) { return std::string(info.param.Nome); });

TEST_F(SaidasLote, EntradaCsvRecusadaNomeiaLinhaEColuna) {
    struct Caso {
        const char* Texto;
        const char* Trecho; // of the message
    };
    // In the fourth case the first point, 15,5 N, is accepted and the second refused, because a
    // sign and a hemisphere letter together are ambiguous. In the last, -10,5,-50,5,0 splits into
    // -10, 5, -50, 5 and 0: five fields under three columns.
    for (const Caso& caso :
         {Caso{"lat;lon\n-15,5;-47,5\n-16,x;-47,5\n", "linha 3, lat (coluna 1)"},
          Caso{"a;lon;lat\n1;-47,5;-95\n", "linha 2, lat (coluna 3)"},
          Caso{"nome;valor\n1;2\n", "linha 1, cabeçalho"},
          Caso{"lat;lon\n15,5 N;-47,5\n-15,5 N;-47,5\n", "linha 3, lat (coluna 1): '-15,5 N' tem sinal"},
          // Decimal commas in a ","-separated file split every number.
          Caso{"lat,lon,alt\n-10.5,-50.5,0\n-10,5,-50,5,0\n",
               "linha 3, campos: a linha tem 5 campos e o cabeçalho, 3 colunas. Se os números "
               "usam vírgula decimal"}}) {
        SCOPED_TRACE(caso.Texto);
        std::ofstream(pasta / "pontos.txt", std::ios::binary | std::ios::trunc) << caso.Texto;
        OpcoesLote opcoes;
        opcoes.Entrada = (pasta / "pontos.txt").string();
        opcoes.Saida = (pasta / "r.csv").string();
        opcoes.Formato = "csv";
        opcoes.Comuns.Data = "15/06/2025";
        try {
            ExecutaLote(opcoes);
            ADD_FAILURE() << "aceito";
        } catch (const ErroLinha& erro) {
            // Only a part is compared, so the rest of the message can change without touching the
            // table.
            EXPECT_NE(std::string(erro.what()).find(caso.Trecho), std::string::npos) << erro.what();
        }
    }
}

} // namespace

namespace {

// A file that cannot be opened gives an empty string, so callers that need the file must check for
// that.
std::string Bytes(const fs::path& arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    std::stringstream bytes;
    bytes << entrada.rdbuf();
    return bytes.str();
}

// A run that stops at a refused line leaves the earlier result as it was and
// keeps the points already written in NOME.parcial.EXT (text: NOME.parcial).
class SaidaInterrompida : public SaidasLote, public ::testing::WithParamInterface<const char*> {};

TEST_P(SaidaInterrompida, ResultadoAnteriorIntactoEPontosNoParcial) {
    const fs::path resultado = pasta / GetParam();
    // The first, complete run makes the earlier result that the second run must leave alone.
    Lote(GetParam());
    const std::string anterior = Bytes(resultado);
    ASSERT_FALSE(anterior.empty());

    std::ofstream(pasta / "pontos.txt", std::ios::binary | std::ios::trunc)
        << "LATITUDE;LONGITUDE;ALTITUDE;LOCAL\r\n-15,4756;-47,5246;1172;A\r\n"
           "-23,3301;-46,3802;760;B\r\n-3,0600;-60,01x;92;C\r\n";
    OpcoesLote opcoes;
    opcoes.Entrada = (pasta / "pontos.txt").string();
    opcoes.Saida = resultado.string();
    opcoes.Formato = "compacto";
    opcoes.Comuns.Data = "15/06/2025";
    std::string mensagem;
    // If nothing is thrown the message stays empty and the two searches below fail, so no separate
    // failure is needed here.
    try {
        ExecutaLote(opcoes);
    } catch (const ErroLinha& erro) {
        mensagem = erro.what();
    }
    EXPECT_NE(mensagem.find("linha 4, longitude"), std::string::npos) << mensagem;
    EXPECT_NE(mensagem.find(".parcial"), std::string::npos) << mensagem;
    // Compared byte by byte: the stopped run may not have touched the earlier file at all.
    EXPECT_EQ(Bytes(resultado), anterior);

    const bool texto = resultado.extension() == ".csv";
    // r.csv gives r.csv.parcial, but r.gpkg gives r.parcial.gpkg: a GIS file keeps its extension
    // last so that programs still recognise it.
    const fs::path parcial =
        texto ? fs::path(resultado.string() + ".parcial")
              : pasta / (resultado.stem().string() + ".parcial" + resultado.extension().string());
    ASSERT_TRUE(fs::exists(parcial)) << parcial;
    if (texto) {
        const std::string linhas = Bytes(parcial);
        EXPECT_EQ(std::count(linhas.begin(), linhas.end(), '\n'), 3); // header + 2 points
    } else {
        GDALAllRegister();
        GDALDataset* arquivo = GDALDataset::Open(parcial.c_str(), GDAL_OF_VECTOR);
        ASSERT_NE(arquivo, nullptr);
        // Opening it through GDAL also shows that the partial file was properly finished and not
        // just left on disk.
        EXPECT_EQ(arquivo->GetLayer(0)->GetFeatureCount(), 2);
        GDALClose(arquivo);
    }
    // No working file, marked by ".~pexal" in its name, may remain after the stop.
    for (const auto& entrada : fs::directory_iterator(pasta))
        EXPECT_EQ(entrada.path().filename().string().find(".~pexal"), std::string::npos)
            << entrada.path();

    // A later run that completes removes the points it kept.
    std::ofstream(pasta / "pontos.txt", std::ios::binary | std::ios::trunc) << Entrada;
    // Good input again, over the same result name; the partial file of that name is then out of
    // date.
    Lote(GetParam());
    EXPECT_FALSE(fs::exists(parcial)) << parcial;
}

INSTANTIATE_TEST_SUITE_P(Formatos, SaidaInterrompida,
                         ::testing::Values("r.csv", "r.gpkg", "r.shp", "r.geojson"),
                         [](const auto& info) {
                             // The extension without its dot names the test, since a dot is not
                             // allowed there: r.csv becomes csv.
                             return fs::path(info.param).extension().string().substr(1);
                         });

// The extra fields reach the CSV in input order whatever the number of threads.
TEST_F(SaidasLote, CsvIgualComUmOuVariosNucleos) {
    {
        // The inner block closes the file, and so flushes it, before the batch reads it.
        std::ofstream pontos(pasta / "muitos.txt", std::ios::binary);
        pontos << "LATITUDE;LONGITUDE;ALTITUDE;NOME;NOTA\r\n";
        // Packed coordinates that repeat every 30 lines, while the name carries i and stays
        // unique, so a line out of place shows. Only multiples of 7 have a note: 7 and 19999 (7 x
        // 2857) do, 19998 does not.
        for (int i = 0; i < 20000; ++i)
            pontos << "-" << (i % 30) << ",1234;-" << (35 + i % 30) << ",4321;" << i % 900
                   << ";ponto " << i << (i % 7 ? "" : ";nota") << "\r\n";
    }
    std::string resultados[2];
    // Both runs write the same muitos.csv, so the bytes are taken into memory before the next one
    // replaces it.
    for (const unsigned nucleos : {1u, 3u}) {
        OpcoesLote opcoes;
        opcoes.Entrada = (pasta / "muitos.txt").string();
        opcoes.Saida = (pasta / "muitos.csv").string();
        opcoes.Formato = "compacto";
        opcoes.Nucleos = nucleos;
        opcoes.Comuns.Data = "15/06/2025";
        ASSERT_EQ(ExecutaLote(opcoes), CodigoSaida::Sucesso);
        resultados[nucleos == 1 ? 0 : 1] = Bytes(pasta / "muitos.csv");
    }
    EXPECT_EQ(resultados[0], resultados[1]);
    EXPECT_NE(resultados[0].find(";ponto 19999;nota\r\n"), std::string::npos);
    // The line ends right after the name: a note from a neighbouring line, such as 19999, must not
    // slip into it.
    EXPECT_NE(resultados[0].find(";ponto 19998\r\n"), std::string::npos);
    EXPECT_NE(resultados[0].find(";ponto 7;nota\r\n"), std::string::npos);
}

// Every finite value is written, however large: an altitude of 1e70 m is a
// number of the batch like any other.
TEST(DecimalVirgula, QualquerValorFinitoComSuasCasas) {
    // -0.0001 with 3 places rounds to zero and must lose its minus sign: "0,000". The two huge
    // values have no fixed text and are checked by reading them back.
    const struct {
        double Valor;
        int Casas;
        const char* Texto; // nullptr: only read back
    } casos[] = {
        {2.5, 6, "2,500000"},
        {-0.0001, 3, "0,000"},
        {-15.79888889, 8, "-15,79888889"},
        {1e70, 3, nullptr},
        {-std::numeric_limits<double>::max(), 8, nullptr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Valor);
        // The leading x shows that the number is appended and what was in the string is kept.
        std::string texto = "x";
        AcrescentaDecimalVirgula(texto, caso.Casas, caso.Valor);
        ASSERT_EQ(texto[0], 'x');
        texto.erase(0, 1);
        if (caso.Texto) {
            EXPECT_EQ(texto, caso.Texto);
        }
        const std::size_t virgula = texto.find(',');
        ASSERT_NE(virgula, std::string::npos) << texto;
        // Counts the digits after the comma: "2,500000" has 8 characters with the comma at 1, so 8
        // - 1 - 1 = 6.
        EXPECT_EQ(texto.size() - virgula - 1, static_cast<std::size_t>(caso.Casas));
        // Half a unit of the last place is the most that rounding may change. Doubles near 1e70
        // lie far more than 1 apart, so there the text must read back to exactly the same value.
        EXPECT_LE(std::fabs(Real(texto) - caso.Valor), 0.5 * std::pow(10.0, -caso.Casas));
    }
}

// A line or a CSV header too long to keep whole is refused by name, not cut
// (a header cut where a read ended would lose the columns after the cut).
TEST_F(SaidasLote, LinhaOuCabecalhoLongoDemaisRecusado) {
    struct Caso {
        const char* Formato;
        std::string Texto;
        const char* Trecho; // of the message
    };
    const std::string longo(70000, 'x');
    // In the first case the long text is a point's note on the last line, which has no line
    // ending. In the second it is a column name with "alt" after it, so a cut header would lose
    // the altitude column while the short line below still looked valid.
    for (const Caso& caso :
         {Caso{"compacto", "LATITUDE;LONGITUDE;ALTITUDE;NOTA\r\n-15,4756;-47,5246;1172;" + longo,
               "linha 2, tamanho"},
          Caso{"csv", "lat;lon;" + longo + ";alt\r\n-15,5;-47,5;nota;300\r\n",
               "linha 1, tamanho"}}) {
        SCOPED_TRACE(caso.Formato);
        // Truncated for each case, so nothing of the previous, equally long text remains behind
        // the new one.
        std::ofstream(pasta / "pontos.txt", std::ios::binary | std::ios::trunc) << caso.Texto;
        OpcoesLote opcoes;
        opcoes.Entrada = (pasta / "pontos.txt").string();
        opcoes.Saida = (pasta / "r.csv").string();
        opcoes.Formato = caso.Formato;
        opcoes.Comuns.Data = "15/06/2025";
        try {
            ExecutaLote(opcoes);
            ADD_FAILURE() << "aceito";
        } catch (const ErroLinha& erro) {
            // The refusal must name the line and "tamanho", so the user learns that the size is
            // the problem and not the content.
            EXPECT_NE(std::string(erro.what()).find(caso.Trecho), std::string::npos)
                << erro.what();
        }
    }
}

} // namespace
