// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sets the process-wide separators for the life of one object and restores the
// previous ones afterwards.

#include "text/FormatoRegional.h"

namespace pexal {

class FormatoTemporario {
public:
    explicit FormatoTemporario(const FormatoRegional& formato) : anterior_(FormatoAtual()) {
        DefineFormato(formato);
    }
    ~FormatoTemporario() { DefineFormato(anterior_); }
    FormatoTemporario(const FormatoTemporario&) = delete;
    FormatoTemporario& operator=(const FormatoTemporario&) = delete;

private:
    FormatoRegional anterior_;
};

// Brazil: decimal comma, thousands point.
inline const FormatoRegional FormatoBrasileiro{",", ".", "/"};
// Decimal point, thousands comma.
inline const FormatoRegional FormatoPonto{".", ",", "/"};

} // namespace pexal
