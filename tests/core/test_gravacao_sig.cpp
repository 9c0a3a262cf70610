// SPDX-License-Identifier: GPL-3.0-or-later
// The GIS outputs when a write fails (a full disk, injected at a chosen write):
// the run fails with the Portuguese message, the earlier result stays as it
// was and no temporary folder is left.
#include "gis/ArquivosVigiados.h"
#include "gis/SaidaOgr.h"
#include "text/Erros.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace pexal;
namespace fs = std::filesystem;

namespace {

std::string Bytes(const fs::path& arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    std::stringstream bytes;
    bytes << entrada.rdbuf();
    return bytes.str();
}

struct CasoFalha {
    const char* Arquivo;
    FormatoSaidaLote Formato;
    unsigned Chamada; // the write that fails
};

class PastaSig : public ::testing::Test {
protected:
    fs::path pasta = fs::temp_directory_path() / ("pexal-gravacao-sig-" + std::to_string(::getpid()));
    PastaSig() {
        fs::remove_all(pasta);
        fs::create_directories(pasta);
    }
    ~PastaSig() override {
        InjetaFalhaDeGravacao(0, 0);
        fs::remove_all(pasta);
    }

    // Writes `pontos` points to `nome`; the message of the failure, empty when none.
    std::string Grava(const fs::path& nome, FormatoSaidaLote formato, int pontos) {
        try {
            SaidaOgr saida(nome.string(), formato, DatumGeodesico::Sirgas2000);
            const std::string_view extras[] = {"marco \"A\" <antigo> & novo"};
            for (int i = 0; i < pontos; ++i) {
                PontoCalculado ponto{-15.0 - i * 0.01, -47.0, 1000, -21.5, -0.1, 0.3, 20000, {}};
                RegistroPonto registro;
                registro.Data = "15/06/2025";
                registro.Ponto = &ponto;
                registro.Modelo = "IGRF-14";
                registro.Extras = extras;
                saida.Registra(registro);
            }
            saida.Conclui();
        } catch (const ErroEntradaSaida& erro) {
            return erro.what();
        }
        return {};
    }
};

class GravacaoSig : public PastaSig, public ::testing::WithParamInterface<CasoFalha> {};

TEST_P(GravacaoSig, FalhaDeGravacaoDeixaOResultadoAnterior) {
    const CasoFalha caso = GetParam();
    const fs::path resultado = pasta / caso.Arquivo;
    std::ofstream(resultado, std::ios::binary) << "resultado anterior";

    InjetaFalhaDeGravacao(caso.Chamada, ENOSPC);
    const std::string mensagem = Grava(resultado, caso.Formato, 500);
    EXPECT_NE(mensagem.find("Disco cheio ao gravar " + resultado.string()), std::string::npos)
        << mensagem;
    EXPECT_EQ(Bytes(resultado), "resultado anterior");
    for (const auto& entrada : fs::directory_iterator(pasta))
        EXPECT_EQ(entrada.path().filename().string().find(".~pexal"), std::string::npos)
            << entrada.path();

    // Without the fault the same output replaces the earlier file.
    InjetaFalhaDeGravacao(0, 0);
    EXPECT_EQ(Grava(resultado, caso.Formato, 500), "");
    EXPECT_NE(Bytes(resultado), "resultado anterior");
}

// As the batch stops after the failure: the points written before it are
// not kept as a partial file, which would miss what the failed write held.
TEST_P(GravacaoSig, FalhaDeGravacaoNaoGuardaArquivoParcialComFalta) {
    const CasoFalha caso = GetParam();
    const fs::path resultado = pasta / caso.Arquivo;
    InjetaFalhaDeGravacao(caso.Chamada, ENOSPC);
    std::string parcial = "sem erro";
    {
        std::optional<SaidaOgr> saida;
        try {
            saida.emplace(resultado.string(), caso.Formato, DatumGeodesico::Sirgas2000);
            PontoCalculado ponto{-15.0, -47.0, 1000, -21.5, -0.1, 0.3, 20000, {}};
            RegistroPonto registro;
            registro.Data = "15/06/2025";
            registro.Ponto = &ponto;
            registro.Modelo = "IGRF-14";
            for (int i = 0; i < 500; ++i)
                saida->Registra(registro);
            saida->Termina();
            saida->Conclui();
        } catch (const ErroEntradaSaida&) {
            parcial = saida ? saida->Interrompe() : "";
        }
    }
    EXPECT_EQ(parcial, "");
    for (const auto& entrada : fs::directory_iterator(pasta))
        ADD_FAILURE() << "left: " << entrada.path();
}

INSTANTIATE_TEST_SUITE_P(
    Formatos, GravacaoSig,
    ::testing::Values(CasoFalha{"r.geojson", FormatoSaidaLote::GeoJson, 1},
                      CasoFalha{"r.geojson", FormatoSaidaLote::GeoJson, 300},
                      CasoFalha{"r.kml", FormatoSaidaLote::Kml, 1},
                      CasoFalha{"r.kml", FormatoSaidaLote::Kml, 300},
                      CasoFalha{"r.shp", FormatoSaidaLote::Shp, 1},
                      CasoFalha{"r.shp", FormatoSaidaLote::Shp, 200}),
    [](const auto& info) {
        return fs::path(info.param.Arquivo).extension().string().substr(1) + "_" +
               std::to_string(info.param.Chamada);
    });

// What the name is decides how it is written: a pipe is refused and stays a
// pipe, a link is followed (the link stays and its file is replaced), and a
// shapefile replaced loses the indexes that described the old set.
TEST_F(PastaSig, PipeLigacaoEAcompanhantes) {
    const fs::path pipe = pasta / "p.geojson";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_NE(Grava(pipe, FormatoSaidaLote::GeoJson, 3).find("arquivos comuns"), std::string::npos);
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));

    fs::create_directories(pasta / "alvo");
    const fs::path alvo = pasta / "alvo" / "a.geojson";
    std::ofstream(alvo) << "anterior";
    const fs::path ligacao = pasta / "l.geojson";
    fs::create_symlink(alvo, ligacao);
    EXPECT_EQ(Grava(ligacao, FormatoSaidaLote::GeoJson, 3), "");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(ligacao)));
    EXPECT_NE(Bytes(alvo).find("FeatureCollection"), std::string::npos);

    const fs::path shp = pasta / "s.shp";
    ASSERT_EQ(Grava(shp, FormatoSaidaLote::Shp, 3), "");
    std::ofstream(pasta / "s.qix") << "indice antigo";
    std::ofstream(pasta / "s.sbn") << "indice antigo";
    ASSERT_EQ(Grava(shp, FormatoSaidaLote::Shp, 2), "");
    EXPECT_FALSE(fs::exists(pasta / "s.qix"));
    EXPECT_FALSE(fs::exists(pasta / "s.sbn"));
    EXPECT_TRUE(fs::exists(pasta / "s.dbf"));
    for (const auto& entrada : fs::directory_iterator(pasta))
        EXPECT_EQ(entrada.path().filename().string().find(".~pexal"), std::string::npos)
            << entrada.path();
}

TEST(NomesGravados, ShapefileNomeiaCadaArquivoDoConjunto) {
    EXPECT_EQ(NomesGravados("d/p.shp", FormatoSaidaLote::Shp),
              (std::vector<std::string>{"d/p.shp", "d/p.shx", "d/p.dbf", "d/p.prj", "d/p.cpg"}));
    EXPECT_EQ(NomesGravados("d/p.gpkg", FormatoSaidaLote::Gpkg), std::vector<std::string>{"d/p.gpkg"});
}

} // namespace

namespace {

// Column names with XML's characters still give a KML that GDAL reads back.
TEST_F(PastaSig, KmlComNomesDeColunaComCaracteresDoXml) {
    const fs::path kml = pasta / "n.kml";
    {
        SaidaOgr saida(kml.string(), FormatoSaidaLote::Kml, DatumGeodesico::Wgs84);
        PontoCalculado ponto{-15.0, -47.0, 1000, -21.5, -0.1, 0.3, 20000, {}};
        const std::string_view extras[] = {"a & b"};
        const std::string nomes[] = {"<nome> & \"apelido\""};
        RegistroPonto registro;
        registro.Data = "15/06/2025";
        registro.Ponto = &ponto;
        registro.Modelo = "IGRF-14";
        registro.Extras = extras;
        registro.NomesExtras = nomes;
        saida.Registra(registro);
        saida.Conclui();
    }
    const std::string texto = Bytes(kml);
    EXPECT_EQ(texto.find("<nome>"), std::string::npos) << texto;
    EXPECT_NE(texto.find("_nome_ _ _apelido_"), std::string::npos) << texto;
    GDALAllRegister();
    GDALDataset* arquivo = GDALDataset::Open(kml.c_str(), GDAL_OF_VECTOR);
    ASSERT_NE(arquivo, nullptr);
    EXPECT_EQ(arquivo->GetLayer(0)->GetFeatureCount(), 1);
    GDALClose(arquivo);
}

} // namespace

namespace {

// Extra columns whose names repeat one another, or a column the file or its
// reader already has, keep every value in a column of its own.
TEST_F(PastaSig, ColunasDeNomesRepetidosGuardamCadaValor) {
    const struct {
        const char* Arquivo;
        FormatoSaidaLote Formato;
    } casos[] = {{"r.geojson", FormatoSaidaLote::GeoJson},
                 {"r.kml", FormatoSaidaLote::Kml},
                 {"r.shp", FormatoSaidaLote::Shp},
                 {"r.gpkg", FormatoSaidaLote::Gpkg}};
    const std::string nomes[] = {"nome",  "NOME",      "data",        "fid",
                                 "geom",  "Name",      "description", std::string("nome\0b", 6),
                                 "begin", "tessellate"};
    const std::string_view extras[] = {"valor1", "valor2", "valor3", "valor4", "valor5",
                                       "valor6", "valor7", "valor8", "valor9", "valor10"};
    GDALAllRegister();
    for (const auto& caso : casos) {
        const fs::path arquivo = pasta / caso.Arquivo;
        try {
            SaidaOgr saida(arquivo.string(), caso.Formato, DatumGeodesico::Wgs84);
            PontoCalculado ponto{-15.0, -47.0, 1000, -21.5, -0.1, 0.3, 20000, {}};
            RegistroPonto registro;
            registro.Data = "15/06/2025";
            registro.Ponto = &ponto;
            registro.Modelo = "IGRF-14";
            registro.Extras = extras;
            registro.NomesExtras = nomes;
            saida.Registra(registro);
            saida.Conclui();
        } catch (const ErroEntradaSaida& erro) {
            ADD_FAILURE() << caso.Arquivo << ": " << erro.what();
            continue;
        }
        GDALDataset* lido = GDALDataset::Open(arquivo.c_str(), GDAL_OF_VECTOR);
        ASSERT_NE(lido, nullptr) << caso.Arquivo;
        OGRFeature* feicao = lido->GetLayer(0)->GetNextFeature();
        ASSERT_NE(feicao, nullptr) << caso.Arquivo;
        std::vector<std::string> valores;
        for (int i = 0; i < feicao->GetFieldCount(); ++i)
            valores.push_back(feicao->GetFieldAsString(i));
        for (const std::string_view valor : extras)
            EXPECT_NE(std::find(valores.begin(), valores.end(), valor), valores.end())
                << caso.Arquivo << " lost " << valor;
        OGRFeature::DestroyFeature(feicao);
        GDALClose(lido);
    }
}

} // namespace
