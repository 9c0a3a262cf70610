#pragma once

#include <string>

namespace pexal {

// Removes and returns the text before the first separator (and the separator);
// with pulaSeparadores, separators at the front are dropped first.
std::string ExtraiCampo(std::string& texto, char separador, bool pulaSeparadores);

} // namespace pexal
