/*
 * Maps an index to its datum; -1 or 4 yields the first.
 */
#include "geodesy/Datums.h"

namespace pexal {

const Datum& DatumDoIndice(int indice) {
    if (indice < 0 || indice >= static_cast<int>(Datums.size()))
        return Datums[0];
    return Datums[static_cast<std::size_t>(indice)];
}

} // namespace pexal
