// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The map sheets of one scale that cover an area, or the one that holds a
// point, given one at a time (north to south, west to east in each row).
//
// At every scale the sheets form one regular grid from the equator and
// Greenwich: heights are whole multiples of 1/24 degree and widths of 1/16
// degree, so a sheet is a pair of whole numbers and its corners are those
// numbers over 24 and 16. Neighbours share their edge values exactly.

#include "sheets/Folhas.h"

#include <cstdint>
#include <string>

namespace pexal {

// The seven scales, in the order of NomesDasFolhas.
inline constexpr int EscalasDasFolhas = 7;

// "1:1000000" ... "1:10000" (dots and spaces between digits accepted, as in
// "1:25.000"); throws ErroCampo naming the scales.
int EscalaDoTexto(const std::string& texto);
// 1000000 for scale 0 up to 10000 for scale 6.
int DenominadorDaEscala(int escala);

struct FolhaArticulada {
    std::string Nome;   // as NomesDasFolhas gives it for any point inside
    CantosFolha Cantos; // signed decimal degrees; Cantos.Escala is the scale
};

class Articulacao {
public:
    // The sheets that share some area with SUL..NORTE x OESTE..LESTE (decimal
    // degrees), cut to the sheets' world (latitude 88 S to 88 N). An area of
    // no height or width takes the sheets its line or point lies in; on a
    // sheet edge, the sheet north or east of it. Throws ErroCampo for an area
    // that is reversed, not a number, or outside the sheets.
    Articulacao(double sul, double oeste, double norte, double leste, int escala);

    // The one sheet the sheet window names for the point; throws ErroCampo
    // when the point has none.
    static Articulacao DoPonto(double latitude, double longitude, int escala);

    std::uint64_t Total() const;    // how many sheets the whole run gives
    std::uint64_t Entregues() const { return Dadas; }

    // The next sheet into `folha`; false when all have been given.
    bool Proxima(FolhaArticulada& folha);

private:
    int Escala;
    // Sheet rows (latitude, counted from the equator, negative south) and
    // columns (longitude, from Greenwich, negative west), both inclusive.
    std::int64_t LinhaSul = 0, LinhaNorte = -1;
    std::int64_t ColunaOeste = 0, ColunaLeste = -1;
    std::int64_t Linha = 0, Coluna = 0; // the next sheet
    std::uint64_t Dadas = 0;
};

// The sheet in row `linha` and column `coluna` of the grid of `escala`.
FolhaArticulada FolhaDaGrade(std::int64_t linha, std::int64_t coluna, int escala);

} // namespace pexal
