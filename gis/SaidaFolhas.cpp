// SPDX-License-Identifier: GPL-3.0-or-later
#include "gis/SaidaFolhas.h"

#include "gis/Gdal.h"
#include "text/Erros.h"

#include <filesystem>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

namespace pexal {

namespace {

// Writes map-sheet frames as rectangles into one OGR layer. The constructor creates the
// provisional file, the layer and the columns and notes the field indices; Grava then adds one
// feature per sheet, in batches of FolhasPorTransacao where the driver has transactions. Conclui
// commits, closes and puts the file in place. It leaves Arquivo null, so no Grava may follow it.
constexpr std::uint64_t FolhasPorTransacao = 100000;

// The columns after nome and escala, reals.
constexpr const char* ColunasGraus[] = {"sul", "oeste", "norte", "leste"};
// The order fixes the meaning of Indices: 0 is nome, 1 escala, 2 to 5 the degrees and 6
// datum_original. Grava relies on these positions.
constexpr const char* NomesColunas[] = {"nome",  "escala", "sul", "oeste",
                                        "norte", "leste",  "datum_original"};

} // namespace

SaidaFolhas::SaidaFolhas(const std::string& nome, FormatoSaidaLote formato, DatumGeodesico datum)
    : Nome(nome), Provisorio(nome), Shapefile(formato == FormatoSaidaLote::Shp),
      NomeDatum(DadosDoDatum(datum).Nome) {
    Arquivo = CriaArquivoOgr(Provisorio.Caminho(), formato, nome);
    const bool kml = formato == FormatoSaidaLote::Kml;
    OGRSpatialReference crs = CrsEpsg(kml ? 4326 : EpsgDoDatum(datum));
    char** opcoes = nullptr;
    if (formato == FormatoSaidaLote::Shp)
        opcoes = CSLSetNameValue(opcoes, "ENCODING", "UTF-8");
    Camada = Arquivo->CreateLayer("folhas", &crs, wkbPolygon, opcoes);
    CSLDestroy(opcoes);
    if (!Camada)
        FalhaGdal("Não foi possível criar a camada em", nome);
    OGRFieldDefn campoNome("nome", OFTString), campoEscala("escala", OFTInteger);
    bool certo = Camada->CreateField(&campoNome) == OGRERR_NONE &&
                 Camada->CreateField(&campoEscala) == OGRERR_NONE;
    for (const char* coluna : ColunasGraus) {
        OGRFieldDefn campo(coluna, OFTReal);
        certo = certo && Camada->CreateField(&campo) == OGRERR_NONE;
    }
    if (kml) {
        OGRFieldDefn campo("datum_original", OFTString);
        certo = certo && Camada->CreateField(&campo) == OGRERR_NONE;
    }
    if (!certo)
        FalhaGdal("Não foi possível criar a coluna em", nome);
    // KML puts fields of its own (Name, description) before ours.
    const OGRFeatureDefn* definicao = Camada->GetLayerDefn();
    // GetFieldIndex gives -1 for a column the layer lacks, so Indices[6] is -1 in formats other
    // than KML and Grava skips it.
    for (std::size_t i = 0; i < std::size(Indices); ++i)
        Indices[i] = definicao->GetFieldIndex(NomesColunas[i]);
    if (kml && datum != DatumGeodesico::Wgs84) {
        OGRSpatialReference origem = CrsDoDatum(datum);
        ParaWgs84 = OGRCreateCoordinateTransformation(&origem, &crs);
        if (!ParaWgs84)
            FalhaGdal("Sem conversão para WGS-84 em", nome);
    }
}

SaidaFolhas::~SaidaFolhas() {
    if (ParaWgs84)
        OGRCoordinateTransformation::DestroyCT(ParaWgs84);
    if (Arquivo)
        GDALClose(Arquivo);
}

void SaidaFolhas::Grava(const FolhaArticulada& folha) {
    // A driver without transactions refuses here; Transacao stays false and the sheet is written
    // without a batch.
    if (!Transacao) {
        Transacao = Arquivo->StartTransaction() == OGRERR_NONE;
        NaTransacao = 0;
    }
    const CantosFolha& c = folha.Cantos;
    OGRFeature feicao(Camada->GetLayerDefn());
    feicao.SetField(Indices[0], folha.Nome.c_str());
    feicao.SetField(Indices[1], DenominadorDaEscala(c.Escala));
    // Same order as ColunasGraus, to match Indices[2] to Indices[5].
    const double graus[] = {c.LatitudeSul, c.LongitudeOeste, c.LatitudeNorte, c.LongitudeLeste};
    for (std::size_t i = 0; i < 4; ++i)
        feicao.SetField(Indices[2 + i], graus[i]);
    if (Indices[6] >= 0)
        feicao.SetField(Indices[6], NomeDatum.c_str());
    // Counter-clockwise from the south-west corner; x is the longitude.
    double x[] = {c.LongitudeOeste, c.LongitudeLeste, c.LongitudeLeste, c.LongitudeOeste,
                  c.LongitudeOeste};
    // The fifth point repeats the first to close the ring. For 24 S to 23 S and 48 W to 47 W:
    // (-48,-24), (-47,-24), (-47,-23), (-48,-23), (-48,-24).
    double y[] = {c.LatitudeSul, c.LatitudeSul, c.LatitudeNorte, c.LatitudeNorte, c.LatitudeSul};
    // Only the geometry is converted; the degree columns set above stay in the sheet's own datum,
    // which datum_original names.
    if (ParaWgs84 && !ParaWgs84->Transform(5, x, y))
        FalhaGdal("Não foi possível converter a folha para WGS-84 em", Nome);
    auto* anel = new OGRLinearRing;
    for (int i = 0; i < 5; ++i)
        anel->addPoint(x[i], y[i]);
    auto* poligono = new OGRPolygon;
    poligono->addRingDirectly(anel);
    // The ring now belongs to the polygon and the polygon to the feature, which frees both at the
    // end of the method.
    feicao.SetGeometryDirectly(poligono);
    if (Camada->CreateFeature(&feicao) != OGRERR_NONE)
        FalhaGdal("Não foi possível gravar a folha em", Nome);
    if (Transacao && ++NaTransacao >= FolhasPorTransacao) {
        if (Arquivo->CommitTransaction() != OGRERR_NONE)
            FalhaGdal("Não foi possível gravar", Nome);
        Transacao = false;
    }
}

void SaidaFolhas::Conclui() {
    if (Transacao && Arquivo->CommitTransaction() != OGRERR_NONE)
        FalhaGdal("Não foi possível gravar", Nome);
    Transacao = false;
    // Clears older errors, so that the test after GDALClose sees only what closing reported.
    CPLErrorReset();
    GDALClose(Arquivo);
    // Null before the test below can throw, or the destructor would close the dataset a second
    // time.
    Arquivo = nullptr;
    if (CPLGetLastErrorType() >= CE_Failure)
        FalhaGdal("Não foi possível fechar", Nome);
    Provisorio.PoeNoLugar(Shapefile);
}

} // namespace pexal
