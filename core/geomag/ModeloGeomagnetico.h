// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The field synthesis: a loaded model (one epoch's coefficients and rates of a
// ModeloCampo, and the ellipsoid of the datum) gives the field of a point at a
// decimal year: its seven elements and their rates, or the declinations at
// two years. Whether a year is within the model's span is the caller's
// question (AvisoDeValidade), not the synthesis's.
//
// How: the field is linear in the coefficients, and the coefficients are
// linear in time, so the field at t is the field of the epoch's coefficients
// plus (t - epoch) times the field of the rates; the crustal degrees (above
// the rates' degree) are summed once whatever the year. A point costs O(N^2)
// (one Legendre recursion); a model of low degree (WMM, IGRF) takes
// SinteseGrauBaixo, the others SintetizaPonto. Along a row of a grid the Legendre functions are
// summed over the degree for each order once per height and latitude
// (SomasPorOrdem); each longitude then costs O(N).

#include "geomag/ElementosCampo.h"
#include "geomag/ModeloCampo.h"
#include "geomag/SinteseGrauBaixo.h"
#include "geomag/SomasPorOrdem.h"

#include <optional>
#include <vector>

namespace pexal {

// Declinations of one point at two years, degrees, and the horizontal
// intensity and field vector at the first year.
struct DeclinacoesDoPonto {
    double Declinacao;             // at the first year
    double DeclinacaoSeguinte;     // at the second year
    double IntensidadeHorizontal;  // H at the first year, nT
    VetorCampo Vetor;              // at the first year
};

class ModeloGeomagnetico {
public:
    inline static constexpr double RaioReferencia = 6371.2; // km

    // Binds the epoch of `modelo` that serves the decimal year (EpocaDoAno)
    // and the ellipsoid (semi-axes in metres).
    void Carrega(const ModeloCampo& modelo, double ano, double semiEixoA, double semiEixoB);

    // The seven elements and their yearly rates at a geodetic point (height
    // in metres, latitude and longitude in degrees) for a decimal year.
    CampoDoPonto CalculaCampo(double altitudeMetros, double latitude, double longitude, double ano);

    // The declinations of one point at two decimal years (the second with the
    // same epoch's coefficients and rates) and H at the first.
    DeclinacoesDoPonto CalculaDeclinacoes(double altitudeMetros, double latitude, double longitude,
                                          double ano, double anoSeguinte);

    // CalculaDeclinacoes for many longitudes at one height and latitude, as a
    // row of a grid: the per-order sums are kept while the height and latitude
    // repeat. Equal to CalculaDeclinacoes up to rounding.
    DeclinacoesDoPonto CalculaDeclinacoesNaLinha(double altitudeMetros, double latitude,
                                                 double longitude, double ano,
                                                 double anoSeguinte);

    int Grau() const { return GrauCampo; }    // N of the loaded epoch
    double Epoca() const { return EpocaModelo; } // decimal year of the loaded epoch

private:
    // The field of the epoch's coefficients and of the rates at a point, in
    // the geodetic frame: nT and nT/year.
    struct Vetores {
        double X, Y, Z;
        double TaxaX, TaxaY, TaxaZ;
    };
    Vetores Sintetiza(double alturaKm, double latitude, double longitude);
    Vetores SintetizaNaLinha(double alturaKm, double latitude, double longitude);
    Vetores NoReferencialGeodesico(const ComponentesEsfericas& campo,
                                   const ComponentesEsfericas& taxas) const;
    DeclinacoesDoPonto Declinacoes(const Vetores& v, double ano, double anoSeguinte) const;
    void CalculaTermosLongitude(double longitude);
    void Posiciona(double alturaKm, double latitude);
    void CalculaPosicao(double alturaKm, double latitude);

    int GrauCampo = 0;
    int GrauTaxas = 0;
    double EpocaModelo = 0;                 // decimal year
    double SemiEixoA = 0, SemiEixoB = 0;    // ellipsoid, metres
    std::vector<double> G, H;               // g(n,m), h(n,m) by IndiceGauss, nT
    std::vector<double> TaxaG, TaxaH;       // their rates up to GrauTaxas, nT/year
    std::vector<ParDeReais> GComTaxa, HComTaxa; // {g, its rate}, {h, its rate} up to GrauTaxas
    bool GrauBaixo = false;                 // the point synthesis by SinteseBaixa
    SinteseGrauBaixo SinteseBaixa;          // laid out when GrauBaixo

    // The geocentric position of the last height and latitude.
    struct Posicao {
        double AlturaKm, Latitude;             // the geodetic inputs, km and degrees
        double CosColat, SenColat;             // geocentric colatitude
        double Raio;                           // km
        double CosRotacao, SenRotacao;         // geocentric radius to ellipsoid normal
    };
    std::optional<Posicao> UltimaPosicao; // none right after a load
    bool SomasProntas = false;             // SomasCampo and SomasTaxas are at UltimaPosicao
    SomasPorOrdem SomasCampo, SomasTaxas;
    TrabalhoLegendre Trabalho;
    std::vector<double> SenoM, CossenoM;   // sin, cos(m * longitude)
};

} // namespace pexal
