// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The part of the field synthesis that depends on the geocentric radius and
// colatitude only: for each order m, the sums over the degree n of the
// Schmidt semi-normalised Legendre functions P(n,m) and their derivatives
// weighted by the coefficients and (a/r)^(n+2). With them, a longitude costs
// O(N) instead of O(N^2).

#include "geomag/ParDeReais.h"

#include <cstddef>
#include <vector>

namespace pexal {

// Where (n, m) is in a triangular array of coefficients laid out by degree.
constexpr std::size_t IndiceGauss(int n, int m) {
    return static_cast<std::size_t>(n) * static_cast<std::size_t>(n + 1) / 2 +
           static_cast<std::size_t>(m);
}

// For one set of coefficients g(n,m), h(n,m) (nT, or nT/year for rates), by
// order m, with f(n) = (a/r)^(n+2):
struct SomasPorOrdem {
    std::vector<double> RadialG, RadialH; // sum of (n+1) f(n) P(n,m) g(n,m), h(n,m)
    std::vector<double> SulG, SulH;       // sum of f(n) dP(n,m)/dtheta g(n,m), h(n,m)
    std::vector<double> LesteG, LesteH;   // sum of f(n) P(n,m) g(n,m), h(n,m)
    // At a geographic pole only order 1 gives an east component: the sums of
    // f(n) g(n,1), h(n,1) times the limit of P(n,1) / sin(theta) there.
    double PoloG = 0, PoloH = 0;
};

// Rows of the recursion, kept between calls to spare allocations.
struct TrabalhoLegendre {
    std::vector<double> P[3], DP[3];
};

// Spherical components of a field at a point, nT (or nT/year for rates):
// radial (outward), southward, eastward.
struct ComponentesEsfericas {
    double Radial = 0, Sul = 0, Leste = 0;
};

// The field to degree `grau` and its rates to degree `grauTaxas` <= grau at a
// geocentric colatitude (cosine, sine), rho = a/r and a longitude given by
// sin(m lambda), cos(m lambda) for m = 0..max(grau, 1); one recursion, the
// sums kept in registers. gComTaxa, hComTaxa: each coefficient up to grauTaxas
// beside its rate, by IndiceGauss. For one point; for many longitudes at the same
// colatitude, SomaPorOrdem then ComponentesDasSomas.
void SintetizaPonto(double cosColat, double senColat, double rho, const double* senoM,
                    const double* cossenoM, const double* g, const double* h, int grau,
                    const ParDeReais* gComTaxa, const ParDeReais* hComTaxa, int grauTaxas,
                    TrabalhoLegendre& trabalho, ComponentesEsfericas& campo,
                    ComponentesEsfericas& taxas);

// The components at a longitude (sin, cos(m lambda)) from the sums of a
// colatitude whose sine is senColat.
ComponentesEsfericas ComponentesDasSomas(const SomasPorOrdem& s, int grau, double senColat,
                                         const double* senoM, const double* cossenoM);

// The sums of two sets of coefficients (the field to degree `grau` and its
// rates to degree `grauTaxas` <= grau) at a geocentric colatitude given by its
// cosine and sine and at rho = a/r, from one Legendre recursion. The arrays
// g, h, taxaG, taxaH are laid out by IndiceGauss. Degree at most GrauMaximoModelo.
void SomaPorOrdem(double cosColat, double senColat, double rho, const double* g, const double* h,
                  int grau, SomasPorOrdem& campo, const double* taxaG, const double* taxaH,
                  int grauTaxas, SomasPorOrdem& taxas, TrabalhoLegendre& trabalho);

} // namespace pexal
