// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts the window shows about models: a model with its span in the model
// list, and the uncertainty of a declination.

#include "geomag/EscolhaModelo.h"
#include "text/FormatoRegional.h"

#include <string>

namespace pexal {

// The name and validity span, "igrf14 (1900–2030)"; a year that is not whole
// keeps two decimals with the decimal separator of `formato`. The built-in
// high-resolution model is "WMMHR-2025 (alta resolução)".
std::string RotuloModelo(const FormatoRegional& formato, const ModeloDaLista& modelo);

// What the model list says about a model besides its span (the item's tip):
// the old table has 5-year epochs and no annual variation before 2005.
std::string NotaModelo(const ModeloDaLista& modelo);

// A span of decimal years, "de 1900 a 2030".
std::string TextoPeriodo(const FormatoRegional& formato, double inicio, double fim);

// The model box after an accepted validity warning:
// "wmm2025 — fora do período, precisão degradada".
std::string TextoModeloForaDoPeriodo(const std::string& nome);

// An uncertainty in degrees as "± 0°22'", rounded to the nearest minute;
// 180° at most (and for a value that is no number).
std::string TextoIncerteza(double graus);

} // namespace pexal
