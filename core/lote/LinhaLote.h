// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading one point line of a batch input: its coordinates (plane ones
// converted with the run's datum, plane set and central meridian), its extra
// fields and the refusals of a line. Used by the batch engine only.

#include "lote/EntradaCsv.h"
#include "lote/Lote.h"
#include "text/Erros.h"

#include <string>
#include <string_view>
#include <vector>

namespace pexal {

// How the fields of a line are read.
struct Leitura {
    bool Plano;    // northing and easting in metres, else latitude and longitude
    bool Compacto; // angles as packed numbers "-29,354428", else as text "-29°35'44,28"
};

struct Coordenadas {
    double Latitude, Longitude; // decimal degrees
    double Altitude;            // metres
};

// The point of a decoded line: its first three fields. A missing altitude is
// 0. Throws ErroCampo for a refused field.
Coordenadas CoordenadasDaLinha(std::string_view linha, const Leitura& leitura,
                               const ConfiguracaoLote& config);

// The point of a CSV line (LeitorCsv::Le), converted as CoordenadasDaLinha;
// `extras` receives the other columns (`guarda` keeps their unquoted texts).
Coordenadas CoordenadasCsvDaLinha(std::string_view linha, LeitorCsv& csv,
                                  const ConfiguracaoLote& config,
                                  std::vector<std::string_view>& extras,
                                  std::vector<std::string>& guarda);

// The fields after the third of a decoded line, without surrounding blanks.
void CamposExtras(std::string_view linha, std::vector<std::string_view>& extras);

// The name of a field (1-based) in messages.
const char* NomeDoCampo(int campo, const Leitura& leitura);

// The input's name in messages.
std::string NomeDaEntrada(const ConfiguracaoLote& config);

// True for a line of blanks (spaces and tabs), which gives no result line.
bool SoBrancos(std::string_view linha);

// The refusal of a line longer than a whole line is kept.
ErroCampo LinhaLongaDemais();
// The refusal of a line with a Ctrl+Z that does not end the input.
ErroCampo CtrlZNoMeioDaLinha();

} // namespace pexal
