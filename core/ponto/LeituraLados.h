// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sides of a deed as text: one side a line, fields separated by ";" or a
// tab (a spreadsheet's copy): bearing; horizontal distance in metres; the end
// vertex's name (optional).

#include "ponto/Poligonal.h"

#include <string>
#include <string_view>
#include <vector>

namespace pexal {

// Reads UTF-8 text (a byte order mark and CR LF allowed). Blank lines and
// lines starting with "#" are skipped; a first line whose distance is not a
// number is a header. Distances take a decimal comma or point, a thousands
// point when there is a comma, and an optional " m". Throws ErroLinha naming
// `arquivo`, the line, the field and what is wrong. Without `cabecalho` the
// first line is a side like any other (a table whose header is elsewhere).
std::vector<LadoPoligonal> LeLados(std::string_view texto, const std::string& arquivo,
                                   bool cabecalho = true);

} // namespace pexal
