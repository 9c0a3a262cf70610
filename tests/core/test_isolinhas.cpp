// SPDX-License-Identifier: GPL-3.0-or-later
// Lines of equal value over a grid: fields whose lines are known exactly, the
// saddle cells, cells without a value, and the isogonic lines of an area
// against the single-point calculation.
#include "FormatosTeste.h"
#include "ponto/Calculo.h"
#include "geomag/EscolhaModelo.h"
#include "mapas/Isolinhas.h"
#include "text/Erros.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <set>

using namespace pexal;

namespace {

std::vector<float> Valores(const AreaGrade& area, const std::function<double(double, double)>& f) {
    const DimensoesGrade d = DimensoesDaGrade(area);
    std::vector<float> v;
    for (int linha = 0; linha < d.Linhas; ++linha)
        for (int coluna = 0; coluna < d.Colunas; ++coluna)
            v.push_back(static_cast<float>(
                f(LongitudeDaColuna(area, coluna), LatitudeDaLinha(area, linha))));
    return v;
}

bool NaBorda(const AreaGrade& a, PontoGeografico p) {
    constexpr double e = 1e-9;
    return std::abs(p.Longitude - a.Oeste) < e || std::abs(p.Longitude - a.Leste) < e ||
           std::abs(p.Latitude - a.Sul) < e || std::abs(p.Latitude - a.Norte) < e;
}

} // namespace

TEST(NiveisIsolinhas, MultiplosDoIntervaloEntreOsExtremos) {
    struct Caso {
        double Minimo, Maximo, Intervalo;
        std::vector<double> Niveis;
    };
    for (const Caso& c : {Caso{-3.4, 1.2, 1, {-3, -2, -1, 0, 1}}, Caso{2.5, 2.6, 1, {}},
                          Caso{-1, 1, 0.5, {-1, -0.5, 0, 0.5, 1}}, Caso{-25, -21, 2, {-24, -22}},
                          Caso{0.2, 0.1, 1, {}}}) {
        const std::vector<double> niveis = NiveisIsolinhas(c.Minimo, c.Maximo, c.Intervalo);
        EXPECT_EQ(niveis, c.Niveis) << c.Minimo << " " << c.Maximo << " " << c.Intervalo;
        for (double n : niveis)
            EXPECT_FALSE(std::signbit(n) && n == 0) << "-0 no lugar de 0";
    }
    for (double intervalo : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(NiveisIsolinhas(-1, 1, intervalo), ErroCampo);
}

// f = a lon + b lat: every level is one straight line from edge to edge, and
// every point of it has exactly the level's value.
TEST(TracaIsolinhas, PlanoDaUmaLinhaRetaPorNivelDeBordaABorda) {
    const AreaGrade area{-10, -50, 0, -40, 0.5};
    struct Caso {
        double A, B;
    };
    for (const Caso c : {Caso{1, 0}, Caso{0, -1}, Caso{0.7, 0.4}, Caso{-0.3, 1.1}}) {
        SCOPED_TRACE(std::to_string(c.A) + " lon + " + std::to_string(c.B) + " lat");
        const auto f = [&](double lon, double lat) { return c.A * lon + c.B * lat; };
        const std::vector<float> v = Valores(area, f);
        const auto [minimo, maximo] = std::minmax_element(v.begin(), v.end());
        // Off the nodes' values: a level through a node is not what this checks.
        std::vector<double> niveis;
        for (double n : NiveisIsolinhas(*minimo, *maximo, 1))
            if (n + 0.37 < *maximo)
                niveis.push_back(n + 0.37);
        ASSERT_FALSE(niveis.empty());
        const std::vector<Isolinha> linhas =
            TracaIsolinhas(area, DimensoesDaGrade(area), v, niveis);
        ASSERT_EQ(linhas.size(), niveis.size());
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            const Isolinha& l = linhas[i];
            EXPECT_EQ(l.Valor, niveis[i]);
            EXPECT_FALSE(l.Fechada);
            ASSERT_GE(l.Pontos.size(), 2u);
            EXPECT_TRUE(NaBorda(area, l.Pontos.front()));
            EXPECT_TRUE(NaBorda(area, l.Pontos.back()));
            for (const PontoGeografico& p : l.Pontos)
                EXPECT_NEAR(f(p.Longitude, p.Latitude), l.Valor, 2e-5);
            // In order along the line: no step longer than a cell's diagonal.
            for (std::size_t k = 1; k < l.Pontos.size(); ++k)
                EXPECT_LE(std::hypot(l.Pontos[k].Longitude - l.Pontos[k - 1].Longitude,
                                     l.Pontos[k].Latitude - l.Pontos[k - 1].Latitude),
                          area.Passo * std::sqrt(2.0) + 1e-9);
        }
    }
}

// f = distance from a centre inside the area: closed rings of the level's radius.
TEST(TracaIsolinhas, ConeDaAneisFechados) {
    const AreaGrade area{-5, -5, 5, 5, 0.1};
    const auto f = [](double lon, double lat) { return std::hypot(lon - 0.33, lat + 0.21); };
    const std::vector<Isolinha> linhas =
        TracaIsolinhas(area, DimensoesDaGrade(area), Valores(area, f), {1.05, 2.55, 4.05});
    ASSERT_EQ(linhas.size(), 3u);
    for (const Isolinha& l : linhas) {
        EXPECT_TRUE(l.Fechada) << l.Valor;
        EXPECT_GT(l.Pontos.size(), 20u);
        for (const PontoGeografico& p : l.Pontos)
            EXPECT_NEAR(f(p.Longitude, p.Latitude), l.Valor, 0.01);
    }
}

// One cell, high corners north-west and south-east: the cell's mean decides
// which corners the two lines cut off.
TEST(TracaIsolinhas, SelaDecididaPelaMediaDaCelula) {
    const AreaGrade area{0, 0, 1, 1, 1};
    struct Caso {
        std::vector<float> Valores; // NW, NE, SW, SE
        PontoGeografico Cantos[2];  // the corners cut off
    };
    for (const Caso& c : {Caso{{1, 0, 0, 1}, {{1, 1}, {0, 0}}},       // mean 0.5: lows cut off
                          Caso{{1, 0, 0, 0.6f}, {{0, 1}, {1, 0}}}}) { // mean 0.4: highs cut off
        const std::vector<Isolinha> linhas =
            TracaIsolinhas(area, DimensoesDaGrade(area), c.Valores, {0.5});
        ASSERT_EQ(linhas.size(), 2u);
        for (const Isolinha& l : linhas) {
            ASSERT_EQ(l.Pontos.size(), 2u);
            const PontoGeografico meio{(l.Pontos[0].Longitude + l.Pontos[1].Longitude) / 2,
                                       (l.Pontos[0].Latitude + l.Pontos[1].Latitude) / 2};
            bool perto = false;
            for (const PontoGeografico& canto : c.Cantos)
                perto |= std::hypot(meio.Longitude - canto.Longitude,
                                    meio.Latitude - canto.Latitude) < 0.5;
            EXPECT_TRUE(perto) << meio.Longitude << " " << meio.Latitude;
        }
    }
}

// A hole in the values: the line stops at its cells and goes on past them.
TEST(TracaIsolinhas, CelulasSemValorInterrompemALinha) {
    const AreaGrade area{0, 0, 4, 4, 1};
    std::vector<float> v = Valores(area, [](double lon, double) { return lon; });
    v[2 * 5 + 2] = std::numeric_limits<float>::quiet_NaN(); // node lon 2, lat 2
    const std::vector<Isolinha> linhas = TracaIsolinhas(area, DimensoesDaGrade(area), v, {2.5});
    ASSERT_EQ(linhas.size(), 2u);
    for (const Isolinha& l : linhas)
        for (const PontoGeografico& p : l.Pontos) {
            EXPECT_DOUBLE_EQ(p.Longitude, 2.5);
            EXPECT_FALSE(p.Latitude > 1 && p.Latitude < 3) << p.Latitude;
        }
    EXPECT_TRUE(TracaIsolinhas(area, {1, 5}, v, {2.5}).empty());
    EXPECT_TRUE(TracaIsolinhas(area, {5, 5}, std::vector<float>(3), {2.5}).empty());
}

// Brazil on a date: each isogonic line passes where the single-point
// calculation gives its value; every degree between the extremes is drawn.
TEST(CalculaIsogonas, LinhasOndeOPontoTemOValorDaLinha) {
    const AreaGrade area{-35, -75, 7, -30, 0.25};
    CatalogoModelos catalogo;
    const ModeloCampo& campo = ModeloAutomatico(catalogo, 2025.0);
    const IsogonasArea r = CalculaIsogonas(campo, DatumGeodesico::Sirgas2000, 2025.0, area, 1, 2);
    ASSERT_EQ(r.Declinacao.size(), static_cast<std::size_t>(181 * 169));
    const auto [minimo, maximo] = std::minmax_element(r.Declinacao.begin(), r.Declinacao.end());
    std::set<double> niveis;
    ModeloGeomagnetico modelo;
    int verificados = 0;
    for (const Isolinha& l : r.Linhas) {
        niveis.insert(l.Valor);
        for (std::size_t i = 0; i < l.Pontos.size(); i += 11) {
            PedidoPonto pedido;
            pedido.Data = std::chrono::year{2025} / std::chrono::January / 1;
            pedido.Datum = DatumGeodesico::Sirgas2000;
            pedido.Latitude = l.Pontos[i].Latitude;
            pedido.Longitude = l.Pontos[i].Longitude;
            const auto ponto = CalculaPedido(FormatoBrasileiro, pedido, campo, modelo, {});
            EXPECT_NEAR(ponto->Declinacao, l.Valor, 0.02)
                << pedido.Latitude << " " << pedido.Longitude;
            ++verificados;
        }
    }
    EXPECT_GT(verificados, 200);
    EXPECT_LT(*minimo, -20);
    EXPECT_GT(*maximo, 0);
    for (double n = std::ceil(*minimo); n <= *maximo; ++n)
        EXPECT_TRUE(niveis.count(n)) << n;
    EXPECT_THROW(CalculaIsogonas(campo, DatumGeodesico::Sirgas2000, 2025.0, area, 0, 1), ErroCampo);
}
