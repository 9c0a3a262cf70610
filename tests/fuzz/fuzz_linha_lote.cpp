// SPDX-License-Identifier: GPL-3.0-or-later
// Batch lines through the whole per-point path of the batch engine: decoding,
// fields, angle and number formats, plane conversion, calculation and result
// line. Every input gives result lines or one of the program's errors.
//
// Input: two bytes of settings, then (when asked for) the central-meridian
// box's text up to a 0 byte, then the bytes of the batch input.
//   byte 0: bits 0-1 coordinate type, bit 2 packed format, bit 3 south,
//           bits 4-5 datum, bit 6 header line, bit 7 UTF-8 output
//   byte 1: bits 0-1 date, bit 2 the validity warning is cancelled,
//           bit 3 a central-meridian text follows, bits 4-5 separators

#include "FormatoFuzz.h"
#include "FluxosMemoria.h"
#include "lote/Lote.h"
#include "lote/SaidaLote.h"
#include "geodesy/SistemasPlanos.h"
#include "geomag/ModeloGeomagnetico.h"
#include "geomag/ModelosEmbutidos.h"
#include "text/Erros.h"
#include "text/Sexagesimal.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace {

using namespace std::chrono;

// Inside the model's span, before 1900 and after its end (both warn), and an
// IGRF epoch without rates.
const std::array<year_month_day, 4> Datas{{
    2006y / March / 8d,
    1899y / June / 30d,
    2017y / January / 1d,
    1950y / August / 15d,
}};

std::size_t ContaFinsDeLinha(std::string_view bytes) {
    std::size_t n = 0;
    for (std::size_t pos = bytes.find("\r\n"); pos != std::string_view::npos;
         pos = bytes.find("\r\n", pos + 2))
        ++n;
    return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho < 2)
        return 0;
    const std::uint8_t ajustes = dados[0];
    const std::uint8_t outros = dados[1];
    std::string_view resto(reinterpret_cast<const char*>(dados) + 2, tamanho - 2);

    std::string_view textoMeridiano = "-51";
    if (outros & 0x08) {
        const std::size_t fim = std::min(resto.find('\0'), resto.size());
        textoMeridiano = resto.substr(0, fim);
        resto.remove_prefix(std::min(fim + 1, resto.size()));
    }
    const year_month_day data = Datas[outros & 3];

    pexal::ConfiguracaoLote config;
    config.Separadores = pexal::FormatosFuzz[(outros >> 4) & 3];
    config.DataCalculo = data;
    config.Tipo = static_cast<pexal::TipoCoordenada>(ajustes & 3);
    config.Formato = (ajustes & 0x04) ? pexal::FormatoAngulo::Compacto : pexal::FormatoAngulo::Gms;
    config.Hemisferio = (ajustes & 0x08) ? pexal::Hemisferio::Sul : pexal::Hemisferio::Norte;
    config.Datum = static_cast<pexal::DatumGeodesico>((ajustes >> 4) & 3);
    config.ComCabecalho = (ajustes & 0x40) != 0;
    config.Codificacao =
        (ajustes & 0x80) ? pexal::CodificacaoSaida::Utf8 : pexal::CodificacaoSaida::Windows1252;
    config.Nucleos = (outros & 0x40) ? 2 : 1; // the threaded path too, without its cost in every run
    // The central meridian of the zone that holds the box's value, as the window takes it.
    if (const pexal::SistemaPlano* sistema = pexal::SistemaDoTipo(config.Tipo))
        config.MeridianoCentral = pexal::MeridianoDaZona(sistema->LarguraFuso, sistema->DeslocFuso,
                                                         pexal::AnguloDigitado(textoMeridiano));

    const bool aceita = (outros & 0x04) == 0;
    const pexal::ConfirmaAviso confirma = [aceita](const std::string&) { return aceita; };
    pexal::ModeloGeomagnetico modelo;
    pexal::ObservadorLote observador;
    pexal::ResultadoLote resultado;
    pexal::FonteMemoria entrada(resto);
    pexal::DestinoMemoria saida;
    try {
        const pexal::ModeloDoLote preparo =
            pexal::PreparaModeloLote(config, pexal::ModeloIgrf10Wmm2010(), modelo);
        pexal::SaidaTexto texto(saida);
        pexal::ProcessaLote(entrada, texto,
                            {config, preparo, modelo, confirma, observador, resultado});
    } catch (const pexal::ErroPexal&) {
        return 0;
    }
    // One CR LF per result line, whatever the lines held.
    if (ContaFinsDeLinha(saida.Bytes) != resultado.Pontos)
        __builtin_trap();
    return 0;
}
