// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Central meridians of the UTM (6-degree), RTM (2-degree) and LTM (1-degree) zones that
// contain a longitude, and its UTM zone number, as the central-meridian window shows them.

#include <string>
#include <string_view>

namespace pexal {

struct ResultadoMeridianos {
    std::string Utm;  // "%3d° W" or "%3d° E"
    std::string Rtm;  // "%3d° W" or "%3d° E"
    std::string Ltm;  // "%3d°30' W" or "%3d°30' E"
    std::string Zona; // "%3d"
    bool operator==(const ResultadoMeridianos&) const = default;
};

// From the longitude box's text, a packed value (ggg,mmss) or the display text. West when
// the value is negative or the text starts with "-" after blanks; unreadable text is 0.
// A central meridian of 180 degrees or more is reduced by 180 with its side switched, and
// the zone is numbered from the reduced UTM meridian on the side of the typed value.
ResultadoMeridianos CalculaMeridianos(std::string_view textoLongitude);

} // namespace pexal
