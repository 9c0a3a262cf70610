// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outputs of a traverse as text: the Portuguese report with its tables
// and the CSV for spreadsheets.

#include "ponto/Poligonal.h"

#include <string>
#include <vector>

namespace pexal {

// The report (UTF-8, "\n" line ends): the frame of the calculation, and for
// each reading the table of sides, the vertices, the closure and the areas.
// `notas` are printed at the end, one a line (the models used, warnings).
std::string RelatorioPoligonal(const ResultadoPoligonal& resultado,
                               const std::vector<std::string>& notas = {});

// The CSV as the batch writes it: UTF-8 with a byte order mark, ";", decimal
// comma, CR LF, one header line, one row per side and reading (the
// coordinates are the side's end vertex's); angles in decimal degrees (6
// decimals, latitude and longitude 8), metres (3), scale factors (8).
std::string CsvPoligonal(const ResultadoPoligonal& resultado);

// The report's tables of one reading as cells, a header row first: the sides
// (from "Lado" to "Dist. quadr. (m)") and the vertices (with the adjusted
// coordinates when adjusted).
std::vector<std::vector<std::string>> TabelaLadosPoligonal(const LeituraPoligonal& leitura);
std::vector<std::vector<std::string>> TabelaVerticesPoligonal(const LeituraPoligonal& leitura);

// The report's closure and area lines of one reading.
std::string TextoFechamento(const ResultadoPoligonal& resultado, const LeituraPoligonal& leitura);

// "magnetico", "verdadeiro" or "quadricula": the north a reading took.
std::string_view NomeDoNorte(NorteAzimute norte);

} // namespace pexal
