// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seven elements of the geomagnetic field at a point, in the geodetic
// frame (north, east, down), and their yearly rates as the model publishers
// define them: the instantaneous rates that follow from the field's vector
// and the rate of that vector.

namespace pexal {

struct ElementosCampo {
    double X = 0; // north component, nT
    double Y = 0; // east component, nT
    double Z = 0; // vertical component (down positive), nT
    double H = 0; // horizontal intensity, nT
    double F = 0; // total intensity, nT
    double I = 0; // inclination (down positive), degrees
    double D = 0; // declination (east positive, -180..180), degrees
};

// The elements at a date and their rates: nT/year and degrees/year.
struct CampoDoPonto {
    ElementosCampo Valor;
    ElementosCampo Taxa;
};

// The field's vector in the geodetic frame and its yearly rate.
struct VetorCampo {
    double X = 0, Y = 0, Z = 0;             // north, east, down; nT
    double TaxaX = 0, TaxaY = 0, TaxaZ = 0; // nT/year
};

// The seven elements of the vector and their rates.
CampoDoPonto CampoDoVetor(const VetorCampo& vetor);

// The elements of the vector (X, Y, Z), nT.
ElementosCampo ElementosDoVetor(double x, double y, double z);

// The rates of the elements of `campo` whose vector changes by (taxaX, taxaY,
// taxaZ) nT/year. Where H is 0 the rate of D is 0; where F is 0 that of I too.
ElementosCampo TaxasDosElementos(const ElementosCampo& campo, double taxaX, double taxaY,
                                 double taxaZ);

} // namespace pexal
