// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one reader of every angle typed into the windows' boxes.

#include <string_view>

namespace pexal {

// A typed angle, packed (-15,4730) or with the degree sign as the boxes show
// it (-15°47'30"), in decimal degrees within -limite..limite. Throws ErroCampo
// naming `campo`.
double LeAnguloDigitado(std::string_view texto, double limite, std::string_view campo);

} // namespace pexal
