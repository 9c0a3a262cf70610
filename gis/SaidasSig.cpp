// SPDX-License-Identifier: GPL-3.0-or-later
// The batch in every format: the GIS ones through OGR, the others as
// ProcessaTextoOuCsv.
#include "gis/SaidasLote.h"

#include "lote/Arquivos.h"
#include "text/Erros.h"
#ifdef PEXAL_COM_GDAL
#include "gis/SaidaOgr.h"
#endif

namespace pexal {

void ProcessaNoFormato(FormatoSaidaLote formato, FonteEntrada& entrada, DestinoSaida* saidaPadrao,
                       const std::string* nomeEntrada, const ModeloDoLote& preparo,
                       const ConfiguracaoLote& config, ModeloGeomagnetico& modelo,
                       const ConfirmaAviso& confirma, ObservadorLote& observador,
                       ResultadoLote& resultado) {
    if (!FormatoSig(formato)) {
        ProcessaTextoOuCsv(formato, entrada, saidaPadrao, nomeEntrada, preparo, config, modelo,
                           confirma, observador, resultado);
        return;
    }
    const std::string& nome = config.ArquivoSaida;
    if (nome == "-")
        throw ErroEntradaSaida("Os formatos gpkg, geojson, kml e shp precisam de um arquivo "
                               "de saída, não da saída padrão.");
    if (nomeEntrada && MesmoArquivo(*nomeEntrada, nome))
        throw ErroEntradaSaida(MensagemSaidaIgualEntrada);
#ifdef PEXAL_COM_GDAL
    SaidaOgr ogr(nome, formato, config.Datum, observador);
    DestinoDescartado descarte;
    GravaAoConcluir(ogr, nome, resultado, [&] {
        ProcessaLote(entrada, descarte, preparo, config, modelo, confirma, ogr, resultado);
    });
#else
    throw ErroEntradaSaida("Esta versão não grava arquivos de SIG (sem GDAL).");
#endif
}

} // namespace pexal
