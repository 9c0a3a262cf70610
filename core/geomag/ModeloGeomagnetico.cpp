// SPDX-License-Identifier: GPL-3.0-or-later
#include "geomag/ModeloGeomagnetico.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pexal {

namespace {
// Turns one epoch's coefficients into the field at a geodetic point. Carrega comes first: it
// copies the coefficients, chooses between the low-degree and the general synthesis and drops what
// was cached. Each calculation then finds the geocentric position, sums the field and its rates as
// two separate vectors, rotates both into the geodetic frame and only there applies the years
// since the epoch. The calculations write to the shared position, sums and work arrays, so one
// object must not be used by two threads at once.
constexpr double GrausParaRadianos = std::numbers::pi / 180;
constexpr double RadianosParaGraus = 180 / std::numbers::pi;

// A table's rows 1..grau laid out by IndiceGauss (rows it lacks are 0), into
// `valores`, whose memory is kept from load to load.
void Triangular(const TabelaGauss& tabela, int grau, std::vector<double>& valores) {
    // Zeroing the whole length first leaves no value of an earlier load in rows the table lacks.
    valores.assign(IndiceGauss(grau + 1, 0), 0.0);
    // The lower of the two degrees bounds the copy, because a pointer to a row past the table's
    // last one would lie outside its storage.
    for (int n = 1; n <= std::min(grau, tabela.Grau()); ++n)
        std::copy(tabela[n], tabela[n] + n + 1, valores.begin() + IndiceGauss(n, 0));
}
} // namespace

void ModeloGeomagnetico::Carrega(const ModeloCampo& modelo, double ano, double semiEixoA,
                                 double semiEixoB) {
    // Whatever is kept from the epoch is copied below, so `modelo` need not outlive this call.
    const EpocaCampo& epoca = EpocaDoAno(modelo, ano);
    GrauCampo = epoca.Grau;
    GrauTaxas = epoca.GrauTaxas;
    EpocaModelo = epoca.Ano;
    SemiEixoA = semiEixoA;
    SemiEixoB = semiEixoB;
    Triangular(epoca.Campo.G, GrauCampo, G);
    Triangular(epoca.Campo.H, GrauCampo, H);
    Triangular(epoca.Taxas.G, GrauTaxas, TaxaG);
    Triangular(epoca.Taxas.H, GrauTaxas, TaxaH);
    // Degrees 12 and 13 take the low-degree path, 133 the general one, which reads each
    // coefficient paired with its rate.
    GrauBaixo = GrauCampo <= GrauMaximoSinteseBaixa;
    if (GrauBaixo) {
        SinteseBaixa.Prepara(epoca);
        GComTaxa.clear();
        HComTaxa.clear();
    } else {
        GComTaxa.resize(TaxaG.size());
        HComTaxa.resize(TaxaH.size());
        // G[i] exists for each i here: an epoch's degree counts its rates too, so GrauTaxas does
        // not exceed GrauCampo.
        for (std::size_t i = 0; i < TaxaG.size(); ++i) {
            GComTaxa[i] = ParDeReais{G[i], TaxaG[i]};
            HComTaxa[i] = ParDeReais{H[i], TaxaH[i]};
        }
    }
    // Orders 0 to N need N + 1 entries; the floor of 1 keeps room for order 1 even at degree 0.
    SenoM.assign(static_cast<std::size_t>(std::max(GrauCampo, 1)) + 1, 0.0);
    CossenoM.assign(SenoM.size(), 0.0);
    // The cached position belongs to the previous ellipsoid and the sums to the previous
    // coefficients; without both resets, a repeated height and latitude would reuse them.
    UltimaPosicao.reset();
    SomasProntas = false;
}

CampoDoPonto ModeloGeomagnetico::CalculaCampo(double altitudeMetros, double latitude,
                                              double longitude, double ano) {
    const Vetores v = Sintetiza(altitudeMetros / 1000, latitude, longitude);
    // Negative for a year before the epoch. With epoch 2025 and year 2027.5, dt is 2.5, so X =
    // 20000 nT with a rate of 10 becomes 20025.
    const double dt = ano - EpocaModelo; // years
    return CampoDoVetor({v.X + dt * v.TaxaX, v.Y + dt * v.TaxaY, v.Z + dt * v.TaxaZ, v.TaxaX,
                         v.TaxaY, v.TaxaZ});
}

DeclinacoesDoPonto ModeloGeomagnetico::CalculaDeclinacoes(double altitudeMetros, double latitude,
                                                          double longitude, double ano,
                                                          double anoSeguinte) {
    return Declinacoes(Sintetiza(altitudeMetros / 1000, latitude, longitude), ano, anoSeguinte);
}

DeclinacoesDoPonto ModeloGeomagnetico::CalculaDeclinacoesNaLinha(double altitudeMetros,
                                                                 double latitude, double longitude,
                                                                 double ano, double anoSeguinte) {
    return Declinacoes(SintetizaNaLinha(altitudeMetros / 1000, latitude, longitude), ano,
                       anoSeguinte);
}

DeclinacoesDoPonto ModeloGeomagnetico::Declinacoes(const Vetores& v, double ano,
                                                   double anoSeguinte) const {
    // One synthesis serves both years, since only dt differs between them.
    const double dt1 = ano - EpocaModelo, dt2 = anoSeguinte - EpocaModelo; // years
    const double x1 = v.X + dt1 * v.TaxaX, y1 = v.Y + dt1 * v.TaxaY;
    const double x2 = v.X + dt2 * v.TaxaX, y2 = v.Y + dt2 * v.TaxaY;
    // East over north, so declination is positive to the east, within -180 to 180: x = 20000, y =
    // -20000 gives -45.
    return {std::atan2(y1, x1) * RadianosParaGraus, std::atan2(y2, x2) * RadianosParaGraus,
            std::sqrt(x1 * x1 + y1 * y1),
            VetorCampo{x1, y1, v.Z + dt1 * v.TaxaZ, v.TaxaX, v.TaxaY, v.TaxaZ}};
}

ModeloGeomagnetico::Vetores ModeloGeomagnetico::Sintetiza(double alturaKm, double latitude,
                                                         double longitude) {
    Posiciona(alturaKm, latitude);
    // Posiciona has filled the optional by now, even for the first point after a load.
    const Posicao& p = *UltimaPosicao;
    ComponentesEsfericas campo, taxas;
    if (GrauBaixo) {
        const double lambda = longitude * GrausParaRadianos;
        SinteseBaixa.Sintetiza(p.CosColat, p.SenColat, RaioReferencia / p.Raio, std::sin(lambda),
                               std::cos(lambda), campo, taxas);
        return NoReferencialGeodesico(campo, taxas);
    }
    // The general path reads the sines and cosines of every order from the tables, so they must be
    // filled first; the low-degree path derives its own from order 1.
    CalculaTermosLongitude(longitude);
    SintetizaPonto(p.CosColat, p.SenColat, RaioReferencia / p.Raio, SenoM.data(), CossenoM.data(),
                   G.data(), H.data(), GrauCampo, GComTaxa.data(), HComTaxa.data(), GrauTaxas, Trabalho,
                   campo, taxas);
    return NoReferencialGeodesico(campo, taxas);
}

ModeloGeomagnetico::Vetores ModeloGeomagnetico::SintetizaNaLinha(double alturaKm, double latitude,
                                                                double longitude) {
    Posiciona(alturaKm, latitude);
    const Posicao& p = *UltimaPosicao;
    // The sums do not depend on longitude. A point calculated elsewhere in between clears this
    // flag through Posiciona, so the row's sums are then made again.
    if (!SomasProntas) {
        SomaPorOrdem(p.CosColat, p.SenColat, RaioReferencia / p.Raio, G.data(), H.data(),
                     GrauCampo, SomasCampo, TaxaG.data(), TaxaH.data(), GrauTaxas, SomasTaxas,
                     Trabalho);
        SomasProntas = true;
    }
    CalculaTermosLongitude(longitude);
    const ComponentesEsfericas campo =
        ComponentesDasSomas(SomasCampo, GrauCampo, p.SenColat, SenoM.data(), CossenoM.data());
    const ComponentesEsfericas taxas =
        GrauTaxas > 0
            ? ComponentesDasSomas(SomasTaxas, GrauTaxas, p.SenColat, SenoM.data(), CossenoM.data())
            : ComponentesEsfericas{};
    return NoReferencialGeodesico(campo, taxas);
}

// Rotation of the spherical components into the geodetic frame.
ModeloGeomagnetico::Vetores
ModeloGeomagnetico::NoReferencialGeodesico(const ComponentesEsfericas& campo,
                                           const ComponentesEsfericas& taxas) const {
    const Posicao& p = *UltimaPosicao;
    // Sul points south and Radial outward, hence the minus signs. East is the axis of the rotation
    // and passes through unchanged.
    const auto norte = [&](const ComponentesEsfericas& c) {
        return -c.Sul * p.CosRotacao - c.Radial * p.SenRotacao;
    };
    const auto abaixo = [&](const ComponentesEsfericas& c) {
        return c.Sul * p.SenRotacao - c.Radial * p.CosRotacao;
    };
    return {norte(campo), campo.Leste, abaixo(campo), norte(taxas), taxas.Leste, abaixo(taxas)};
}

// sin(m * longitude) and cos(m * longitude) by the angle-sum recurrence.
void ModeloGeomagnetico::CalculaTermosLongitude(double longitude) {
    const double lambda = longitude * GrausParaRadianos;
    const double s1 = std::sin(lambda), c1 = std::cos(lambda);
    double* seno = SenoM.data();
    double* cosseno = CossenoM.data();
    cosseno[0] = 1;
    seno[0] = 0;
    // Each order needs both values of the one before. At longitude 90, s1 = 1 and c1 is about 0,
    // so order 2 gets sine 0 and cosine -1.
    for (int m = 1; m < static_cast<int>(SenoM.size()); ++m) {
        seno[m] = s1 * cosseno[m - 1] + c1 * seno[m - 1];
        cosseno[m] = c1 * cosseno[m - 1] - s1 * seno[m - 1];
    }
}

// The position is worked out again only for a new height or latitude.
void ModeloGeomagnetico::Posiciona(double alturaKm, double latitude) {
    // The optional is tested before it is read. Exact equality suits a grid row, which repeats the
    // same numbers; a NaN equals nothing and is worked out each time.
    if (UltimaPosicao && alturaKm == UltimaPosicao->AlturaKm &&
        latitude == UltimaPosicao->Latitude)
        return;
    CalculaPosicao(alturaKm, latitude);
    SomasProntas = false;
}

// Geocentric colatitude, radius and the rotation to the ellipsoid normal of a
// geodetic point (height in km, latitude in degrees) on the bound ellipsoid.
void ModeloGeomagnetico::CalculaPosicao(double alturaKm, double latitude) {
    const double a = SemiEixoA / 1000; // km
    const double b = SemiEixoB / 1000;
    // c2 and c4 vanish for a sphere, which leaves no rotation and a radius of a + h.
    const double a2 = a * a, b2 = b * b, c2 = a2 - b2;
    const double a4 = a2 * a2, b4 = b2 * b2, c4 = a4 - b4;

    const double phi = latitude * GrausParaRadianos;
    const double senPhi = std::sin(phi), cosPhi = std::cos(phi);
    const double sen2 = senPhi * senPhi, cos2 = cosPhi * cosPhi;
    const double h = alturaKm;

    const double q = std::sqrt(a2 - c2 * sen2);
    const double q1 = h * q;
    // The tangent of the geocentric latitude is that of the geodetic one divided by this ratio: a2
    // / b2 at height 0, nearing 1 as the height grows.
    const double razao = (q1 + a2) / (q1 + b2);
    const double q2 = razao * razao;
    Posicao p;
    p.AlturaKm = alturaKm;
    p.Latitude = latitude;
    p.CosColat = senPhi / std::sqrt(q2 * cos2 + sen2);
    // Latitude 90 gives exactly 0 here, the value for which SinteseGrauBaixo takes its polar limit
    // instead of dividing by the sine.
    p.SenColat = std::sqrt(1 - p.CosColat * p.CosColat);
    // At height 0 this gives a2 on the equator and b4 / b2 = b2 at a pole.
    const double r2 = h * h + 2 * q1 + (a4 - c4 * sen2) / (q * q);
    p.Raio = std::sqrt(r2);
    const double d = std::sqrt(a2 * cos2 + b2 * sen2);
    // The angle between the radius and the ellipsoid normal: nil on the equator and at the poles,
    // about 0.19 degrees at latitude 45 on an Earth-like ellipsoid.
    p.CosRotacao = (h + d) / p.Raio;
    p.SenRotacao = c2 * cosPhi * senPhi / (p.Raio * d);
    UltimaPosicao = p;
}

} // namespace pexal
