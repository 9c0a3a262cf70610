// SPDX-License-Identifier: GPL-3.0-or-later
#include "gis/SaidaOgr.h"

#include "gis/ArquivoSigProvisorio.h"
#include "gis/ArquivosVigiados.h"
#include "gis/Gdal.h"
#include "lote/Arquivos.h"
#include "text/Codificacao.h"
#include "text/Erros.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <random>
#include <cpl_string.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

namespace pexal {

namespace {

// Writes calculated points to a GIS file through OGR, one feature per record. The constructor
// opens the dataset in a temporary folder beside the target; Registra creates the columns at the
// first record, widens them when a later record has more extra fields, and commits in batches. A
// run ends in Conclui, which closes the file, checks it and moves it over the target, or in
// Interrompe, which keeps the points under a ".parcial" name. Pasta, Arquivo and GravacaoFalhou
// tell these methods and the destructor what is still open, still to be removed or already spoilt.
constexpr std::uint64_t PontosPorTransacao = 100000;

namespace fs = std::filesystem;

// The longest text a shapefile's attribute holds, in bytes.
constexpr std::size_t TextoMaximoShapefile = 254;

// The fixed columns in a shapefile, whose names hold 10 bytes: short names of
// their own instead of the driver's cut ones ("declinac_1", "variacao_2").
constexpr std::array<std::string_view, ColunasRegistro.size()> ColunasShapefile = {
    "data",       "latitude",   "longitude",  "altitude",   "declinacao",
    "var_anual",  "converg",    "decl_quadr", "modelo",     "incerteza",
    "lat_gms",    "lon_gms",    "decl_gms",   "var_gms",    "conv_gms",
    "inclinacao", "intens_tot", "x_norte",    "y_leste",    "z_vertic",
    "var_inclin", "var_intens", "var_x",      "var_y",      "var_z"};

// A column name that KML writes as it is into an XML attribute: the
// characters that XML gives a meaning to (< > & " ') become "_".
std::string NomeXmlSeguro(std::string nome) {
    // Control characters are replaced too. The cast matters where char is signed: the bytes of an
    // accented UTF-8 letter would be negative there, pass the "< 0x20" test and turn into "_".
    for (char& c : nome)
        if (c == '<' || c == '>' || c == '&' || c == '"' || c == '\'' ||
            static_cast<unsigned char>(c) < 0x20)
            c = '_';
    return nome;
}

// Names a reader gives columns of its own: a column of ours so named would
// be taken for its (KML's placemark elements, GeoPackage's key and geometry),
// or refused. KML's name and description hold such a column's texts.
bool NomeReservado(const std::string& nome, FormatoSaidaLote formato) {
    static constexpr const char* Kml[] = {"timestamp",    "begin",      "end",
                                          "altitudeMode", "tessellate", "extrude",
                                          "visibility",   "drawOrder",  "icon"};
    static constexpr const char* Gpkg[] = {"fid", "geom"};
    // EQUAL ignores case, so "FID" is reserved in a GeoPackage just as "fid" is.
    const auto igual = [&](const char* reservado) { return EQUAL(nome.c_str(), reservado); };
    if (formato == FormatoSaidaLote::Kml)
        return std::any_of(std::begin(Kml), std::end(Kml), igual);
    if (formato == FormatoSaidaLote::Gpkg)
        return std::any_of(std::begin(Gpkg), std::end(Gpkg), igual);
    return false;
}

// Columns stored as reals; the others are strings.
bool ColunaReal(std::size_t i) {
    // Positions in ColunasRegistro: 1 to 7 run from latitude to the grid declination, 8 is the
    // model's text and 9 the uncertainty. Registra sets numbers at these same positions, so a
    // column added or moved must be changed in both places.
    return (i >= 1 && i <= 7) || i == 9 || i >= PrimeiraColunaCampo;
}

} // namespace

SaidaOgr::SaidaOgr(const std::string& nome, FormatoSaidaLote formato, DatumGeodesico datum)
    : NomeArquivo(nome), Formato(formato), Datum(datum), Kml(formato == FormatoSaidaLote::Kml) {
    IniciaGdal();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(DriverOgr(formato));
    if (!driver)
        FalhaGdal("Formato indisponível para", nome);
    // DestinoReal follows a link, so the temporary folder and the final move work on the file the
    // link points to.
    const fs::path destino = DestinoReal(CaminhoDeUtf8(nome));
    Destino = destino;
    Shapefile = formato == FormatoSaidaLote::Shp;
    ConfereDestinoSig(destino, nome);
    Pasta = CriaPastaTemporaria(destino);
    // A constructor that throws gets no destructor call, so the dataset and the folder are
    // released here. The dataset is closed before its folder goes, and the error code keeps a
    // failed removal from replacing the first exception.
    try {
        Abre(*driver, formato, destino);
    } catch (...) {
        Fecha();
        std::error_code erro;
        fs::remove_all(Pasta, erro);
        throw;
    }
}

void SaidaOgr::Abre(GDALDriver& driver, FormatoSaidaLote formato, const fs::path& destino) {
    const std::string& nome = NomeArquivo;
    // SQLite reports its own failed writes; the other drivers go through the watch.
    const std::string real = Utf8DoCaminho(Pasta / destino.filename());
    const std::string provisorio =
        formato == FormatoSaidaLote::Gpkg ? real : CaminhoVigiado(real);
    // Zero sizes, zero bands and GDT_Unknown are how GDAL is asked for a dataset of vector layers
    // only.
    Arquivo = driver.Create(provisorio.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
    if (!Arquivo)
        Falha("Não foi possível criar o arquivo");
    OGRSpatialReference crs = CrsEpsg(Kml ? 4326 : EpsgDoDatum(Datum));
    char** opcoes = nullptr;
    if (formato == FormatoSaidaLote::Shp)
        opcoes = CSLSetNameValue(opcoes, "ENCODING", "UTF-8");
    // No spatial index: with GDAL 3.6 it takes 4/5 of the run, kept up point
    // by point or built at the end alike; QGIS makes one when asked.
    if (formato == FormatoSaidaLote::Gpkg)
        opcoes = CSLSetNameValue(opcoes, "SPATIAL_INDEX", "NO");
    // The layer takes the file's name without its extension: "pontos.gpkg" gets the layer
    // "pontos".
    const std::string camada = std::filesystem::path(nome).stem().string();
    Camada = Arquivo->CreateLayer(camada.empty() ? "pexal" : camada.c_str(), &crs, wkbPoint,
                                  opcoes);
    CSLDestroy(opcoes);
    if (!Camada) {
        // Closed before Falha, so that a write which fails only on closing is already known when
        // Falha looks for it.
        GDALClose(Arquivo);
        Arquivo = nullptr;
        Falha("Não foi possível criar a camada em");
    }
    if (Kml && Datum != DatumGeodesico::Wgs84) {
        OGRSpatialReference origem = CrsDoDatum(Datum);
        ParaWgs84 = OGRCreateCoordinateTransformation(&origem, &crs);
        if (!ParaWgs84)
            Falha("Sem conversão para WGS-84 em");
    }
}

SaidaOgr::~SaidaOgr() {
    Fecha();
    std::error_code erro;
    if (!Pasta.empty())
        fs::remove_all(Pasta, erro);
}

// May run more than once: the pointers are set to null, so a second call, such as the destructor's
// after Conclui, does nothing.
void SaidaOgr::Fecha() noexcept {
    if (ParaWgs84)
        OGRCoordinateTransformation::DestroyCT(ParaWgs84);
    ParaWgs84 = nullptr;
    if (Arquivo)
        GDALClose(Arquivo);
    Arquivo = nullptr;
}

// Asks the file watch whether a write under Pasta failed. The flag is set before the throw, so
// that an Interrompe that follows does not keep a file with a gap. Once Pasta is cleared there is
// nothing left to ask about.
void SaidaOgr::VerificaGravacao() {
    if (Pasta.empty())
        return;
    if (const int numeroErro = FalhaEm(Utf8DoCaminho(Pasta))) {
        GravacaoFalhou = true;
        throw ErroDeArquivo(numeroErro, NomeArquivo, true);
    }
}

void SaidaOgr::Falha(const std::string& acao) {
    VerificaGravacao(); // a failed write explains GDAL's error best
    FalhaGdal(acao, NomeArquivo);
}

void SaidaOgr::CriaCampos(std::size_t extras) {
    for (std::size_t i = 0; i < ColunasRegistro.size(); ++i) {
        const std::string_view nome = Shapefile ? ColunasShapefile[i] : ColunasRegistro[i];
        OGRFieldDefn campo(std::string(nome).c_str(), ColunaReal(i) ? OFTReal : OFTString);
        if (Camada->CreateField(&campo) != OGRERR_NONE)
            Falha("Não foi possível criar a coluna em");
        // The index is read back from the layer, not assumed to be i, because a driver may have
        // put fields of its own before ours.
        IndicesFixos[i] = Camada->GetLayerDefn()->GetFieldCount() - 1;
    }
    if (Kml) {
        OGRFieldDefn campo("datum_original", OFTString);
        if (Camada->CreateField(&campo) != OGRERR_NONE)
            Falha("Não foi possível criar a coluna em");
        IndiceDatum = Camada->GetLayerDefn()->GetFieldCount() - 1;
    }
    ComCampos = true;
    // Takes the larger count: with three names known and a first record of two extra fields, three
    // columns are made, so the third exists before any point is written.
    GaranteExtras(std::max(extras, NomesExtras.size()));
}

// Adds string columns until there are at least `extras` of them; it never removes any. Registra
// calls it for each record, so a longer line late in the input still gets its columns where the
// format allows it. Earlier features have no value there.
void SaidaOgr::GaranteExtras(std::size_t extras) {
    while (IndicesExtras.size() < extras && !SemNovasColunas) {
        // GDAL takes a name up to a NUL byte.
        std::string dado = NomeCampoExtra(IndicesExtras.size(), NomesExtras);
        // Without a NUL, find gives npos and min turns it into the length, so erase removes
        // nothing; npos itself would make erase throw.
        dado.erase(std::min(dado.find('\0'), dado.size()));
        if (dado.empty())
            dado = NomeCampoExtra(IndicesExtras.size(), {});
        if (Kml)
            dado = NomeXmlSeguro(dado);
        // A name already taken (GDAL ignores case) gets "_2", "_3", ...: two
        // columns of one name keep one value in GeoJSON and KML.
        std::string nome = dado;
        const OGRFeatureDefn& definicao = *Camada->GetLayerDefn();
        // A reserved name is treated as a taken one. An extra "latitude" in a GeoPackage becomes
        // "latitude_2", or "latitude_3" if that exists too, and "fid" becomes "fid_2".
        for (int n = 2; definicao.GetFieldIndex(nome.c_str()) >= 0 || NomeReservado(nome, Formato);
             ++n)
            nome = dado + "_" + std::to_string(n);
        OGRFieldDefn campo(nome.c_str(), OFTString);
        if (Camada->CreateField(&campo) != OGRERR_NONE) {
            // KML takes no column after the first point: the surplus fields are left out.
            if (Pontos == 0)
                Falha("Não foi possível criar a coluna em");
            // Remembered so that later records do not try again. Registra then writes only the
            // extra fields that have a column.
            SemNovasColunas = true;
            return;
        }
        IndicesExtras.push_back(Camada->GetLayerDefn()->GetFieldCount() - 1);
        // Kept in step with IndicesExtras: position k in both is the k-th extra field.
        ValorCortado.push_back(false);
        // The name is read back because the driver may have changed it: in a shapefile
        // "observacoes" (11 bytes) is stored as "observacoe". A cut is reported first; a rename
        // without a cut falls to the second message.
        const std::string gravado =
            Camada->GetLayerDefn()->GetFieldDefn(IndicesExtras.back())->GetNameRef();
        if (Shapefile && gravado != nome)
            Cortes.push_back("A coluna '" + nome + "' foi gravada no shapefile como '" + gravado +
                             "' (nomes de até 10 bytes); use GeoPackage (.gpkg) para manter o "
                             "nome.");
        else if (gravado != dado)
            Cortes.push_back("A coluna '" + dado + "' foi gravada como '" + gravado +
                             "': o nome já é de outra coluna.");
    }
}

// Writes one point. The columns must be in place before the feature is built, since OGRFeature
// takes its fields from the layer's definition at that moment. The first record also supplies the
// extra columns' names, which are kept for columns added later.
void SaidaOgr::Registra(const RegistroPonto& registro) {
    if (!ComCampos) {
        if (NomesExtras.empty())
            NomesExtras.assign(registro.NomesExtras.begin(), registro.NomesExtras.end());
        CriaCampos(registro.Extras.size());
    } else
        GaranteExtras(registro.Extras.size());
    if (!Transacao) {
        // When the driver has no transactions this stays false, and the point is written without a
        // batch.
        Transacao = Arquivo->StartTransaction() == OGRERR_NONE;
        NaTransacao = 0;
    }
    const PontoCalculado& p = *registro.Ponto;
    OGRFeature feicao(Camada->GetLayerDefn());
    const TextosRegistro textos = TextosDoRegistro(p);
    const int* i = IndicesFixos;
    feicao.SetField(i[0], std::string(registro.Data).c_str());
    // In the order of the fixed columns 1 to 7.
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
    const ValoresCampo campo = ValoresDoCampo(p);
    for (std::size_t k = 0; k < std::size(campo.Valores); ++k)
        feicao.SetField(i[PrimeiraColunaCampo + k], campo.Valores[k]);
    if (IndiceDatum >= 0)
        feicao.SetField(IndiceDatum, std::string(DadosDoDatum(Datum).Nome).c_str());
    // The smaller count covers both cases: a record with fewer fields leaves the last columns
    // unset, and one with more, after the format refused new columns, loses the surplus.
    for (std::size_t k = 0; k < std::min(registro.Extras.size(), IndicesExtras.size()); ++k) {
        feicao.SetField(IndicesExtras[k], std::string(registro.Extras[k]).c_str());
        // The size is in bytes, so accented letters count double in UTF-8. Only the first long
        // text of a column is reported; Pontos has not yet counted this record, hence the + 1.
        if (Shapefile && registro.Extras[k].size() > TextoMaximoShapefile && !ValorCortado[k]) {
            ValorCortado[k] = true;
            Cortes.push_back("Textos da coluna '" + NomeCampoExtra(k, NomesExtras) +
                             "' com mais de 254 bytes foram cortados no shapefile (o primeiro "
                             "no ponto " + std::to_string(Pontos + 1) +
                             "); use GeoPackage (.gpkg) para mantê-los inteiros.");
        }
    }
    // x is the longitude. Only the geometry is converted for KML; the latitude and longitude
    // columns keep the values of the original datum.
    double x = p.Longitude, y = p.Latitude;
    if (ParaWgs84 && !ParaWgs84->Transform(1, &x, &y))
        Falha("Não foi possível converter o ponto para WGS-84 em");
    feicao.SetGeometryDirectly(new OGRPoint(x, y));
    if (Camada->CreateFeature(&feicao) != OGRERR_NONE)
        Falha("Não foi possível gravar o ponto em");
    // Counted only after the feature was accepted: Interrompe takes a count above zero to mean
    // that there is something to keep.
    ++Pontos;
    // For 250000 points, commits follow points 100000 and 200000, and Conclui commits the last
    // 50000.
    if (Transacao && ++NaTransacao >= PontosPorTransacao) {
        if (Arquivo->CommitTransaction() != OGRERR_NONE)
            Falha("Não foi possível gravar");
        Transacao = false;
        VerificaGravacao();
    }
}

void SaidaOgr::Conclui() {
    // A run without records still gets a file with its fixed columns.
    if (!ComCampos)
        CriaCampos(0);
    if (Transacao && Arquivo->CommitTransaction() != OGRERR_NONE)
        Falha("Não foi possível gravar");
    Transacao = false;
    // Older errors are cleared, so the error type tested below comes from closing the file.
    CPLErrorReset();
    Fecha();
    // GeoJSON and KML drop the errors of their last writes: the file system saw them.
    VerificaGravacao();
    if (CPLGetLastErrorType() >= CE_Failure)
        Falha("Não foi possível fechar");
    const fs::path& destino = Destino;
    try {
        // Before the move, because it works on the same folder and stem that the new files are
        // about to take.
        if (Shapefile)
            RemoveAcompanhantes(destino.parent_path(), Utf8DoCaminho(destino.stem()));
        const fs::path novo = Pasta / destino.filename();
        // Done while `destino` still names the earlier file, since the move replaces it.
        CopiaPermissoes(Utf8DoCaminho(destino), Utf8DoCaminho(novo));
        MoveArquivos(Pasta, destino, Utf8DoCaminho(destino.stem()));
    } catch (const fs::filesystem_error&) {
        throw ErroEntradaSaida("Não foi possível gravar " + NomeArquivo + " no lugar do arquivo anterior.");
    }
    std::error_code erro;
    fs::remove_all(Pasta, erro);
    // An empty Pasta tells the destructor and VerificaGravacao that the folder is gone.
    Pasta.clear();
    // The points an earlier stopped run kept are now out of date.
    const std::string parcial = Utf8DoCaminho(destino.stem()) + ".parcial";
    // For "pontos.gpkg" this is "pontos.parcial.gpkg", the name that Interrompe gives.
    const fs::path nomeParcial =
        destino.parent_path() / CaminhoDeUtf8(parcial + Utf8DoCaminho(destino.extension()));
    // Gpkg stands here for any format of a single file: NomesGravados treats only Shp differently.
    for (const std::string& arquivo : NomesGravados(Utf8DoCaminho(nomeParcial), Shapefile
                                                        ? FormatoSaidaLote::Shp
                                                        : FormatoSaidaLote::Gpkg))
        fs::remove(CaminhoDeUtf8(arquivo), erro);
    if (Shapefile)
        RemoveAcompanhantes(destino.parent_path(), parcial);
    RemoveRestosAntigos(Utf8DoCaminho(destino));
}

// Closes what is open, then moves the points to the ".parcial" name, leaving the target alone. An
// exception ends in an empty name, since the method is noexcept, and the temporary folder is
// removed whatever happened before.
std::string SaidaOgr::Interrompe() noexcept {
    std::string parcial;
    try {
        if (Arquivo) {
            // Commits the open batch, so that the points since the last full one are in the kept
            // file too.
            if (Transacao)
                Arquivo->CommitTransaction();
            Transacao = false;
            Fecha();
        }
        // Asked after closing, because the last bytes may be written only then.
        if (FalhaEm(Utf8DoCaminho(Pasta)))
            GravacaoFalhou = true;
        if (Pontos > 0 && !Pasta.empty() && !GravacaoFalhou) {
            const fs::path& destino = Destino;
            const std::string stem = Utf8DoCaminho(destino.stem()) + ".parcial";
            MoveArquivos(Pasta, destino, stem);
            const fs::path nomeParcial = CaminhoDeUtf8(stem + Utf8DoCaminho(destino.extension()));
            const fs::path dado = CaminhoDeUtf8(NomeArquivo);
            // The name is returned in the form the user gave: "saida/pontos.gpkg" gives
            // "saida/pontos.parcial.gpkg". When that name is a link, the points lie beside its
            // target, so the target's folder is used.
            parcial = Utf8DoCaminho(fs::is_symlink(fs::symlink_status(dado))
                                        ? destino.parent_path() / nomeParcial
                                        : fs::path(dado).replace_filename(nomeParcial));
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

namespace pexal {

// Formats other than Shp write one file, so the name comes back as it is. For "a/b.shp" the list
// is a/b.shp, a/b.shx, a/b.dbf, a/b.prj and a/b.cpg.
std::vector<std::string> NomesGravados(const std::string& nome, FormatoSaidaLote formato) {
    if (formato != FormatoSaidaLote::Shp)
        return {nome};
    const fs::path caminho = CaminhoDeUtf8(nome);
    std::vector<std::string> nomes;
    for (const char* extensao : {".shp", ".shx", ".dbf", ".prj", ".cpg"})
        nomes.push_back(Utf8DoCaminho(fs::path(caminho).replace_extension(extensao)));
    return nomes;
}

} // namespace pexal
