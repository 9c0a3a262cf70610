// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheets/Articulacao.h"

#include "text/Erros.h"
#include "text/Numeros.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace pexal {

namespace {

// Grid units: 1/24 degree of latitude, 1/16 degree of longitude.
constexpr double UnidadesPorGrauLatitude = 24;
constexpr double UnidadesPorGrauLongitude = 16;
constexpr std::int64_t UnidadesFaixa = 96; // 4 degrees
constexpr std::int64_t UnidadesFuso = 96;  // 6 degrees
constexpr double LatitudeMaxima = 88;      // degrees, where the bands end
constexpr double LongitudeMaxima = 180;    // degrees

// Sheet height and width in grid units, 1:1,000,000 first.
constexpr std::array<std::int64_t, EscalasDasFolhas> AlturaEmUnidades{96, 48, 24, 12, 6, 3, 1};
constexpr std::array<std::int64_t, EscalasDasFolhas> LarguraEmUnidades{96, 48, 24, 8, 4, 2, 1};
constexpr std::array<int, EscalasDasFolhas> Denominadores{1000000, 500000, 250000, 100000,
                                                          50000,   25000,  10000};

// Each split of a sheet: its codes as on the map (rows north to south,
// columns west to east) and the size of one part in grid units.
struct Divisao {
    int Linhas, Colunas;
    std::array<std::string_view, 6> Codigos; // row by row
    std::int64_t Altura, Largura;
};

constexpr std::array<Divisao, EscalasDasFolhas - 1> Divisoes{{
    {2, 2, {"V", "X", "Y", "Z"}, 48, 48},
    {2, 2, {"A", "B", "C", "D"}, 24, 24},
    {2, 3, {"I", "II", "III", "IV", "V", "VI"}, 12, 8},
    {2, 2, {"1", "2", "3", "4"}, 6, 4},
    {2, 2, {"NO", "NE", "SO", "SE"}, 3, 2},
    {3, 2, {"A", "B", "C", "D", "E", "F"}, 1, 1},
}};

void ConfereEscala(int escala) {
    if (escala < 0 || escala >= EscalasDasFolhas)
        throw ErroCampo("escala", "use uma das sete escalas, de 1:1.000.000 a 1:10.000.");
}

std::int64_t Piso(double valor) { return static_cast<std::int64_t>(std::floor(valor)); }
std::int64_t Teto(double valor) { return static_cast<std::int64_t>(std::ceil(valor)); }

} // namespace

int EscalaDoTexto(const std::string& texto) {
    std::string digitos;
    bool comPrefixo = false, outros = false;
    for (char c : texto) {
        if (c >= '0' && c <= '9')
            digitos += c;
        else if (c == ':' && digitos == "1" && !comPrefixo) {
            comPrefixo = true;
            digitos.clear();
        } else if (c != '.' && c != ' ' && c != '_')
            outros = true;
    }
    for (int i = 0; i < EscalasDasFolhas; ++i)
        if (comPrefixo && !outros && digitos == std::to_string(Denominadores[i]))
            return i;
    throw ErroCampo("escala", "'" + texto +
                                  "' não é uma escala das folhas; use 1:1000000, 1:500000, "
                                  "1:250000, 1:100000, 1:50000, 1:25000 ou 1:10000.");
}

int DenominadorDaEscala(int escala) {
    ConfereEscala(escala);
    return Denominadores[static_cast<std::size_t>(escala)];
}

FolhaArticulada FolhaDaGrade(std::int64_t linha, std::int64_t coluna, int escala) {
    ConfereEscala(escala);
    const auto e = static_cast<std::size_t>(escala);
    const bool norte = linha >= 0, leste = coluna >= 0;
    // Distance of the sheet's edge nearest the equator and Greenwich, in units.
    std::int64_t latitude = (norte ? linha : -linha - 1) * AlturaEmUnidades[e];
    std::int64_t longitude = (leste ? coluna : -coluna - 1) * LarguraEmUnidades[e];

    FolhaArticulada folha;
    const std::int64_t faixa = latitude / UnidadesFaixa, fuso = longitude / UnidadesFuso;
    folha.Nome.reserve(24);
    folha.Nome.assign(1, norte ? 'N' : 'S');
    folha.Nome += static_cast<char>('A' + faixa);
    folha.Nome += '-';
    folha.Nome += DoisDigitos(static_cast<int>(leste ? 31 + fuso : 30 - fuso));
    latitude -= faixa * UnidadesFaixa;
    longitude -= fuso * UnidadesFuso;
    for (std::size_t i = 0; i < e; ++i) {
        const Divisao& d = Divisoes[i];
        const auto doEquador = static_cast<int>(latitude / d.Altura);
        const auto deGreenwich = static_cast<int>(longitude / d.Largura);
        latitude -= doEquador * d.Altura;
        longitude -= deGreenwich * d.Largura;
        const int l = norte ? d.Linhas - 1 - doEquador : doEquador;
        const int c = leste ? deGreenwich : d.Colunas - 1 - deGreenwich;
        folha.Nome += '-';
        folha.Nome += d.Codigos[static_cast<std::size_t>(l * d.Colunas + c)];
    }

    const auto altura = static_cast<double>(AlturaEmUnidades[e]);
    const auto largura = static_cast<double>(LarguraEmUnidades[e]);
    folha.Cantos.LatitudeSul = static_cast<double>(linha) * altura / UnidadesPorGrauLatitude;
    folha.Cantos.LatitudeNorte = static_cast<double>(linha + 1) * altura / UnidadesPorGrauLatitude;
    folha.Cantos.LongitudeOeste = static_cast<double>(coluna) * largura / UnidadesPorGrauLongitude;
    folha.Cantos.LongitudeLeste =
        static_cast<double>(coluna + 1) * largura / UnidadesPorGrauLongitude;
    folha.Cantos.Escala = escala;
    return folha;
}

Articulacao::Articulacao(double sul, double oeste, double norte, double leste, int escala)
    : Escala(escala) {
    ConfereEscala(escala);
    // Written so that a NaN is refused too.
    if (!(sul <= norte && oeste <= leste))
        throw ErroCampo("Área", "dê SUL OESTE NORTE LESTE, com o sul até o norte e o oeste até "
                                "o leste (a área não pode cruzar o antimeridiano).");
    if (!(norte >= -LatitudeMaxima && sul <= LatitudeMaxima && leste >= -LongitudeMaxima &&
          oeste <= LongitudeMaxima))
        throw ErroCampo("Área", "fora das folhas (latitude até 88°, longitude até 180°).");
    sul = std::max(sul, -LatitudeMaxima);
    norte = std::min(norte, LatitudeMaxima);
    oeste = std::max(oeste, -LongitudeMaxima);
    leste = std::min(leste, LongitudeMaxima);

    // In grid units the area's edges are whole numbers wherever they fall on
    // the 2.5' x 3.75' lattice, so a sheet edge is never off by a rounding.
    const auto e = static_cast<std::size_t>(escala);
    const auto altura = static_cast<double>(AlturaEmUnidades[e]);
    const auto largura = static_cast<double>(LarguraEmUnidades[e]);
    const std::int64_t ultimaLinha =
        static_cast<std::int64_t>(LatitudeMaxima * UnidadesPorGrauLatitude) / AlturaEmUnidades[e] - 1;
    const std::int64_t ultimaColuna =
        static_cast<std::int64_t>(LongitudeMaxima * UnidadesPorGrauLongitude) / LarguraEmUnidades[e] -
        1;
    const double s = sul * UnidadesPorGrauLatitude / altura;
    const double n = norte * UnidadesPorGrauLatitude / altura;
    const double o = oeste * UnidadesPorGrauLongitude / largura;
    const double l = leste * UnidadesPorGrauLongitude / largura;
    // A sheet counts when it shares area; an edge alone does not, but a line
    // or point takes the sheets north and east of an edge it lies on.
    LinhaSul = std::clamp(Piso(s), -ultimaLinha - 1, ultimaLinha);
    LinhaNorte = std::clamp(n > s ? Teto(n) - 1 : LinhaSul, LinhaSul, ultimaLinha);
    ColunaOeste = std::clamp(Piso(o), -ultimaColuna - 1, ultimaColuna);
    ColunaLeste = std::clamp(l > o ? Teto(l) - 1 : ColunaOeste, ColunaOeste, ultimaColuna);
    Linha = LinhaNorte;
    Coluna = ColunaOeste;
}

Articulacao Articulacao::DoPonto(double latitude, double longitude, int escala) {
    ConfereEscala(escala);
    const std::string nome = NomesDasFolhas(latitude, longitude)[static_cast<std::size_t>(escala)];
    if (nome.empty())
        throw ErroCampo("ponto", "fora das folhas (latitude até 88°, longitude até 180°).");
    // The window's rule for points on an edge decides; the sheet is then the
    // one whose centre is the named sheet's centre.
    const CantosFolha cantos = CantosDaFolha(nome);
    return Articulacao(cantos.LatitudeCentro(), cantos.LongitudeCentro(), cantos.LatitudeCentro(),
                       cantos.LongitudeCentro(), escala);
}

std::uint64_t Articulacao::Total() const {
    return static_cast<std::uint64_t>(LinhaNorte - LinhaSul + 1) *
           static_cast<std::uint64_t>(ColunaLeste - ColunaOeste + 1);
}

bool Articulacao::Proxima(FolhaArticulada& folha) {
    if (Linha < LinhaSul)
        return false;
    folha = FolhaDaGrade(Linha, Coluna, Escala);
    ++Dadas;
    if (++Coluna > ColunaLeste) {
        Coluna = ColunaOeste;
        --Linha;
    }
    return true;
}

} // namespace pexal
