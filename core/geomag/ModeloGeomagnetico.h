// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The field synthesis: a loaded model (one epoch's coefficients and rates of a
// ModeloCampo, and the ellipsoid of the datum) gives the magnetic declination
// of a point at a decimal year. Whether a year is within the model's span is
// the caller's question (AvisoDeValidade), not the synthesis's.

#include "geomag/ModeloCampo.h"
#include "geomag/ParDeReais.h"

namespace pexal {

// What the synthesis keeps between calls. Layout of the 14 x 14 coefficient
// arrays: g(n,m) at [n][m] (m <= n), h(n,m) at [m-1][n] (1 <= m <= n).
struct EstadoGeomagnetico {
    int GrauMaximo = 0;                                       // N of the loaded epoch, at most 13
    double EpocaModelo = 0;                                   // decimal year
    double SemiEixoA = 0, SemiEixoB = 0;                      // ellipsoid, metres
    double Coeficientes[DimensaoModelo][DimensaoModelo] = {}; // g, h times S(n,m), nT
    double VarSecular[DimensaoModelo][DimensaoModelo] = {};   // rates times S(n,m), nT/year
    double Recorrencia[DimensaoModelo][DimensaoModelo] = {};  // K(n,m) of the Legendre recursion
    // S(n,m) after a load; the Legendre values P(n,m) after a synthesis.
    double Legendre[DimensaoModelo][DimensaoModelo] = {};
    double DerivLegendre[DimensaoModelo][DimensaoModelo] = {}; // dP(n,m)/d(colatitude)
    double SenoM[DimensaoModelo] = {};                         // sin(m * longitude)
    double CossenoM[DimensaoModelo] = {};                      // cos(m * longitude)
    double LegendrePolo[DimensaoModelo] = {}; // order-1 values at a geographic pole

    // Geometry of the last point.
    double CosColat = 0, SenColat = 0;     // geocentric colatitude
    double RaioGeocentrico = 0;            // km
    double CosRotacao = 0, SenRotacao = 0; // geocentric radius to ellipsoid normal

    // Field of the last synthesis (its second year) in the geodetic frame, nT.
    double ComponenteNorte = 0; // X
    double ComponenteLeste = 0; // Y
};

// Declinations of one point at two years, degrees, and the horizontal
// intensity at the first year, nT.
struct DeclinacoesDoPonto {
    double Declinacao;             // at the first year
    double DeclinacaoSeguinte;     // at the second year
    double IntensidadeHorizontal;  // H at the first year
};

class ModeloGeomagnetico {
public:
    inline static constexpr double RaioReferencia = 6371.2; // km

    // Binds the epoch of `modelo` that serves the decimal year (EpocaDoAno)
    // and the ellipsoid (semi-axes in metres); forgets the last point.
    void Carrega(const ModeloCampo& modelo, double ano, double semiEixoA, double semiEixoB);

    // Declination in degrees (-180..180, east positive) at a geodetic point
    // (height in metres, latitude and longitude in degrees) for a decimal year.
    double CalculaDeclinacao(double altitudeMetros, double latitude, double longitude, double ano);

    // The syntheses of one point at two years in a single pass, each equal to
    // CalculaDeclinacao of its year; the state afterwards is that of the second.
    DeclinacoesDoPonto CalculaDeclinacoes(double altitudeMetros, double latitude, double longitude,
                                          double ano, double anoSeguinte);

    const EstadoGeomagnetico& Estado() const { return Dados; }

private:
    void PreparaPonto(double alturaKm, double latitude, double longitude);
    DeclinacoesDoPonto Sintetiza(double dt1, double dt2);
    void AjustaCoeficientesPar(double dt1, double dt2);
    void CalculaPosicao(double alturaKm, double latitude);
    void CalculaLegendre();
    void CalculaTermosLongitude();

    EstadoGeomagnetico Dados;

    // The point of the last synthesis, whose position, Legendre values and
    // longitude terms are still in Dados; none right after a load.
    struct Ponto {
        double AlturaKm, Latitude, Longitude; // km, degrees
    };
    std::optional<Ponto> UltimoPonto;

    // The syntheses at two dates side by side: g(n,m) and h(n,m) at both, nT,
    // laid out by [n][m], for the offsets from the epoch in DtPar (years). Kept
    // while the offsets repeat, as they do from point to point of a batch.
    ParDeReais CoefG[DimensaoModelo][DimensaoModelo] = {};
    ParDeReais CoefH[DimensaoModelo][DimensaoModelo] = {};
    std::optional<ParDeReais> DtPar; // none after a load
    // SenoM and CossenoM in both lanes.
    ParDeReais SenoPar[DimensaoModelo] = {};
    ParDeReais CossenoPar[DimensaoModelo] = {};
};

} // namespace pexal
