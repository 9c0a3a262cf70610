// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Central meridians of the UTM (6-degree), RTM (2-degree) and LTM (1-degree) zones that
// contain a longitude, and its UTM zone number, as the central-meridian window shows them.

#include <string>

namespace pexal {

struct ResultadoMeridianos {
    std::string Utm;  // "%3d° W" or "%3d° E"
    std::string Rtm;  // "%3d° W" or "%3d° E"
    std::string Ltm;  // "%3d°30' W" or "%3d°30' E"
    std::string Zona; // "%3d"
    bool operator==(const ResultadoMeridianos&) const = default;
};

// For a longitude in degrees within -180..180, west when negative (-0 too).
// 180 and -180 are the same meridian, given on the side of the sign: zone 60
// (177° E) or zone 1 (177° W), as the sheet names take them.
ResultadoMeridianos CalculaMeridianos(double longitudeGraus);

} // namespace pexal
