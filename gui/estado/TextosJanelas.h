// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts that the main window hands to the central-meridian window and to
// the chart window: the point's latitude and longitude as they stand.

#include "gui/estado/EstadoCalculo.h"

#include <string>

namespace pexal {

// The longitude as a packed sexagesimal value, e.g. "-50,3612".
std::string TextoParaMeridiano(const EstadoCalculo& estado);

struct TextosCarta {
    std::string Latitude;     // display text with whole seconds, " -27°30'15"
    std::string Longitude;    // the same
    std::string LatitudeGms;  // packed sexagesimal value, "-27,3015"
    std::string LongitudeGms; // the same
};

TextosCarta TextosParaCarta(const EstadoCalculo& estado);

} // namespace pexal
