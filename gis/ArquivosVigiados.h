// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A GDAL file system over the real one that remembers the first failed
// write, flush, truncate or close of each file: GDAL's drivers ignore some
// of these (GeoJSON and KML on a full disk), so a writer asks afterwards.
// Names are "/vsipexal" + the real path.

#include <string>

namespace pexal {

// The prefix that sends a path through the watched file system (installed
// on first use).
std::string CaminhoVigiado(const std::string& caminho);

// The error number of the first failure of the file `caminho`, or of a file
// in the folder `caminho`, since the last call; 0 when none. Forgets it.
int FalhaEm(const std::string& caminho);

// Tests: the `chamada`-th write from now (1 = the next) fails with
// `numeroErro`; 0 turns the fault off.
void InjetaFalhaDeGravacao(unsigned chamada, int numeroErro);

} // namespace pexal
