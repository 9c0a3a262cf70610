// SPDX-License-Identifier: GPL-3.0-or-later
// pexal-cli grade --isogonas: the vector file and the SVG map of one grid
// carry the same lines (one isoline engine for every output).
#include "cli/ComandoGrade.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <iterator>
#include <ogrsf_frmts.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace pexal;
namespace fs = std::filesystem;

namespace {

struct Linha {
    double Valor = 0;              // degrees (vector file) or 0/-1/+1 by colour (SVG)
    std::vector<double> X, Y;      // lon/lat degrees, or SVG pixels
};

std::vector<Linha> LeVetorial(const std::string& nome) {
    GDALAllRegister();
    std::vector<Linha> linhas;
    GDALDataset* arquivo = GDALDataset::Open(nome.c_str(), GDAL_OF_VECTOR);
    if (!arquivo)
        return linhas;
    OGRLayer* camada = arquivo->GetLayerByName("isogonas");
    for (auto& feicao : *camada) {
        const auto* geometria = feicao->GetGeometryRef()->toLineString();
        Linha linha;
        linha.Valor = feicao->GetFieldAsDouble("declinacao");
        for (const OGRPoint& p : *geometria) {
            linha.X.push_back(p.getX());
            linha.Y.push_back(p.getY());
        }
        linhas.push_back(std::move(linha));
    }
    GDALClose(arquivo);
    return linhas;
}

std::string Atributo(const std::string& elemento, const std::string& nome) {
    const std::size_t inicio = elemento.find(" " + nome + "=\"");
    if (inicio == std::string::npos)
        return {};
    const std::size_t valor = inicio + nome.size() + 3;
    return elemento.substr(valor, elemento.find('"', valor) - valor);
}

// The map's isogonic lines: the polylines drawn with a round-joined pen of
// one of the three line colours, their sign from the colour.
std::vector<Linha> LeSvg(const std::string& nome) {
    std::ifstream arquivo(nome, std::ios::binary);
    const std::string svg((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
    std::vector<Linha> linhas;
    std::string grupo;
    for (std::size_t i = svg.find('<'); i != std::string::npos; i = svg.find('<', i + 1)) {
        const std::string elemento = svg.substr(i, svg.find('>', i) - i);
        if (elemento.rfind("<g ", 0) == 0) {
            grupo = elemento;
            continue;
        }
        if (elemento.rfind("<polyline", 0) != 0 || Atributo(grupo, "stroke-linejoin") != "round")
            continue;
        const std::string cor = Atributo(grupo, "stroke");
        Linha linha;
        linha.Valor = cor == "#1f4e9c" ? -1 : cor == "#b02222" ? 1 : cor == "#0b8a3a" ? 0 : NAN;
        std::istringstream pontos(Atributo(elemento, "points"));
        double x, y;
        char virgula;
        while (pontos >> x >> virgula >> y) {
            linha.X.push_back(x);
            linha.Y.push_back(y);
        }
        if (!std::isnan(linha.Valor) && linha.X.size() > 2) // legend samples have two points
            linhas.push_back(std::move(linha));
    }
    return linhas;
}

// a and b of u = a * v + b through the smallest and largest v.
std::pair<double, double> Reta(const std::vector<Linha>& geo, const std::vector<Linha>& svg,
                               bool eixoX) {
    double vMin = INFINITY, vMax = -INFINITY, uMin = 0, uMax = 0;
    for (std::size_t i = 0; i < geo.size(); ++i)
        for (std::size_t k = 0; k < geo[i].X.size(); ++k) {
            const double v = eixoX ? geo[i].X[k] : geo[i].Y[k];
            const double u = eixoX ? svg[i].X[k] : svg[i].Y[k];
            if (v < vMin)
                vMin = v, uMin = u;
            if (v > vMax)
                vMax = v, uMax = u;
        }
    const double a = (uMax - uMin) / (vMax - vMin);
    return {a, uMin - a * vMin};
}

TEST(IsogonasGrade, ArquivoVetorialESvgComAsMesmasLinhas) {
    const fs::path pasta =
        fs::temp_directory_path() / ("pexal-isogonas-" + std::to_string(::getpid()));
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    // 120 x 100 steps: the SVG map is drawn from this very grid.
    OpcoesGrade opcoes;
    opcoes.Area = {"-30", "-60", "-20", "-48"};
    opcoes.Passo = "0,1";
    opcoes.Intervalo = "0,5";
    opcoes.Comuns.Data = "01/01/2025";
    std::vector<Linha> vetorial, mapa;
    for (const char* isogonas : {"l.geojson", "l.svg"}) {
        opcoes.Saida = (pasta / (std::string(isogonas) + ".tif")).string();
        opcoes.Isogonas = (pasta / isogonas).string();
        ASSERT_EQ(ExecutaGrade(opcoes), CodigoSaida::Sucesso) << isogonas;
    }
    vetorial = LeVetorial((pasta / "l.geojson").string());
    mapa = LeSvg((pasta / "l.svg").string());
    fs::remove_all(pasta);

    ASSERT_GE(vetorial.size(), 8u);
    ASSERT_EQ(vetorial.size(), mapa.size());
    for (std::size_t i = 0; i < vetorial.size(); ++i) {
        ASSERT_EQ(vetorial[i].X.size(), mapa[i].X.size()) << "linha " << i;
        EXPECT_EQ((vetorial[i].Valor > 0) - (vetorial[i].Valor < 0), mapa[i].Valor) << "linha " << i;
    }
    // The map is an equirectangular picture of the area: each vertex of the
    // file lands on the SVG's vertex through one scale and offset per axis
    // (the SVG keeps three decimals of a pixel).
    const auto [ax, bx] = Reta(vetorial, mapa, true);
    const auto [ay, by] = Reta(vetorial, mapa, false);
    EXPECT_GT(ax, 0);
    EXPECT_LT(ay, 0);
    for (std::size_t i = 0; i < vetorial.size(); ++i)
        for (std::size_t k = 0; k < vetorial[i].X.size(); ++k) {
            ASSERT_NEAR(ax * vetorial[i].X[k] + bx, mapa[i].X[k], 0.01) << "linha " << i << " ponto " << k;
            ASSERT_NEAR(ay * vetorial[i].Y[k] + by, mapa[i].Y[k], 0.01) << "linha " << i << " ponto " << k;
        }
}

} // namespace
