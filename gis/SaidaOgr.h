// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The batch's GIS outputs through GDAL/OGR: one point per calculated point,
// with the columns of ColunasRegistro (numbers as reals, texts as strings)
// and the extra fields of the input lines as strings. Coordinates in the
// datum's geographic CRS; KML in WGS-84 (converted), with the datum in the
// column "datum_original". Features go to the file as they come.
// The file (or the files of a shapefile) is made in a temporary folder next
// to it and put in place only by Conclui: a run that stops leaves an earlier
// file of that name as it was (Interrompe keeps the points in NOME.parcial.EXT).

#include "lote/RegistrosLote.h"
#include "lote/SaidaLote.h"
#include "gis/FormatoSaida.h"
#include "geodesy/Datums.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GDALDataset;
class GDALDriver;
class OGRLayer;
class OGRCoordinateTransformation;

namespace pexal {

// The files that an output named `nome` writes (a shapefile's .shp, .shx,
// .dbf, .prj and .cpg), for the check against the input.
std::vector<std::string> NomesGravados(const std::string& nome, FormatoSaidaLote formato);

class SaidaOgr : public SaidaLote {
public:
    // Creates the file anew (gpkg, geojson, kml or shp). Throws ErroEntradaSaida.
    SaidaOgr(const std::string& nome, FormatoSaidaLote formato, DatumGeodesico datum);
    ~SaidaOgr() override;
    SaidaOgr(const SaidaOgr&) = delete;
    SaidaOgr& operator=(const SaidaOgr&) = delete;

    bool QuerRegistros() const override { return true; }
    void Registra(const RegistroPonto& registro) override;
    void Termina() override {} // features go to the file as they come
    // Commits and closes the file and puts it in place. Throws ErroEntradaSaida.
    void Conclui() override;
    // After a run stopped: the points written go to "NOME.parcial.EXT" (the
    // name is returned; empty when there were none, or when a write failed and
    // left the file with a gap) and the temporary folder is removed.
    std::string Interrompe() noexcept override;
    std::string Nome() const override { return NomeArquivo; }
    // A shapefile's cut column names and texts, once per column; the extra
    // columns renamed because their name was taken.
    std::vector<std::string> Avisos() const override { return Cortes; }

private:
    // Creates the file in Pasta, its layer and its conversion.
    void Abre(GDALDriver& driver, FormatoSaidaLote formato, const std::filesystem::path& destino);
    void Fecha() noexcept; // closes the dataset and the conversion
    // Throws ErroEntradaSaida when a write or close under Pasta failed.
    void VerificaGravacao();
    // Throws the write failure, else GDAL's last error after `acao`.
    [[noreturn]] void Falha(const std::string& acao);
    void CriaCampos(std::size_t extras);
    void GaranteExtras(std::size_t extras);

    std::string NomeArquivo;
    std::filesystem::path Destino; // absolute, a link followed
    bool Shapefile = false;
    std::filesystem::path Pasta; // the temporary folder, empty once removed
    FormatoSaidaLote Formato;
    DatumGeodesico Datum;
    bool Kml;
    std::vector<std::string> NomesExtras; // of the extra columns, from the first record
    GDALDataset* Arquivo = nullptr;
    OGRLayer* Camada = nullptr;
    OGRCoordinateTransformation* ParaWgs84 = nullptr;
    int IndicesFixos[ColunasRegistro.size()] = {}; // field index of each fixed column
    std::vector<int> IndicesExtras;                // field index of each extra column
    int IndiceDatum = -1;
    bool ComCampos = false;
    bool Transacao = false;
    bool SemNovasColunas = false; // the format refused a column after the first point
    bool GravacaoFalhou = false;  // a write under Pasta failed: the file is not whole
    std::vector<std::string> Cortes;      // what the format cut, for Avisos
    std::vector<bool> ValorCortado;       // per extra column: a value over 254 bytes seen
    std::uint64_t Pontos = 0;
    std::uint64_t NaTransacao = 0;
};

} // namespace pexal
