// SPDX-License-Identifier: GPL-3.0-or-later
#include "lote/LinhaLote.h"

#include "lote/Arquivos.h"
#include "lote/LeitorLinhas.h"
#include "ponto/CalculaPonto.h"
#include "text/Campos.h"
#include "text/LeituraAngulo.h"
#include "text/LeituraCampos.h"

#include <string>

namespace pexal {

namespace {

// Appended to a refused angle that looks written in the other format.
std::string DicaFormato(std::string_view campo, bool compacto) {
    const bool temGrau = campo.find('\xB0') != std::string_view::npos;
    const bool temDigito = campo.find_first_of("0123456789") != std::string_view::npos;
    if (!compacto && !temGrau && temDigito)
        return " Os ângulos parecem estar no formato compacto (-29,354428): escolha esse "
               "formato.";
    if (compacto && temGrau)
        return " Os ângulos parecem estar no formato gms (-29°35'44,28): escolha esse formato.";
    return {};
}

// An angle field of the file in decimal degrees within -limite..limite.
double LeAngulo(const FormatoRegional& formato, std::string_view campo, bool compacto,
               EixoAngulo eixo, double limite, const char* nome) {
    try {
        return LeAnguloDoCampo(formato, campo, eixo, limite, nome,
                               compacto ? CampoSemGrau::Compacto : CampoSemGrau::GrausInteiros);
    } catch (const ErroCampo& erro) {
        throw ErroCampo(erro.Campo, erro.Detalhe + DicaFormato(campo, compacto));
    }
}

} // namespace

// The point of a decoded line: its first three fields, plane coordinates
// converted with the run's datum, plane set and central meridian. A missing
// altitude is 0. Throws ErroCampo for a refused field.
Coordenadas CoordenadasDaLinha(std::string_view linha, const Leitura& leitura,
                               const ConfiguracaoLote& config) {
    const std::string_view campo1 = ExtraiCampo(linha, ';');
    const std::string_view campo2 = ExtraiCampo(linha, ';');
    const std::string_view campo3 = ExtraiCampo(linha, ';');
    Coordenadas c{};
    if (leitura.Plano) {
        const double norte = LeNumeroDoCampo(campo1, "norte");
        const double este = LeNumeroDoCampo(campo2, "este");
        const Geodesicas g =
            PlanoParaGeodesicas(config.Separadores, config.Datum, config.Tipo, config.Hemisferio,
                                config.MeridianoCentral, norte, este);
        c.Latitude = g.Latitude;
        c.Longitude = g.Longitude;
    } else {
        c.Latitude = LeAngulo(config.Separadores, campo1, leitura.Compacto, EixoAngulo::Latitude,
                              90, "latitude");
        c.Longitude = LeAngulo(config.Separadores, campo2, leitura.Compacto, EixoAngulo::Longitude,
                               180, "longitude");
    }
    c.Altitude = campo3.find_first_not_of(" \t") == std::string_view::npos
                     ? 0.0
                     : LeNumeroDoCampo(campo3, "altitude");
    ConfereAltitude(c.Altitude, "altitude");
    return c;
}

// The fields after the third of a decoded line, without surrounding blanks.
void CamposExtras(std::string_view linha, std::vector<std::string_view>& extras) {
    extras.clear();
    for (int i = 0; i < 3; ++i)
        ExtraiCampo(linha, ';');
    while (!linha.empty()) {
        std::string_view campo = ExtraiCampo(linha, ';');
        const auto inicio = campo.find_first_not_of(" \t");
        campo = inicio == std::string_view::npos
                    ? std::string_view{}
                    : campo.substr(inicio, campo.find_last_not_of(" \t") - inicio + 1);
        extras.push_back(campo);
    }
}

// The name of a field (1-based) in messages.
const char* NomeDoCampo(int campo, const Leitura& leitura) {
    if (campo == 1)
        return leitura.Plano ? "norte" : "latitude";
    if (campo == 2)
        return leitura.Plano ? "este" : "longitude";
    return "altitude";
}

std::string NomeDaEntrada(const ConfiguracaoLote& config) {
    return config.ArquivoEntrada.empty() || config.ArquivoEntrada == "-"
               ? std::string(NomeEntradaPadrao)
               : config.ArquivoEntrada;
}


bool SoBrancos(std::string_view linha) {
    return linha.find_first_not_of(" \t") == std::string_view::npos;
}

// The refusal of a line longer than a whole line is kept.
ErroCampo LinhaLongaDemais() {
    return ErroCampo("tamanho",
                     "a linha tem mais de " + std::to_string(LimiteLinhaInteira) + " bytes.");
}

ErroCampo CtrlZNoMeioDaLinha() {
    return ErroCampo("Ctrl+Z", "a linha tem um Ctrl+Z (byte 26, marca de fim de arquivo), mas o "
                               "arquivo continua depois dele.");
}

// The point of a CSV line (LeitorCsv::Le), plane coordinates converted as in
// CoordenadasDaLinha; `extras` receives the other columns.
Coordenadas CoordenadasCsvDaLinha(std::string_view linha, LeitorCsv& csv,
                                  const ConfiguracaoLote& config,
                                  std::vector<std::string_view>& extras,
                                  std::vector<std::string>& guarda) {
    const CoordenadasCsv lida = csv.Le(linha, extras, guarda);
    Coordenadas c{lida.Primeira, lida.Segunda, lida.Altitude};
    ConfereAltitude(c.Altitude, "altitude");
    if (config.Tipo != TipoCoordenada::Geodesica) {
        const Geodesicas g =
            PlanoParaGeodesicas(config.Separadores, config.Datum, config.Tipo, config.Hemisferio,
                                config.MeridianoCentral, lida.Primeira, lida.Segunda);
        c.Latitude = g.Latitude;
        c.Longitude = g.Longitude;
    }
    return c;
}

} // namespace pexal
