// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheets/Articulacao.h"
#include "sheets/Folhas.h"
#include "text/Erros.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace pexal {
namespace {

// Checks the listing of the map sheets that cover an area given by its south, west, north and east
// limits. Todas drains an Articulacao into a vector; ConfereNomesECantos then compares each frame
// with the sheet-naming functions, and ConfereLadrilhos checks that the frames fit together
// without gaps or overlaps. Scales are indices, from 0 for 1:1,000,000 to 6 for 1:10,000. The
// remaining tests settle which sheet owns an edge, which areas are refused and how a scale is read
// from text.
struct Area {
    double Sul, Oeste, Norte, Leste; // degrees
};

// Takes the Articulacao by value because Proxima advances it: the caller's object stays at its
// start.
std::vector<FolhaArticulada> Todas(Articulacao articulacao) {
    std::vector<FolhaArticulada> folhas;
    FolhaArticulada folha;
    while (articulacao.Proxima(folha))
        folhas.push_back(folha);
    return folhas;
}

// Every frame carries the name the sheet window gives for its centre, and the
// corners that name stands for.
void ConfereNomesECantos(const std::vector<FolhaArticulada>& folhas, int escala) {
    std::set<std::string> nomes;
    for (const FolhaArticulada& f : folhas) {
        const CantosFolha& c = f.Cantos;
        ASSERT_EQ(c.Escala, escala);
        // The centre is used because a point on an edge or corner touches several sheets, while
        // the centre lies in this one alone.
        EXPECT_EQ(f.Nome, NomesDasFolhas(c.LatitudeCentro(), c.LongitudeCentro())[escala]);
        const CantosFolha doNome = CantosDaFolha(f.Nome);
        EXPECT_NEAR(doNome.LatitudeSul, c.LatitudeSul, 1e-9) << f.Nome;
        EXPECT_NEAR(doNome.LatitudeNorte, c.LatitudeNorte, 1e-9) << f.Nome;
        EXPECT_NEAR(doNome.LongitudeOeste, c.LongitudeOeste, 1e-9) << f.Nome;
        EXPECT_NEAR(doNome.LongitudeLeste, c.LongitudeLeste, 1e-9) << f.Nome;
        // insert reports false for a name already in the set, which is how a sheet listed twice is
        // found.
        EXPECT_TRUE(nomes.insert(f.Nome).second) << "repeated " << f.Nome;
    }
}

// The frames tile a rectangle that holds the area: rows of equal edges
// meeting exactly, each row's frames meeting exactly, no frame outside the
// area, and random points in the area inside exactly one frame.
void ConfereLadrilhos(const std::vector<FolhaArticulada>& folhas, const Area& area) {
    ASSERT_FALSE(folhas.empty());
    // Sorted from north to south, so begin() is the top row. The key is the exact double: frames
    // of one row must have bit-identical north edges, or they would split into separate rows and
    // fail the column count.
    std::map<double, std::vector<CantosFolha>, std::greater<>> linhas; // by north edge
    for (const FolhaArticulada& f : folhas)
        linhas[f.Cantos.LatitudeNorte].push_back(f.Cantos);
    const std::size_t colunas = linhas.begin()->second.size();
    // Starts at the top row's own north edge so that the first comparison holds; from then on each
    // row must begin exactly where the one above ended, with no tolerance.
    double sulAnterior = linhas.begin()->first;
    for (auto& [norte, linha] : linhas) {
        ASSERT_EQ(norte, sulAnterior) << "gap or overlap between rows";
        ASSERT_EQ(linha.size(), colunas);
        // Ordered by west edge, so that neighbours in the vector are neighbours on the map and
        // each must start where the previous one ends.
        std::sort(linha.begin(), linha.end(),
                  [](const auto& a, const auto& b) { return a.LongitudeOeste < b.LongitudeOeste; });
        for (std::size_t i = 0; i < linha.size(); ++i) {
            EXPECT_EQ(linha[i].LatitudeSul, linha[0].LatitudeSul);
            // Compares with the top row, so the columns line up through all the rows.
            EXPECT_EQ(linha[i].LongitudeOeste, linhas.begin()->second[i].LongitudeOeste);
            if (i > 0) {
                ASSERT_EQ(linha[i].LongitudeOeste, linha[i - 1].LongitudeLeste)
                    << "gap or overlap in row " << norte;
            }
        }
        sulAnterior = linha[0].LatitudeSul;
    }
    // The limits are clipped because sheets stop at 88 degrees north and south and at longitude
    // 180: for an area reaching 90 north, a top edge at 88 is enough. The 1e-12 leaves room for an
    // area of no width.
    const auto& primeira = linhas.begin()->second;
    // The outer frames reach into the area; the tiling covers it.
    EXPECT_LT(primeira.front().LongitudeOeste, std::max(area.Leste, area.Oeste + 1e-12));
    EXPECT_LE(primeira.front().LongitudeOeste, area.Oeste);
    EXPECT_GE(primeira.back().LongitudeLeste, std::min(area.Leste, 180.0));
    EXPECT_GT(primeira.back().LongitudeLeste, area.Oeste);
    EXPECT_GE(linhas.begin()->first, std::min(area.Norte, 88.0));
    EXPECT_GT(linhas.begin()->first, area.Sul);
    EXPECT_LE(sulAnterior, std::max(area.Sul, -88.0));
    EXPECT_LT(sulAnterior, area.Norte);

    std::mt19937 gerador(7);
    std::uniform_real_distribution<double> lat(std::max(area.Sul, -88.0), std::min(area.Norte, 88.0));
    std::uniform_real_distribution<double> lon(area.Oeste, area.Leste);
    for (int i = 0; i < 2000; ++i) {
        const double y = lat(gerador), x = lon(gerador);
        // Counts the frames around the point: 0 means a gap and 2 an overlap. The comparisons are
        // strict, so a point exactly on an edge would count for no frame.
        int dentro = 0;
        for (const FolhaArticulada& f : folhas)
            dentro += y > f.Cantos.LatitudeSul && y < f.Cantos.LatitudeNorte &&
                      x > f.Cantos.LongitudeOeste && x < f.Cantos.LongitudeLeste;
        ASSERT_EQ(dentro, 1) << y << " " << x;
    }
}

TEST(Articulacao, TodasAsEscalasLadrilhamEDaoONomeDaJanela) {
    // Areas off and on the grid, across the equator and Greenwich, up to the
    // world's edges; small enough at the large scales for a quick run.
    const Area areas[7][2] = {
        {{-33.7, -73.9, 5.3, -28.8}, {-90, -180, 90, 180}},
        {{-10.5, -5.2, 3.1, 7.9}, {-24, -54, -20, -48}},
        {{-23.9, -47.3, -21.05, -43.2}, {-1.2, -1.6, 1.3, 1.1}},
        {{-20.31, -44.77, -18.62, -42.91}, {86.4, 178.2, 89, 180}},
        {{-0.6, -0.4, 0.3, 0.55}, {-15.8, -48.1, -15.2, -47.3}},
        {{-22.97, -43.41, -22.52, -42.98}, {-0.25, -0.25, 0.25, 0.25}},
        {{-23.61, -46.72, -23.44, -46.51}, {-0.1, -0.13, 0.07, 0.09}},
    };
    // The row of the table is the scale index, with two areas for each scale.
    for (int escala = 0; escala < EscalasDasFolhas; ++escala)
        for (const Area& area : areas[escala]) {
            SCOPED_TRACE("escala " + std::to_string(escala) + ": " + std::to_string(area.Sul) +
                         " " + std::to_string(area.Oeste));
            const Articulacao articulacao(area.Sul, area.Oeste, area.Norte, area.Leste, escala);
            const auto folhas = Todas(articulacao);
            // Total is asked after the listing and still has to match it; Todas worked on a copy.
            EXPECT_EQ(folhas.size(), articulacao.Total());
            ConfereNomesECantos(folhas, escala);
            ConfereLadrilhos(folhas, area);
        }
}

TEST(Articulacao, OMundoAoMilionesimoSaoTodasAsFolhas) {
    // From -88 to 88 there are 176 / 4 = 44 rows, and 360 / 6 = 60 columns, 2640 sheets in all.
    // The first is the north-west corner and the last the south-east one.
    const auto folhas = Todas(Articulacao(-88, -180, 88, 180, 0));
    EXPECT_EQ(folhas.size(), 44u * 60u);
    EXPECT_EQ(folhas.front().Nome, "NV-01");
    EXPECT_EQ(folhas.back().Nome, "SV-60");
}

// A sheet owns its south and west edges. An area from -24 to -20 therefore leaves out the sheets
// that begin at -20, yet the single point -20, -48 belongs to SE-23, which begins there.
TEST(Articulacao, BordasDaAreaNasBordasDasFolhas) {
    struct Caso {
        Area area;
        int escala;
        std::vector<std::string> nomes;
    } casos[] = {
        // Exactly one sheet's extent: that sheet alone, not its neighbours.
        {{-24, -54, -20, -48}, 0, {"SF-22"}},
        {{-23, -46.5, -22.5, -46}, 3, {"SF-23-Y-B-IV"}},
        // A line along a sheet edge or a point on a corner: the sheets north and east of it.
        {{-24, -51, -24, -49.5}, 2, {"SF-22-Z-C"}},
        {{-20, -48, -20, -48}, 0, {"SE-23"}},
        // Two sheets across the equator, north first.
        {{-1, -50, 1, -49}, 0, {"NA-22", "SA-22"}},
    };
    for (const Caso& caso : casos) {
        std::vector<std::string> nomes;
        for (const auto& f : Todas(Articulacao(caso.area.Sul, caso.area.Oeste, caso.area.Norte,
                                               caso.area.Leste, caso.escala)))
            nomes.push_back(f.Nome);
        // Comparing the vectors checks the order of the sheets as well as their names.
        EXPECT_EQ(nomes, caso.nomes) << caso.area.Sul << " " << caso.area.Oeste;
    }
}

TEST(Articulacao, PontoDaAFolhaDaJanela) {
    std::mt19937 gerador(11);
    std::uniform_real_distribution<double> lat(-34, 6), lon(-74, -28);
    // Random points, and points on sheet edges where the window's rule decides.
    std::vector<std::pair<double, double>> pontos{{-24, -48}, {-23.5, -46.5}, {0, 0}, {-20.25, -45}};
    for (int i = 0; i < 200; ++i)
        pontos.emplace_back(lat(gerador), lon(gerador));
    for (const auto& [y, x] : pontos)
        for (int escala = 0; escala < EscalasDasFolhas; ++escala) {
            const auto folhas = Todas(Articulacao::DoPonto(y, x, escala));
            // Even on an edge or a corner shared by several sheets, a point gives one sheet only.
            ASSERT_EQ(folhas.size(), 1u);
            EXPECT_EQ(folhas[0].Nome, NomesDasFolhas(y, x)[escala]) << y << " " << x;
        }
}

TEST(Articulacao, RecusaAreasSemFolhas) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // In turn: north below south, east before west, a NaN, an area wholly beyond 88 degrees, and
    // one beyond longitude 180. NaN compares false with everything, so a plain "less than" test
    // would let it through.
    const Area ruins[] = {{-20, -40, -24, -38},  {-20, -38, -18, -40}, {nan, -40, -18, -38},
                          {89, -40, 89.5, -38}, {-20, 181, -18, 182}};
    for (const Area& a : ruins)
        EXPECT_THROW(Articulacao(a.Sul, a.Oeste, a.Norte, a.Leste, 0), ErroCampo);
    EXPECT_THROW(Articulacao::DoPonto(89, 0, 0), ErroCampo);
    // The scale indices end at 6, so 7 is the first one out of range.
    EXPECT_THROW(Articulacao(-1, -1, 1, 1, 7), ErroCampo);
}

TEST(Articulacao, EscalaDoTexto) {
    // The thousands may be written with nothing, a point or a space between them.
    const std::pair<const char*, int> bons[] = {
        {"1:1000000", 0}, {"1:1.000.000", 0}, {"1:500000", 1}, {"1:250.000", 2},
        {"1:100 000", 3}, {"1:50000", 4},     {"1:25000", 5},  {"1:10.000", 6}};
    for (const auto& [texto, escala] : bons)
        EXPECT_EQ(EscalaDoTexto(texto), escala) << texto;
    // Refused are a missing "1:", a denominator outside the series, a numerator other than 1, text
    // after the number, an empty text and a doubled "1:".
    for (const char* ruim : {"25000", "1:20000", "2:25000", "1:25000x", "", "1:1:25000"})
        EXPECT_THROW(EscalaDoTexto(ruim), ErroCampo) << ruim;
}

} // namespace
} // namespace pexal
