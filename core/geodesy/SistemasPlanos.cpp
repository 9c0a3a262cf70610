// SPDX-License-Identifier: GPL-3.0-or-later
#include "geodesy/SistemasPlanos.h"

#include <cmath>

namespace pexal {

const SistemaPlano* SistemaDoTipo(TipoCoordenada tipo) {
    // Geodesica is enumerator 0, so Utm maps to index 0 and Rtm to 2.
    if (tipo == TipoCoordenada::Geodesica)
        return nullptr;
    return &SistemasPlanos[static_cast<std::size_t>(tipo) - 1];
}

double MeridianoDaZona(double larguraFuso, double deslocFuso, double longitude) {
    // With UTM's values, -47.3 gives trunc(7.88) * 6 + 3 = 45, negated to -45.
    const double meridiano =
        std::trunc(std::fabs(longitude) / larguraFuso) * larguraFuso + deslocFuso;
    return longitude < 0 ? -meridiano : meridiano;
}

} // namespace pexal
