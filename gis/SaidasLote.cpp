// SPDX-License-Identifier: GPL-3.0-or-later
#include "gis/SaidasLote.h"

#include "lote/Arquivos.h"
#include "lote/SaidaCsv.h"
#include "lote/SaidaLote.h"
#include "text/Erros.h"

namespace pexal {

namespace {

// Runs a batch into plain text or CSV, the formats that need no GDAL. The output name picks the
// destination: "-" streams into the caller's saidaPadrao, and another name goes through a
// SaidaProvisoria. Both destinations share ProcessaEmBytes, which chooses the writer that
// ProcessaLote feeds.
constexpr const char* Padrao = "-";

// The run into a text or CSV output over `destino` (a stream or a result file).
template <class Destino>
void ProcessaEmBytes(FormatoSaidaLote formato, FonteEntrada& entrada, Destino& destino,
                     const CorridaLote& corrida) {
    if (formato == FormatoSaidaLote::Csv) {
        SaidaCsv csv(destino);
        ProcessaLote(entrada, csv, corrida);
    } else {
        SaidaTexto texto(destino);
        ProcessaLote(entrada, texto, corrida);
    }
}

} // namespace

bool FormatoSig(FormatoSaidaLote formato) {
    return formato != FormatoSaidaLote::Texto && formato != FormatoSaidaLote::Csv;
}

void ProcessaTextoOuCsv(FormatoSaidaLote formato, FonteEntrada& entrada, DestinoSaida* saidaPadrao,
                        const std::string* nomeEntrada, const CorridaLote& corrida) {
    const std::string& nome = corrida.Config.ArquivoSaida;
    const bool paraSaidaPadrao = nome == Padrao;
    // GIS formats are refused first, since ProcessaEmBytes would write whatever is not Csv as
    // text.
    if (FormatoSig(formato))
        throw ErroEntradaSaida("Os formatos gpkg, geojson, kml e shp são gravados pelo módulo de SIG.");
    if (paraSaidaPadrao) {
        if (!saidaPadrao)
            throw ErroEntradaSaida("Escolha um arquivo de saída.");
        ProcessaEmBytes(formato, entrada, *saidaPadrao, corrida);
        return;
    }
    // Checked before SaidaProvisoria and the run, so that a name it rejects costs no calculation.
    ConfereSubstituivel(nome, corrida.Config.SubstituiSomenteLeitura);
    SaidaProvisoria arquivo(nome, nomeEntrada);
    ProcessaEmBytes(formato, entrada, arquivo, corrida);
}

} // namespace pexal
