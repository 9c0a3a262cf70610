// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Separators the tests pass to the text routines.

#include "text/FormatoRegional.h"

namespace pexal {

// Brazil: decimal comma, thousands point (the program's own).
inline const FormatoRegional FormatoBrasileiro{",", ".", "/"};
// Decimal point, thousands comma.
inline const FormatoRegional FormatoPonto{".", ",", "/"};

} // namespace pexal
