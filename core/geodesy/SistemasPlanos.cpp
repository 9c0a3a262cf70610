#include "geodesy/SistemasPlanos.h"

namespace pexal {

const SistemaPlano* SistemaPlanoDoIndice(int indice) {
    if (indice < 1 || indice > static_cast<int>(SistemasPlanos.size()))
        return nullptr;
    return &SistemasPlanos[static_cast<std::size_t>(indice - 1)];
}

} // namespace pexal
