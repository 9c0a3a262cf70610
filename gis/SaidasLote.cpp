// SPDX-License-Identifier: GPL-3.0-or-later
#include "gis/SaidasLote.h"

#include "lote/Arquivos.h"
#include "lote/SaidaCsv.h"
#include "text/Erros.h"

#include <memory>

namespace pexal {

namespace {

constexpr const char* Padrao = "-";

// The CSV of a run into `destino`; the rows gathered are handed on when the run stops.
void ProcessaCsv(DestinoSaida& destino, FonteEntrada& entrada, const ModeloDoLote& preparo,
                 const ConfiguracaoLote& config, ModeloGeomagnetico& modelo,
                 const ConfirmaAviso& confirma, ObservadorLote& observador,
                 ResultadoLote& resultado) {
    DestinoDescartado descarte;
    SaidaCsv csv(destino, observador);
    try {
        ProcessaLote(entrada, descarte, preparo, config, modelo, confirma, csv, resultado);
    } catch (...) {
        csv.SalvaAposErro();
        throw;
    }
    csv.Conclui();
}

} // namespace

bool FormatoSig(FormatoSaidaLote formato) {
    return formato != FormatoSaidaLote::Texto && formato != FormatoSaidaLote::Csv;
}

void ProcessaTextoOuCsv(FormatoSaidaLote formato, FonteEntrada& entrada, DestinoSaida* saidaPadrao,
                        const std::string* nomeEntrada, const ModeloDoLote& preparo,
                        const ConfiguracaoLote& config, ModeloGeomagnetico& modelo,
                        const ConfirmaAviso& confirma, ObservadorLote& observador,
                        ResultadoLote& resultado) {
    const std::string& nome = config.ArquivoSaida;
    const bool paraSaidaPadrao = nome == Padrao;
    if (paraSaidaPadrao) {
        if (!saidaPadrao)
            throw ErroEntradaSaida("Escolha um arquivo de saída.");
        if (formato == FormatoSaidaLote::Csv)
            ProcessaCsv(*saidaPadrao, entrada, preparo, config, modelo, confirma, observador,
                        resultado);
        else
            ProcessaLote(entrada, *saidaPadrao, preparo, config, modelo, confirma, observador,
                         resultado);
        return;
    }
    SaidaProvisoria arquivo(nome, nomeEntrada);
    if (formato == FormatoSaidaLote::Texto) {
        ProcessaParaArquivo(entrada, arquivo, preparo, config, modelo, confirma, observador,
                            resultado);
        return;
    }
    GravaAoConcluir(arquivo, nome, resultado, [&] {
        ProcessaCsv(arquivo, entrada, preparo, config, modelo, confirma, observador, resultado);
    });
}

} // namespace pexal
