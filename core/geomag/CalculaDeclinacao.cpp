// SPDX-License-Identifier: GPL-3.0-or-later
#include "geomag/ModeloGeomagnetico.h"
#include "geomag/ParDeReais.h"

#include <cmath>
#include <numbers>

namespace pexal {

namespace {
constexpr double GrausParaRadianos = std::numbers::pi / 180;
constexpr double RadianosParaGraus = 180 / std::numbers::pi;

// The order m in both lanes, for the longitude derivative of each term.
constexpr ParDeReais OrdemPar[DimensaoModelo] = {
    {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4},     {5, 5},     {6, 6},
    {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 13},
};
} // namespace

double ModeloGeomagnetico::CalculaDeclinacao(double altitudeMetros, double latitude,
                                             double longitude, double ano) {
    return CalculaDeclinacoes(altitudeMetros, latitude, longitude, ano, ano).Declinacao;
}

DeclinacoesDoPonto ModeloGeomagnetico::CalculaDeclinacoes(double altitudeMetros, double latitude,
                                                          double longitude, double ano,
                                                          double anoSeguinte) {
    const double alturaKm = altitudeMetros / 1000;
    PreparaPonto(alturaKm, latitude, longitude);
    UltimoPonto = Ponto{alturaKm, latitude, longitude};
    return Sintetiza(ano - Dados.EpocaModelo, anoSeguinte - Dados.EpocaModelo);
}

// Only what depends on a changed input is worked out again.
void ModeloGeomagnetico::PreparaPonto(double alturaKm, double latitude, double longitude) {
    EstadoGeomagnetico& e = Dados;
    const bool novo = !UltimoPonto;
    if (novo || alturaKm != UltimoPonto->AlturaKm || latitude != UltimoPonto->Latitude) {
        CalculaPosicao(alturaKm, latitude);
        CalculaLegendre();
    }
    if (novo || longitude != UltimoPonto->Longitude) {
        const double lambda = longitude * GrausParaRadianos;
        e.SenoM[1] = std::sin(lambda);
        e.CossenoM[1] = std::cos(lambda);
        CalculaTermosLongitude();
        for (int m = 0; m <= e.GrauMaximo; ++m) {
            SenoPar[m] = ParDeReais{e.SenoM[m], e.SenoM[m]};
            CossenoPar[m] = ParDeReais{e.CossenoM[m], e.CossenoM[m]};
        }
    }
}

// Declinations in degrees at the prepared point for two offsets from the epoch
// (years), side by side. The state keeps the coefficients and the field of the
// second one.
DeclinacoesDoPonto ModeloGeomagnetico::Sintetiza(double dt1, double dt2) {
    EstadoGeomagnetico& e = Dados;
    const int n0 = e.GrauMaximo;
    if (!DtPar || dt1 != (*DtPar)[0] || dt2 != (*DtPar)[1])
        AjustaCoeficientesPar(dt1, dt2);
    const auto& g = CoefG;
    const auto& h = CoefH;

    // Spherical components, nT: radial (outward), southward, eastward.
    const double ct = e.CosColat;
    const double st = e.SenColat;
    const bool noPolo = st == 0;
    const auto& P = e.Legendre;
    const auto& dP = e.DerivLegendre;
    const auto& senoM = SenoPar;
    const auto& cossenoM = CossenoPar;
    auto& polo = e.LegendrePolo;

    const double rho = RaioReferencia / e.RaioGeocentrico;
    double f = rho * rho;
    ParDeReais br{}, btheta{}, bphi{}, bpolo{};
    for (int n = 1; n <= n0; ++n) {
        f *= rho; // rho^(n + 2)
        const double fatorN = n + 1;
        {
            const double p = f * P[n][0];
            const ParDeReais t1 = g[n][0] * cossenoM[0];
            const ParDeReais t2 = g[n][0] * senoM[0];
            btheta = btheta - f * t1 * dP[n][0];
            bphi = bphi + OrdemPar[0] * t2 * p;
            br = br + fatorN * t1 * p;
        }
        for (int m = 1; m <= n; ++m) {
            const double p = f * P[n][m];
            const ParDeReais t1 = g[n][m] * cossenoM[m] + h[n][m] * senoM[m];
            const ParDeReais t2 = g[n][m] * senoM[m] - h[n][m] * cossenoM[m];
            btheta = btheta - f * t1 * dP[n][m];
            bphi = bphi + OrdemPar[m] * t2 * p;
            br = br + fatorN * t1 * p;
        }
        if (noPolo) { // order 1 at a geographic pole
            const ParDeReais t2 = g[n][1] * senoM[1] - h[n][1] * cossenoM[1];
            polo[n] = n == 1 ? polo[0] : ct * polo[n - 1] - e.Recorrencia[n][1] * polo[n - 2];
            bpolo = bpolo + OrdemPar[1] * t2 * f * polo[n];
        }
    }

    // Rotation into the geodetic frame.
    double declinacao[2], horizontal = 0;
    for (int i = 0; i < 2; ++i) {
        const double norte = -btheta[i] * e.CosRotacao - br[i] * e.SenRotacao;
        const double leste = noPolo ? bpolo[i] : bphi[i] / st;
        declinacao[i] = std::atan2(leste, norte) * RadianosParaGraus;
        if (i == 0)
            horizontal = std::sqrt(norte * norte + leste * leste); // nT, far from overflow
        e.ComponenteNorte = norte;
        e.ComponenteLeste = leste;
    }
    return {declinacao[0], declinacao[1], horizontal};
}

// Geocentric colatitude, radius and the rotation to the ellipsoid normal of a
// geodetic point (height in km, latitude in degrees) on the bound ellipsoid.
void ModeloGeomagnetico::CalculaPosicao(double alturaKm, double latitude) {
    EstadoGeomagnetico& e = Dados;
    const double a = e.SemiEixoA / 1000; // km
    const double b = e.SemiEixoB / 1000;
    const double a2 = a * a, b2 = b * b, c2 = a2 - b2;
    const double a4 = a2 * a2, b4 = b2 * b2, c4 = a4 - b4;

    const double phi = latitude * GrausParaRadianos;
    const double senPhi = std::sin(phi), cosPhi = std::cos(phi);
    const double sen2 = senPhi * senPhi, cos2 = cosPhi * cosPhi;
    const double h = alturaKm;

    const double q = std::sqrt(a2 - c2 * sen2);
    const double q1 = h * q;
    const double razao = (q1 + a2) / (q1 + b2);
    const double q2 = razao * razao;
    e.CosColat = senPhi / std::sqrt(q2 * cos2 + sen2);
    e.SenColat = std::sqrt(1 - e.CosColat * e.CosColat);
    const double r2 = h * h + 2 * q1 + (a4 - c4 * sen2) / (q * q);
    e.RaioGeocentrico = std::sqrt(r2);
    const double d = std::sqrt(a2 * cos2 + b2 * sen2);
    e.CosRotacao = (h + d) / e.RaioGeocentrico;
    e.SenRotacao = c2 * cosPhi * senPhi / (e.RaioGeocentrico * d);
}

// Legendre values P(n,m) of the geocentric colatitude and their derivatives, by recursion.
void ModeloGeomagnetico::CalculaLegendre() {
    EstadoGeomagnetico& e = Dados;
    auto& P = e.Legendre;
    auto& dP = e.DerivLegendre;
    const auto& K = e.Recorrencia;
    const double ct = e.CosColat;
    const double st = e.SenColat;
    if (e.GrauMaximo < 1)
        return;
    P[1][0] = ct * P[0][0];
    dP[1][0] = ct * dP[0][0] - st * P[0][0];
    P[1][1] = st * P[0][0];
    dP[1][1] = st * dP[0][0] + ct * P[0][0];
    for (int n = 2; n <= e.GrauMaximo; ++n) {
        P[n - 2][n - 1] = 0;
        dP[n - 2][n - 1] = 0;
        for (int m = 0; m < n; ++m) {
            P[n][m] = ct * P[n - 1][m] - K[n][m] * P[n - 2][m];
            dP[n][m] = ct * dP[n - 1][m] - st * P[n - 1][m] - K[n][m] * dP[n - 2][m];
        }
        P[n][n] = st * P[n - 1][n - 1];
        dP[n][n] = st * dP[n - 1][n - 1] + ct * P[n - 1][n - 1];
    }
}

// sin(m * longitude) and cos(m * longitude) for m = 2..N by the angle-sum recurrence.
void ModeloGeomagnetico::CalculaTermosLongitude() {
    EstadoGeomagnetico& e = Dados;
    const double s1 = e.SenoM[1], c1 = e.CossenoM[1];
    for (int m = 2; m <= e.GrauMaximo; ++m) {
        e.SenoM[m] = s1 * e.CossenoM[m - 1] + c1 * e.SenoM[m - 1];
        e.CossenoM[m] = c1 * e.CossenoM[m - 1] - s1 * e.SenoM[m - 1];
    }
}

// The coefficients at two dates, dt1 and dt2 years after the epoch.
void ModeloGeomagnetico::AjustaCoeficientesPar(double dt1, double dt2) {
    const EstadoGeomagnetico& e = Dados;
    const ParDeReais dt{dt1, dt2};
    for (int n = 1; n <= e.GrauMaximo; ++n) {
        for (int m = 0; m <= n; ++m)
            CoefG[n][m] = e.Coeficientes[n][m] + dt * e.VarSecular[n][m];
        for (int m = 1; m <= n; ++m)
            CoefH[n][m] = e.Coeficientes[m - 1][n] + dt * e.VarSecular[m - 1][n];
    }
    DtPar = dt;
}

} // namespace pexal
