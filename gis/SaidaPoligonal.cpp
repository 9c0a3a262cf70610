// SPDX-License-Identifier: GPL-3.0-or-later
#include "gis/SaidaPoligonal.h"

#include "gis/Gdal.h"
#include "text/Erros.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <gdal_priv.h>
#include <memory>
#include <ogrsf_frmts.h>
#include <vector>

namespace pexal {

namespace {

// Writes a calculated traverse as three layers: the polygons, their vertices and their sides,
// repeated for each reading of the bearings. GravaPoligonal builds an Escritor, whose constructor
// settles the CRS (WGS-84 degrees for KML, the plane of the calculation otherwise), and calls its
// Grava once. Grava creates the files and layers, fills them one after the other and closes them.
// The coordinates pass through Ponto, which picks adjusted or unadjusted values and converts them
// for KML.
const char* NomeLeitura(NorteAzimute norte) {
    switch (norte) {
    case NorteAzimute::Magnetico: return "magnetico";
    case NorteAzimute::Verdadeiro: return "verdadeiro";
    default: return "quadricula";
    }
}

// The plane CRS of the calculation.
OGRSpatialReference CrsPlano(const ResultadoPoligonal& r) {
    // A southern UTM zone with a known EPSG code is used by that code. Other cases, such as the
    // northern hemisphere or a meridian off the zones, are built below as a transverse Mercator on
    // the datum.
    if (r.Sistema == TipoCoordenada::Utm && r.Hemisferio == Hemisferio::Sul)
        if (const auto epsg = EpsgUtmSul(r.Datum, r.MeridianoCentral))
            return CrsEpsg(*epsg);
    // Dereferenced without a test: the result's system must be one of the plane ones.
    const SistemaPlano& plano = *SistemaDoTipo(r.Sistema);
    OGRSpatialReference crs = CrsDoDatum(r.Datum);
    // The false northing keeps southern coordinates positive; north of the equator they start from
    // zero.
    const double falsoNorte = r.Hemisferio == Hemisferio::Sul ? plano.FalsoNorte : 0.0;
    char nome[64];
    std::snprintf(nome, sizeof nome, "%s MC %.6g", std::string(plano.Nome).c_str(),
                  r.MeridianoCentral);
    crs.SetProjCS(nome);
    crs.SetTM(0.0, r.MeridianoCentral, plano.FatorEscala, plano.FalsoEste, falsoNorte);
    crs.SetLinearUnits(SRS_UL_METER, 1.0);
    // Keeps x as the easting and y as the northing, the order in which Ponto gives them.
    crs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return crs;
}

// A column for Camada to create. The names listed in Grava have at most 10 bytes, so a shapefile
// stores them uncut.
struct Coluna {
    const char* Nome;
    OGRFieldType Tipo;
};

// Serves a single Grava, which gives up the datasets as it closes them. It holds the result by
// reference, so the result must outlive it.
class Escritor {
public:
    Escritor(const std::string& nome, FormatoSaidaLote formato, const ResultadoPoligonal& r)
        : Nome(nome), Formato(formato), Resultado(r),
          Kml(formato == FormatoSaidaLote::Kml),
          Crs(Kml ? CrsEpsg(4326) : CrsPlano(r)) {
        if (Kml && r.Datum != DatumGeodesico::Wgs84) {
            OGRSpatialReference origem = CrsDoDatum(r.Datum);
            ParaWgs84.reset(OGRCreateCoordinateTransformation(&origem, &Crs));
            if (!ParaWgs84)
                FalhaGdal("Sem conversão para WGS-84 em", nome);
        }
    }

    void Grava() {
        // A shapefile or a GeoJSON holds one layer.
        const bool separados =
            Formato == FormatoSaidaLote::Shp || Formato == FormatoSaidaLote::GeoJson;
        const std::filesystem::path base(Nome);
        // The main name holds the polygons. "dir/lote.shp" is joined by "dir/lote_vertices.shp"
        // and "dir/lote_lados.shp"; GeoPackage and KML keep the three layers in one file.
        const std::string raiz = (base.parent_path() / base.stem()).string();
        const std::string extensao = base.extension().string();
        GDALDataset* comum = CriaArquivoOgr(Nome, Formato);
        // Owned from here on, so an exception in a later step still closes the dataset.
        Arquivos.emplace_back(comum);
        GravaPoligonos(*Camada(comum, "poligono", wkbPolygon,
                               {{"leitura", OFTString}, {"perimetro", OFTReal}, {"erro", OFTReal},
                                {"precisao", OFTReal}, {"area_quad", OFTReal},
                                {"area_local", OFTReal}}));
        GDALDataset* vertices = separados ? Novo(raiz + "_vertices" + extensao) : comum;
        GravaVertices(*Camada(vertices, "vertices", wkbPoint,
                              {{"leitura", OFTString}, {"nome", OFTString}, {"este", OFTReal},
                               {"norte", OFTReal}, {"lat", OFTReal}, {"lon", OFTReal}}));
        GDALDataset* lados = separados ? Novo(raiz + "_lados" + extensao) : comum;
        GravaLados(*Camada(lados, "lados", wkbLineString,
                           {{"leitura", OFTString}, {"de", OFTString}, {"ate", OFTString},
                            {"rumo", OFTString}, {"az_verd", OFTReal}, {"az_quad", OFTReal},
                            {"az_mag_hj", OFTReal}, {"dist", OFTReal}, {"dist_quad", OFTReal}}));
        // Closing is done here and not left to the destructor, which could not report a failed
        // last write. release comes first, so that a throw does not close the same dataset twice;
        // those not yet reached are closed by their owners.
        for (auto& arquivo : Arquivos) {
            CPLErrorReset();
            GDALClose(arquivo.release());
            if (CPLGetLastErrorType() >= CE_Failure)
                FalhaGdal("Não foi possível fechar", Nome);
        }
    }

private:
    struct Fecha {
        void operator()(GDALDataset* d) const { GDALClose(d); }
    };
    // GDAL objects go back through GDAL's own functions, so the owning pointers need these
    // deleters in place of delete.
    struct DestroiCt {
        void operator()(OGRCoordinateTransformation* t) const {
            OGRCoordinateTransformation::DestroyCT(t);
        }
    };

    GDALDataset* Novo(const std::string& nome) {
        Arquivos.emplace_back(CriaArquivoOgr(nome, Formato));
        // The pointer stays good when Arquivos grows: only the owners move, not the datasets.
        return Arquivos.back().get();
    }

    // The layer belongs to its dataset, so the returned pointer is good only until that dataset is
    // closed.
    OGRLayer* Camada(GDALDataset* arquivo, const char* nome, OGRwkbGeometryType tipo,
                     std::initializer_list<Coluna> colunas) {
        char** opcoes = nullptr;
        if (Formato == FormatoSaidaLote::Shp)
            opcoes = CSLSetNameValue(opcoes, "ENCODING", "UTF-8");
        OGRLayer* camada = arquivo->CreateLayer(nome, &Crs, tipo, opcoes);
        CSLDestroy(opcoes);
        if (!camada)
            FalhaGdal("Não foi possível criar a camada em", Nome);
        for (const Coluna& coluna : colunas) {
            OGRFieldDefn campo(coluna.Nome, coluna.Tipo);
            if (camada->CreateField(&campo) != OGRERR_NONE)
                FalhaGdal("Não foi possível criar a coluna em", Nome);
        }
        return camada;
    }

    // x, y of a vertex in the file's CRS.
    void Ponto(const VerticeCalculado& v, bool compensado, double& x, double& y) const {
        // Plane metres need no conversion, as Crs is then the plane of the calculation itself.
        if (!Kml) {
            x = compensado ? v.EsteCompensado : v.Este;
            y = compensado ? v.NorteCompensado : v.Norte;
            return;
        }
        x = compensado ? v.LongitudeCompensada : v.Longitude;
        y = compensado ? v.LatitudeCompensada : v.Latitude;
        if (ParaWgs84 && !ParaWgs84->Transform(1, &x, &y))
            FalhaGdal("Não foi possível converter para WGS-84 em", Nome);
    }

    // The figure's vertices: the start, then each side's end but the last
    // (which returns to the start).
    std::vector<const VerticeCalculado*> Figura(const LeituraPoligonal& l) const {
        std::vector<const VerticeCalculado*> v;
        // Five vertices of a four-sided figure give four. Written as i + 1 < size because size - 1
        // would wrap around on an empty list.
        for (std::size_t i = 0; i + 1 < l.Vertices.size(); ++i)
            v.push_back(&l.Vertices[i]);
        return v;
    }

    void Cria(OGRLayer& camada, OGRFeature& feicao) {
        if (camada.CreateFeature(&feicao) != OGRERR_NONE)
            FalhaGdal("Não foi possível gravar em", Nome);
    }

    void GravaPoligonos(OGRLayer& camada) {
        for (const LeituraPoligonal& l : Resultado.Leituras) {
            OGRFeature f(camada.GetLayerDefn());
            f.SetField("leitura", NomeLeitura(l.Norte));
            f.SetField("perimetro", l.Fecho.Perimetro);
            f.SetField("erro", l.Fecho.Erro);
            // Without a precision the field stays unset, which is not the same as zero.
            if (l.Fecho.Precisao)
                f.SetField("precisao", *l.Fecho.Precisao);
            f.SetField("area_quad", l.AreaQuadricula);
            f.SetField("area_local", l.AreaLocal);
            auto anel = std::make_unique<OGRLinearRing>();
            for (const VerticeCalculado* v : Figura(l)) {
                double x, y;
                Ponto(*v, l.Compensada, x, y);
                anel->addPoint(x, y);
            }
            // Figura leaves out the returning vertex, so the ring is closed here by repeating its
            // first point.
            anel->closeRings();
            auto poligono = std::make_unique<OGRPolygon>();
            poligono->addRingDirectly(anel.release());
            // Each release hands the object to its new owner: the ring to the polygon, the polygon
            // to the feature.
            f.SetGeometryDirectly(poligono.release());
            Cria(camada, f);
        }
    }

    void GravaVertices(OGRLayer& camada) {
        for (const LeituraPoligonal& l : Resultado.Leituras)
            for (const VerticeCalculado* v : Figura(l)) {
                OGRFeature f(camada.GetLayerDefn());
                f.SetField("leitura", NomeLeitura(l.Norte));
                f.SetField("nome", v->Nome.c_str());
                const bool c = l.Compensada;
                // The four coordinate columns keep the calculation's plane and datum even in KML,
                // where only the point's geometry is converted.
                f.SetField("este", c ? v->EsteCompensado : v->Este);
                f.SetField("norte", c ? v->NorteCompensado : v->Norte);
                f.SetField("lat", c ? v->LatitudeCompensada : v->Latitude);
                f.SetField("lon", c ? v->LongitudeCompensada : v->Longitude);
                double x, y;
                Ponto(*v, c, x, y);
                f.SetGeometryDirectly(new OGRPoint(x, y));
                Cria(camada, f);
            }
    }

    // Side i runs from vertex i to vertex i + 1, so a reading must have one vertex more than it
    // has sides.
    void GravaLados(OGRLayer& camada) {
        for (const LeituraPoligonal& l : Resultado.Leituras) {
            const auto figura = Figura(l);
            for (std::size_t i = 0; i < l.Lados.size(); ++i) {
                const LadoCalculado& lado = l.Lados[i];
                OGRFeature f(camada.GetLayerDefn());
                f.SetField("leitura", NomeLeitura(l.Norte));
                f.SetField("de", lado.De.c_str());
                f.SetField("ate", lado.Ate.c_str());
                f.SetField("rumo", lado.Texto.c_str());
                f.SetField("az_verd", lado.AzimuteVerdadeiro);
                f.SetField("az_quad", lado.AzimuteQuadricula);
                f.SetField("az_mag_hj", lado.AzimuteMagneticoAtual);
                f.SetField("dist", lado.Distancia);
                f.SetField("dist_quad", lado.DistanciaQuadricula);
                // Adjusted, the last side ends on the start; unadjusted, it
                // ends where the bearings took it.
                const VerticeCalculado& de = l.Vertices[i];
                // With four sides and five vertices, side 3 ends on vertex 0 when adjusted and on
                // vertex 4 when not, which leaves the closing error visible as a gap.
                const VerticeCalculado& ate =
                    l.Compensada && i + 1 == l.Lados.size() ? *figura.front() : l.Vertices[i + 1];
                double x[2], y[2];
                Ponto(de, l.Compensada, x[0], y[0]);
                Ponto(ate, l.Compensada, x[1], y[1]);
                auto linha = std::make_unique<OGRLineString>();
                linha->addPoint(x[0], y[0]);
                linha->addPoint(x[1], y[1]);
                f.SetGeometryDirectly(linha.release());
                Cria(camada, f);
            }
        }
    }

    std::string Nome;
    FormatoSaidaLote Formato;
    const ResultadoPoligonal& Resultado;
    // Declared before Crs because members are initialised in this order and Crs is chosen by it.
    bool Kml;
    OGRSpatialReference Crs;
    std::unique_ptr<OGRCoordinateTransformation, DestroiCt> ParaWgs84;
    std::vector<std::unique_ptr<GDALDataset, Fecha>> Arquivos;
};

} // namespace

// The code of a southern UTM zone, or none when the meridian is not a zone's own or the zone lies
// outside the datum's range. For -45 the zone is (-45 + 183) / 6 = 23, and with Sirgas2000 the
// code is 31978 + 23 - 18 = 31983.
std::optional<int> EpsgUtmSul(DatumGeodesico datum, double meridianoCentral) {
    const double zona = (meridianoCentral + 183.0) / 6.0;
    // A meridian of -46 gives 22.83 and no code. The small tolerance only absorbs rounding in the
    // division.
    if (std::abs(zona - std::round(zona)) > 1e-9)
        return std::nullopt;
    const int fuso = static_cast<int>(std::lround(zona));
    struct Faixa {
        int Primeiro, Ultimo, Codigo; // zones, the code of the first
    };
    Faixa faixa{};
    switch (datum) {
    case DatumGeodesico::Sirgas2000: faixa = {18, 25, 31978}; break;
    case DatumGeodesico::Sad69: faixa = {18, 25, 29188}; break;
    case DatumGeodesico::Wgs84: faixa = {18, 25, 32718}; break;
    case DatumGeodesico::CorregoAlegre: faixa = {21, 25, 22521}; break;
    }
    if (fuso < faixa.Primeiro || fuso > faixa.Ultimo)
        return std::nullopt;
    // The codes of a range are consecutive, so the distance from its first zone is enough.
    return faixa.Codigo + fuso - faixa.Primeiro;
}

void GravaPoligonal(const std::string& nome, FormatoSaidaLote formato,
                    const ResultadoPoligonal& resultado) {
    Escritor(nome, formato, resultado).Grava();
}

} // namespace pexal
