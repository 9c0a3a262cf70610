// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A batch run into the output of the chosen format: the result file (text),
// the spreadsheet CSV or a GIS file. Shared by the command line and the window.

#include "lote/Lote.h"
#include "gis/FormatoSaida.h"

#include <string>

namespace pexal {

// The text result of a run whose output is another format.
class DestinoDescartado : public DestinoSaida {
public:
    void Escreve(const char*, std::size_t) override {}
    void Descarrega() override {}
};

// True for the formats written through GDAL (gpkg, geojson, kml, shp).
bool FormatoSig(FormatoSaidaLote formato);

// Runs the lines of `entrada` into the run's ArquivoSaida ("-": `saidaPadrao`,
// text and CSV only; an error when null) in `formato`. A named file replaces an earlier one only
// when the run completes; a run that stops keeps its lines in the .parcial
// file and a thrown ErroPexal's message says so. `nomeEntrada` (null for a
// stream) is compared with the result so that a run never writes over its input.
// Throws ErroEntradaSaida for a GIS format without a file or without GDAL.
// Defined in the library pexal_gis (gis/SaidasSig.cpp), with GDAL where there is one.
void ProcessaNoFormato(FormatoSaidaLote formato, FonteEntrada& entrada, DestinoSaida* saidaPadrao,
                       const std::string* nomeEntrada, const CorridaLote& corrida);

// ProcessaNoFormato for text and CSV, without GDAL.
void ProcessaTextoOuCsv(FormatoSaidaLote formato, FonteEntrada& entrada, DestinoSaida* saidaPadrao,
                        const std::string* nomeEntrada, const CorridaLote& corrida);

} // namespace pexal
