// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheets/Folhas.h"
#include "text/Numeros.h"
#include "text/Sexagesimal.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace pexal {
namespace {

// A coordinate typed as a packed value ("-27,3015"), read as the chart window reads it.
double Digitado(const char* texto) {
    return GmsParaGraus(TextoParaReal(texto));
}

struct CasoFolha {
    const char* Latitude;
    const char* Longitude;
    const char* Nome1000k;
    const char* Nome10k;
};

void ConfereNomes(const CasoFolha& caso) {
    SCOPED_TRACE(std::string(caso.Latitude) + "; " + caso.Longitude);
    const auto nomes = NomesDasFolhas(Digitado(caso.Latitude), Digitado(caso.Longitude));
    EXPECT_EQ(nomes[0], caso.Nome1000k);
    EXPECT_EQ(nomes[6], caso.Nome10k);
    // Each scale appends "-" and one code to the name of the scale above.
    for (std::size_t i = 1; i < nomes.size(); ++i) {
        ASSERT_GT(nomes[i].size(), nomes[i - 1].size() + 1) << "scale " << i;
        EXPECT_EQ(nomes[i].substr(0, nomes[i - 1].size() + 1), nomes[i - 1] + "-") << "scale " << i;
    }
}

TEST(Folhas, PontosAoSulEOeste) {
    const CasoFolha casos[] = {
        {"-27,3015", "-50,3612", "SG-22", "SG-22-Z-C-IV-2-NE-A"},
        {"-22,5430", "-43,1200", "SF-23", "SF-23-Z-B-IV-4-SO-A"},
        {"-15,4700", "-47,5300", "SD-23", "SD-23-Y-C-IV-3-NO-B"},
        {"-3,0700", "-60,0100", "SA-20", "SA-20-Z-D-III-2-NE-F"},
        {"-30", "-51", "SH-22", "SH-22-X-C-IV-3-SO-E"},
        // On a band and a zone edge: the sheet nearer the equator and Greenwich, then the
        // far part at every scale.
        {"-24", "-48", "SF-23", "SF-23-Y-C-IV-3-SO-E"},
        // On a 1:10,000 row edge (23°55'): just above the middle-row limit.
        {"-23,5500", "-46,3830", "SF-23", "SF-23-Y-C-VI-4-SO-D"},
        // On a 1:25,000 edge (23°52.5'): the near part, then the far edge of it.
        {"-23,5230", "-46,3830", "SF-23", "SF-23-Y-C-VI-4-NO-F"},
        // On the far 1:10,000 row edge (23°57.5'): just above the far-row limit.
        {"-23,5730", "-46,3830", "SF-23", "SF-23-Y-C-VI-4-SO-F"},
    };
    for (const CasoFolha& caso : casos)
        ConfereNomes(caso);
}

TEST(Folhas, PontosAoNorteOuALesteTemNomeGeografico) {
    const CasoFolha casos[] = {
        // Roraima, north of the equator: not the mirrored "NA-20-Z-B-V-4-NO-D".
        {"2,4900", "-60,4000", "NA-20", "NA-20-X-D-II-2-SO-D"},
        // East of Greenwich: zone 31 + k, columns counted from the west.
        {"-27,3015", "50,3612", "SG-39", "SG-39-Y-D-VI-1-NO-B"},
        {"2,4900", "60,4000", "NA-41", "NA-41-V-C-II-1-SE-C"},
        // The equator is north, in the sheet touching it; longitude 0 stays in zone 30 (west).
        {"0", "0", "NA-30", "NA-30-Z-D-VI-4-SE-F"},
        {"-0", "-0", "NA-30", "NA-30-Z-D-VI-4-SE-F"},
        {"0", "0,0001", "NA-31", "NA-31-Y-C-IV-3-SO-E"},
        // Eastern zone and northern band edges go to the part nearer Greenwich and the equator.
        {"4", "6", "NA-31", "NA-31-X-B-III-2-NE-B"},
        {"-4", "6", "SA-31", "SA-31-Z-D-VI-4-SE-F"},
        // The last band and the last zones.
        {"88", "180", "NV-60", "NV-60-X-B-III-2-NE-B"},
        {"-88", "-180", "SV-01", "SV-01-Y-C-IV-3-SO-E"},
    };
    for (const CasoFolha& caso : casos)
        ConfereNomes(caso);
}

TEST(Folhas, ExemploPassoAPasso) {
    auto folha = IniciaFolha(Digitado("-27,3015"), Digitado("-50,3612"));
    ASSERT_TRUE(folha.has_value());
    EXPECT_NEAR(folha->LatitudeAbsoluta, 27.5041667, 1e-7);
    EXPECT_NEAR(folha->LongitudeAbsoluta, 50.6033333, 1e-7);
    EXPECT_EQ(folha->Nome, "S");

    struct Passo {
        void (*Rotina)(DadosFolha&);
        const char* Nome;
        double CantoLatitude;
        double CantoLongitude;
    };
    const Passo passos[] = {
        {Folha1000k, "SG-22", 24, 48},
        {Folha500k, "SG-22-Z", 26, 48},
        {Folha250k, "SG-22-Z-C", 27, 49.5},
        {Folha100k, "SG-22-Z-C-IV", 27.5, 50.5},
        {Folha50k, "SG-22-Z-C-IV-2", 27.5, 50.5},
        {Folha25k, "SG-22-Z-C-IV-2-NE", 27.5, 50.5},
        {Folha10k, "SG-22-Z-C-IV-2-NE-A", 27.5, 50.5625},
    };
    for (const Passo& passo : passos) {
        SCOPED_TRACE(passo.Nome);
        passo.Rotina(*folha);
        EXPECT_EQ(folha->Nome, passo.Nome);
        EXPECT_DOUBLE_EQ(folha->CantoLatitude, passo.CantoLatitude);
        EXPECT_DOUBLE_EQ(folha->CantoLongitude, passo.CantoLongitude);
    }
}

// Decimal degrees, to reach the edges more closely than typed seconds can.
TEST(Folhas, BordasEmGrausDecimais) {
    struct Caso {
        double Latitude, Longitude;
        const char* Nome;
        int Escala; // index into the seven names
    };
    const Caso casos[] = {
        // Within 0.000008 degrees beyond a zone or band edge: still the nearer one.
        {-25, -48.000005, "SG-23", 0},
        {-25, -48.00001, "SG-22", 0},
        {-24.000005, -45, "SF-23", 0},
        {-24.00001, -45, "SG-23", 0},
        {1, 12.000005, "NA-32", 0},
        {1, 12.00001, "NA-33", 0},
        // A 1:500,000 column edge at dO = 3 exactly is the near column.
        {-25, -51, "SG-22-X", 1},
        {-25, -51.0000001, "SG-22-V", 1},
        {-25, 51, "SG-39-V", 1},
        {-25, 51.0000001, "SG-39-X", 1},
        // A 1:500,000 row edge at dA = 2 exactly is the near row.
        {-26, -52, "SG-22-V", 1},
        {-26.0000001, -52, "SG-22-Y", 1},
        {26, -52, "NG-22-Y", 1},
        {26.0000001, -52, "NG-22-V", 1},
        // The 1:10,000 row limits lie below 1/24 and 1/12 (corner at 23.875 S): a point
        // between a limit and the true row edge goes to the farther row.
        {-23.91666666666664, -46.64, "SF-23-Y-C-VI-4-SO-D", 6},
        {-23.95833333333331, -46.64, "SF-23-Y-C-VI-4-SO-F", 6},
        {23.91666666666664, -46.64, "NF-23-V-A-III-2-NO-D", 6},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        EXPECT_EQ(NomesDasFolhas(caso.Latitude, caso.Longitude)[caso.Escala], caso.Nome);
    }
}

TEST(Folhas, ForaDaSerieNaoTemFolha) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double casos[][2] = {
        {88.0001, -50},
        {-88.0001, -50},
        {-104.5, -50},
        {-10, 180.0001},
        {-10, -186.5},
        {10, 200},
        {nan, -50},
        {-10, nan},
        {Digitado("359,5960"), -50}, // 360 degrees after the carry
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::to_string(caso[0]) + "; " + std::to_string(caso[1]));
        EXPECT_FALSE(IniciaFolha(caso[0], caso[1]).has_value());
        for (const std::string& nome : NomesDasFolhas(caso[0], caso[1]))
            EXPECT_EQ(nome, "");
    }
}

TEST(CantosDaFolha, CornersOfKnownSheetsOnEverySideOfTheOrigin) {
    const struct {
        const char* nome;
        double sul, oeste, norte, leste; // degrees
        int escala;
    } casos[] = {
        {"SG-22", -28, -54, -24, -48, 0},
        {"SG-22-Z-C", -28, -51, -27, -49.5, 2},
        {" sg-22-z-c-iv-2-ne-a ", -27.5 - 1.0 / 24, -50.625, -27.5, -50.5625, 6},
        {"NA-31", 0, 0, 4, 6, 0},
        {"NA-31-X", 2, 3, 4, 6, 1},   // north and east: "X" lies north-east
        {"NB-30-V-C", 6, -6, 7, -4.5, 2},
        {"SA-31-Y-A-I", -2.5, 0, -2, 0.5, 3},
        {"SV-60-Z", -88, 177, -86, 180, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const CantosFolha cantos = CantosDaFolha(c.nome);
        EXPECT_DOUBLE_EQ(cantos.LatitudeSul, c.sul);
        EXPECT_DOUBLE_EQ(cantos.LongitudeOeste, c.oeste);
        EXPECT_DOUBLE_EQ(cantos.LatitudeNorte, c.norte);
        EXPECT_DOUBLE_EQ(cantos.LongitudeLeste, c.leste);
        EXPECT_EQ(cantos.Escala, c.escala);
    }
}

TEST(CantosDaFolha, MessageNamesTheWrongPart) {
    const struct {
        const char* nome;
        const char* trecho;
    } casos[] = {
        {"", "parte 1 ('')"},
        {"XG-22", "parte 1 ('XG')"},
        {"SW-22", "parte 1 ('SW')"},
        {"SG", "falta o fuso"},
        {"SG-61", "parte 2 ('61')"},
        {"SG-2", "parte 2 ('2')"},
        {"SG-22-A", "parte 3 ('A')"},
        {"SG-22-Z-E", "parte 4 ('E')"},
        {"SG-22-Z-C-VII", "parte 5 ('VII')"},
        {"SG-22-Z-C-IV-5", "parte 6 ('5')"},
        {"SG-22-Z-C-IV-2-NN", "parte 7 ('NN')"},
        {"SG-22-Z-C-IV-2-NE-G", "parte 8 ('G')"},
        {"SG-22-Z-C-IV-2-NE-A-B", "partes demais"},
        {"SG-22--C", "parte 3 ('')"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            CantosDaFolha(c.nome);
            ADD_FAILURE() << "no error";
        } catch (const ErroNomeFolha& erro) {
            EXPECT_NE(std::string(erro.what()).find(c.trecho), std::string::npos) << erro.what();
        }
    }
}

// Every point's sheet at every scale contains it, and the sheet's centre has the
// same name at that scale: naming and corners agree everywhere on the map.
TEST(CantosDaFolha, PropertySheetOfARandomPointContainsItAndItsCentreKeepsTheName) {
    std::mt19937_64 gerador(20261216);
    std::uniform_real_distribution<double> latitudes(-88, 88), longitudes(-180, 180);
    // The 1:1,000,000 step puts points this close above a band or zone edge into the
    // sheet below it (degrees).
    constexpr double Borda = 0.00001;
    for (int i = 0; i < 4000; ++i) {
        const double latitude = latitudes(gerador), longitude = longitudes(gerador);
        const auto nomes = NomesDasFolhas(latitude, longitude);
        for (std::size_t escala = 0; escala < nomes.size(); ++escala) {
            const CantosFolha cantos = CantosDaFolha(nomes[escala]);
            ASSERT_EQ(cantos.Escala, static_cast<int>(escala));
            ASSERT_TRUE(latitude >= cantos.LatitudeSul - Borda && latitude <= cantos.LatitudeNorte + Borda &&
                        longitude >= cantos.LongitudeOeste - Borda &&
                        longitude <= cantos.LongitudeLeste + Borda)
                << nomes[escala] << " " << latitude << ", " << longitude;
            ASSERT_EQ(NomesDasFolhas(cantos.LatitudeCentro(), cantos.LongitudeCentro())[escala],
                      nomes[escala])
                << latitude << ", " << longitude;
        }
    }
}

} // namespace
} // namespace pexal
