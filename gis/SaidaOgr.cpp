// SPDX-License-Identifier: GPL-3.0-or-later
#include "gis/SaidaOgr.h"

#include "gis/Gdal.h"
#include "text/Codificacao.h"
#include "text/Datas.h"
#include "text/Erros.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

namespace pexal {

namespace {

constexpr std::uint64_t PontosPorTransacao = 100000;

namespace fs = std::filesystem;

// A new folder next to `destino` for the files being written.
fs::path CriaPastaTemporaria(const fs::path& destino) {
    static constexpr char Hexa[] = "0123456789abcdef";
    std::random_device aleatorio;
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        std::string nome = ".~pexal";
        for (int i = 0; i < 8; ++i)
            nome += Hexa[aleatorio() % 16];
        const fs::path pasta = destino.parent_path() / nome;
        std::error_code erro;
        if (fs::create_directory(pasta, erro))
            return pasta;
        if (erro)
            break;
    }
    throw ErroEntradaSaida("Não foi possível criar uma pasta temporária ao lado de " +
                           Utf8DoCaminho(destino) + ".");
}

// Moves every file of `pasta` to `destino`'s folder; `stem` replaces the
// temporary name's stem (a shapefile's .shp, .dbf, .shx, ...).
void MoveArquivos(const fs::path& pasta, const fs::path& destino, const std::string& stem) {
    for (const fs::directory_entry& arquivo : fs::directory_iterator(pasta))
        fs::rename(arquivo.path(),
                   destino.parent_path() /
                       CaminhoDeUtf8(stem + Utf8DoCaminho(arquivo.path().extension())));
}

// Columns stored as reals; the others are strings.
bool ColunaReal(std::size_t i) { return (i >= 1 && i <= 7) || i == 9; }

} // namespace

SaidaOgr::SaidaOgr(const std::string& nome, FormatoSaidaLote formato, DatumGeodesico datum)
    : NomeArquivo(nome), Datum(datum), Kml(formato == FormatoSaidaLote::Kml) {
    IniciaGdal();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(DriverOgr(formato));
    if (!driver)
        FalhaGdal("Formato indisponível para", nome);
    const fs::path destino = CaminhoDeUtf8(nome);
    if (fs::is_directory(destino))
        throw ErroEntradaSaida("É uma pasta, não um arquivo: " + nome);
    Pasta = CriaPastaTemporaria(fs::absolute(destino));
    const std::string provisorio = Utf8DoCaminho(Pasta / destino.filename());
    Arquivo = driver->Create(provisorio.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
    if (!Arquivo)
        FalhaGdal("Não foi possível criar o arquivo", nome);
    OGRSpatialReference crs = CrsEpsg(Kml ? 4326 : EpsgDoDatum(datum));
    char** opcoes = nullptr;
    if (formato == FormatoSaidaLote::Shp)
        opcoes = CSLSetNameValue(opcoes, "ENCODING", "UTF-8");
    // No spatial index: with GDAL 3.6 it takes 4/5 of the run, kept up point
    // by point or built at the end alike; QGIS makes one when asked.
    if (formato == FormatoSaidaLote::Gpkg)
        opcoes = CSLSetNameValue(opcoes, "SPATIAL_INDEX", "NO");
    const std::string camada = std::filesystem::path(nome).stem().string();
    Camada = Arquivo->CreateLayer(camada.empty() ? "pexal" : camada.c_str(), &crs, wkbPoint,
                                  opcoes);
    CSLDestroy(opcoes);
    if (!Camada) {
        GDALClose(Arquivo);
        Arquivo = nullptr;
        FalhaGdal("Não foi possível criar a camada em", nome);
    }
    if (Kml && datum != DatumGeodesico::Wgs84) {
        OGRSpatialReference origem = CrsDoDatum(datum);
        ParaWgs84 = OGRCreateCoordinateTransformation(&origem, &crs);
        if (!ParaWgs84)
            FalhaGdal("Sem conversão para WGS-84 em", nome);
    }
}

SaidaOgr::~SaidaOgr() {
    if (ParaWgs84)
        OGRCoordinateTransformation::DestroyCT(ParaWgs84);
    if (Arquivo)
        GDALClose(Arquivo);
    std::error_code erro;
    if (!Pasta.empty())
        fs::remove_all(Pasta, erro);
}

void SaidaOgr::CriaCampos(std::size_t extras) {
    for (std::size_t i = 0; i < ColunasRegistro.size(); ++i) {
        OGRFieldDefn campo(std::string(ColunasRegistro[i]).c_str(),
                           ColunaReal(i) ? OFTReal : OFTString);
        if (Camada->CreateField(&campo) != OGRERR_NONE)
            FalhaGdal("Não foi possível criar a coluna em", NomeArquivo);
        IndicesFixos[i] = Camada->GetLayerDefn()->GetFieldCount() - 1;
    }
    if (Kml) {
        OGRFieldDefn campo("datum_original", OFTString);
        if (Camada->CreateField(&campo) != OGRERR_NONE)
            FalhaGdal("Não foi possível criar a coluna em", NomeArquivo);
        IndiceDatum = Camada->GetLayerDefn()->GetFieldCount() - 1;
    }
    ComCampos = true;
    GaranteExtras(std::max(extras, NomesExtras.size()));
}

void SaidaOgr::GaranteExtras(std::size_t extras) {
    while (IndicesExtras.size() < extras && !SemNovasColunas) {
        OGRFieldDefn campo(NomeCampoExtra(IndicesExtras.size(), NomesExtras).c_str(), OFTString);
        if (Camada->CreateField(&campo) != OGRERR_NONE) {
            // KML takes no column after the first point: the surplus fields are left out.
            if (Pontos == 0)
                FalhaGdal("Não foi possível criar a coluna em", NomeArquivo);
            SemNovasColunas = true;
            return;
        }
        IndicesExtras.push_back(Camada->GetLayerDefn()->GetFieldCount() - 1);
    }
}

void SaidaOgr::Registra(const RegistroPonto& registro) {
    if (!ComCampos) {
        if (NomesExtras.empty())
            NomesExtras.assign(registro.NomesExtras.begin(), registro.NomesExtras.end());
        CriaCampos(registro.Extras.size());
    } else
        GaranteExtras(registro.Extras.size());
    if (!Transacao) {
        Transacao = Arquivo->StartTransaction() == OGRERR_NONE;
        NaTransacao = 0;
    }
    const PontoCalculado& p = *registro.Ponto;
    OGRFeature feicao(Camada->GetLayerDefn());
    const TextosRegistro textos = TextosDoRegistro(p);
    const int* i = IndicesFixos;
    feicao.SetField(i[0], DataParaTexto(registro.Data).c_str());
    const double valores[] = {p.Latitude,   p.Longitude,    p.Altitude, p.Declinacao,
                              p.Variacao,   p.Convergencia, registro.DeclinacaoQuadricula};
    for (int k = 0; k < 7; ++k)
        feicao.SetField(i[1 + k], valores[k]);
    feicao.SetField(i[8], std::string(registro.Modelo).c_str());
    if (registro.Incerteza)
        feicao.SetField(i[9], *registro.Incerteza);
    else
        feicao.SetFieldNull(i[9]);
    feicao.SetField(i[10], textos.Latitude.c_str());
    feicao.SetField(i[11], textos.Longitude.c_str());
    feicao.SetField(i[12], textos.Declinacao.c_str());
    feicao.SetField(i[13], textos.Variacao.c_str());
    feicao.SetField(i[14], textos.Convergencia.c_str());
    if (IndiceDatum >= 0)
        feicao.SetField(IndiceDatum, std::string(DadosDoDatum(Datum).Nome).c_str());
    for (std::size_t k = 0; k < std::min(registro.Extras.size(), IndicesExtras.size()); ++k)
        feicao.SetField(IndicesExtras[k], std::string(registro.Extras[k]).c_str());
    double x = p.Longitude, y = p.Latitude;
    if (ParaWgs84 && !ParaWgs84->Transform(1, &x, &y))
        FalhaGdal("Não foi possível converter o ponto para WGS-84 em", NomeArquivo);
    feicao.SetGeometryDirectly(new OGRPoint(x, y));
    if (Camada->CreateFeature(&feicao) != OGRERR_NONE)
        FalhaGdal("Não foi possível gravar o ponto em", NomeArquivo);
    ++Pontos;
    if (Transacao && ++NaTransacao >= PontosPorTransacao) {
        if (Arquivo->CommitTransaction() != OGRERR_NONE)
            FalhaGdal("Não foi possível gravar", NomeArquivo);
        Transacao = false;
    }
}

void SaidaOgr::Conclui() {
    if (!ComCampos)
        CriaCampos(0);
    if (Transacao && Arquivo->CommitTransaction() != OGRERR_NONE)
        FalhaGdal("Não foi possível gravar", NomeArquivo);
    Transacao = false;
    CPLErrorReset();
    GDALClose(Arquivo);
    Arquivo = nullptr;
    if (CPLGetLastErrorType() >= CE_Failure)
        FalhaGdal("Não foi possível fechar", NomeArquivo);
    const fs::path destino = fs::absolute(CaminhoDeUtf8(NomeArquivo));
    try {
        MoveArquivos(Pasta, destino, Utf8DoCaminho(destino.stem()));
    } catch (const fs::filesystem_error&) {
        throw ErroEntradaSaida("Não foi possível gravar " + NomeArquivo + " no lugar do arquivo anterior.");
    }
    std::error_code erro;
    fs::remove_all(Pasta, erro);
    Pasta.clear();
}

std::string SaidaOgr::Interrompe() noexcept {
    std::string parcial;
    try {
        if (Arquivo) {
            if (Transacao)
                Arquivo->CommitTransaction();
            Transacao = false;
            GDALClose(Arquivo);
            Arquivo = nullptr;
        }
        if (Pontos > 0 && !Pasta.empty()) {
            const fs::path destino = fs::absolute(CaminhoDeUtf8(NomeArquivo));
            const std::string stem = Utf8DoCaminho(destino.stem()) + ".parcial";
            MoveArquivos(Pasta, destino, stem);
            parcial = Utf8DoCaminho(CaminhoDeUtf8(NomeArquivo).replace_filename(
                CaminhoDeUtf8(stem + Utf8DoCaminho(destino.extension()))));
        }
    } catch (...) {
        parcial.clear();
    }
    std::error_code erro;
    if (!Pasta.empty())
        fs::remove_all(Pasta, erro);
    Pasta.clear();
    return parcial;
}

} // namespace pexal
