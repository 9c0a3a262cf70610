// SPDX-License-Identifier: GPL-3.0-or-later
// The batch's GIS writers (GeoJSON, KML, shapefile, GeoPackage) driven as the
// batch drives them (Registra for each point, Termina, then Conclui, or
// Interrompe after an error), with a write of the watched file system made
// to fail (ENOSPC, EIO, EDQUOT or EFBIG). A file holding "the earlier result"
// is in place before each run.
//
// Whether the injected write fell inside the run is found afterwards: writes
// to a file of our own count the fault down, so the write of ours that fails
// says how many the run made (none failing: the run met the fault). Then:
// - the run met the fault: ErroEntradaSaida with the errno's message naming
//   the file, the earlier result byte for byte, no ".~pexal" folder left; a
//   partial file that Interrompe names opens and holds the first points;
// - it did not: the run completes and the file, read back through GDAL,
//   holds one feature per point, in order, with its position, its numbers
//   and its texts as far as the format keeps a text (up to a NUL byte; in a
//   shapefile 254 bytes, whose cut the writer reports; in KML no control
//   characters). A text that is not UTF-8 only has to leave the file whole.
//
// Input: six bytes of settings, then the bytes that values and texts are
// drawn from (in turn, starting over at the end): up to 511 points, each
// value often one of the limits the batch gives (±90°, ±180°, -12 km to
// 1000 km, -0), texts of up to 505 bytes, column names of up to 40.
//   byte 0: bits 0-1 format (geojson, kml, shp, gpkg), bits 2-3 errno
//           (ENOSPC, EIO, EDQUOT, EFBIG), bits 4-5 datum, bit 6 the extra
//           columns have names from the input, bit 7 the extra fields' texts
//           as raw bytes (else, and the names always, decoded as the batch
//           decodes a line: valid UTF-8)
//   bytes 1-2: n, little endian; the n-th write fails (0: none). No fault
//           for gpkg, which SQLite writes outside the watch.
//   byte 3: low 8 bits of the number of points
//   byte 4: bit 0 the 9th bit of the number of points, bits 1-3 extra
//           fields per point (0-7), bit 4 each point has from 0 to that
//           many, bit 5 n counts back from the end: a clean run first, then
//           the fault at its last write + 1 - (n % 64)
//   byte 5: bits 0-1 the date text, bits 2-3 the model's name, bit 4 an
//           uncertainty for each point

#include "ConfereFuzz.h"
#include "geodesy/Datums.h"
#include "gis/ArquivosVigiados.h"
#include "gis/FormatoSaida.h"
#include "gis/SaidaOgr.h"
#include "lote/Lote.h"
#include "ponto/LinhaResultado.h"
#include "text/Codificacao.h"
#include "text/Erros.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cpl_error.h>
#include <cpl_string.h>
#include <cpl_vsi.h>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gdal.h>
#include <limits>
#include <ogr_api.h>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using namespace pexal;
namespace fs = std::filesystem;

// Above any run's count of writes (a few hundred points of a few columns).
constexpr unsigned GravacaoDistante = 1u << 17;

struct Formato {
    FormatoSaidaLote Tipo;
    const char* Arquivo;
    bool Injeta;          // goes through the watched file system
    std::array<const char*, 3> Leitores; // the GDAL drivers that read it back, in order
};
// The file is read back by its format's drivers: left to guess, GDAL takes a
// GeoJSON whose first kilobyte holds "<OGRVRTDataSource" in a text for a VRT.
// KML's columns are read by LIBKML (the KML driver reads no schema).
constexpr std::array<Formato, 4> Formatos{
    {{FormatoSaidaLote::GeoJson, "r.geojson", true, {"GeoJSON", nullptr, nullptr}},
     {FormatoSaidaLote::Kml, "r.kml", true, {"LIBKML", "KML", nullptr}},
     {FormatoSaidaLote::Shp, "r.shp", true, {"ESRI Shapefile", nullptr, nullptr}},
     {FormatoSaidaLote::Gpkg, "r.gpkg", false, {"GPKG", nullptr, nullptr}}}};

// The message of each errno, before the file's name.
struct ErroInjetado {
    int Numero;
    const char* Mensagem;
};
constexpr std::array<ErroInjetado, 4> Erros{
    {{ENOSPC, "Disco cheio ao gravar "},
     {EIO, "Falha do dispositivo ao gravar "},
     {EDQUOT, "Disco cheio ao gravar "},
     {EFBIG, "Arquivo grande demais para o sistema de arquivos: "}}};

constexpr std::array<DatumGeodesico, 4> Datums{DatumGeodesico::Sirgas2000, DatumGeodesico::Wgs84,
                                               DatumGeodesico::Sad69,
                                               DatumGeodesico::CorregoAlegre};
constexpr std::array<const char*, 4> Datas{"15/06/2025", "1.1.1900", "31-12-2099",
                                           "15\xD9\xAB"
                                           "06\xD9\xAB"
                                           "2025"};
constexpr std::array<const char*, 4> Modelos{"IGRF-14", "WMM2025", "WMMHR2025", "EMM2017"};

// The values and texts drawn from the input's bytes, in turn.
class Fonte {
public:
    explicit Fonte(std::string_view bytes) : Bytes(bytes) {}

    std::uint8_t Byte() {
        if (Bytes.empty())
            return 0;
        const auto b = static_cast<std::uint8_t>(Bytes[Posicao % Bytes.size()]);
        ++Posicao;
        return b;
    }
    std::uint32_t Inteiro32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = v << 8 | Byte();
        return v;
    }
    // A value from `minimo` to `maximo`, often one of the odd ones the batch
    // can give (the limits, -0, the smallest subnormal, next to the limits).
    double Valor(double minimo, double maximo) {
        const std::uint8_t tipo = Byte();
        switch (tipo % 16) {
        case 0:
            return minimo;
        case 1:
            return maximo;
        case 2:
            return -0.0;
        case 3:
            return std::nextafter(maximo, 0.0);
        case 4:
            return std::nextafter(minimo, 0.0);
        case 5:
            return std::numeric_limits<double>::denorm_min();
        case 6:
            return 0.0;
        default:
            break;
        }
        return minimo + (maximo - minimo) * (Inteiro32() / 4294967295.0);
    }
    // A text of up to 505 bytes: raw, or as the batch gives a field (valid
    // UTF-8 without line breaks, blanks and tabs around it removed).
    std::string Texto(bool cru) {
        std::size_t tamanho = Byte();
        if (tamanho >= 250)
            tamanho = 250 + static_cast<std::size_t>(Byte());
        std::string texto;
        for (std::size_t i = 0; i < tamanho && !Bytes.empty(); ++i)
            texto += static_cast<char>(Byte());
        if (cru)
            return texto;
        std::string conversao;
        std::string valido(DecodificaLinha(texto, conversao));
        std::erase_if(valido, [](char c) { return c == '\r' || c == '\n'; }); // they end a line
        const std::size_t inicio = valido.find_first_not_of(" \t");
        if (inicio == std::string::npos)
            return {};
        return valido.substr(inicio, valido.find_last_not_of(" \t") - inicio + 1);
    }

private:
    std::string_view Bytes;
    std::size_t Posicao = 0;
};

struct Ponto {
    PontoCalculado Calculado;
    double Quadricula;
    std::optional<double> Incerteza;
    std::vector<std::string> Extras;
    std::vector<std::string_view> Vistas;
};

struct Caso {
    Formato Saida;
    ErroInjetado Erro;
    DatumGeodesico Datum;
    bool Cru;
    unsigned Gravacao; // the write that fails, 0: none
    bool DoFim;        // Gravacao counts back from the end of a clean run
    const char* Data;
    const char* Modelo;
    std::vector<std::string> Nomes; // of the extra columns
    std::vector<Ponto> Pontos;
};

Caso LeCaso(const std::uint8_t* dados, std::size_t tamanho) {
    std::uint8_t c[6] = {};
    std::memcpy(c, dados, std::min<std::size_t>(tamanho, 6));
    Caso caso{Formatos[c[0] & 3],
              Erros[c[0] >> 2 & 3],
              Datums[c[0] >> 4 & 3],
              (c[0] & 0x80) != 0,
              static_cast<unsigned>(c[1] | c[2] << 8),
              (c[4] & 0x20) != 0,
              Datas[c[5] & 3],
              Modelos[c[5] >> 2 & 3],
              {},
              {}};
    Fonte fonte(tamanho > 6
                    ? std::string_view(reinterpret_cast<const char*>(dados) + 6, tamanho - 6)
                    : std::string_view());
    const std::size_t extras = c[4] >> 1 & 7;
    if (c[0] & 0x40)
        for (std::size_t k = 0; k < extras; ++k) {
            std::string nome = fonte.Texto(false).substr(0, 40);
            while (!EhUtf8Valido(nome)) // a character cut in two
                nome.pop_back();
            caso.Nomes.push_back(nome);
        }
    const std::size_t pontos = c[3] | (c[4] & 1) << 8;
    caso.Pontos.resize(pontos);
    for (Ponto& p : caso.Pontos) {
        PontoCalculado& q = p.Calculado;
        q.Latitude = fonte.Valor(-90, 90);
        q.Longitude = fonte.Valor(-180, 180);
        q.Altitude = fonte.Valor(-12000, 1000000);
        q.Declinacao = fonte.Valor(-180, 180);
        q.Variacao = fonte.Valor(-360, 360);
        q.Convergencia = fonte.Valor(-180, 180);
        q.Campo = {fonte.Valor(-70000, 70000), fonte.Valor(-70000, 70000),
                   fonte.Valor(-70000, 70000), fonte.Valor(-500, 500),
                   fonte.Valor(-500, 500),     fonte.Valor(-500, 500)};
        p.Quadricula = fonte.Valor(-360, 360);
        if (c[5] & 0x10)
            p.Incerteza = fonte.Valor(0, 180);
        const std::size_t quantos = (c[4] & 0x10) ? fonte.Byte() % (extras + 1) : extras;
        for (std::size_t k = 0; k < quantos; ++k)
            p.Extras.push_back(fonte.Texto(caso.Cru));
        p.Vistas.assign(p.Extras.begin(), p.Extras.end());
    }
    return caso;
}

std::string Bytes(const fs::path& arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    std::stringstream bytes;
    bytes << entrada.rdbuf();
    return bytes.str();
}

const fs::path& Pasta() {
    static const fs::path pasta =
        fs::temp_directory_path() / ("pexal-fuzz-gravadores-" + std::to_string(::getpid()));
    return pasta;
}

// The files of the earlier result and their bytes.
std::vector<std::pair<fs::path, std::string>> ResultadoAnterior(const Formato& saida) {
    const fs::path destino = Pasta() / saida.Arquivo;
    if (saida.Tipo != FormatoSaidaLote::Shp)
        return {{destino, "resultado anterior"}};
    std::vector<std::pair<fs::path, std::string>> arquivos;
    for (const char* extensao : {".shp", ".shx", ".dbf", ".prj", ".cpg"})
        arquivos.emplace_back(fs::path(destino).replace_extension(extensao),
                              std::string("anterior ") + extensao);
    return arquivos;
}

void PreparaPasta(const Formato& saida) {
    std::error_code erro;
    fs::remove_all(Pasta(), erro);
    fs::create_directories(Pasta());
    FalhaEm(Pasta().string()); // what an earlier run left unread
    for (const auto& [arquivo, bytes] : ResultadoAnterior(saida))
        std::ofstream(arquivo, std::ios::binary) << bytes;
}

struct Corrida {
    bool Falhou = false;
    std::string Mensagem;
    std::string Parcial;         // named by Interrompe
    std::size_t Registrados = 0; // points handed over before the failure
    std::vector<std::string> Avisos;
};

// The run as the batch makes it.
Corrida Grava(const Caso& caso) {
    Corrida corrida;
    const std::string nome = (Pasta() / caso.Saida.Arquivo).string();
    std::optional<SaidaOgr> saida;
    try {
        saida.emplace(nome, caso.Saida.Tipo, caso.Datum);
        for (const Ponto& p : caso.Pontos) {
            RegistroPonto registro;
            registro.Data = caso.Data;
            registro.Ponto = &p.Calculado;
            registro.DeclinacaoQuadricula = p.Quadricula;
            registro.Modelo = caso.Modelo;
            registro.Incerteza = p.Incerteza;
            registro.Extras = p.Vistas;
            registro.NomesExtras = caso.Nomes;
            saida->Registra(registro);
            ++corrida.Registrados;
        }
        saida->Termina();
        saida->Conclui();
        corrida.Avisos = saida->Avisos();
    } catch (const ErroEntradaSaida& erro) {
        corrida.Falhou = true;
        corrida.Mensagem = erro.what();
        if (saida)
            corrida.Parcial = saida->Interrompe();
    }
    return corrida;
}

// How many writes of the watched file system are left before the injected
// fault (0: it was met), by writing to a file of our own until one fails.
unsigned GravacoesAntesDaFalha(unsigned limite) {
    const std::string sonda = (Pasta() / "sonda").string();
    VSILFILE* arquivo = VSIFOpenL(CaminhoVigiado(sonda).c_str(), "wb");
    Confere(arquivo != nullptr, "the probe file does not open");
    unsigned restantes = 0;
    for (unsigned i = 1; i <= limite; ++i)
        if (VSIFWriteL("x", 1, 1, arquivo) != 1) {
            restantes = i;
            break;
        }
    VSIFCloseL(arquivo);
    InjetaFalhaDeGravacao(0, 0);
    FalhaEm(sonda);
    std::error_code erro;
    fs::remove(sonda, erro);
    return restantes;
}

void ConfereFalha(const Caso& caso, const Corrida& corrida) {
    const std::string nome = (Pasta() / caso.Saida.Arquivo).string();
    Confere(corrida.Falhou, "a failed write went unnoticed");
    Confere(corrida.Mensagem.find(caso.Erro.Mensagem + nome) != std::string::npos,
            "the message does not say '" + std::string(caso.Erro.Mensagem) + nome +
                "': " + corrida.Mensagem);
    for (const auto& [arquivo, bytes] : ResultadoAnterior(caso.Saida))
        Confere(Bytes(arquivo) == bytes, "the earlier result changed: " + arquivo.string());
    for (const auto& entrada : fs::directory_iterator(Pasta()))
        Confere(entrada.path().filename().string().find(".~pexal") == std::string::npos,
                "left behind: " + entrada.path().string());
}

// `texto` without the blanks and line breaks it begins with.
std::string SemBrancosIniciais(std::string texto) {
    return texto.erase(0, std::min(texto.find_first_not_of(" \n"), texto.size()));
}

// What a text field of the format holds of `texto`.
std::string TextoGuardado(std::string texto, FormatoSaidaLote formato) {
    texto = texto.substr(0, texto.find('\0'));
    if (formato == FormatoSaidaLote::Kml) {
        // XML has no other control characters and reads a line break as LF;
        // GDAL's reader drops blanks after a text, and blanks and line breaks
        // before it (some of them: see ConfereFeicoes).
        std::erase_if(texto, [](char c) {
            return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
        });
        std::string lido;
        for (std::size_t i = 0; i < texto.size(); ++i)
            if (texto[i] != '\r')
                lido += texto[i];
            else if (i + 1 == texto.size() || texto[i + 1] != '\n')
                lido += '\n';
        return SemBrancosIniciais(lido.erase(lido.find_last_not_of(' ') + 1));
    }
    if (formato == FormatoSaidaLote::Shp) {
        // 254 bytes, without a character cut in two.
        texto.resize(std::min<std::size_t>(texto.size(), 254));
        while (!EhUtf8Valido(texto))
            texto.pop_back();
        // and without blanks around it
        texto.erase(texto.find_last_not_of(' ') + 1);
        texto.erase(0, std::min(texto.find_first_not_of(' '), texto.size()));
    }
    return texto;
}

// The text with its bytes outside printable ASCII as \xNN, for messages.
std::string Visivel(std::string_view texto) {
    std::string visivel;
    for (const char c : texto) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && b != '\\') {
            visivel += c;
        } else {
            char hexa[5];
            std::snprintf(hexa, sizeof hexa, "\\x%02X", b);
            visivel += hexa;
        }
    }
    return visivel;
}

bool Perto(double a, double b, double tolerancia) {
    return std::fabs(a - b) <= tolerancia * std::max(1.0, std::fabs(b));
}

// The difference of two longitudes, degrees, across the antimeridian.
double DiferencaLongitude(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

struct Leitura {
    GDALDatasetH Arquivo;
    OGRLayerH Camada;
    Leitura(const std::string& nome, const std::array<const char*, 3>& leitores) {
        Arquivo = GDALOpenEx(nome.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, leitores.data(),
                             nullptr, nullptr);
        Confere(Arquivo != nullptr, "GDAL does not open " + nome + ": " + CPLGetLastErrorMsg());
        Confere(GDALDatasetGetLayerCount(Arquivo) == 1, "not one layer in " + nome);
        Camada = GDALDatasetGetLayer(Arquivo, 0);
        OGR_L_ResetReading(Camada);
    }
    ~Leitura() { GDALClose(Arquivo); }
    Leitura(const Leitura&) = delete;
    Leitura& operator=(const Leitura&) = delete;
};

// The features of `nome` against the first points of the case: each in
// order, with its position, numbers and texts; returns how many there are.
std::size_t ConfereFeicoes(const Caso& caso, const std::string& nome, std::size_t colunasExtras) {
    const Leitura leitura(nome, caso.Saida.Leitores);
    OGRFeatureDefnH definicao = OGR_L_GetLayerDefn(leitura.Camada);
    const int data = OGR_FD_GetFieldIndex(definicao, "data");
    // GeoJSON keeps no columns apart from its features' values, KML none
    // without a feature.
    const bool geojson = caso.Saida.Tipo == FormatoSaidaLote::GeoJson;
    const bool kml = caso.Saida.Tipo == FormatoSaidaLote::Kml;
    if (data < 0) {
        OGRFeatureH feicao = OGR_L_GetNextFeature(leitura.Camada);
        Confere((geojson || kml) && !feicao, "no column 'data' in " + nome);
        return 0;
    }
    const int primeiroExtra = data + 25 + (kml ? 1 : 0);
    const int colunas = OGR_FD_GetFieldCount(definicao);
    if (!geojson && colunas < primeiroExtra + static_cast<int>(colunasExtras)) {
        std::string lidas;
        for (int i = 0; i < colunas; ++i)
            lidas += std::string(" '") +
                     Visivel(OGR_Fld_GetNameRef(OGR_FD_GetFieldDefn(definicao, i))) + "'";
        Falha(std::to_string(primeiroExtra + colunasExtras) + " columns expected in " + nome +
              ", read:" + lidas);
    }
    // KML holds WGS-84: another datum's points move by up to a few hundred metres.
    const double toleranciaPosicao = kml && caso.Datum != DatumGeodesico::Wgs84 ? 0.02 : 1e-9;
    std::size_t lidas = 0;
    while (OGRFeatureH feicao = OGR_L_GetNextFeature(leitura.Camada)) {
        const std::string onde = nome + ", feature " + std::to_string(lidas + 1);
        if (lidas >= caso.Pontos.size())
            Falha("more features than points in " + nome);
        const Ponto& p = caso.Pontos[lidas];
        const PontoCalculado& q = p.Calculado;
        OGRGeometryH geometria = OGR_F_GetGeometryRef(feicao);
        if (!geometria || wkbFlatten(OGR_G_GetGeometryType(geometria)) != wkbPoint)
            Falha("no point at " + onde);
        const double x = OGR_G_GetX(geometria, 0), y = OGR_G_GetY(geometria, 0);
        if (!(std::fabs(y - q.Latitude) <= toleranciaPosicao)) // NaN too
            Falha("latitude " + std::to_string(y) + " instead of " + std::to_string(q.Latitude) +
                  " at " + onde);
        // A degree of longitude shrinks towards the poles, where a datum's
        // shift turns into many.
        const double encolhe =
            toleranciaPosicao < 1e-6 ? 1 : std::cos(q.Latitude * 3.14159265358979323846 / 180);
        if (!(DiferencaLongitude(x, q.Longitude) * encolhe <= toleranciaPosicao))
            Falha("longitude " + std::to_string(x) + " instead of " + std::to_string(q.Longitude) +
                  " at " + onde);
        const double numeros[] = {q.Latitude, q.Longitude,    q.Altitude,  q.Declinacao,
                                  q.Variacao, q.Convergencia, p.Quadricula};
        for (int k = 0; k < 7; ++k)
            if (!Perto(OGR_F_GetFieldAsDouble(feicao, data + 1 + k), numeros[k], 1e-12))
                Falha("column " + std::to_string(k + 1) + " reads " +
                      OGR_F_GetFieldAsString(feicao, data + 1 + k) + " instead of " +
                      std::to_string(numeros[k]) + " at " + onde);
        const int incerteza = data + 9;
        if (p.Incerteza && !Perto(OGR_F_GetFieldAsDouble(feicao, incerteza), *p.Incerteza, 1e-12))
            Falha("uncertainty lost at " + onde);
        if (OGR_F_GetFieldAsString(feicao, data) != std::string(caso.Data))
            Falha("date reads '" + std::string(OGR_F_GetFieldAsString(feicao, data)) + "' at " +
                  onde);
        if (OGR_F_GetFieldAsString(feicao, data + 8) != std::string(caso.Modelo))
            Falha("model's name lost at " + onde);
        for (std::size_t k = 0; k < colunasExtras; ++k) {
            const int campo = primeiroExtra + static_cast<int>(k);
            const std::string lido = campo < colunas && OGR_F_IsFieldSetAndNotNull(feicao, campo)
                                         ? OGR_F_GetFieldAsString(feicao, campo)
                                         : "";
            if (k >= p.Extras.size()) {
                if (!lido.empty())
                    Falha("a value in column " + std::to_string(campo) +
                          " of a point without it at " + onde);
                continue;
            }
            // A text that is not UTF-8 is the format's to mend.
            if (!EhUtf8Valido(p.Extras[k]))
                continue;
            const std::string esperado = TextoGuardado(p.Extras[k], caso.Saida.Tipo);
            // GDAL's KML reader drops some of the line breaks a text begins
            // with, not all ("\r\r" came back as one): those are compared apart.
            if ((caso.Saida.Tipo == FormatoSaidaLote::Kml ? SemBrancosIniciais(lido) : lido) !=
                esperado)
                Falha("extra field " + std::to_string(k + 1) + " reads '" + Visivel(lido) +
                      "' instead of '" + Visivel(esperado) + "' at " + onde);
        }
        OGR_F_Destroy(feicao);
        ++lidas;
    }
    return lidas;
}

// How many extra columns the file has: the most a point has, or the names
// given (which come with the points); KML takes no column after its first
// point.
// KML writes a column named name or description in the placemark's own
// element, which its reader puts first: the texts are not checked then.
std::size_t ColunasExtras(const Caso& caso) {
    if (caso.Saida.Tipo == FormatoSaidaLote::Kml)
        for (const std::string& nome : caso.Nomes) {
            const std::string ate = nome.substr(0, nome.find('\0'));
            if (EQUAL(ate.c_str(), "name") || EQUAL(ate.c_str(), "description"))
                return 0;
        }
    std::size_t colunas = caso.Pontos.empty() ? 0 : caso.Nomes.size();
    for (const Ponto& p : caso.Pontos) {
        colunas = std::max(colunas, p.Extras.size());
        if (caso.Saida.Tipo == FormatoSaidaLote::Kml)
            break;
    }
    return colunas;
}

void ConfereSucesso(const Caso& caso, const Corrida& corrida) {
    const std::string nome = (Pasta() / caso.Saida.Arquivo).string();
    Confere(!corrida.Falhou, "the run failed without a failed write: " + corrida.Mensagem);
    const std::size_t lidas = ConfereFeicoes(caso, nome, ColunasExtras(caso));
    Confere(lidas == caso.Pontos.size(), std::to_string(lidas) + " features for " +
                                             std::to_string(caso.Pontos.size()) + " points");
    bool longo = false;
    for (const Ponto& p : caso.Pontos)
        for (const std::string& texto : p.Extras)
            longo = longo || texto.size() > 254;
    const bool avisou =
        std::any_of(corrida.Avisos.begin(), corrida.Avisos.end(), [](const std::string& aviso) {
            return aviso.find("mais de 254 bytes") != std::string::npos;
        });
    if (caso.Saida.Tipo == FormatoSaidaLote::Shp)
        Confere(avisou == longo, longo ? "a cut text was not reported" : "a cut reported in vain");
    else
        Confere(!avisou, "a cut reported outside a shapefile");
    for (const auto& entrada : fs::directory_iterator(Pasta()))
        Confere(entrada.path().filename().string().find(".~pexal") == std::string::npos,
                "left behind: " + entrada.path().string());
}

// A partial file that Interrompe keeps holds the first points, whole.
void ConfereParcial(const Caso& caso, const Corrida& corrida) {
    if (corrida.Parcial.empty())
        return;
    const std::size_t lidas = ConfereFeicoes(caso, corrida.Parcial, 0);
    Confere(lidas <= corrida.Registrados, "the partial file holds points never handed over");
}

// The run with the fault at write `gravacao` (0: none); checks what the
// outcome has to be.
void Executa(Caso& caso, unsigned gravacao) {
    PreparaPasta(caso.Saida);
    InjetaFalhaDeGravacao(gravacao, caso.Erro.Numero);
    const Corrida corrida = Grava(caso);
    const bool encontrou = gravacao > 0 && GravacoesAntesDaFalha(gravacao) == 0;
    InjetaFalhaDeGravacao(0, 0);
    if (encontrou) {
        ConfereFalha(caso, corrida);
        ConfereParcial(caso, corrida);
    } else {
        ConfereSucesso(caso, corrida);
    }
}

} // namespace

// GDAL frees a few megabytes a run: AddressSanitizer's usual 256 MB of freed
// memory held back cost more page faults than the run itself.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=32";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    static const bool iniciado = [] {
        GDALAllRegister();
        CPLSetErrorHandler(CPLQuietErrorHandler);
        return true;
    }();
    (void)iniciado;
    Caso caso = LeCaso(dados, tamanho);
    if (!caso.Saida.Injeta) {
        Executa(caso, 0);
    } else if (caso.DoFim) {
        // A clean run that counts its writes, then the fault near its end.
        PreparaPasta(caso.Saida);
        InjetaFalhaDeGravacao(GravacaoDistante, caso.Erro.Numero);
        const Corrida limpa = Grava(caso);
        const unsigned restantes = GravacoesAntesDaFalha(GravacaoDistante);
        Confere(restantes > 0, "a run of more writes than the probe allows");
        ConfereSucesso(caso, limpa);
        const unsigned feitas = GravacaoDistante - restantes;
        const unsigned atras = caso.Gravacao % 64;
        if (atras <= feitas)
            Executa(caso, feitas + 1 - atras);
    } else {
        Executa(caso, caso.Gravacao);
    }
    std::error_code erro;
    fs::remove_all(Pasta(), erro);
    return 0;
}
