// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The point synthesis of a model of low degree (the main field, as WMM and
// IGRF). The Schmidt factors are folded into the coefficients when the model
// is loaded, so the Legendre functions follow the Gauss recursion with one
// constant per term:
//   P(n,m) = cos P(n-1,m) - K(n,m) P(n-2,m),  P(m,m) = sin P(m-1,m-1).
// The recursion carries the power of a/r: Q(n,m) = (a/r)^(n+2) P(n,m). Each
// row of degree n is worked two orders at a time (m even and odd in the two
// lanes of a pair): the recursion and the sums of the field and of its rates
// in one pass.

#include "geomag/ModeloCampo.h"
#include "geomag/ParDeReais.h"
#include "geomag/SomasPorOrdem.h"

#include <vector>

namespace pexal {

// The highest degree synthesised this way; SintetizaPonto serves the others.
inline constexpr int GrauMaximoSinteseBaixa = 16;

class SinteseGrauBaixo {
public:
    // Lays out the epoch's coefficients and rates, degrees 1..epoca.Grau (at
    // most GrauMaximoSinteseBaixa); rates above GrauTaxas are 0.
    void Prepara(const EpocaCampo& epoca);

    // The field and its rates at a geocentric colatitude (cosine, sine), at
    // rho = a/r and a longitude given by its sine and cosine: nT and nT/year.
    void Sintetiza(double cosColat, double senColat, double rho, double senLongitude,
                   double cosLongitude, ComponentesEsfericas& campo,
                   ComponentesEsfericas& taxas) const;

private:
    // Orders m = 2j and 2j + 1 of one degree n, one in each lane: g and h
    // times the Schmidt factor, their rates, and K(n,m); 0 past m = n.
    struct DuasOrdens {
        ParDeReais G, H, TaxaG, TaxaH, K;
    };
    std::vector<DuasOrdens> Termos; // by degree n = 1..Grau, then j = 0..n/2
    int Grau = 0;
};

} // namespace pexal
