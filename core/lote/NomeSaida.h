// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The default result-file name of a batch input file.

#include <string>
#include <string_view>

namespace pexal {

// Folder + name without extension + "-Saida" + extension: "C:\Dados\pontos.txt"
// gives "C:\Dados\pontos-Saida.txt", "a.b.txt" gives "a.b-Saida.txt", a name
// without extension gets "-Saida" at its end. Both "/" and "\" separate
// folders; the extension is taken from the last dot of the file name only.
// A non-empty `extensao` (with its dot, ".gpkg") takes the input's place:
// "pontos.txt" gives "pontos-Saida.gpkg".
std::string NomeSaida(std::string_view nomeEntrada, std::string_view extensao = {});

} // namespace pexal
