// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace pexal {

// Removes and returns the text before the first separator (and the separator);
// with pulaSeparadores, separators at the front are dropped first.
std::string ExtraiCampo(std::string& texto, char separador, bool pulaSeparadores);

// The same on a view, without skipping: the field is a view into `resto`'s text.
std::string_view ExtraiCampo(std::string_view& resto, char separador);

} // namespace pexal
