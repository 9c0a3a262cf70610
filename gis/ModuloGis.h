// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the GDAL module (gis/) offers a program that loads it on first use:
// the GeoTIFF grid, the isogonic-line files and the batch's GIS outputs.
// No GDAL here: the program includes this header without linking GDAL.

#include "geodesy/Datums.h"
#include "gis/FormatoSaida.h"
#include "lote/Lote.h"
#include "mapas/GradeDeclinacao.h"
#include "mapas/Isolinhas.h"
#include "ponto/Poligonal.h"
#include "sheets/Articulacao.h"

#include <memory>
#include <string>
#include <vector>

namespace pexal {

// The module's file (beside the program, or in the library folder
// pexal/) and the C function that gives its ModuloGis.
#ifdef _WIN32
inline constexpr const char* ArquivoModuloGis = "pexal-gis.dll";
#else
inline constexpr const char* ArquivoModuloGis = "pexal-gis.so";
#endif
inline constexpr const char* FabricaModuloGis = "pexal_modulo_gis_1";

// What a GeoTIFF of declination carries beside its two bands.
struct DescricaoGrade {
    AreaGrade Area;        // node centres, decimal degrees
    DimensoesGrade Tamanho;
    DatumGeodesico Datum = DatumGeodesico::Sirgas2000;
    std::string Data;      // metadata DATA, as the user wrote it (DD/MM/AAAA)
    std::string Modelo;    // metadata MODELO
};

// A GeoTIFF being written: band 1 declination, band 2 annual variation, in
// degrees (float), rows from the north.
class GravadorGrade {
public:
    virtual ~GravadorGrade() = default;
    // `quantas` rows from `primeira`, Colunas values each. Throws ErroEntradaSaida.
    virtual void GravaLinhas(int primeira, int quantas, const float* declinacao,
                             const float* variacao) = 0;
    // Closes the file. Throws ErroEntradaSaida.
    virtual void Conclui() = 0;
};

// A file of sheet frames being written (gpkg, geojson, kml, shp), frame by frame.
class GravadorFolhas {
public:
    virtual ~GravadorFolhas() = default;
    virtual void Grava(const FolhaArticulada& folha) = 0;
    // Commits and closes the file. Throws ErroEntradaSaida.
    virtual void Conclui() = 0;
};

class ModuloGis {
public:
    // Creates `nome` anew. Throws ErroEntradaSaida.
    virtual std::unique_ptr<GravadorGrade> CriaGeoTiff(const std::string& nome,
                                                       const DescricaoGrade& grade) = 0;

    // Writes the lines to `nome` (.gpkg, .geojson/.json or .shp, created anew):
    // layer "isogonas", one line string each, columns id (from 0) and
    // declinacao (degrees); coordinates in the datum's geographic CRS. Throws
    // ErroEntradaSaida when writing fails; false (nothing written) for another extension.
    virtual bool GravaIsolinhas(const std::string& nome, DatumGeodesico datum,
                                const std::vector<Isolinha>& linhas) = 0;

    // Creates the sheet-frame file `nome` anew. Throws ErroEntradaSaida.
    virtual std::unique_ptr<GravadorFolhas> CriaFolhas(const std::string& nome,
                                                       FormatoSaidaLote formato,
                                                       DatumGeodesico datum) = 0;

    // A batch run into a GIS file (gpkg, geojson, kml, shp): as ProcessaNoFormato.
    virtual void ProcessaLote(FormatoSaidaLote formato, FonteEntrada& entrada,
                              const std::string* nomeEntrada, const CorridaLote& corrida) = 0;

    // Writes a traverse to `nome` (gpkg, geojson, kml, shp; as GravaPoligonal
    // in gis/SaidaPoligonal.h). Throws ErroEntradaSaida.
    virtual void GravaPoligonal(const std::string& nome, FormatoSaidaLote formato,
                                const ResultadoPoligonal& resultado) = 0;

protected:
    ~ModuloGis() = default;
};

} // namespace pexal
