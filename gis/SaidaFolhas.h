// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sheet frames as polygons through GDAL/OGR (GeoPackage, GeoJSON, KML,
// shapefile), one layer "folhas" with the columns nome, escala (the
// denominator), sul, oeste, norte, leste (decimal degrees). Polygons in the
// datum's geographic CRS; KML in WGS-84 (converted), the datum in the column
// "datum_original". Frames go to the file as they come.

#include "gis/ArquivoSigProvisorio.h"
#include "gis/FormatoSaida.h"
#include "geodesy/Datums.h"
#include "gis/ModuloGis.h"
#include "sheets/Articulacao.h"

#include <cstdint>
#include <string>

class GDALDataset;
class OGRLayer;
class OGRCoordinateTransformation;

namespace pexal {

class SaidaFolhas final : public GravadorFolhas {
public:
    // Creates the file in a hidden folder beside `nome`, put over it by
    // Conclui (an earlier file stays until then); formato: Gpkg, GeoJson, Kml
    // or Shp. Throws ErroEntradaSaida.
    SaidaFolhas(const std::string& nome, FormatoSaidaLote formato, DatumGeodesico datum);
    ~SaidaFolhas() override;
    SaidaFolhas(const SaidaFolhas&) = delete;
    SaidaFolhas& operator=(const SaidaFolhas&) = delete;

    void Grava(const FolhaArticulada& folha) override;
    // Commits and closes the file and puts it in place. Throws ErroEntradaSaida.
    void Conclui() override;

private:
    std::string Nome;
    ArquivoSigProvisorio Provisorio;
    bool Shapefile;
    std::string NomeDatum;
    GDALDataset* Arquivo = nullptr;
    OGRLayer* Camada = nullptr;
    OGRCoordinateTransformation* ParaWgs84 = nullptr;
    int Indices[7] = {}; // field index of nome ... leste, datum_original (-1: none)
    bool Transacao = false;
    std::uint64_t NaTransacao = 0;
};

} // namespace pexal
