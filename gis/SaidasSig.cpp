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

// Starts a batch in the chosen format. Text and CSV go straight to ProcessaTextoOuCsv; a GIS
// format needs a real file name and a build with GDAL, and then ProcessaLote writes through
// SaidaOgr. The writer's warnings reach the observer after the run has ended.
void ProcessaNoFormato(FormatoSaidaLote formato, FonteEntrada& entrada, DestinoSaida* saidaPadrao,
                       const std::string* nomeEntrada, const CorridaLote& corrida) {
    if (!FormatoSig(formato)) {
        ProcessaTextoOuCsv(formato, entrada, saidaPadrao, nomeEntrada, corrida);
        return;
    }
    const std::string& nome = corrida.Config.ArquivoSaida;
    if (nome == "-")
        throw ErroEntradaSaida("Os formatos gpkg, geojson, kml e shp precisam de um arquivo "
                               "de saída, não da saída padrão.");
#ifdef PEXAL_COM_GDAL
    // Every name the format will write is compared with the input before SaidaOgr is made, as
    // writing over the input would destroy the lines still to be read.
    for (const std::string& gravado : NomesGravados(nome, formato))
        if (nomeEntrada && MesmoArquivo(*nomeEntrada, gravado))
            throw ErroEntradaSaida(MensagemSaidaIgualEntrada);
    ConfereSubstituivel(nome, corrida.Config.SubstituiSomenteLeitura);
    SaidaOgr ogr(nome, formato, corrida.Config.Datum);
    ProcessaLote(entrada, ogr, corrida);
    for (const std::string& aviso : ogr.Avisos())
        corrida.Observador.Aviso(aviso);
#else
    throw ErroEntradaSaida("Esta versão não grava arquivos de SIG (sem GDAL).");
#endif
}

} // namespace pexal
