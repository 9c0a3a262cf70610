// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines of equal value over a grid (marching squares), and the isogonic lines
// of an area: declination every so many degrees, the agonic line included.

#include "mapas/GradeDeclinacao.h"

#include <vector>

namespace pexal {

struct PontoGeografico {
    double Longitude = 0, Latitude = 0; // decimal degrees
};

struct Isolinha {
    double Valor = 0;                    // the level, in the grid's unit
    std::vector<PontoGeografico> Pontos; // in order along the line
    bool Fechada = false;                // the last point joins the first
};

// Multiples of `intervalo` (above 0) from the lowest at or above `minimo` to
// the highest at or below `maximo`; 0 among them when inside the range.
std::vector<double> NiveisIsolinhas(double minimo, double maximo, double intervalo);

// The lines of each level over the grid's values (rows from the north, as
// CalculadoraGrade writes them, Colunas values each). A node counts as above
// when its value is at or above the level; where the four corners of a cell
// alternate, the cell's mean decides which corners the lines cut off. Cells
// with a value that is no number are left out. Each line is as long as it
// runs: segments of neighbouring cells are joined.
std::vector<Isolinha> TracaIsolinhas(const AreaGrade& area, const DimensoesGrade& tamanho,
                                     const std::vector<float>& valores,
                                     const std::vector<double>& niveis);

// The declination (degrees) of an area on a date and its isogonic lines.
struct IsogonasArea {
    AreaGrade Area;
    DimensoesGrade Tamanho;
    std::vector<float> Declinacao; // degrees, as CalculadoraGrade writes them
    std::vector<Isolinha> Linhas;  // every `intervalo` degrees, 0 included
};

// Computes the grid at a height of 0 m on `threads` threads and traces its
// isogonic lines. Throws ErroCampo as DimensoesDaGrade does, and for an
// interval that is not above 0.
IsogonasArea CalculaIsogonas(const ModeloCampo& campo, DatumGeodesico datum, double ano,
                             const AreaGrade& area, double intervalo, unsigned threads);

} // namespace pexal
