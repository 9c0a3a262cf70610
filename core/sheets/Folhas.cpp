#include "sheets/Folhas.h"

#include "text/Numeros.h"

#include <cmath>
#include <string_view>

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
