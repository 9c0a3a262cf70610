// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A grid of declination and annual variation over a latitude/longitude area,
// for rasters and isogonic lines. Nodes run from the north-west corner, rows
// southwards, columns eastwards, `Passo` degrees apart; the east and south
// edges are included when the step divides the area.

#include "geodesy/Datums.h"
#include "geomag/ModeloCampo.h"
#include "geomag/ModeloGeomagnetico.h"

#include <vector>

namespace pexal {

struct AreaGrade {
    double Sul = 0, Oeste = 0, Norte = 0, Leste = 0; // decimal degrees
    double Passo = 1;                                // decimal degrees
};

struct DimensoesGrade {
    int Colunas = 0, Linhas = 0;
};

// Columns and rows of the area. Throws ErroCampo for a step that is not above
// 0, a south not below the north, a west not below the east, latitudes
// outside -90..90, longitudes outside -180..180, or more than 2^31 nodes.
DimensoesGrade DimensoesDaGrade(const AreaGrade& area);

inline double LatitudeDaLinha(const AreaGrade& area, int linha) {
    return area.Norte - linha * area.Passo;
}
inline double LongitudeDaColuna(const AreaGrade& area, int coluna) {
    return area.Oeste + coluna * area.Passo;
}

// Computes rows of the grid at a height of 0 m with one model per thread.
// Along a row the latitude stays the same, so each model computes what
// depends on it once per row (ModeloGeomagnetico keeps it while only the
// longitude changes); rows are shared among the threads.
class CalculadoraGrade {
public:
    CalculadoraGrade(const ModeloCampo& campo, DatumGeodesico datum, double ano,
                     const AreaGrade& area, unsigned threads);

    const DimensoesGrade& Dimensoes() const { return Tamanho; }

    // Rows [primeira, primeira + quantas): D (degrees) and V (degrees per
    // year) row after row, Colunas values each, into arrays of
    // quantas * Colunas values.
    void CalculaLinhas(int primeira, int quantas, float* declinacao, float* variacao);

private:
    void CalculaLinha(ModeloGeomagnetico& modelo, int linha, float* declinacao, float* variacao);

    AreaGrade Area;
    DimensoesGrade Tamanho;
    double Ano;
    std::vector<ModeloGeomagnetico> Modelos; // one per thread
};

} // namespace pexal
