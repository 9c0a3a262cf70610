// SPDX-License-Identifier: GPL-3.0-or-later
// The traverse's GIS files, written by pexal-cli poligonal and by the writer
// itself, read back through GDAL: CRS, vertices, sides and area.

#ifdef PEXAL_COM_GDAL
#include "FormatosTeste.h"
#include "geomag/EscolhaModelo.h"
#include "gis/SaidaPoligonal.h"
#include "ponto/DeclinacoesDoModelo.h"
#include "ponto/LeituraLados.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogrsf_frmts.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace pexal;
using namespace std::chrono;
namespace fs = std::filesystem;

namespace {

// Runs pexal-cli on a four-sided traverse in a scratch folder, computes the same figure
// in-process, and compares the two through GDAL. The text of sides feeds both paths: the fixture
// saves it as escritura.txt for the program, and FiguraNoNucleo parses it directly. The other
// inputs are written twice, in OpcoesFigura and in FiguraNoNucleo, so a change to one needs the
// same change in the other. The last side carries no name because it returns to the starting
// vertex. The LTM test skips the program and calls GravaPoligonal itself.
const std::string Lados = "N 22°36'40\" W;314,02;B\n"
                          "S 60°39'24\" W;264,49;C\n"
                          "S 38°46'10\" E;213,50;D\n"
                          "N 88°22'58\" E;217,69\n";

// A GDAL dataset has to be released through GDALClose, so the unique_ptr gets this deleter. It is
// not called for a null pointer, so a failed open needs no special care.
struct Fecha {
    void operator()(GDALDataset* d) const { GDALClose(d); }
};
using Dataset = std::unique_ptr<GDALDataset, Fecha>;

// The drivers must be registered before Open can recognise a format; registering them again on
// later calls does no harm. A file that cannot be opened gives a null Dataset, which the callers
// assert on before using it.
Dataset Abre(const fs::path& nome) {
    GDALAllRegister();
    return Dataset(GDALDataset::Open(nome.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
}

// GoogleTest builds a new fixture for each test, so each one starts with a fresh folder holding
// only escritura.txt. The process id in the name keeps test processes that run in parallel out of
// each other's folder.
class PoligonalSig : public ::testing::Test {
protected:
    fs::path pasta = fs::temp_directory_path() / ("pexal-poligonal-sig-" + std::to_string(::getpid()));
    PoligonalSig() {
        fs::create_directories(pasta);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before any command reads it.
        std::ofstream(pasta / "escritura.txt", std::ios::binary) << Lados;
    }
    ~PoligonalSig() override { fs::remove_all(pasta); }

    // Returns the program's exit code, or -1 when the shell did not exit normally. The command
    // first changes into the scratch folder, so the relative names in the arguments resolve there,
    // and a failed cd also gives a non-zero code through the &&. The arguments reach the shell
    // unquoted, which is what splits them into words. Error output lands in the file "erros" and
    // is deleted along with the folder.
    int Executa(const std::string& argumentos) {
        const std::string comando = "cd '" + pasta.string() + "' && PEXAL_MODELOS= '" PEXAL_CLI
                                    "' " + argumentos + " >/dev/null 2>erros";
        const int estado = std::system(comando.c_str());
        // std::system returns a wait status, not an exit code; WEXITSTATUS has a meaning only once
        // WIFEXITED holds.
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    }
};

// The options' figure as the core computes it.
ResultadoPoligonal FiguraNoNucleo() {
    CatalogoModelos catalogo;
    DeclinacoesDoModelo declinacoes(catalogo, "automatico", DatumGeodesico::Sirgas2000, 600);
    PedidoPoligonal pedido;
    // These values repeat OpcoesFigura one by one. The dates there are day first, so 12/05/1958 is
    // 12 May, and the altitude of 600 also goes to the declination object above.
    pedido.Este = 320000;
    pedido.Norte = 7455000;
    pedido.MeridianoCentral = -45;
    pedido.Altitude = 600;
    pedido.DataRumos = 1958y / May / 12d;
    pedido.DataAtual = 2026y / December / 17d;
    pedido.Compensar = true;
    pedido.Lados = LeLados(Lados, "escritura.txt");
    // std::ref hands over this very object instead of a copy of it.
    return CalculaPoligonal(FormatoBrasileiro, pedido, std::ref(declinacoes));
}

// Ends with "--saida " and its trailing space, so a test completes the command by appending the
// output file name.
const std::string OpcoesFigura = "poligonal escritura.txt --norte 7455000 --este 320000 "
                                 "--meridiano-central -45 --altitude 600 --data-origem "
                                 "12/05/1958 --data 17/12/2026 --compensar --saida ";

// The layer `camada` of `nome`, or the only layer when the format holds one.
OGRLayer* Camada(GDALDataset& arquivo, const char* camada) {
    OGRLayer* l = arquivo.GetLayerByName(camada);
    // With several layers and none of that name the result is null, so a misnamed layer fails the
    // caller's assertion instead of being replaced by another. The layer belongs to the dataset,
    // which must stay open while it is used.
    return l ? l : arquivo.GetLayerCount() == 1 ? arquivo.GetLayer(0) : nullptr;
}

// Distance from (x, y) to the nearest adjusted vertex, in metres or degrees: a
// shapefile turns the ring to its own winding.
double MaisProximo(const LeituraPoligonal& l, double x, double y, bool graus) {
    // Larger than any real distance, so a reading without vertices returns it and fails the
    // tolerance checks.
    double menor = 1e300;
    for (const VerticeCalculado& v : l.Vertices)
        menor = std::min(menor, std::hypot(x - (graus ? v.LongitudeCompensada : v.EsteCompensado),
                                           y - (graus ? v.LatitudeCompensada : v.NorteCompensado)));
    return menor;
}

TEST_F(PoligonalSig, EveryFormatHoldsTheCoresAdjustedFigureOnTheUtmZoneOfTheDatum) {
    // The result needs a name of its own because l refers into it; taking the reading straight
    // from the call's temporary would leave l dangling.
    const ResultadoPoligonal r = FiguraNoNucleo();
    const LeituraPoligonal& l = r.Leituras.at(0);
    // File of the polygon, of the vertices, of the sides.
    const std::array<std::array<std::string, 3>, 4> casos{{
        {"f.gpkg", "f.gpkg", "f.gpkg"},
        {"f.geojson", "f_vertices.geojson", "f_lados.geojson"},
        {"f.shp", "f_vertices.shp", "f_lados.shp"},
        {"f.kml", "f.kml", "f.kml"},
    }};
    // Each format gets its own run of the program. An ASSERT leaves the whole test, so the first
    // format that breaks one ends the loop, and the trace tells which it was.
    for (const auto& arquivos : casos) {
        SCOPED_TRACE(arquivos[0]);
        ASSERT_EQ(Executa(OpcoesFigura + arquivos[0]), 0);
        const bool kml = arquivos[0] == "f.kml";
        Dataset poligonos = Abre(pasta / arquivos[0]), vertices = Abre(pasta / arquivos[1]),
                lados = Abre(pasta / arquivos[2]);
        ASSERT_TRUE(poligonos && vertices && lados);

        OGRLayer* camada = Camada(*poligonos, "poligono");
        ASSERT_TRUE(camada);
        // A null key asks for the code of the CRS as a whole. Zone 23 has its central meridian at
        // 23 * 6 - 183 = -45, the one given in the options; KML coordinates are WGS-84 by the
        // format's own standard, hence 4326.
        const char* codigo = camada->GetSpatialRef()->GetAuthorityCode(nullptr);
        EXPECT_STREQ(codigo, kml ? "4326" : "31983"); // SIRGAS 2000 / UTM zone 23S
        std::unique_ptr<OGRFeature> figura(camada->GetNextFeature());
        ASSERT_TRUE(figura);
        EXPECT_STREQ(figura->GetFieldAsString("leitura"), "magnetico");
        EXPECT_NEAR(figura->GetFieldAsDouble("erro"), l.Fecho.Erro, 1e-6);
        const auto* poligono = figura->GetGeometryRef()->toPolygon();
        const OGRLinearRing* anel = poligono->getExteriorRing();
        // The ring repeats its first point at the end, so the loops below stop at four and skip
        // the repetition.
        ASSERT_EQ(anel->getNumPoints(), 5); // four vertices, closed
        // KML holds longitude and latitude, whose planar area would be in square degrees, so the
        // area is compared for the other formats only. The KML tolerance of 1e-5 degrees is about
        // 1.1 m of latitude.
        if (!kml) {
            EXPECT_NEAR(poligono->get_Area(), l.AreaQuadricula, 1e-3);
            for (int i = 0; i < 4; ++i)
                EXPECT_LT(MaisProximo(l, anel->getX(i), anel->getY(i), false), 1e-3) << i;
        } else {
            // SIRGAS 2000 and WGS-84 agree to well under a metre here.
            for (int i = 0; i < 4; ++i)
                EXPECT_LT(MaisProximo(l, anel->getX(i), anel->getY(i), true), 1e-5) << i;
        }

        OGRLayer* pontos = Camada(*vertices, "vertices");
        ASSERT_TRUE(pontos);
        EXPECT_EQ(pontos->GetFeatureCount(), 4);
        // The sides name only the vertex each one reaches, B, C and D, so the starting vertex
        // appears under the name V1. Comparing whole vectors also fixes the order of the points.
        std::vector<std::string> nomes;
        for (auto& p : *pontos)
            nomes.push_back(p->GetFieldAsString("nome"));
        EXPECT_EQ(nomes, (std::vector<std::string>{"V1", "B", "C", "D"}));

        OGRLayer* segmentos = Camada(*lados, "lados");
        ASSERT_TRUE(segmentos);
        ASSERT_EQ(segmentos->GetFeatureCount(), 4);
        // Puts the reading position back at the first feature, so that the fourth read below
        // yields the last side.
        segmentos->ResetReading();
        // GetNextFeature hands ownership to the caller; each reset frees the side read before. The
        // count asserted above guarantees that the fourth read is not null.
        std::unique_ptr<OGRFeature> ultimo;
        for (int i = 0; i < 4; ++i)
            ultimo.reset(segmentos->GetNextFeature());
        // The closing side, from D back to V1, is the one that had no name in the text. It is
        // index 3 in the core's list.
        EXPECT_STREQ(ultimo->GetFieldAsString("de"), "D");
        EXPECT_STREQ(ultimo->GetFieldAsString("rumo"), "N 88°22'58\" E");
        EXPECT_NEAR(ultimo->GetFieldAsDouble("dist_quad"), l.Lados[3].DistanciaQuadricula, 1e-6);
    }
}

// In the rows that have a code, it ends in the zone number, (meridian + 183) / 6: -75 gives zone
// 18 and 31978, -51 gives zone 22 and 32722. The empty rows cover a zone without a code for that
// datum and -45.5, which is no UTM central meridian.
TEST(SaidaPoligonal, EpsgCodesOfTheUtmSouthZones) {
    const std::tuple<DatumGeodesico, double, std::optional<int>> casos[] = {
        {DatumGeodesico::Sirgas2000, -75, 31978}, {DatumGeodesico::Sirgas2000, -33, 31985},
        {DatumGeodesico::Sad69, -45, 29193},      {DatumGeodesico::Wgs84, -51, 32722},
        {DatumGeodesico::CorregoAlegre, -57, 22521}, {DatumGeodesico::CorregoAlegre, -63, std::nullopt},
        {DatumGeodesico::Sirgas2000, -81, std::nullopt}, {DatumGeodesico::Sirgas2000, -45.5, std::nullopt},
    };
    for (const auto& [datum, meridiano, codigo] : casos)
        EXPECT_EQ(EpsgUtmSul(datum, meridiano), codigo) << meridiano;
    // Each code is the CRS it claims: the datum's UTM zone of that meridian.
    for (const auto& [datum, meridiano, codigo] : casos) {
        if (!codigo)
            continue;
        // Looks the code up in GDAL's own EPSG data, so a number wrong in both the table and the
        // function still fails. The false northing of 10,000,000 m tells a southern zone from a
        // northern one, where it is 0.
        OGRSpatialReference crs;
        ASSERT_EQ(crs.importFromEPSG(*codigo), OGRERR_NONE);
        EXPECT_DOUBLE_EQ(crs.GetProjParm(SRS_PP_CENTRAL_MERIDIAN), meridiano) << *codigo;
        EXPECT_DOUBLE_EQ(crs.GetProjParm(SRS_PP_FALSE_NORTHING), 10000000.0) << *codigo;
    }
}

// An LTM figure has no EPSG code: the written CRS must take its vertices'
// E/N back to their latitude and longitude.
TEST_F(PoligonalSig, LtmFigureCarriesItsOwnTransverseMercator) {
    PedidoPoligonal pedido;
    pedido.Sistema = TipoCoordenada::Ltm;
    pedido.InicioGeodesico = true;
    pedido.Latitude = -22.3;
    pedido.Longitude = -47.3;
    pedido.NorteDosRumos = NorteRumos::Verdadeiro;
    pedido.DataAtual = 2026y / December / 17d;
    pedido.Lados = LeLados(Lados, "escritura.txt");
    // The callback returns -21.0 whatever its arguments, so this figure does not depend on any
    // geomagnetic model.
    const ResultadoPoligonal r =
        CalculaPoligonal(FormatoBrasileiro, pedido, [](double, double, double) { return -21.0; });
    const fs::path nome = pasta / "ltm.gpkg";
    GravaPoligonal(nome.string(), FormatoSaidaLote::Gpkg, r);

    Dataset arquivo = Abre(nome);
    ASSERT_TRUE(arquivo);
    OGRLayer* pontos = arquivo->GetLayerByName("vertices");
    ASSERT_TRUE(pontos);
    OGRSpatialReference geografico;
    geografico.importFromEPSG(4674);
    // EPSG defines 4674 with latitude first, and GDAL 3 follows that unless told otherwise. This
    // setting makes x the longitude and y the latitude, as the comparisons below expect.
    geografico.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    // The source is the CRS read from the file, so a wrong meridian, scale or false origin in it
    // shows up as shifted latitudes and longitudes.
    std::unique_ptr<OGRCoordinateTransformation> paraGeo(
        OGRCreateCoordinateTransformation(pontos->GetSpatialRef(), &geografico));
    ASSERT_TRUE(paraGeo);
    std::size_t i = 0;
    for (auto& p : *pontos) {
        // Pairs features with vertices by position; at() throws if the file holds more points than
        // the core computed.
        const VerticeCalculado& v = r.Leituras[0].Vertices.at(i++);
        double x = p->GetGeometryRef()->toPoint()->getX(), y = p->GetGeometryRef()->toPoint()->getY();
        // Has to come before Transform, which overwrites x and y in place with degrees.
        EXPECT_NEAR(x, v.Este, 1e-3);
        ASSERT_TRUE(paraGeo->Transform(1, &x, &y));
        EXPECT_NEAR(x, v.Longitude, 1e-8); // about 1 mm
        EXPECT_NEAR(y, v.Latitude, 1e-8);
    }
    // Catches a layer with too few points, above all an empty one, for which the loop would check
    // nothing.
    EXPECT_EQ(i, 4u);
}

} // namespace

#endif
