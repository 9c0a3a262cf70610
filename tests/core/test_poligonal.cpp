// SPDX-License-Identifier: GPL-3.0-or-later
// The traverse of a deed: bearings made from known vertices and a known
// declination field come back to those vertices; a textbook traverse gives its
// published misclosure and precision and the compass-rule coordinates worked
// out by hand; the outputs (memorial against a golden file, CSV).

#include "FormatosTeste.h"
#include "geodesy/Convergencia.h"
#include "geodesy/GeodesicaParaPlano.h"
#include "geomag/DataParaAno.h"
#include "geomag/EscolhaModelo.h"
#include "ponto/CalculaPonto.h"
#include "ponto/Calculo.h"
#include "ponto/DeclinacoesDoModelo.h"
#include "ponto/Memorial.h"
#include "ponto/Poligonal.h"
#include "ponto/RelatorioPoligonal.h"
#include "ponto/Rumos.h"
#include "text/Erros.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <numbers>
#include <sstream>

using namespace pexal;
using namespace std::chrono;

namespace {

// Degrees in a radian: multiply to get degrees, divide to get radians.
constexpr double Graus = 180 / std::numbers::pi;

// A declination field that changes fast across the figure (about 30" over a
// kilometre) and with the date: taking it anywhere but at the side's midpoint
// moves a vertex by centimetres.
double CampoConhecido(double latitude, double longitude, double ano) {
    // At 47° W, 23° S and 1958.0 this gives -21°. Between the deed's date and today's in these
    // tests it moves by about 8.2° (68.6 years at 0.12°), so using the wrong date cannot pass
    // unnoticed.
    return -21 + 0.9 * (longitude + 47) - 0.3 * (latitude + 23) + 0.12 * (ano - 1958);
}

struct Vertice {
    double Este, Norte; // metres, UTM zone 23 S (meridian 45° W), SIRGAS 2000
};

// Six vertices some 180 km west of the meridian, where k and the convergence
// are far from 1 and 0.
const std::vector<Vertice> Figura = {
    {320000.000, 7455000.000}, {320650.250, 7455820.500}, {321480.750, 7455610.125},
    {321910.000, 7454700.000}, {321205.500, 7454105.750}, {320415.125, 7454290.000}};
// The deed's distances are made with this altitude and the request declares the same one; if the
// two differed, the vertices would not come back.
constexpr double AltitudeArea = 850; // metres

// Takes east before north, as Vertice does, but PlanoParaGeodesicas wants the north first.
// Swapping two doubles would still compile.
Geodesicas NoElipsoide(double este, double norte) {
    return PlanoParaGeodesicas(FormatoBrasileiro, DatumGeodesico::Sirgas2000, TipoCoordenada::Utm, Hemisferio::Sul,
                               -45, norte, este);
}

// sqrt(M N) on GRS 80 at a latitude in degrees.
double RaioMedio(double latitude) {
    // With w² = 1 - e² sin²(latitude), M is a(1 - e²)/w³ and N is a/w, so the root of their
    // product is a sqrt(1 - e²)/w².
    const double a = 6378137.0, b = 6356752.314, e2 = 1 - (b * b) / (a * a);
    const double s = std::sin(latitude / Graus), w2 = 1 - e2 * s * s;
    return a * std::sqrt(1 - e2) / w2;
}

// The deed's sides: magnetic bearings at the deed's date, horizontal distances
// at the altitude, each side reduced at its midpoint.
std::vector<LadoPoligonal> LadosDaFigura(double anoDaEscritura) {
    const ConstantesElipsoide& e = ConstantesDoDatum(DatumGeodesico::Sirgas2000);
    // Scale factor at one grid point, which is first taken back to latitude and longitude.
    const auto k = [&](double este, double norte) {
        const Geodesicas g = NoElipsoide(este, norte);
        return FatorEscalaPontual(e, g.Latitude, g.Longitude, -45, 0.9996);
    };
    std::vector<LadoPoligonal> lados;
    for (std::size_t i = 0; i < Figura.size(); ++i) {
        const Vertice& a = Figura[i];
        // The remainder joins the last vertex to the first, which closes the figure.
        const Vertice& b = Figura[(i + 1) % Figura.size()];
        const double dE = b.Este - a.Este, dN = b.Norte - a.Norte;
        const double meioE = (a.Este + b.Este) / 2, meioN = (a.Norte + b.Norte) / 2;
        const Geodesicas meio = NoElipsoide(meioE, meioN);
        const double convergencia = ConvergenciaNoMeridiano(meio.Latitude, meio.Longitude, -45,
                                                            6378137.0, 6356752.314);
        // East goes first in atan2, so the angle runs clockwise from grid north. Adding the
        // convergence makes it a true azimuth, and taking away the declination, negative to the
        // west, makes it magnetic.
        const double verdadeiro = std::atan2(dE, dN) * Graus + convergencia;
        const double magnetico =
            verdadeiro - CampoConhecido(meio.Latitude, meio.Longitude, anoDaEscritura);
        // Simpson's rule: the mean scale along the side, from both ends and four times the
        // midpoint.
        const double escala = (k(a.Este, a.Norte) + 4 * k(meioE, meioN) + k(b.Este, b.Norte)) / 6;
        const double raio = RaioMedio(meio.Latitude);
        LadoPoligonal lado;
        // fmod keeps the sign of its argument, so two whole turns are added first to bring the
        // result into 0 to 360.
        lado.Azimute = std::fmod(magnetico + 720, 360);
        // Undoes the reduction to the grid, where a distance is multiplied by the scale and by
        // R/(R + h). At 850 m the second factor is about 0.99987, or 13 cm in a kilometre, far
        // over the test's millimetre.
        lado.Distancia = std::hypot(dE, dN) / (escala * raio / (raio + AltitudeArea));
        lados.push_back(lado);
    }
    return lados;
}

PedidoPoligonal PedidoDaFigura() {
    PedidoPoligonal pedido;
    pedido.Este = Figura[0].Este;
    pedido.Norte = Figura[0].Norte;
    pedido.MeridianoCentral = -45;
    pedido.Altitude = AltitudeArea;
    pedido.NorteDosRumos = NorteRumos::Magnetico;
    pedido.DataRumos = 1958y / May / 12d;
    pedido.DataAtual = 2026y / December / 17d;
    // DataRumos must be set before this line, which dereferences it: the bearings are made for the
    // very date the request declares.
    pedido.Lados = LadosDaFigura(AnoDaData(*pedido.DataRumos));
    return pedido;
}

void ConfereVertices(const LeituraPoligonal& leitura, double tolerancia) {
    // The reading repeats the first vertex at its end, hence one more than the figure, and the
    // remainder below checks that last one against V1. A failed ASSERT leaves this helper but not
    // the test that called it.
    ASSERT_EQ(leitura.Vertices.size(), Figura.size() + 1);
    for (std::size_t i = 0; i < leitura.Vertices.size(); ++i) {
        const Vertice& v = Figura[i % Figura.size()];
        EXPECT_NEAR(leitura.Vertices[i].Este, v.Este, tolerancia) << i;
        EXPECT_NEAR(leitura.Vertices[i].Norte, v.Norte, tolerancia) << i;
    }
}

// The sides are made backwards from the vertices, so the calculation must undo each step:
// declination, convergence, scale and elevation. An error in one of them shows up as a displaced
// vertex.
TEST(Poligonal, BearingsMadeFromKnownVerticesGiveThemBack) {
    const PedidoPoligonal pedido = PedidoDaFigura();
    const ResultadoPoligonal r = CalculaPoligonal(FormatoBrasileiro, pedido, CampoConhecido);
    // A known north gives a single reading.
    ASSERT_EQ(r.Leituras.size(), 1u);
    const LeituraPoligonal& l = r.Leituras[0];
    ConfereVertices(l, 0.001);
    EXPECT_LT(l.Fecho.Erro, 0.001);
    // Vertices without a name are numbered, and the closing one takes the first one's name again.
    EXPECT_EQ(l.Vertices.back().Nome, "V1");
    EXPECT_EQ(l.Lados[2].De + "-" + l.Lados[2].Ate, "V3-V4");

    // Today's magnetic azimuth is the true one less today's declination.
    const LadoCalculado& lado = l.Lados[0];
    // The midpoint is taken on the grid and then converted, just as LadosDaFigura does it.
    const Geodesicas meio = NoElipsoide((Figura[0].Este + Figura[1].Este) / 2,
                                        (Figura[0].Norte + Figura[1].Norte) / 2);
    EXPECT_NEAR(lado.DeclinacaoAtual,
                CampoConhecido(meio.Latitude, meio.Longitude, AnoDaData(pedido.DataAtual)), 1e-7);
    EXPECT_NEAR(lado.AzimuteVerdadeiro - lado.DeclinacaoAtual, lado.AzimuteMagneticoAtual, 1e-9);
    EXPECT_NEAR(*lado.AzimuteMagneticoOrigem, pedido.Lados[0].Azimute, 1e-9);

    // Grid area of the known vertices (shoelace worked in the test), and the
    // local plane's: the grid one shrunk by the squared scale and elevation
    // factors of the figure.
    double duasVezes = 0;
    for (std::size_t i = 0; i < Figura.size(); ++i) {
        const Vertice& a = Figura[i];
        const Vertice& b = Figura[(i + 1) % Figura.size()];
        // The figure runs clockwise, so this sum comes out negative and its absolute value is
        // used.
        duasVezes += a.Este * b.Norte - b.Este * a.Norte;
    }
    EXPECT_NEAR(l.AreaQuadricula, std::fabs(duasVezes) / 2, 0.01);
    // The factors of the first side stand for the whole figure. They vary slightly from side to
    // side, so the ratio is held to 2e-5 and not to rounding.
    const double fator = lado.FatorEscala * lado.FatorElevacao;
    EXPECT_NEAR(l.AreaLocal / (l.AreaQuadricula / (fator * fator)), 1, 2e-5);
}

TEST(Poligonal, GeodeticStartAndUnknownNorth) {
    PedidoPoligonal pedido = PedidoDaFigura();
    const Geodesicas inicio = NoElipsoide(Figura[0].Este, Figura[0].Norte);
    pedido.InicioGeodesico = true;
    pedido.Latitude = inicio.Latitude;
    pedido.Longitude = inicio.Longitude;
    pedido.MeridianoCentral.reset(); // the start's zone: 23 S
    // With the north unknown the same bearings are read two ways, first as magnetic and then as
    // true.
    pedido.NorteDosRumos = NorteRumos::Desconhecido;
    const ResultadoPoligonal r = CalculaPoligonal(FormatoBrasileiro, pedido, CampoConhecido);
    EXPECT_EQ(r.MeridianoCentral, -45);
    EXPECT_EQ(r.Hemisferio, Hemisferio::Sul);
    ASSERT_EQ(r.Leituras.size(), 2u);
    EXPECT_EQ(r.Leituras[0].Norte, NorteAzimute::Magnetico);
    ConfereVertices(r.Leituras[0], 0.001);
    // Read as true, the figure turns about V1 by minus the declination.
    const LeituraPoligonal& verdadeira = r.Leituras[1];
    EXPECT_EQ(verdadeira.Norte, NorteAzimute::Verdadeiro);
    EXPECT_DOUBLE_EQ(verdadeira.Lados[0].AzimuteVerdadeiro, pedido.Lados[0].Azimute);
    // Turn of the diagonal from V1 to V4 between the known figure and the true reading. The
    // diagonal points to about 99°, and some 21° more does not reach 180°, so the difference of
    // the two atan2 values does not jump by a full turn.
    const double giro = std::atan2(verdadeira.Vertices[3].Este - Figura[0].Este,
                                   verdadeira.Vertices[3].Norte - Figura[0].Norte) -
                        std::atan2(Figura[3].Este - Figura[0].Este, Figura[3].Norte - Figura[0].Norte);
    const double declinacao =
        CampoConhecido(inicio.Latitude, inicio.Longitude, AnoDaData(*pedido.DataRumos));
    // The declination is taken at V1 alone while the magnetic reading uses each side's midpoint,
    // so the angles agree to hundredths of a degree and no closer.
    EXPECT_NEAR(giro * Graus, -declinacao, 0.02);
    // Turning the figure keeps its area but for the small change of scale as vertices move nearer
    // to or farther from the meridian.
    EXPECT_NEAR(verdadeira.AreaQuadricula / r.Leituras[0].AreaQuadricula, 1, 1e-3);
}

// A closed traverse from a surveying textbook's exercises (lengths in feet
// there, metres here; the start moved by 490 000 m E and 7 000 000 m N to lie
// on a UTM zone). Published: departures -120,733, -230,556, 133,691, 217,603;
// latitudes 289,883, -129,611, -166,460, 6,144; linear misclosure 0,045;
// relative precision 1 : 2,25 x 10^4. The compass-rule coordinates below were
// worked out by hand from those departures and latitudes.
TEST(Poligonal, TextbookTraverseMisclosurePrecisionAndCompassRule) {
    PedidoPoligonal pedido;
    pedido.Este = 500000;
    pedido.Norte = 7005000;
    pedido.MeridianoCentral = -45;
    pedido.VerticeInicial = "A";
    // Grid north, together with ReduzDistancias off below, leaves plain plane trigonometry, so the
    // book's figures can be compared directly: 314.02 sin 22°36'40" is 120.733, to the west.
    pedido.NorteDosRumos = NorteRumos::Quadricula;
    pedido.DataAtual = 2026y / December / 17d;
    pedido.ReduzDistancias = false;
    pedido.Compensar = true;
    const struct {
        const char* rumo;
        double distancia;
        const char* vertice;
    } lados[] = {{"N 22°36'40\" W", 314.02, "B"},
                 {"S 60°39'24\" W", 264.49, "C"},
                 {"S 38°46'10\" E", 213.50, "D"},
                 {"N 88°22'58\" E", 217.69, ""}};
    // Each side keeps the azimuth read from the bearing and also the bearing as written. The last
    // one names no vertex, since it returns to A.
    for (const auto& l : lados)
        pedido.Lados.push_back({LeRumo(l.rumo), l.distancia, l.vertice, l.rumo});
    const ResultadoPoligonal r = CalculaPoligonal(FormatoBrasileiro, pedido, [](double, double, double) { return -20.0; });
    // Unlike [], at() throws if there is no reading, which fails the test cleanly instead of
    // reading past the end.
    const LeituraPoligonal& l = r.Leituras.at(0);

    const double partidas[] = {-120.733, -230.556, 133.691, 217.603};
    const double latitudes[] = {289.883, -129.611, -166.460, 6.144};
    for (std::size_t i = 0; i < 4; ++i) {
        // Differences between the vertices before compensation, since the published departures and
        // latitudes are the raw ones.
        EXPECT_NEAR(l.Vertices[i + 1].Este - l.Vertices[i].Este, partidas[i], 0.0005) << i;
        EXPECT_NEAR(l.Vertices[i + 1].Norte - l.Vertices[i].Norte, latitudes[i], 0.0005) << i;
    }
    // The rounded departures add up to 0.005 and the latitudes to -0.044; the length of that
    // vector is the misclosure. The precision is the perimeter over it, about 1009.70 / 0.0448.
    EXPECT_NEAR(l.Fecho.Erro, 0.045, 0.0005);
    EXPECT_NEAR(*l.Fecho.Precisao, 22500, 50);
    EXPECT_NEAR(l.Fecho.Perimetro, 1009.70, 1e-9);
    // The misclosure points south, a little east: 172°05'16".
    EXPECT_NEAR(l.Fecho.Azimute, 172.0878, 0.001);

    // The compass rule gives each side a share of the misclosure, with opposite sign, in
    // proportion to its length. The first side takes 0.044 x 314.02 / 1009.70, about 0.014, to the
    // north, so B goes from 5289.883 to 5289.897. The shares add up to the whole error, and the
    // last A falls exactly on the first.
    const struct {
        const char* nome;
        double este, norte; // adjusted, metres, before the move
    } compensados[] = {{"A", 10000.0000, 5000.0000},
                       {"B", 9879.2654, 5289.8969},
                       {"C", 9648.7082, 5160.2973},
                       {"D", 9782.3980, 4993.8468},
                       {"A", 10000.0000, 5000.0000}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(l.Vertices[i].Nome, compensados[i].nome);
        EXPECT_NEAR(l.Vertices[i].EsteCompensado - 490000, compensados[i].este, 0.0005) << i;
        EXPECT_NEAR(l.Vertices[i].NorteCompensado - 7000000, compensados[i].norte, 0.0005) << i;
    }
    // Shoelace of the adjusted vertices, worked by hand.
    EXPECT_NEAR(l.AreaQuadricula, 59763.786, 0.005);

    const std::string relatorio = RelatorioPoligonal(r);
    // D's row begins with the coordinates before compensation: 499.782,403 east, against
    // 499.782,398 adjusted. The line break at the start of that excerpt ties it to the beginning
    // of a row. 141°13'50" is S 38°46'10" E as an azimuth.
    for (const char* trecho :
         {"Rumos da escritura: norte da quadrícula.\n", "Distâncias dadas já na quadrícula.\n",
          "Az. quadrícula", "  141°13'50\"  ", "\nD        499.782,403  7.004.993,812",
          "Erro linear de fechamento: 0,045 m, azimute da quadrícula 172°05'16\".\n",
          "Perímetro (na quadrícula): 1.009,700 m.\n", "Precisão relativa: 1 : 22.517.\n",
          "Área na quadrícula UTM (vértices compensados): 59.763,79 m² (5,9764 ha).\n"})
        EXPECT_NE(relatorio.find(trecho), std::string::npos) << trecho << "\n" << relatorio;
}

TEST(Poligonal, RefusesWhatCannotBeCalculated) {
    // The request comes by value and each case below spoils one thing in a valid one, so the field
    // named in the error can be laid to that change.
    const auto refusa = [](PedidoPoligonal pedido, const std::string& campo) {
        try {
            CalculaPoligonal(FormatoBrasileiro, pedido, CampoConhecido);
            ADD_FAILURE() << campo << ": aceito";
        } catch (const ErroCampo& erro) {
            EXPECT_EQ(erro.Campo, campo) << erro.what();
        }
    };
    PedidoPoligonal pedido = PedidoDaFigura();
    PedidoPoligonal semData = pedido;
    // Magnetic bearings cannot be turned into true ones without the date, on which the declination
    // depends.
    semData.DataRumos.reset();
    refusa(semData, "data dos rumos");
    PedidoPoligonal doisLados = pedido;
    // Two sides enclose no figure; three is the least.
    doisLados.Lados.resize(2);
    refusa(doisLados, "lados");
    PedidoPoligonal distanciaZero = pedido;
    distanciaZero.Lados[3].Distancia = 0;
    refusa(distanciaZero, "distância");
    PedidoPoligonal semZona = pedido;
    // Grid coordinates repeat in every zone, so the meridian has to be given. A geodetic start can
    // do without it, because the longitude tells the zone.
    semZona.MeridianoCentral.reset();
    refusa(semZona, "meridiano central");
    PedidoPoligonal foraDaZona = pedido;
    foraDaZona.Lados[1].Azimute = 111; // about east on the grid
    foraDaZona.Lados[1].Distancia = 2e6; // 2000 km: beyond the zone
    refusa(foraDaZona, "este");
}

// The source is called with latitude, longitude and year, as CalculaPoligonal calls its
// declination function. Each value must equal the one a single point gets with the model chosen
// for the same year, so a traverse and a point calculation agree.
TEST(DeclinacoesDoModelo, TheModelChosenForTheDateAsForAPoint) {
    CatalogoModelos catalogo;
    DeclinacoesDoModelo fonte(catalogo, "automatico", DatumGeodesico::Sirgas2000, 600);
    PedidoPonto ponto;
    ponto.Datum = DatumGeodesico::Sirgas2000;
    ponto.Latitude = -22.5;
    ponto.Longitude = -47.5;
    ponto.Altitude = 600;
    for (const year_month_day data : {1958y / May / 12d, 2026y / December / 17d}) {
        ponto.Data = data;
        const double ano = AnoDaData(data);
        ModeloGeomagnetico modelo;
        const auto esperado =
            CalculaPedido(FormatoBrasileiro, ponto, ModeloAutomatico(catalogo, ano), modelo, {});
        EXPECT_DOUBLE_EQ(fonte(-22.5, -47.5, ano), esperado->Declinacao);
    }
    // One entry for each model, in the order in which the dates above called for them: 1958 first,
    // then 2026.
    ASSERT_EQ(fonte.ModelosUsados().size(), 2u);
    EXPECT_EQ(fonte.ModelosUsados()[0].Nome, "igrf14");
    EXPECT_EQ(fonte.ModelosUsados()[1].Nome, "wmm2025");
    EXPECT_TRUE(fonte.Avisos().empty());
    fonte(-22.5, -47.5, AnoDaData(1890y / January / 1d)); // before every model
    // A date outside the models adds a warning and does not throw.
    EXPECT_EQ(fonte.Avisos().size(), 1u);
}

// Binary mode keeps line endings as stored, so the comparison is byte for byte. A file that cannot
// be opened gives an empty text, which then shows up as a mismatch.
std::string Le(const std::string& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    std::ostringstream texto;
    texto << arquivo.rdbuf();
    return texto.str();
}

// The four textbook sides, now read as magnetic bearings at 600 m, shared by the memorial and CSV
// tests. A change here alters the golden file's expected text and the CSV rows checked below.
PedidoPoligonal PedidoCompensado() {
    PedidoPoligonal pedido;
    pedido.Este = 500000;
    pedido.Norte = 7005000;
    pedido.MeridianoCentral = -45;
    pedido.NorteDosRumos = NorteRumos::Magnetico;
    pedido.DataRumos = 1958y / May / 12d;
    pedido.DataAtual = 2026y / December / 17d;
    pedido.Altitude = 600;
    pedido.Compensar = true;
    for (const char* rumo : {"N 22°36'40\" W", "S 60°39'24\" W", "S 38°46'10\" E", "N 88°22'58\" E"})
        pedido.Lados.push_back({LeRumo(rumo), 0, "", rumo});
    const double distancias[] = {314.02, 264.49, 213.50, 217.69};
    // The sides were added with distance 0, so this list must follow the order of the bearings
    // above.
    for (std::size_t i = 0; i < 4; ++i)
        pedido.Lados[i].Distancia = distancias[i];
    // A side names the vertex it arrives at, so this replaces V3, while the others keep their
    // numbers.
    pedido.Lados[1].Vertice = "Marco 2";
    return pedido;
}

TEST(Memorial, MatchesTheGoldenFile) {
    // Two clearly different declinations, one for the deed's date and one for today's, so that
    // exchanging them changes the text.
    const auto campo = [](double, double, double ano) { return ano < 2000 ? -8.5 : -21.25; };
    const ResultadoPoligonal r = CalculaPoligonal(FormatoBrasileiro, PedidoCompensado(), campo);
    // The golden file holds both memorials in this order, with default options and then with
    // magnetic azimuths, separated by the added line break.
    const std::string memorial = Memorial(r, r.Leituras[0]) + "\n" +
                                 Memorial(r, r.Leituras[0], {NorteAzimute::Magnetico, true});
    const std::string esperado =
        Le(std::string(PEXAL_SOURCE_DIR) + "/tests/core/dados/memorial-poligonal.txt");
    EXPECT_EQ(memorial, esperado);
    // On a mismatch the text obtained goes to the build folder, where it can be compared with the
    // golden file.
    if (memorial != esperado)
        std::ofstream(std::string(PEXAL_BINARY_DIR) + "/memorial-poligonal.txt",
                      std::ios::binary)
            << memorial;
}

TEST(CsvPoligonal, OneRowPerSideWithCommaDecimalsAndTheBatchFraming) {
    PedidoPoligonal pedido = PedidoCompensado();
    pedido.NorteDosRumos = NorteRumos::Desconhecido;
    const ResultadoPoligonal r =
        CalculaPoligonal(FormatoBrasileiro, pedido, [](double, double, double) { return -10.0; });
    const std::string csv = CsvPoligonal(r);
    // The UTF-8 byte order mark opens the file, and the loop below starts after its three bytes.
    ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    std::vector<std::string> linhas;
    for (std::size_t inicio = 3; inicio < csv.size();) {
        const std::size_t fim = csv.find("\r\n", inicio);
        // Each row, the last included, must end in CR LF. Stopping here also matters for the loop:
        // npos + 2 wraps round to 1 and would send it back to the start.
        ASSERT_NE(fim, std::string::npos);
        linhas.push_back(csv.substr(inicio, fim - inicio));
        inicio = fim + 2;
    }
    ASSERT_EQ(linhas.size(), 1u + 2 * 4); // header, four sides read two ways
    EXPECT_EQ(linhas[0],
              "leitura;de;ate;rumo;azimute_lido;distancia;declinacao_origem;"
              "azimute_magnetico_origem;azimute_verdadeiro;convergencia;azimute_quadricula;"
              "declinacao_atual;azimute_magnetico_atual;rumo_magnetico_atual;fator_escala;"
              "fator_elevacao;distancia_quadricula;este;norte;latitude;longitude;"
              "este_compensado;norte_compensado");
    // compare copes with a row shorter than the expected beginning and simply reports them as
    // different.
    const auto comeca = [](const std::string& linha, const std::string& inicio) {
        return linha.compare(0, inicio.size(), inicio) == 0;
    };
    // The quoted bearing keeps its quote doubled.
    EXPECT_TRUE(comeca(linhas[1], "magnetico;V1;V2;\"N 22°36'40\"\" W\";337,388889;314,020;"))
        << linhas[1];
    EXPECT_TRUE(comeca(linhas[2], "magnetico;V2;Marco 2;\"")) << linhas[2];
    // Row 0 is the header and rows 1 to 4 are the magnetic reading, so the true one starts at 5.
    EXPECT_TRUE(comeca(linhas[5], "verdadeiro;V1;V2;")) << linhas[5];
    // Without a point anywhere in the row, the numbers have neither decimal points nor thousands
    // marks.
    EXPECT_EQ(linhas[1].find('.'), std::string::npos);
    EXPECT_NE(linhas[1].find(";327,388889;"), std::string::npos); // true azimuth
}

} // namespace
