// SPDX-License-Identifier: GPL-3.0-or-later
#ifdef PEXAL_COM_MAPA
#include "mapas/Isolinhas.h"
#include "cli/AplicacaoGrafica.h"
#include "desenho/DesenhoMapa.h"
#endif
#include "geomag/EscolhaModelo.h"
#include "mapas/GradeDeclinacao.h"
#include "cli/AvisoValidade.h"
#include "cli/ComandoGrade.h"
#include "cli/ModelosCli.h"
#include "cli/ObservadorTerminal.h"
#include "cli/SistemaOperacional.h"
#include "geomag/DataParaAno.h"
#include "gis/Gdal.h"
#include "text/Datas.h"
#include "text/Erros.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <gdal_alg.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>
#include <thread>

namespace pexal {

namespace {

constexpr int LinhasPorBloco = 64; // rows computed and written at a time

// The share of the work done, on the terminal's bar.
int CPL_STDCALL ProgressoContorno(double parcela, const char*, void* barra) {
    static_cast<ObservadorTerminal*>(barra)->MostraParcela(90 + static_cast<int>(parcela * 10));
    return TRUE;
}

std::string Extensao(const std::string& nome) {
    std::string extensao = std::filesystem::path(nome).extension().string();
    std::transform(extensao.begin(), extensao.end(), extensao.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extensao;
}

const char* DriverVetorial(const std::string& nome) {
    const std::string extensao = Extensao(nome);
    if (extensao == ".gpkg")
        return "GPKG";
    if (extensao == ".geojson" || extensao == ".json")
        return "GeoJSON";
    if (extensao == ".shp")
        return "ESRI Shapefile";
    throw ErroUso("--isogonas: use um arquivo .gpkg, .geojson, .shp ou .svg.");
}

#ifdef PEXAL_COM_MAPA
// The isogonic lines of the area drawn over the country outlines, as SVG: the
// map window's drawing, from a grid of at most about 400 steps a side.
void GravaMapaSvg(const std::string& nome, const ModeloCampo& campo, DatumGeodesico datum,
                  double ano, std::chrono::year_month_day data, AreaGrade area, double intervalo,
                  unsigned threads) {
    area.Passo =
        std::max(area.Passo, std::max(area.Norte - area.Sul, area.Leste - area.Oeste) / 400);
    IsogonasArea isogonas = CalculaIsogonas(campo, datum, ano, area, intervalo, threads);
    const auto aplicacao = AplicacaoGrafica();
    DadosMapa mapa;
    mapa.Area = isogonas.Area;
    mapa.Isogonas = std::move(isogonas.Linhas);
    mapa.Paises = ContornosAmericaDoSul();
    mapa.Titulo =
        QStringLiteral("Declinação magnética em ") + QString::fromStdString(DataParaTexto(data));
    mapa.Subtitulo = QStringLiteral("Modelo ") + QString::fromStdString(campo.Nome) +
                     QStringLiteral(" · ") +
                     QString::fromStdString(std::string(DadosDoDatum(datum).Nome)) +
                     QStringLiteral(" · isogônicas a cada ") + RotuloIsogona(intervalo);
    ExportaMapa(mapa, QString::fromStdString(nome));
}
#endif

// The isogonic lines of band 1 every `intervalo` degrees from 0 (the agonic
// line included), each with its declination in the column "declinacao".
void GravaIsogonas(GDALRasterBand& banda, const std::string& nome, DatumGeodesico datum,
                   double intervalo, ObservadorTerminal& barra) {
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(DriverVetorial(nome));
    if (!driver)
        FalhaGdal("Formato indisponível para", nome);
    std::error_code erro;
    std::filesystem::remove(nome, erro);
    GDALDataset* arquivo = driver->Create(nome.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
    if (!arquivo)
        FalhaGdal("Não foi possível criar o arquivo", nome);
    OGRSpatialReference crs = CrsDoDatum(datum);
    OGRLayer* camada = arquivo->CreateLayer("isogonas", &crs, wkbLineString, nullptr);
    OGRFieldDefn id("id", OFTInteger), declinacao("declinacao", OFTReal);
    if (!camada || camada->CreateField(&id) != OGRERR_NONE ||
        camada->CreateField(&declinacao) != OGRERR_NONE) {
        GDALClose(arquivo);
        FalhaGdal("Não foi possível criar a camada em", nome);
    }
    char** opcoes = nullptr;
    opcoes = CSLSetNameValue(opcoes, "LEVEL_INTERVAL", std::to_string(intervalo).c_str());
    opcoes = CSLSetNameValue(opcoes, "LEVEL_BASE", "0");
    opcoes = CSLSetNameValue(opcoes, "ID_FIELD", "0");
    opcoes = CSLSetNameValue(opcoes, "ELEV_FIELD", "1");
    arquivo->StartTransaction();
    const CPLErr resultado =
        GDALContourGenerateEx(&banda, camada, opcoes, ProgressoContorno, &barra);
    CSLDestroy(opcoes);
    arquivo->CommitTransaction();
    CPLErrorReset();
    GDALClose(arquivo);
    if (resultado != CE_None || CPLGetLastErrorType() >= CE_Failure)
        FalhaGdal("Não foi possível gravar as isogonas em", nome);
}

} // namespace

CLI::App* RegistraGrade(CLI::App& app, OpcoesGrade& opcoes) {
    CLI::App* comando = app.add_subcommand(
        "grade", "Grava uma grade GeoTIFF da declinação (banda 1) e da variação anual (banda 2), "
                 "em graus, sobre uma área, e opcionalmente as linhas isogônicas");
    comando->add_option("--area", opcoes.Area, "Área: SUL OESTE NORTE LESTE em graus decimais")
        ->expected(4)
        ->required();
    comando->add_option("--passo", opcoes.Passo, "Distância entre os pontos da grade, em graus")
        ->capture_default_str();
    comando->add_option("--saida", opcoes.Saida, "Arquivo GeoTIFF (.tif), criado de novo")
        ->required();
    comando->add_option("--isogonas", opcoes.Isogonas,
                        "Grava também as linhas isogônicas (.gpkg, .geojson ou .shp), cada uma "
                        "com sua declinação na coluna declinacao; a agônica (0°) incluída; ou "
                        ".svg: o mapa das linhas sobre os contornos dos países");
    comando->add_option("--intervalo", opcoes.Intervalo, "Graus entre as linhas isogônicas")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    comando
        ->add_option("--nucleos", opcoes.Nucleos,
                     "Número de núcleos que calculam a grade (padrão: todos)")
        ->type_name("N")
        ->check(CLI::Range(1u, 1024u));
    AdicionaOpcoesComuns(*comando, opcoes.Comuns);
    return comando;
}

CodigoSaida ExecutaGrade(const OpcoesGrade& opcoes) {
    DefineSeparadores(opcoes.Comuns);
    const PedidoPonto pedido = PedidoDasOpcoes(opcoes.Comuns, Hoje());
    const double ano = DataParaAno(DataParaTexto(pedido.Data));
    CatalogoModelos catalogo = CatalogoDoAmbiente();
    const ModeloCampo& campo = ResolveModelo(catalogo, opcoes.Comuns.Modelo, ano);
    AvisoValidade aviso(opcoes.Comuns.Estrito);
    if (const auto texto = AvisoDeValidade(campo, ano)) {
        const ConfirmaAviso confirma = aviso.Confirmacao();
        if (confirma && !confirma(*texto))
            return aviso.Interrompe();
    }

    const AreaGrade area{opcoes.Area.at(0), opcoes.Area.at(1), opcoes.Area.at(2), opcoes.Area.at(3),
                         opcoes.Passo};
    const unsigned threads =
        opcoes.Nucleos > 0 ? opcoes.Nucleos : std::max(1u, std::thread::hardware_concurrency());
    CalculadoraGrade calculadora(campo, pedido.Datum, ano, area, threads);
    const DimensoesGrade tamanho = calculadora.Dimensoes();

    IniciaGdal();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
    char** criacao = nullptr;
    criacao = CSLSetNameValue(criacao, "BIGTIFF", "IF_SAFER");
    GDALDataset* grade = driver ? driver->Create(opcoes.Saida.c_str(), tamanho.Colunas,
                                                 tamanho.Linhas, 2, GDT_Float32, criacao)
                                : nullptr;
    CSLDestroy(criacao);
    if (!grade)
        FalhaGdal("Não foi possível criar o arquivo", opcoes.Saida);
    double transformacao[6] = {area.Oeste - area.Passo / 2, area.Passo, 0,
                               area.Norte + area.Passo / 2, 0,          -area.Passo};
    grade->SetGeoTransform(transformacao);
    const OGRSpatialReference crs = CrsDoDatum(pedido.Datum);
    grade->SetSpatialRef(&crs);
    grade->GetRasterBand(1)->SetDescription("declinacao");
    grade->GetRasterBand(2)->SetDescription("variacao_anual");
    grade->SetMetadataItem("DATA", DataParaTexto(pedido.Data).c_str());
    grade->SetMetadataItem("MODELO", campo.Nome.c_str());

    ObservadorTerminal barra(EhTerminal(stderr), false);
    const int fimCalculo = opcoes.Isogonas ? 90 : 100;
    std::vector<float> declinacao(static_cast<std::size_t>(LinhasPorBloco) * tamanho.Colunas);
    std::vector<float> variacao(declinacao.size());
    try {
        for (int primeira = 0; primeira < tamanho.Linhas; primeira += LinhasPorBloco) {
            const int quantas = std::min(LinhasPorBloco, tamanho.Linhas - primeira);
            calculadora.CalculaLinhas(primeira, quantas, declinacao.data(), variacao.data());
            for (int banda = 1; banda <= 2; ++banda)
                if (grade->GetRasterBand(banda)->RasterIO(
                        GF_Write, 0, primeira, tamanho.Colunas, quantas,
                        banda == 1 ? declinacao.data() : variacao.data(), tamanho.Colunas, quantas,
                        GDT_Float32, 0, 0) != CE_None)
                    FalhaGdal("Não foi possível gravar", opcoes.Saida);
            barra.MostraParcela(static_cast<int>(static_cast<long long>(primeira + quantas) *
                                                 fimCalculo / tamanho.Linhas));
        }
        if (opcoes.Isogonas && Extensao(*opcoes.Isogonas) == ".svg") {
#ifdef PEXAL_COM_MAPA
            GravaMapaSvg(*opcoes.Isogonas, campo, pedido.Datum, ano, pedido.Data, area,
                         opcoes.Intervalo, threads);
#else
            throw ErroUso("--isogonas: esta versão não grava .svg.");
#endif
        } else if (opcoes.Isogonas) {
            GravaIsogonas(*grade->GetRasterBand(1), *opcoes.Isogonas, pedido.Datum,
                          opcoes.Intervalo, barra);
        }
    } catch (...) {
        GDALClose(grade);
        throw;
    }
    CPLErrorReset();
    GDALClose(grade);
    if (CPLGetLastErrorType() >= CE_Failure)
        FalhaGdal("Não foi possível fechar", opcoes.Saida);
    barra.ZeraProgresso();
    return CodigoSaida::Sucesso;
}

} // namespace pexal
