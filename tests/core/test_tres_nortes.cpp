// SPDX-License-Identifier: GPL-3.0-or-later
// Grid convergence and grid declination, azimuths between the three norths,
// and the declination diagram's geometry and texts.

#include "FormatosTeste.h"
#include "ponto/Azimutes.h"
#include "ponto/Calculo.h"
#include "mapas/DiagramaDeclinacao.h"
#include "geodesy/Convergencia.h"
#include "geomag/ModelosEmbutidos.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace pexal;
using namespace std::chrono;

namespace {

constexpr double A69 = 6378160.0, B69 = 6356774.7192; // SAD-69, metres

TEST(ConvergenciaNoMeridiano, IsTheUtmConvergenceAtTheZoneMeridianBitForBit) {
    // The result line keeps the UTM convergence byte for byte.
    for (double latitude : {-33.7, -23.5, -0.2, 0.0, 4.1, 45.0})
        for (double longitude : {-73.99, -51.0, -50.4, -48.0, -0.3, 0.0, 0.3, 17.9, 179.5}) {
            const double meridiano =
                (std::trunc(std::fabs(longitude) / 6) * 6 + 3) * (longitude > 0 ? 1 : -1);
            EXPECT_EQ(ConvergenciaNoMeridiano(latitude, longitude, meridiano, A69, B69),
                      CalculaConvergencia(latitude, longitude, A69, B69))
                << latitude << ", " << longitude;
        }
}

// East and west of a central meridian, north and south of the equator: grid
// north lies clockwise from true north where the longitude difference and the
// latitude have the same sign. Plane input takes its own meridian, geodetic
// input the UTM zone's; grid declination is D minus the grid convergence.
TEST(ConvergenciaQuadricula, SignsAboutTheMeridianInUseInBothHemispheres) {
    // LTM zones whose meridians (-43.5, -59.5) are not UTM ones; 50 km east or west.
    const struct {
        Hemisferio hemisferio;
        double meridiano, norte, este; // degrees, metres
        double sinal;                  // of the grid convergence
    } casos[] = {
        {Hemisferio::Sul, -43.5, 2570000, 250000, -1},   // south, east of the meridian
        {Hemisferio::Sul, -43.5, 2570000, 150000, +1},   // south, west
        {Hemisferio::Norte, -59.5, 330000, 250000, +1},  // north, east
        {Hemisferio::Norte, -59.5, 330000, 150000, -1},  // north, west
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.meridiano << " " << c.norte << " " << c.este);
        PedidoPonto plano;
        plano.Data = 2020y / July / 1d;
        plano.Tipo = TipoCoordenada::Ltm;
        plano.Hemisferio = c.hemisferio;
        plano.MeridianoCentral = c.meridiano;
        plano.Norte = c.norte;
        plano.Este = c.este;
        ModeloGeomagnetico modelo;
        const auto r = CalculaPedido(FormatoBrasileiro, plano, ModeloIgrf14(), modelo, {});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->ConvergenciaQuadricula > 0 ? 1 : -1, c.sinal);
        // Close to Δλ·sin φ so near the meridian.
        const double aproximada =
            (r->Longitude - c.meridiano) * std::sin(r->Latitude * std::numbers::pi / 180);
        EXPECT_NEAR(r->ConvergenciaQuadricula, aproximada, 0.002);
        EXPECT_DOUBLE_EQ(r->DeclinacaoQuadricula, r->Declinacao - r->ConvergenciaQuadricula);

        // The same place given as latitude and longitude: the UTM zone's convergence.
        PedidoPonto geodesico = plano;
        geodesico.Tipo = TipoCoordenada::Geodesica;
        geodesico.Latitude = r->Latitude;
        geodesico.Longitude = r->Longitude;
        const auto g = CalculaPedido(FormatoBrasileiro, geodesico, ModeloIgrf14(), modelo, {});
        ASSERT_TRUE(g);
        EXPECT_EQ(g->ConvergenciaQuadricula, g->Convergencia);
        EXPECT_EQ(g->DeclinacaoQuadricula, g->Declinacao - g->Convergencia);
        // The result line's convergence stays the UTM zone's for plane input too.
        EXPECT_EQ(r->Convergencia, g->Convergencia);
        EXPECT_EQ(r->Linha, g->Linha);
        EXPECT_GT(std::fabs(r->ConvergenciaQuadricula - r->Convergencia), 0.05);
    }
}

TEST(ConverteAzimute, RoundTripsThroughEveryNorth) {
    const struct {
        double declinacao, convergencia, azimute;
    } casos[] = {
        {-21.5, 0.7, 0.0}, {-21.5, 0.7, 10.25}, {-21.5, 0.7, 359.99},
        {14.2, -1.9, 350.0}, {14.2, -1.9, 3.0}, {0.0, 0.0, 180.0}, {-5.0, 3.0, 2.0},
    };
    const NorteAzimute nortes[] = {NorteAzimute::Magnetico, NorteAzimute::Verdadeiro,
                                   NorteAzimute::Quadricula};
    for (const auto& c : casos)
        for (NorteAzimute de : nortes) {
            SCOPED_TRACE(testing::Message() << c.declinacao << " " << c.convergencia << " "
                                            << c.azimute << " " << static_cast<int>(de));
            const TresAzimutes t = ConverteAzimute(de, c.azimute, c.declinacao, c.convergencia);
            for (double a : {t.Magnetico, t.Verdadeiro, t.Quadricula}) {
                EXPECT_GE(a, 0.0);
                EXPECT_LT(a, 360.0);
            }
            // The conventions, modulo a full turn.
            const auto volta = [](double a, double b) {
                return std::fabs(std::remainder(a - b, 360.0));
            };
            EXPECT_LT(volta(t.Verdadeiro, t.Magnetico + c.declinacao), 1e-9);
            EXPECT_LT(volta(t.Quadricula, t.Verdadeiro - c.convergencia), 1e-9);
            EXPECT_LT(volta(t.Quadricula, t.Magnetico + (c.declinacao - c.convergencia)), 1e-9);
            // From any of the three back to the same three.
            for (const auto& [norte, valor] : {std::pair{NorteAzimute::Magnetico, t.Magnetico},
                                               std::pair{NorteAzimute::Verdadeiro, t.Verdadeiro},
                                               std::pair{NorteAzimute::Quadricula, t.Quadricula}}) {
                const TresAzimutes volta2 = ConverteAzimute(norte, valor, c.declinacao, c.convergencia);
                EXPECT_LT(volta(volta2.Magnetico, t.Magnetico), 1e-9);
                EXPECT_LT(volta(volta2.Verdadeiro, t.Verdadeiro), 1e-9);
                EXPECT_LT(volta(volta2.Quadricula, t.Quadricula), 1e-9);
            }
        }
}

TEST(TextoAzimute, WholeSecondsFromZeroToBelow360) {
    const struct {
        double graus;
        const char* texto;
    } casos[] = {
        {0.0, "0\u00B000'00\""},
        {45.0 + 30.0 / 60 + 15.0 / 3600, "45\u00B030'15\""},
        {359.9999, "0\u00B000'00\""}, // 359°59'59,64" rounds to a full turn
        {359.9997, "359\u00B059'59\""},
        {-10.0, "350\u00B000'00\""},
        {370.5, "10\u00B030'00\""},
        {1.0 / 7200, "0\u00B000'01\""}, // half a second rounds up
    };
    for (const auto& c : casos)
        EXPECT_EQ(TextoAzimute(c.graus), c.texto) << c.graus;
}

TEST(NorteDoNome, AcceptsAccentsAndCase) {
    EXPECT_EQ(NorteDoNome("magnetico"), NorteAzimute::Magnetico);
    EXPECT_EQ(NorteDoNome("Magn\u00E9tico"), NorteAzimute::Magnetico);
    EXPECT_EQ(NorteDoNome("VERDADEIRO"), NorteAzimute::Verdadeiro);
    EXPECT_EQ(NorteDoNome("quadr\u00CDcula"), NorteAzimute::Quadricula);
    EXPECT_EQ(NorteDoNome("grid"), std::nullopt);
    EXPECT_EQ(NorteDoNome(""), std::nullopt);
}

// Direction of a line of the diagram, degrees clockwise from straight up.
double Direcao(const TracoDiagrama& linha) {
    const PontoDiagrama a = linha.Pontos.front(), b = linha.Pontos.back();
    return std::atan2(b.X - a.X, a.Y - b.Y) * 180 / std::numbers::pi;
}

bool TemTexto(const Diagrama& d, const std::string& texto) {
    for (const TextoDiagrama& t : d.Textos)
        if (t.Texto == texto)
            return true;
    return false;
}

TEST(MontaDiagrama, LinesAtTheAnglesOrEnlargedWhenClose) {
    const struct {
        double declinacao, convergencia;
        bool foraDeEscala;
    } casos[] = {
        {-21.0, 8.0, false},  // apart: drawn true
        {-21.0, 0.5, true},   // NQ close to NV
        {2.0, 1.5, true},     // both close, same side
        {-1.0, -1.0, true},   // NQ and NM together
        {0.0, 0.0, true},
        {30.0, -12.0, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.declinacao << " " << c.convergencia);
        DadosDiagrama dados;
        dados.Declinacao = c.declinacao;
        dados.Convergencia = c.convergencia;
        const Diagrama d = MontaDiagrama(dados);
        EXPECT_EQ(d.ForaDeEscala, c.foraDeEscala);
        EXPECT_EQ(TemTexto(d, "\u00C2ngulos fora de escala"), c.foraDeEscala);
        // The first three strokes: NV, NQ, NM.
        ASSERT_GE(d.Tracos.size(), 3u);
        EXPECT_NEAR(Direcao(d.Tracos[0]), 0, 1e-9);
        EXPECT_NEAR(Direcao(d.Tracos[1]), d.DesenhoQuadricula, 1e-9);
        EXPECT_NEAR(Direcao(d.Tracos[2]), d.DesenhoMagnetico, 1e-9);
        if (!c.foraDeEscala) {
            EXPECT_NEAR(d.DesenhoQuadricula, c.convergencia, 1e-9);
            EXPECT_NEAR(d.DesenhoMagnetico, c.declinacao, 1e-9);
        }
        // Sides kept, and the lines at least the minimum apart.
        const double desenho[3] = {0, d.DesenhoQuadricula, d.DesenhoMagnetico};
        const double angulo[3] = {0, c.convergencia, c.declinacao};
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j) {
                EXPECT_GE(std::fabs(desenho[i] - desenho[j]), SeparacaoMinima - 1e-9);
                if (angulo[i] != angulo[j]) {
                    EXPECT_EQ(desenho[i] < desenho[j], angulo[i] < angulo[j]);
                }
            }
        for (const char* nome : {"NV", "NQ", "NM"})
            EXPECT_TRUE(TemTexto(d, nome)) << nome;
        EXPECT_TRUE(TemTexto(d, "D = " + TextoGrausMinutos(c.declinacao)));
        EXPECT_TRUE(TemTexto(d, "\u03B3 = " + TextoGrausMinutos(c.convergencia)));
        EXPECT_TRUE(TemTexto(d, "D \u2212 \u03B3 = " +
                                    TextoGrausMinutos(c.declinacao - c.convergencia)));
    }
}

TEST(MontaDiagrama, AngleTextsAndTheAnnualVariationSentence) {
    const struct {
        double graus;
        const char* texto;
    } angulos[] = {{-21.5, "-21\u00B030'"}, {0.45, "0\u00B027'"}, {-0.004, "0\u00B000'"},
                   {59.999, "60\u00B000'"}, {-0.5 / 60, "-0\u00B001'"}};
    for (const auto& a : angulos)
        EXPECT_EQ(TextoGrausMinutos(a.graus), a.texto) << a.graus;

    const struct {
        double declinacao, variacao;
        const char* frase;
    } frases[] = {
        {-21.0, -7.0 / 60, "A declina\u00E7\u00E3o magn\u00E9tica cresce 7' anualmente."},
        {-21.0, 7.0 / 60, "A declina\u00E7\u00E3o magn\u00E9tica decresce 7' anualmente."},
        {12.0, 3.0 / 60, "A declina\u00E7\u00E3o magn\u00E9tica cresce 3' anualmente."},
        {12.0, -12.4 / 60, "A declina\u00E7\u00E3o magn\u00E9tica decresce 12' anualmente."},
    };
    for (const auto& f : frases)
        EXPECT_EQ(FraseVariacao(f.declinacao, f.variacao), f.frase) << f.declinacao;
}

} // namespace
