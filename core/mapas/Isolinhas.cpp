// SPDX-License-Identifier: GPL-3.0-or-later
#include "mapas/Isolinhas.h"

#include "text/Erros.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <unordered_map>

namespace pexal {

namespace {

// The lowest and highest finite value of each row of cells (grid rows r and
// r + 1): a level outside them crosses no cell of the row.
struct FaixaLinha {
    float Minimo = std::numeric_limits<float>::infinity();
    float Maximo = -std::numeric_limits<float>::infinity();
};

std::vector<FaixaLinha> FaixasDasLinhas(const DimensoesGrade& tamanho,
                                        const std::vector<float>& valores) {
    const auto colunas = static_cast<std::size_t>(tamanho.Colunas);
    std::vector<FaixaLinha> porLinha(static_cast<std::size_t>(tamanho.Linhas));
    for (std::size_t r = 0; r < porLinha.size(); ++r)
        for (std::size_t c = 0; c < colunas; ++c) {
            const float v = valores[r * colunas + c];
            if (std::isfinite(v)) {
                porLinha[r].Minimo = std::min(porLinha[r].Minimo, v);
                porLinha[r].Maximo = std::max(porLinha[r].Maximo, v);
            }
        }
    std::vector<FaixaLinha> faixas(porLinha.size() > 0 ? porLinha.size() - 1 : 0);
    for (std::size_t r = 0; r < faixas.size(); ++r)
        faixas[r] = {std::min(porLinha[r].Minimo, porLinha[r + 1].Minimo),
                     std::max(porLinha[r].Maximo, porLinha[r + 1].Maximo)};
    return faixas;
}

// The crossings of one level: edges of the grid by number, horizontal ones
// (node to the node east of it) first, then vertical ones (node to the node
// south of it); each segment joins two edges of a cell. Only the rows of
// cells whose values span the level are visited, and only crossed edges are
// kept.
class Marcha {
public:
    Marcha(const AreaGrade& area, const DimensoesGrade& tamanho, const std::vector<float>& valores,
           double nivel)
        : Area(area), C(tamanho.Colunas), R(tamanho.Linhas), Valores(valores), Nivel(nivel),
          Horizontais(R * (C - 1)) {}

    void Percorre(const std::vector<FaixaLinha>& faixas, std::vector<Isolinha>& linhas) {
        for (int r = 0; r + 1 < R; ++r) {
            const FaixaLinha& faixa = faixas[static_cast<std::size_t>(r)];
            if (!(faixa.Maximo >= Nivel && faixa.Minimo < Nivel))
                continue;
            for (int c = 0; c + 1 < C; ++c)
                Celula(r, c);
        }
        Junta(linhas);
    }

private:
    double Valor(int r, int c) const {
        return Valores[static_cast<std::size_t>(r) * static_cast<std::size_t>(C) +
                       static_cast<std::size_t>(c)];
    }
    int Horizontal(int r, int c) const { return r * (C - 1) + c; }
    int Vertical(int r, int c) const { return Horizontais + r * C + c; }

    void Segmento(int a, int b) {
        const int s = static_cast<int>(Segmentos.size());
        Segmentos.push_back({a, b});
        for (int borda : {a, b}) {
            auto& p = Pontas.try_emplace(borda, std::array<int, 2>{-1, -1}).first->second;
            (p[0] < 0 ? p[0] : p[1]) = s;
        }
    }

    // Corners clockwise from the north-west one; edges north, east, south, west.
    void Celula(int r, int c) {
        const double v[4] = {Valor(r, c), Valor(r, c + 1), Valor(r + 1, c + 1), Valor(r + 1, c)};
        if (!std::isfinite(v[0]) || !std::isfinite(v[1]) || !std::isfinite(v[2]) ||
            !std::isfinite(v[3]))
            return;
        bool acima[4];
        int quantos = 0;
        for (int i = 0; i < 4; ++i)
            quantos += acima[i] = v[i] >= Nivel;
        if (quantos == 0 || quantos == 4)
            return;
        const int bordas[4] = {Horizontal(r, c), Vertical(r, c + 1), Horizontal(r + 1, c),
                               Vertical(r, c)};
        // Corner i lies between edges i - 1 (before it) and i (after it).
        const auto corta = [&](int canto) { Segmento(bordas[(canto + 3) % 4], bordas[canto]); };
        if (acima[0] == acima[2] && acima[1] == acima[3]) {
            // Saddle: the corners unlike the cell's mean are each cut off.
            const bool centro = (v[0] + v[1] + v[2] + v[3]) / 4 >= Nivel;
            for (int i = 0; i < 4; ++i)
                if (acima[i] != centro)
                    corta(i);
            return;
        }
        if (quantos == 1 || quantos == 3) {
            for (int i = 0; i < 4; ++i)
                if (acima[i] == (quantos == 1))
                    corta(i);
            return;
        }
        // Two neighbouring corners above: the line crosses the two other edges.
        int cruzadas[2], n = 0;
        for (int i = 0; i < 4; ++i)
            if (acima[i] != acima[(i + 1) % 4])
                cruzadas[n++] = bordas[i];
        Segmento(cruzadas[0], cruzadas[1]);
    }

    PontoGeografico Cruzamento(int borda) const {
        int r, c, r2, c2;
        if (borda < Horizontais) {
            r = r2 = borda / (C - 1);
            c = borda % (C - 1);
            c2 = c + 1;
        } else {
            r = (borda - Horizontais) / C;
            c = c2 = (borda - Horizontais) % C;
            r2 = r + 1;
        }
        const double a = Valor(r, c), b = Valor(r2, c2);
        const double t = (Nivel - a) / (b - a);
        return {LongitudeDaColuna(Area, c) + t * (c2 - c) * Area.Passo,
                LatitudeDaLinha(Area, r) - t * (r2 - r) * Area.Passo};
    }

    // The segment at `borda` other than `vindo`, not yet taken; -1 for none.
    int Seguinte(int borda, int vindo, const std::vector<bool>& tomado) const {
        const auto pontas = Pontas.find(borda);
        if (pontas == Pontas.end())
            return -1;
        for (int s : pontas->second)
            if (s >= 0 && s != vindo && !tomado[static_cast<std::size_t>(s)])
                return s;
        return -1;
    }

    void Junta(std::vector<Isolinha>& linhas) {
        std::vector<bool> tomado(Segmentos.size(), false);
        // Follows the segments from edge `borda` of segment `s` on, handing
        // each new edge to `acrescenta`; true when it comes back to `fim`.
        const auto segue = [&](int s, int borda, int fim, auto&& acrescenta) {
            while ((s = Seguinte(borda, s, tomado)) >= 0) {
                tomado[static_cast<std::size_t>(s)] = true;
                const auto& seg = Segmentos[static_cast<std::size_t>(s)];
                borda = seg[0] == borda ? seg[1] : seg[0];
                if (borda == fim)
                    return true;
                acrescenta(borda);
            }
            return false;
        };
        for (std::size_t inicio = 0; inicio < Segmentos.size(); ++inicio) {
            if (tomado[inicio])
                continue;
            tomado[inicio] = true;
            const int s = static_cast<int>(inicio);
            std::deque<int> bordas{Segmentos[inicio][0], Segmentos[inicio][1]};
            // Onwards from the second edge, then back from the first.
            const bool fechada = segue(s, bordas.back(), bordas.front(),
                                       [&](int borda) { bordas.push_back(borda); });
            if (!fechada)
                segue(s, bordas.front(), -1, [&](int borda) { bordas.push_front(borda); });
            Isolinha linha;
            linha.Valor = Nivel;
            linha.Fechada = fechada;
            linha.Pontos.reserve(bordas.size());
            for (int borda : bordas)
                linha.Pontos.push_back(Cruzamento(borda));
            linhas.push_back(std::move(linha));
        }
    }

    const AreaGrade& Area;
    const int C, R;
    const std::vector<float>& Valores;
    const double Nivel;
    const int Horizontais;
    std::vector<std::array<int, 2>> Segmentos;
    std::unordered_map<int, std::array<int, 2>> Pontas; // the segments ending at each crossed edge
};

} // namespace

std::vector<double> NiveisIsolinhas(double minimo, double maximo, double intervalo) {
    if (!(intervalo > 0) || !std::isfinite(intervalo))
        throw ErroCampo("intervalo", "deve ser maior que 0.");
    std::vector<double> niveis;
    if (!std::isfinite(minimo) || !std::isfinite(maximo) || minimo > maximo)
        return niveis;
    for (double k = std::ceil(minimo / intervalo); k * intervalo <= maximo; ++k)
        niveis.push_back(k == 0 ? 0.0 : k * intervalo);
    return niveis;
}

std::vector<Isolinha> TracaIsolinhas(const AreaGrade& area, const DimensoesGrade& tamanho,
                                     const std::vector<float>& valores,
                                     const std::vector<double>& niveis) {
    std::vector<Isolinha> linhas;
    if (tamanho.Colunas < 2 || tamanho.Linhas < 2 ||
        valores.size() <
            static_cast<std::size_t>(tamanho.Colunas) * static_cast<std::size_t>(tamanho.Linhas))
        return linhas;
    const std::vector<FaixaLinha> faixas = FaixasDasLinhas(tamanho, valores);
    for (double nivel : niveis)
        Marcha(area, tamanho, valores, nivel).Percorre(faixas, linhas);
    return linhas;
}

IsogonasArea CalculaIsogonas(const ModeloCampo& campo, DatumGeodesico datum, double ano,
                             const AreaGrade& area, double intervalo, unsigned threads) {
    if (!(intervalo > 0) || !std::isfinite(intervalo))
        throw ErroCampo("intervalo", "deve ser maior que 0.");
    IsogonasArea resultado;
    resultado.Area = area;
    CalculadoraGrade calculadora(campo, datum, ano, area, threads);
    resultado.Tamanho = calculadora.Dimensoes();
    const std::size_t nos = static_cast<std::size_t>(resultado.Tamanho.Colunas) *
                            static_cast<std::size_t>(resultado.Tamanho.Linhas);
    resultado.Declinacao.resize(nos);
    std::vector<float> variacao(nos);
    calculadora.CalculaLinhas(0, resultado.Tamanho.Linhas, resultado.Declinacao.data(),
                              variacao.data());
    const auto [minimo, maximo] =
        std::minmax_element(resultado.Declinacao.begin(), resultado.Declinacao.end());
    resultado.Linhas = TracaIsolinhas(area, resultado.Tamanho, resultado.Declinacao,
                                      NiveisIsolinhas(*minimo, *maximo, intervalo));
    return resultado;
}

} // namespace pexal
