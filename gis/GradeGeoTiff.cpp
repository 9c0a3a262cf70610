// SPDX-License-Identifier: GPL-3.0-or-later
#include "gis/GradeGeoTiff.h"

#include "gis/Gdal.h"

#include <gdal_priv.h>

namespace pexal {

namespace {

class GeoTiff : public GravadorGrade {
public:
    GeoTiff(const std::string& nome, const DescricaoGrade& grade) : nome_(nome), colunas_(grade.Tamanho.Colunas) {
        IniciaGdal();
        GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
        char** criacao = nullptr;
        criacao = CSLSetNameValue(criacao, "BIGTIFF", "IF_SAFER");
        arquivo_ = driver ? driver->Create(nome.c_str(), grade.Tamanho.Colunas,
                                           grade.Tamanho.Linhas, 2, GDT_Float32, criacao)
                          : nullptr;
        CSLDestroy(criacao);
        if (!arquivo_)
            FalhaGdal("Não foi possível criar o arquivo", nome);
        const AreaGrade& area = grade.Area;
        double transformacao[6] = {area.Oeste - area.Passo / 2, area.Passo, 0,
                                   area.Norte + area.Passo / 2, 0,          -area.Passo};
        arquivo_->SetGeoTransform(transformacao);
        const OGRSpatialReference crs = CrsDoDatum(grade.Datum);
        arquivo_->SetSpatialRef(&crs);
        arquivo_->GetRasterBand(1)->SetDescription("declinacao");
        arquivo_->GetRasterBand(2)->SetDescription("variacao_anual");
        arquivo_->SetMetadataItem("DATA", grade.Data.c_str());
        arquivo_->SetMetadataItem("MODELO", grade.Modelo.c_str());
    }

    ~GeoTiff() override {
        if (arquivo_)
            GDALClose(arquivo_);
    }

    GeoTiff(const GeoTiff&) = delete;
    GeoTiff& operator=(const GeoTiff&) = delete;

    void GravaLinhas(int primeira, int quantas, const float* declinacao,
                     const float* variacao) override {
        for (int banda = 1; banda <= 2; ++banda)
            if (arquivo_->GetRasterBand(banda)->RasterIO(
                    GF_Write, 0, primeira, colunas_, quantas,
                    const_cast<float*>(banda == 1 ? declinacao : variacao), colunas_, quantas,
                    GDT_Float32, 0, 0) != CE_None)
                FalhaGdal("Não foi possível gravar", nome_);
    }

    void Conclui() override {
        CPLErrorReset();
        GDALClose(arquivo_);
        arquivo_ = nullptr;
        if (CPLGetLastErrorType() >= CE_Failure)
            FalhaGdal("Não foi possível fechar", nome_);
    }

private:
    std::string nome_;
    int colunas_;
    GDALDataset* arquivo_ = nullptr;
};

} // namespace

std::unique_ptr<GravadorGrade> CriaGeoTiff(const std::string& nome, const DescricaoGrade& grade) {
    return std::make_unique<GeoTiff>(nome, grade);
}

} // namespace pexal
