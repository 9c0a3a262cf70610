// SPDX-License-Identifier: GPL-3.0-or-later
#include "geomag/ElementosCampo.h"

#include <cmath>
#include <numbers>

namespace pexal {

namespace {
constexpr double RadianosParaGraus = 180 / std::numbers::pi;
}

CampoDoPonto CampoDoVetor(const VetorCampo& v) {
    CampoDoPonto campo;
    campo.Valor = ElementosDoVetor(v.X, v.Y, v.Z);
    // Needs the finished elements, since the rates divide by H and F.
    campo.Taxa = TaxasDosElementos(campo.Valor, v.TaxaX, v.TaxaY, v.TaxaZ);
    return campo;
}

ElementosCampo ElementosDoVetor(double x, double y, double z) {
    ElementosCampo e;
    e.X = x;
    e.Y = y;
    e.Z = z;
    e.H = std::sqrt(x * x + y * y); // nT, far from overflow
    e.F = std::sqrt(x * x + y * y + z * z);
    e.I = std::atan2(z, e.H) * RadianosParaGraus;
    e.D = std::atan2(y, x) * RadianosParaGraus;
    return e;
}

ElementosCampo TaxasDosElementos(const ElementosCampo& c, double taxaX, double taxaY,
                                 double taxaZ) {
    ElementosCampo t;
    t.X = taxaX;
    t.Y = taxaY;
    t.Z = taxaZ;
    const double h2 = c.H * c.H, f2 = c.F * c.F;
    t.H = c.H > 0 ? (c.X * taxaX + c.Y * taxaY) / c.H : 0;
    t.F = c.F > 0 ? (c.X * taxaX + c.Y * taxaY + c.Z * taxaZ) / c.F : 0;
    // Derivative of atan2(Y, X): X = 20000, Y = 0 and taxaY = 100 give 0.005 radians, about 0.29
    // degrees a year.
    t.D = h2 > 0 ? (c.X * taxaY - c.Y * taxaX) / h2 * RadianosParaGraus : 0;
    // Uses t.H, so the rate of H has to be worked out first.
    t.I = f2 > 0 ? (c.H * taxaZ - c.Z * t.H) / f2 * RadianosParaGraus : 0;
    return t;
}

} // namespace pexal
