// SPDX-License-Identifier: GPL-3.0-or-later
#include "gis/IsolinhasOgr.h"

#include "gis/Gdal.h"
#include "text/Erros.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

namespace pexal {

namespace {

// GDAL's driver for the file's extension; null for another.
const char* DriverVetorial(const std::string& nome) {
    std::string extensao = std::filesystem::path(nome).extension().string();
    std::transform(extensao.begin(), extensao.end(), extensao.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extensao == ".gpkg")
        return "GPKG";
    if (extensao == ".geojson" || extensao == ".json")
        return "GeoJSON";
    if (extensao == ".shp")
        return "ESRI Shapefile";
    return nullptr;
}

OGRLineString Geometria(const Isolinha& linha) {
    OGRLineString geometria;
    // A closed line needs one point more than it stores: 4 points become 5, the last equal to the
    // first.
    geometria.setNumPoints(static_cast<int>(linha.Pontos.size() + (linha.Fechada ? 1 : 0)));
    int i = 0;
    // Longitude goes in as x, matching the axis order set by CrsEpsg.
    for (const PontoGeografico& p : linha.Pontos)
        geometria.setPoint(i++, p.Longitude, p.Latitude);
    if (linha.Fechada && !linha.Pontos.empty())
        geometria.setPoint(i, linha.Pontos.front().Longitude, linha.Pontos.front().Latitude);
    return geometria;
}

} // namespace

bool GravaIsolinhas(const std::string& nome, DatumGeodesico datum,
                    const std::vector<Isolinha>& linhas) {
    const char* formato = DriverVetorial(nome);
    // Decided before anything is touched: with an unsupported extension an earlier file stays as
    // it was.
    if (!formato)
        return false;
    IniciaGdal();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(formato);
    if (!driver)
        FalhaGdal("Formato indisponível para", nome);
    std::error_code erro;
    std::filesystem::remove(nome, erro);
    GDALDataset* arquivo = driver->Create(nome.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
    if (!arquivo)
        FalhaGdal("Não foi possível criar o arquivo", nome);
    // Closes the dataset, held by a raw pointer, before throwing; control never returns from a
    // call to it.
    const auto falha = [&](const char* acao) {
        GDALClose(arquivo);
        FalhaGdal(acao, nome);
    };
    OGRSpatialReference crs = CrsDoDatum(datum);
    OGRLayer* camada = arquivo->CreateLayer("isogonas", &crs, wkbLineString, nullptr);
    OGRFieldDefn id("id", OFTInteger), declinacao("declinacao", OFTReal);
    // The order of creation fixes the field indexes used below: 0 is id, 1 is declinacao.
    if (!camada || camada->CreateField(&id) != OGRERR_NONE ||
        camada->CreateField(&declinacao) != OGRERR_NONE)
        falha("Não foi possível criar a camada em");
    // Groups the inserts, which a GeoPackage, being an SQLite database, would otherwise commit one
    // by one. The result is not tested, because a driver without transactions answers with an
    // error.
    arquivo->StartTransaction();
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        OGRFeature feicao(camada->GetLayerDefn());
        // The id is the line's position in `linhas`, from 0.
        feicao.SetField(0, static_cast<int>(i));
        feicao.SetField(1, linhas[i].Valor);
        const OGRLineString geometria = Geometria(linhas[i]);
        // SetGeometry copies the geometry, so the local one may go at the end of each turn.
        feicao.SetGeometry(&geometria);
        if (camada->CreateFeature(&feicao) != OGRERR_NONE)
            falha("Não foi possível gravar as isogonas em");
    }
    arquivo->CommitTransaction(); // shapefiles have no transactions
    // Clears what came before, such as a refused transaction, so the test below sees only errors
    // from the close, when pending data is written.
    CPLErrorReset();
    GDALClose(arquivo);
    if (CPLGetLastErrorType() >= CE_Failure)
        FalhaGdal("Não foi possível gravar as isogonas em", nome);
    return true;
}

} // namespace pexal
