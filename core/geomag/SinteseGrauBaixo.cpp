// SPDX-License-Identifier: GPL-3.0-or-later
#include "geomag/SinteseGrauBaixo.h"

#include <cmath>

namespace pexal {

namespace {

// Pairs of a row of the highest degree, and the pair of zeros after it.
constexpr int ParesPorLinha = GrauMaximoSinteseBaixa / 2 + 2;

// The constants of every degree up to GrauMaximoSinteseBaixa, by IndiceGauss:
// the Schmidt factors S(n,m) = P(n,m) Schmidt / P(n,m) Gauss and K(n,m) of
// the Gauss recursion (0 for m = n).
struct FatoresGauss {
    double Schmidt[IndiceGauss(GrauMaximoSinteseBaixa + 1, 0)];
    double K[IndiceGauss(GrauMaximoSinteseBaixa + 1, 0)];

    FatoresGauss() {
        Schmidt[0] = 1;
        K[0] = 0;
        for (int n = 1; n <= GrauMaximoSinteseBaixa; ++n) {
            Schmidt[IndiceGauss(n, 0)] = Schmidt[IndiceGauss(n - 1, 0)] * (2 * n - 1) / n;
            for (int m = 1; m <= n; ++m) {
                const double j = m == 1 ? 2 : 1;
                Schmidt[IndiceGauss(n, m)] =
                    Schmidt[IndiceGauss(n, m - 1)] * std::sqrt((n - m + 1) * j / (n + m));
            }
            for (int m = 0; m <= n; ++m)
                K[IndiceGauss(n, m)] =
                    m < n ? double((n - 1) * (n - 1) - m * m) / ((2 * n - 1) * (2 * n - 3)) : 0.0;
        }
    }
};

const FatoresGauss& Fatores() {
    static const FatoresGauss fatores;
    return fatores;
}

// {2j, 2j+1}: the orders of pair j.
constexpr ParDeReais OrdensDoPar[ParesPorLinha] = {
    {0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}, {12, 13}, {14, 15}, {16, 17}, {18, 19}};
static_assert(ParesPorLinha == 10);

// The lane of an even and of an odd order.
constexpr ParDeReais LadoDaOrdem[2] = {{1, 0}, {0, 1}};

} // namespace

void SinteseGrauBaixo::Prepara(const EpocaCampo& epoca) {
    const FatoresGauss& fatores = Fatores();
    static constexpr double LinhaDeZeros[GrauMaximoSinteseBaixa + 1] = {};
    // Row n of a table, or zeros where the table has no such row.
    const auto linhaDe = [](const TabelaGauss& tabela, int n) {
        return n <= tabela.Grau() ? tabela[n] : LinhaDeZeros;
    };
    Grau = epoca.Grau;
    Termos.clear();
    Termos.reserve(static_cast<std::size_t>(Grau + 2) * (Grau + 2) / 4 + 1);
    for (int n = 1; n <= Grau; ++n) {
        const double* schmidt = fatores.Schmidt + IndiceGauss(n, 0);
        const double* k = fatores.K + IndiceGauss(n, 0);
        const double* g = linhaDe(epoca.Campo.G, n);
        const double* h = linhaDe(epoca.Campo.H, n);
        const double* taxaG = linhaDe(epoca.Taxas.G, n);
        const double* taxaH = linhaDe(epoca.Taxas.H, n);
        const auto par = [&](const double* valores, int m) {
            return m < n ? ParDeReais{valores[m] * schmidt[m], valores[m + 1] * schmidt[m + 1]}
                         : ParDeReais{valores[m] * schmidt[m], 0};
        };
        for (int m = 0; m <= n; m += 2)
            Termos.push_back({par(g, m), par(h, m), par(taxaG, m), par(taxaH, m),
                              m < n ? ParDeReais{k[m], k[m + 1]} : ParDeReais{k[m], 0}});
    }
}

void SinteseGrauBaixo::Sintetiza(double ct, double st, double rho, double s1, double c1,
                                 ComponentesEsfericas& campo, ComponentesEsfericas& taxas) const {
    // {cos, sin(m lambda)} for m = 2j, 2j+1, j = 0..Grau/2, stepping by 2
    // lambda; and m times them, for the eastward sums.
    ParDeReais cosseno[ParesPorLinha], seno[ParesPorLinha];
    ParDeReais mCosseno[ParesPorLinha], mSeno[ParesPorLinha];
    {
        const double c2 = c1 * c1 - s1 * s1, s2 = 2 * s1 * c1;
        ParDeReais c{1, c1}, s{0, s1};
        for (int j = 0; 2 * j <= Grau; ++j) {
            cosseno[j] = c;
            seno[j] = s;
            mCosseno[j] = OrdensDoPar[j] * c;
            mSeno[j] = OrdensDoPar[j] * s;
            const ParDeReais sen = s * c2 + c * s2;
            c = c * c2 - s * s2;
            s = sen;
        }
    }
    // Rows n, n-1, n-2 of Q(n,m) = rho^(n+2) P(n,m) and of dQ(n,m)/dtheta;
    // each ends in a pair of zeros, which the next two rows read as Q(n,m)
    // for m > n.
    ParDeReais linhas[3][ParesPorLinha], derivadas[3][ParesPorLinha];
    ParDeReais* q0 = linhas[0];
    ParDeReais* q1 = linhas[1];
    ParDeReais* q2 = linhas[2];
    ParDeReais* d0 = derivadas[0];
    ParDeReais* d1 = derivadas[1];
    ParDeReais* d2 = derivadas[2];
    const ParDeReais zero{0, 0};
    q1[0] = ParDeReais{rho * rho, 0}; // Q(0,0)
    q1[1] = d1[0] = d1[1] = zero;
    q2[0] = q2[1] = d2[0] = d2[1] = zero;

    const double rc = rho * ct, rs = rho * st, r2 = rho * rho;
    const ParDeReais rcp{rc, rc}, rsp{rs, rs}, r2p{r2, r2};
    ParDeReais radialCampo = zero, sulCampo = zero, lesteCampo = zero;
    ParDeReais radialTaxas = zero, sulTaxas = zero, lesteTaxas = zero;
    double qnn = r2, dnn = 0; // Q(n,n) and its derivative, from n = 0
    const DuasOrdens* t = Termos.data();
    for (int n = 1; n <= Grau; ++n) {
        const int pares = (n + 2) / 2;
        const ParDeReais n1{n + 1.0, n + 1.0};
        // Row n, orders 2j and 2j+1: the recursion, then the sums.
        const auto linha = [&](int j, ParDeReais& q, ParDeReais& d) {
            const ParDeReais k = r2p * t[j].K;
            q = rcp * q1[j] - k * q2[j];
            d = rcp * d1[j] - rsp * q1[j] - k * d2[j];
        };
        const auto soma = [&](int j, const ParDeReais& q, const ParDeReais& d) {
            const ParDeReais c = cosseno[j], s = seno[j];
            const ParDeReais ms = mSeno[j], mc = mCosseno[j], nq = n1 * q;
            const DuasOrdens& o = t[j];
            const ParDeReais t1c = o.G * c + o.H * s, t2c = o.G * ms - o.H * mc;
            const ParDeReais t1t = o.TaxaG * c + o.TaxaH * s, t2t = o.TaxaG * ms - o.TaxaH * mc;
            radialCampo = radialCampo + t1c * nq;
            sulCampo = sulCampo + t1c * d;
            lesteCampo = lesteCampo + t2c * q;
            radialTaxas = radialTaxas + t1t * nq;
            sulTaxas = sulTaxas + t1t * d;
            lesteTaxas = lesteTaxas + t2t * q;
        };
        ParDeReais q, d;
        for (int j = 0; j < pares - 1; ++j) {
            linha(j, q, d);
            q0[j] = q;
            d0[j] = d;
            soma(j, q, d);
        }
        // The last pair holds m = n, where the recursion gave 0:
        // Q(n,n) = rs Q(n-1,n-1). Added in registers: a store of one lane
        // read back as a pair would stall.
        const double qSetorial = rs * qnn;
        dnn = rs * dnn + rc * qnn;
        qnn = qSetorial;
        const int j = pares - 1;
        linha(j, q, d);
        const ParDeReais lado = LadoDaOrdem[n % 2];
        q = q + ParDeReais{qnn, qnn} * lado;
        d = d + ParDeReais{dnn, dnn} * lado;
        q0[j] = q;
        d0[j] = d;
        soma(j, q, d);
        q0[pares] = d0[pares] = zero;
        t += pares;

        ParDeReais* livreQ = q2;
        q2 = q1;
        q1 = q0;
        q0 = livreQ;
        ParDeReais* livreD = d2;
        d2 = d1;
        d1 = d0;
        d0 = livreD;
    }
    campo = {radialCampo[0] + radialCampo[1], -(sulCampo[0] + sulCampo[1]),
             lesteCampo[0] + lesteCampo[1]};
    taxas = {radialTaxas[0] + radialTaxas[1], -(sulTaxas[0] + sulTaxas[1]),
             lesteTaxas[0] + lesteTaxas[1]};
    if (st != 0) {
        campo.Leste /= st;
        taxas.Leste /= st;
        return;
    }
    // At a geographic pole only order 1 gives an east component, with the
    // limit of Q(n,1) / sin: R(n) = rc R(n-1) - r2 K(n,1) R(n-2), R(1) = rho^3.
    ParDeReais polo = zero;
    double rAtual = r2 * rho, rAnterior = 0;
    t = Termos.data();
    for (int n = 1; n <= Grau; ++n) {
        const DuasOrdens& o = t[0]; // orders 0 and 1
        if (n > 1) {
            const double r = rc * rAtual - r2 * o.K[1] * rAnterior;
            rAnterior = rAtual;
            rAtual = r;
        }
        polo = polo + ParDeReais{o.G[1] * s1 - o.H[1] * c1, o.TaxaG[1] * s1 - o.TaxaH[1] * c1} *
                          rAtual;
        t += (n + 2) / 2;
    }
    campo.Leste = polo[0];
    taxas.Leste = polo[1];
}

} // namespace pexal
