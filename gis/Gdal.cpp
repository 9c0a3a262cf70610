// SPDX-License-Identifier: GPL-3.0-or-later
#include "gis/Gdal.h"

#include "text/Erros.h"

#include <cpl_error.h>
#include <filesystem>
#include <gdal.h>
#include <gdal_priv.h>
#include <mutex>

namespace pexal {

// Sets GDAL up once per process and builds on it the dataset creation, coordinate systems and
// error reports shared by the GIS writers. CriaArquivoOgr calls it by itself; code that reaches
// the driver manager directly must call it first. Failures go through FalhaGdal, which throws.
void IniciaGdal() {
    static std::once_flag feito;
    std::call_once(feito, [] {
        GDALAllRegister();
        CPLSetErrorHandler(CPLQuietErrorHandler);
    });
}

const char* DriverOgr(FormatoSaidaLote formato) {
    switch (formato) {
    case FormatoSaidaLote::Gpkg: return "GPKG";
    case FormatoSaidaLote::GeoJson: return "GeoJSON";
    case FormatoSaidaLote::Kml: return "KML";
    case FormatoSaidaLote::Shp: return "ESRI Shapefile";
    default: return "";
    }
}

GDALDataset* CriaArquivoOgr(const std::string& nome, FormatoSaidaLote formato,
                            const std::string& nomeDado) {
    const std::string& citado = nomeDado.empty() ? nome : nomeDado;
    IniciaGdal();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(DriverOgr(formato));
    if (!driver)
        FalhaGdal("Formato indisponível para", citado);
    // Tested before anything is deleted.
    if (std::filesystem::is_directory(nome))
        throw ErroEntradaSaida("É uma pasta, não um arquivo: " + citado);
    // QuietDelete removes a dataset that a driver recognises, with its companions; the plain
    // remove below takes a file that none does.
    GDALDriver::QuietDelete(nome.c_str());
    std::error_code erro;
    std::filesystem::remove(nome, erro);
    // No size, no bands and no pixel type: a dataset for vector layers only.
    GDALDataset* arquivo = driver->Create(nome.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
    if (!arquivo)
        FalhaGdal("Não foi possível criar o arquivo", citado);
    return arquivo;
}

int EpsgDoDatum(DatumGeodesico datum) {
    switch (datum) {
    case DatumGeodesico::Sad69: return 4618;
    case DatumGeodesico::CorregoAlegre: return 4225;
    case DatumGeodesico::Wgs84: return 4326;
    case DatumGeodesico::Sirgas2000: return 4674;
    }
    // Reached only by a value outside the enumeration.
    return 4326;
}

OGRSpatialReference CrsEpsg(int codigo) {
    OGRSpatialReference crs;
    if (crs.importFromEPSG(codigo) != OGRERR_NONE)
        FalhaGdal("CRS", "EPSG:" + std::to_string(codigo));
    // Without this GDAL follows the EPSG axis order, latitude first, and x and y would be swapped.
    crs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return crs;
}

OGRSpatialReference CrsDoDatum(DatumGeodesico datum) { return CrsEpsg(EpsgDoDatum(datum)); }

void FalhaGdal(const std::string& acao, const std::string& nome) {
    // Must run before another GDAL call replaces the message.
    const char* mensagem = CPLGetLastErrorMsg();
    throw ErroEntradaSaida(acao + " '" + nome + "'" +
                           (mensagem && *mensagem ? std::string(": ") + mensagem : "") + ".");
}

} // namespace pexal
