// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sheet frames as CSV for spreadsheets, like the batch's CSV: UTF-8 with a
// byte order mark, ";" between fields, decimal comma, CR LF. Columns: nome;
// escala (the denominator, 25000); sul; oeste; norte; leste (decimal
// degrees, 10 decimals, north and east positive).

#include "sheets/Articulacao.h"

#include <string>

namespace pexal {

// The byte order mark and the header line.
std::string CabecalhoCsvFolhas();

// Appends one frame's line to `destino`.
void AcrescentaCsvFolha(std::string& destino, const FolhaArticulada& folha);

} // namespace pexal
