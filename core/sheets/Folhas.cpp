// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheets/Folhas.h"

#include "text/Numeros.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <vector>

namespace pexal {

namespace {

// Puts a point on a band or zone edge into the band or zone nearer the equator or
// Greenwich (degrees, about 0.03 seconds of arc).
constexpr double DeslocamentoBorda = 0.000008;

// The bands end with "V" at 88 degrees; the zones at 180 degrees.
constexpr double LatitudeMaxima = 88.0;
constexpr double LongitudeMaxima = 180.0;

// Row limits of the 1:10,000 split (degrees), slightly below 1/24 and 1/12.
constexpr double LimiteLinhaMedia = 0.0416666666666;
constexpr double LimiteLinhaLonge = 0.0833333333333;

// Codes laid out as on the map: rows from north to south, columns from west to east.
template <std::size_t Linhas, std::size_t Colunas>
using TabelaCodigos = std::array<std::array<std::string_view, Colunas>, Linhas>;

constexpr TabelaCodigos<2, 2> Codigos500k{{{"V", "X"}, {"Y", "Z"}}};
constexpr TabelaCodigos<2, 2> Codigos250k{{{"A", "B"}, {"C", "D"}}};
constexpr TabelaCodigos<2, 3> Codigos100k{{{"I", "II", "III"}, {"IV", "V", "VI"}}};
constexpr TabelaCodigos<2, 2> Codigos50k{{{"1", "2"}, {"3", "4"}}};
constexpr TabelaCodigos<2, 2> Codigos25k{{{"NO", "NE"}, {"SO", "SE"}}};
constexpr TabelaCodigos<3, 2> Codigos10k{{{"A", "B"}, {"C", "D"}, {"E", "F"}}};

// Distances of the point from the reference corner, absolute degrees.
struct DistanciaDoCanto {
    double Latitude;  // dA
    double Longitude; // dO
};

DistanciaDoCanto DistanciaAoCanto(const DadosFolha& folha) {
    return {folha.LatitudeAbsoluta - folha.CantoLatitude,
            folha.LongitudeAbsoluta - folha.CantoLongitude};
}

// Chooses the part that lies `linhasDoEquador` rows from the equator and
// `colunasDeGreenwich` columns from Greenwich (0 the nearest): appends its code and
// moves the reference corner by the given degrees to that part's corner.
template <std::size_t Linhas, std::size_t Colunas>
void EscolheParte(DadosFolha& folha, const TabelaCodigos<Linhas, Colunas>& codigos,
                  std::size_t linhasDoEquador, std::size_t colunasDeGreenwich,
                  double avancoLatitude, double avancoLongitude) {
    const std::size_t linha = folha.Norte ? Linhas - 1 - linhasDoEquador : linhasDoEquador;
    const std::size_t coluna = folha.Leste ? colunasDeGreenwich : Colunas - 1 - colunasDeGreenwich;
    folha.Nome += '-';
    folha.Nome += codigos[linha][coluna];
    folha.CantoLongitude += avancoLongitude;
    folha.CantoLatitude += avancoLatitude;
}

// A split into 2 rows by 2 columns of half-sizes h (latitude) and w (longitude), degrees.
void FolhaQuatroPartes(DadosFolha& folha, double h, double w, const TabelaCodigos<2, 2>& codigos) {
    const auto [dA, dO] = DistanciaAoCanto(folha);
    const bool linhaLonge = dA > h;
    const bool colunaLonge = dO > w;
    EscolheParte(folha, codigos, linhaLonge ? 1 : 0, colunaLonge ? 1 : 0, linhaLonge ? h : 0,
                 colunaLonge ? w : 0);
}

} // namespace

std::optional<DadosFolha> IniciaFolha(double latitude, double longitude) {
    const double latitudeAbsoluta = std::fabs(latitude);
    const double longitudeAbsoluta = std::fabs(longitude);
    // Written so that a NaN has no sheet either.
    if (!(latitudeAbsoluta <= LatitudeMaxima && longitudeAbsoluta <= LongitudeMaxima))
        return std::nullopt;
    DadosFolha folha;
    folha.LatitudeAbsoluta = latitudeAbsoluta;
    folha.LongitudeAbsoluta = longitudeAbsoluta;
    folha.Norte = latitude >= 0;
    folha.Leste = longitude > 0;
    folha.Nome.assign(1, folha.Norte ? 'N' : 'S');
    return folha;
}

void Folha1000k(DadosFolha& folha) {
    // Truncation toward zero: a value below the offset gives zone or band 0.
    const int k = static_cast<int>((folha.LongitudeAbsoluta - DeslocamentoBorda) / 6);
    const int b = static_cast<int>((folha.LatitudeAbsoluta - DeslocamentoBorda) / 4);
    const int zona = folha.Leste ? 31 + k : 30 - k;
    folha.Nome += static_cast<char>('A' + b);
    folha.Nome += '-';
    folha.Nome += DoisDigitos(zona);
    folha.CantoLatitude = 4.0 * b;
    folha.CantoLongitude = 6.0 * k;
}

void Folha500k(DadosFolha& folha) {
    FolhaQuatroPartes(folha, 2, 3, Codigos500k);
}

void Folha250k(DadosFolha& folha) {
    FolhaQuatroPartes(folha, 1, 1.5, Codigos250k);
}

void Folha100k(DadosFolha& folha) {
    const auto [dA, dO] = DistanciaAoCanto(folha);
    const bool linhaLonge = dA > 0.5;
    const std::size_t coluna = dO > 1 ? 2 : (dO > 0.5 ? 1 : 0);
    EscolheParte(folha, Codigos100k, linhaLonge ? 1 : 0, coluna, linhaLonge ? 0.5 : 0,
                 0.5 * static_cast<double>(coluna));
}

void Folha50k(DadosFolha& folha) {
    FolhaQuatroPartes(folha, 0.25, 0.25, Codigos50k);
}

void Folha25k(DadosFolha& folha) {
    FolhaQuatroPartes(folha, 0.125, 0.125, Codigos25k);
}

void Folha10k(DadosFolha& folha) {
    // Corner of each row from the nearest; the limits, not multiples of one of them.
    constexpr double AvancoDaLinha[3] = {0, LimiteLinhaMedia, LimiteLinhaLonge};
    const auto [dA, dO] = DistanciaAoCanto(folha);
    const bool colunaLonge = dO > 0.0625;
    const std::size_t linha = dA > LimiteLinhaLonge ? 2 : (dA > LimiteLinhaMedia ? 1 : 0);
    EscolheParte(folha, Codigos10k, linha, colunaLonge ? 1 : 0, AvancoDaLinha[linha],
                 colunaLonge ? 0.0625 : 0);
}

namespace {

// Where a code lies in its table, or no value.
template <std::size_t Linhas, std::size_t Colunas>
std::optional<std::pair<std::size_t, std::size_t>>
PosicaoDoCodigo(const TabelaCodigos<Linhas, Colunas>& codigos, std::string_view codigo) {
    for (std::size_t l = 0; l < Linhas; ++l)
        for (std::size_t c = 0; c < Colunas; ++c)
            if (codigos[l][c] == codigo)
                return std::pair{l, c};
    return std::nullopt;
}

template <std::size_t Linhas, std::size_t Colunas>
std::string CodigosValidos(const TabelaCodigos<Linhas, Colunas>& codigos) {
    std::string texto;
    std::size_t n = 0;
    for (const auto& linha : codigos)
        for (std::string_view codigo : linha) {
            ++n;
            texto += (n == 1 ? "" : n == Linhas * Colunas ? " ou " : ", ") + std::string(codigo);
        }
    return texto;
}

// One split of a sheet being read: rows and columns counted from the equator and
// Greenwich, each of the given size in degrees.
struct LeituraFolha {
    std::string Nome;
    bool Norte = false, Leste = false;
    double CantoLatitude = 0, CantoLongitude = 0; // absolute degrees, as in DadosFolha
    double Altura = 0, Largura = 0;               // degrees

    [[noreturn]] void Erro(std::size_t parte, std::string_view codigo, const std::string& certo) const {
        throw ErroNomeFolha("folha '" + Nome + "': a parte " + std::to_string(parte + 1) + " ('" +
                            std::string(codigo) + "') não vale; " + certo);
    }

    template <std::size_t Linhas, std::size_t Colunas>
    void Divide(const TabelaCodigos<Linhas, Colunas>& codigos, std::size_t parte,
                std::string_view codigo, const double (&avancoLinha)[Linhas], double altura,
                double largura) {
        const auto posicao = PosicaoDoCodigo(codigos, codigo);
        if (!posicao)
            Erro(parte, codigo, "esperado " + CodigosValidos(codigos));
        const auto [linha, coluna] = *posicao;
        const std::size_t linhasDoEquador = Norte ? Linhas - 1 - linha : linha;
        const std::size_t colunasDeGreenwich = Leste ? coluna : Colunas - 1 - coluna;
        CantoLatitude += avancoLinha[linhasDoEquador];
        CantoLongitude += largura * static_cast<double>(colunasDeGreenwich);
        Altura = altura;
        Largura = largura;
    }
};

std::vector<std::string_view> Partes(std::string_view nome) {
    std::vector<std::string_view> partes;
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t traco = nome.find('-', inicio);
        partes.push_back(nome.substr(inicio, traco - inicio));
        if (traco == std::string_view::npos)
            return partes;
        inicio = traco + 1;
    }
}

} // namespace

CantosFolha CantosDaFolha(std::string_view texto) {
    while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.front())))
        texto.remove_prefix(1);
    while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.back())))
        texto.remove_suffix(1);
    std::string nome(texto);
    for (char& c : nome)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    LeituraFolha folha;
    folha.Nome = nome;
    const std::vector<std::string_view> partes = Partes(nome);
    if (partes.size() > 8)
        throw ErroNomeFolha("folha '" + nome + "': partes demais (até 8, como SG-22-Y-D-V-2-NO-A)");

    // Part 1: hemisphere and band, such as "SG".
    const std::string_view faixa = partes[0];
    if (faixa.size() != 2 || (faixa[0] != 'N' && faixa[0] != 'S') || faixa[1] < 'A' ||
        faixa[1] > 'V')
        folha.Erro(0, faixa, "esperado N ou S seguido da letra da faixa, de A a V (como SG)");
    folha.Norte = faixa[0] == 'N';
    folha.CantoLatitude = 4.0 * (faixa[1] - 'A');

    // Part 2: the six-degree zone, 01 to 60.
    if (partes.size() < 2)
        throw ErroNomeFolha("folha '" + nome + "': falta o fuso, de 01 a 60 (como SG-22)");
    const std::string_view fuso = partes[1];
    const bool doisAlgarismos = fuso.size() == 2 && std::isdigit(static_cast<unsigned char>(fuso[0])) &&
                                std::isdigit(static_cast<unsigned char>(fuso[1]));
    const int zona = doisAlgarismos ? (fuso[0] - '0') * 10 + (fuso[1] - '0') : 0;
    if (zona < 1 || zona > 60)
        folha.Erro(1, fuso, "esperado o fuso com dois algarismos, de 01 a 60");
    folha.Leste = zona >= 31;
    folha.CantoLongitude = 6.0 * (folha.Leste ? zona - 31 : 30 - zona);
    folha.Altura = 4;
    folha.Largura = 6;

    constexpr double Quatro500k[2] = {0, 2}, Quatro250k[2] = {0, 1}, Duas100k[2] = {0, 0.5},
                     Quatro50k[2] = {0, 0.25}, Quatro25k[2] = {0, 0.125},
                     Tres10k[3] = {0, 0.125 / 3, 0.25 / 3};
    for (std::size_t i = 2; i < partes.size(); ++i) {
        const std::string_view codigo = partes[i];
        switch (i) {
        case 2: folha.Divide(Codigos500k, i, codigo, Quatro500k, 2, 3); break;
        case 3: folha.Divide(Codigos250k, i, codigo, Quatro250k, 1, 1.5); break;
        case 4: folha.Divide(Codigos100k, i, codigo, Duas100k, 0.5, 0.5); break;
        case 5: folha.Divide(Codigos50k, i, codigo, Quatro50k, 0.25, 0.25); break;
        case 6: folha.Divide(Codigos25k, i, codigo, Quatro25k, 0.125, 0.125); break;
        default: folha.Divide(Codigos10k, i, codigo, Tres10k, 0.125 / 3, 0.0625); break;
        }
    }

    CantosFolha cantos;
    cantos.Escala = static_cast<int>(partes.size()) - 2;
    const double perto = folha.CantoLatitude, longe = folha.CantoLatitude + folha.Altura;
    cantos.LatitudeSul = folha.Norte ? perto : -longe;
    cantos.LatitudeNorte = folha.Norte ? longe : -perto;
    const double pertoLon = folha.CantoLongitude, longeLon = folha.CantoLongitude + folha.Largura;
    cantos.LongitudeOeste = folha.Leste ? pertoLon : -longeLon;
    cantos.LongitudeLeste = folha.Leste ? longeLon : -pertoLon;
    return cantos;
}

std::array<std::string, 7> NomesDasFolhas(double latitude, double longitude) {
    std::array<std::string, 7> nomes;
    std::optional<DadosFolha> folha = IniciaFolha(latitude, longitude);
    if (!folha)
        return nomes;
    constexpr std::array<void (*)(DadosFolha&), 7> passos{
        Folha1000k, Folha500k, Folha250k, Folha100k, Folha50k, Folha25k, Folha10k};
    for (std::size_t i = 0; i < passos.size(); ++i) {
        passos[i](*folha);
        nomes[i] = folha->Nome;
    }
    return nomes;
}

} // namespace pexal
