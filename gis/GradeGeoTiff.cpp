// SPDX-License-Identifier: GPL-3.0-or-later
#include "gis/GradeGeoTiff.h"

#include "gis/ArquivosVigiados.h"
#include "gis/Gdal.h"
#include "lote/Arquivos.h"
#include "text/Codificacao.h"
#include "text/Erros.h"

#include <filesystem>
#include <gdal_priv.h>

namespace pexal {

namespace {

namespace fs = std::filesystem;

// A name beside `destino` (a link followed) that does not exist yet.
std::string NomeProvisorio(const fs::path& destino) {
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        // The suffix goes after the full name, so the file stays in the destination's folder and
        // the final rename does not cross file systems.
        const std::string nome = Utf8DoCaminho(destino) + SufixoTemporario();
        std::error_code erro;
        // symlink_status does not follow links, so a dangling link also counts as a taken name.
        if (!fs::exists(fs::symlink_status(CaminhoDeUtf8(nome), erro)))
            return nome;
    }
    throw ErroEntradaSaida("Não foi possível escolher um nome temporário ao lado de " +
                           Utf8DoCaminho(destino) + ".");
}

// The file a result name stands for: a link followed; absolute.
fs::path Destino(const std::string& nome) {
    const fs::path caminho = CaminhoDeUtf8(nome);
    std::error_code erro;
    if (fs::is_symlink(fs::symlink_status(caminho, erro))) {
        const fs::path alvo = fs::weakly_canonical(caminho, erro);
        // A link that can't be resolved is used under its own absolute path.
        if (!erro)
            return alvo;
    }
    return fs::absolute(caminho);
}

// The grid is written under a temporary name and renamed over the result
// only by Conclui: a run that stops leaves an earlier file as it was.
class GeoTiff : public GravadorGrade {
public:
    GeoTiff(const std::string& nome, const DescricaoGrade& grade)
        : nome_(nome), colunas_(grade.Tamanho.Colunas), destino_(Destino(nome)) {
        IniciaGdal();
        std::error_code erro;
        const fs::file_status estado = fs::status(destino_, erro);
        // A destination that does not exist yet passes both tests.
        if (fs::is_directory(estado))
            throw ErroEntradaSaida("É uma pasta, não um arquivo: " + nome);
        if (fs::exists(estado) && !fs::is_regular_file(estado))
            throw ErroEntradaSaida("A grade é gravada só em arquivos comuns, não em dispositivos "
                                   "ou pipes: " + nome);
        provisorio_ = NomeProvisorio(destino_);
        GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GTiff");
        char** criacao = nullptr;
        // Lets GDAL choose BigTIFF when the file might outgrow the 4 GB of a classic TIFF.
        criacao = CSLSetNameValue(criacao, "BIGTIFF", "IF_SAFER");
        arquivo_ = driver ? driver->Create(CaminhoVigiado(provisorio_).c_str(), grade.Tamanho.Colunas,
                                           grade.Tamanho.Linhas, 2, GDT_Float32, criacao)
                          : nullptr;
        CSLDestroy(criacao);
        if (!arquivo_) {
            // The system error noted by the watched file system is thrown first, being more exact;
            // GDAL's message serves when there is none.
            Verifica();
            FalhaGdal("Não foi possível criar o arquivo", nome);
        }
        const AreaGrade& area = grade.Area;
        // The origin is the outer corner of the first pixel, half a step from its node. With Oeste
        // -50, Norte -10 and Passo 0.5 it is (-50.25, -9.75), which puts that pixel's centre on
        // (-50, -10). The last term is negative because rows run southwards.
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
        // Still open only when Conclui was not reached; closed before its file is removed.
        if (arquivo_)
            GDALClose(arquivo_);
        std::error_code erro;
        if (!provisorio_.empty())
            fs::remove(CaminhoDeUtf8(provisorio_), erro);
        // Called for its side effect: drops any error the closing noted, so the map keeps no entry
        // for a discarded file.
        FalhaEm(provisorio_);
    }

    GeoTiff(const GeoTiff&) = delete;
    GeoTiff& operator=(const GeoTiff&) = delete;

    // Valid only before Conclui, which leaves no open dataset. Both arrays hold `quantas` rows of
    // `colunas_` values with no gaps between them.
    void GravaLinhas(int primeira, int quantas, const float* declinacao,
                     const float* variacao) override {
        for (int banda = 1; banda <= 2; ++banda)
            if (arquivo_->GetRasterBand(banda)->RasterIO(
                    GF_Write, 0, primeira, colunas_, quantas,
                    const_cast<float*>(banda == 1 ? declinacao : variacao), colunas_, quantas,
                    GDT_Float32, 0, 0) != CE_None) {
                Verifica();
                FalhaGdal("Não foi possível gravar", nome_);
            }
        // Asked even after success, since a failed write may not have come back through RasterIO.
        Verifica();
    }

    void Conclui() override {
        // Closing writes out the blocks still cached, so late errors appear here; the reset keeps
        // an older error from being blamed on it.
        CPLErrorReset();
        GDALClose(arquivo_);
        // Cleared before the checks, which may throw, so that the destructor does not close it
        // twice.
        arquivo_ = nullptr;
        Verifica();
        if (CPLGetLastErrorType() >= CE_Failure)
            FalhaGdal("Não foi possível fechar", nome_);
        // Done before the rename, while the earlier file still exists to copy from.
        CopiaPermissoes(Utf8DoCaminho(destino_), provisorio_);
        std::error_code erro;
        fs::rename(CaminhoDeUtf8(provisorio_), destino_, erro);
        if (erro)
            throw ErroDeArquivo(erro.value(), nome_, true);
        // The destructor then finds no name to remove or to ask about.
        provisorio_.clear();
    }

private:
    // Throws ErroEntradaSaida when a write to the temporary file failed.
    void Verifica() {
        // FalhaEm forgets what it returns, so a failure is thrown once.
        if (const int numeroErro = FalhaEm(provisorio_))
            throw ErroDeArquivo(numeroErro, nome_, true);
    }

    std::string nome_;
    int colunas_;
    fs::path destino_;       // the file replaced
    std::string provisorio_; // written until Conclui; empty once renamed
    // Owned here: closed by Conclui, or by the destructor if that was not reached.
    GDALDataset* arquivo_ = nullptr;
};

} // namespace

std::unique_ptr<GravadorGrade> CriaGeoTiff(const std::string& nome, const DescricaoGrade& grade) {
    return std::make_unique<GeoTiff>(nome, grade);
}

} // namespace pexal
