// SPDX-License-Identifier: GPL-3.0-or-later
#include "geomag/SomasPorOrdem.h"

#include "geomag/ModeloCampo.h"
#include "geomag/ParDeReais.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pexal {

namespace {

// The constant factors of the recursions, for every degree the program accepts:
//   P(n,m) = A(n,m) cos P(n-1,m) - B(n,m) P(n-2,m)               (m < n)
//   P(n,n) = S(n) sin P(n-1,n-1)
// with A = (2n-1)/sqrt(n^2-m^2), B = sqrt(((n-1)^2-m^2)/(n^2-m^2)),
// S(1) = 1 and S(n) = sqrt((2n-1)/(2n)); the derivatives follow the same.
struct FatoresLegendre {
    std::vector<double> A, B; // by IndiceGauss
    std::vector<double> S;    // by n
    std::vector<double> Polo; // limit of P(n,1)/sin(theta) at theta = 0: sqrt(n(n+1)/2)

    FatoresLegendre()
        : A(IndiceGauss(GrauMaximoModelo + 1, 0)), B(A.size()), S(GrauMaximoModelo + 1),
          Polo(GrauMaximoModelo + 1) {
        for (int n = 1; n <= GrauMaximoModelo; ++n) {
            for (int m = 0; m < n; ++m) {
                const double n2m2 = double(n) * n - double(m) * m;
                A[IndiceGauss(n, m)] = (2.0 * n - 1) / std::sqrt(n2m2);
                B[IndiceGauss(n, m)] = std::sqrt(((n - 1.0) * (n - 1) - double(m) * m) / n2m2);
            }
            S[n] = n == 1 ? 1 : std::sqrt((2.0 * n - 1) / (2.0 * n));
            Polo[n] = std::sqrt(n * (n + 1.0) / 2);
        }
    }
};

const FatoresLegendre& Fatores() {
    static const FatoresLegendre fatores;
    return fatores;
}

// Sized once for a degree; later calls only clear.
void Zera(SomasPorOrdem& s, int grau) {
    const std::size_t tamanho = static_cast<std::size_t>(grau) + 1;
    for (auto* v : {&s.RadialG, &s.RadialH, &s.SulG, &s.SulH, &s.LesteG, &s.LesteH}) {
        if (v->size() != tamanho)
            v->resize(tamanho);
        std::fill(v->begin(), v->end(), 0.0);
    }
    s.PoloG = s.PoloH = 0;
}

// Row n of P(n,m) and dP(n,m)/dtheta into p0, d0 from rows n-1 (p1, d1) and
// n-2 (p2, d2); a, b the row's factors A(n,m), B(n,m), s = S(n).
void LinhaLegendre(int n, double ct, double st, const double* __restrict a,
                   const double* __restrict b, double s, double* __restrict p0,
                   const double* __restrict p1, double* __restrict p2, double* __restrict d0,
                   const double* __restrict d1, double* __restrict d2) {
    p2[n - 1] = 0; // row n-2 ends at m = n-2
    d2[n - 1] = 0;
    for (int m = 0; m < n; ++m) {
        p0[m] = a[m] * ct * p1[m] - b[m] * p2[m];
        d0[m] = a[m] * (ct * d1[m] - st * p1[m]) - b[m] * d2[m];
    }
    p0[n] = s * st * p1[n - 1];
    d0[n] = s * (ct * p1[n - 1] + st * d1[n - 1]);
}

// Sizes the rows for a degree and sets row 0: P(0,0) = 1, dP(0,0) = 0.
// Every value read later is written first (or set to 0 by LinhaLegendre).
void PreparaTrabalho(TrabalhoLegendre& trabalho, int grau) {
    const std::size_t largura = static_cast<std::size_t>(grau) + 2;
    for (int i = 0; i < 3; ++i) {
        if (trabalho.P[i].size() < largura) {
            trabalho.P[i].resize(largura);
            trabalho.DP[i].resize(largura);
        }
    }
    trabalho.P[1][0] = 1;
    trabalho.DP[1][0] = 0;
}

// Degree n of one set at a longitude: adds to the radial, southward and
// eastward-times-sin(theta) sums, f = (a/r)^(n+2).
void SomaGrau(double f, int n, const double* __restrict g, const double* __restrict h,
              const double* __restrict p, const double* __restrict d,
              const double* __restrict seno, const double* __restrict cosseno,
              ComponentesEsfericas& c) {
    double radial = 0, sul = 0, leste = 0;
    for (int m = 0; m <= n; ++m) {
        const double t1 = g[m] * cosseno[m] + h[m] * seno[m];
        const double t2 = g[m] * seno[m] - h[m] * cosseno[m];
        radial += t1 * p[m];
        sul += t1 * d[m];
        leste += m * t2 * p[m];
    }
    c.Radial += (n + 1) * f * radial;
    c.Sul -= f * sul;
    c.Leste += f * leste;
}

// SomaGrau of the field and of its rates in one pass over the row, the field
// in one lane of a pair and the rates in the other: the same sums in the same
// order, with P, dP and the longitude terms read once. gt, ht hold each
// coefficient beside its rate.
void SomaGrauComTaxas(double f, int n, const ParDeReais* __restrict gt,
                      const ParDeReais* __restrict ht, const double* __restrict p,
                      const double* __restrict d, const double* __restrict seno,
                      const double* __restrict cosseno, ComponentesEsfericas& campo,
                      ComponentesEsfericas& taxas) {
    ParDeReais radial{0, 0}, sul{0, 0}, leste{0, 0};
    double ordem = 0; // m as a double
    for (int m = 0; m <= n; ++m, ordem += 1) {
        const double c = cosseno[m], sn = seno[m], pm = p[m], dm = d[m];
        const ParDeReais t1 = gt[m] * c + ht[m] * sn;
        const ParDeReais t2 = gt[m] * sn - ht[m] * c;
        radial = radial + t1 * pm;
        sul = sul + t1 * dm;
        leste = leste + ordem * t2 * pm;
    }
    campo.Radial += (n + 1) * f * radial[0];
    campo.Sul -= f * sul[0];
    campo.Leste += f * leste[0];
    taxas.Radial += (n + 1) * f * radial[1];
    taxas.Sul -= f * sul[1];
    taxas.Leste += f * leste[1];
}

// Adds degree n to the sums: f = (a/r)^(n+2); p, d the row P(n,m), dP(n,m).
void Acumula(double f, int n, const double* __restrict g, const double* __restrict h,
             const double* __restrict p, const double* __restrict d, SomasPorOrdem& s) {
    double* __restrict rg = s.RadialG.data();
    double* __restrict rh = s.RadialH.data();
    double* __restrict sg = s.SulG.data();
    double* __restrict sh = s.SulH.data();
    double* __restrict lg = s.LesteG.data();
    double* __restrict lh = s.LesteH.data();
    const double fr = (n + 1) * f;
    for (int m = 0; m <= n; ++m) {
        const double fp = f * p[m], fd = f * d[m], frp = fr * p[m];
        rg[m] += g[m] * frp;
        rh[m] += h[m] * frp;
        sg[m] += g[m] * fd;
        sh[m] += h[m] * fd;
        lg[m] += g[m] * fp;
        lh[m] += h[m] * fp;
    }
}

} // namespace

void SomaPorOrdem(double ct, double st, double rho, const double* g, const double* h, int grau,
                  SomasPorOrdem& campo, const double* taxaG, const double* taxaH, int grauTaxas,
                  SomasPorOrdem& taxas, TrabalhoLegendre& trabalho) {
    const FatoresLegendre& k = Fatores();
    Zera(campo, grau);
    Zera(taxas, grauTaxas);
    PreparaTrabalho(trabalho, grau);
    // Rows n, n-1 and n-2.
    double* p0 = trabalho.P[0].data();
    double* p1 = trabalho.P[1].data();
    double* p2 = trabalho.P[2].data();
    double* d0 = trabalho.DP[0].data();
    double* d1 = trabalho.DP[1].data();
    double* d2 = trabalho.DP[2].data();
    const bool noPolo = st == 0;

    double f = rho * rho; // rho^(n+2)
    double sinalPolo = ct; // ct^(n+1), ct = +-1 at a pole
    for (int n = 1; n <= grau; ++n) {
        f *= rho;
        sinalPolo *= ct;
        const double* a = k.A.data() + IndiceGauss(n, 0);
        const double* b = k.B.data() + IndiceGauss(n, 0);
        LinhaLegendre(n, ct, st, a, b, k.S[n], p0, p1, p2, d0, d1, d2);

        const std::size_t linha = IndiceGauss(n, 0);
        Acumula(f, n, g + linha, h + linha, p0, d0, campo);
        if (n <= grauTaxas)
            Acumula(f, n, taxaG + linha, taxaH + linha, p0, d0, taxas);
        if (noPolo) {
            const double polo = f * k.Polo[n] * sinalPolo;
            campo.PoloG += g[linha + 1] * polo;
            campo.PoloH += h[linha + 1] * polo;
            if (n <= grauTaxas) {
                taxas.PoloG += taxaG[linha + 1] * polo;
                taxas.PoloH += taxaH[linha + 1] * polo;
            }
        }
        // Row n becomes n-1, n-1 becomes n-2; the old n-2 is overwritten next.
        std::swap(p2, p1);
        std::swap(p1, p0);
        std::swap(d2, d1);
        std::swap(d1, d0);
    }
}

void SintetizaPonto(double ct, double st, double rho, const double* seno, const double* cosseno,
                    const double* g, const double* h, int grau, const ParDeReais* gComTaxa,
                    const ParDeReais* hComTaxa, int grauTaxas, TrabalhoLegendre& trabalho,
                    ComponentesEsfericas& campo, ComponentesEsfericas& taxas) {
    const FatoresLegendre& k = Fatores();
    PreparaTrabalho(trabalho, grau);
    double* p0 = trabalho.P[0].data();
    double* p1 = trabalho.P[1].data();
    double* p2 = trabalho.P[2].data();
    double* d0 = trabalho.DP[0].data();
    double* d1 = trabalho.DP[1].data();
    double* d2 = trabalho.DP[2].data();
    campo = taxas = ComponentesEsfericas{};
    const bool noPolo = st == 0;
    double poloCampo = 0, poloTaxas = 0;

    double f = rho * rho;  // rho^(n+2)
    double sinalPolo = ct; // ct^(n+1), ct = +-1 at a pole
    for (int n = 1; n <= grau; ++n) {
        f *= rho;
        sinalPolo *= ct;
        const std::size_t linha = IndiceGauss(n, 0);
        LinhaLegendre(n, ct, st, k.A.data() + linha, k.B.data() + linha, k.S[n], p0, p1, p2, d0,
                      d1, d2);
        if (n <= grauTaxas)
            SomaGrauComTaxas(f, n, gComTaxa + linha, hComTaxa + linha, p0, d0, seno, cosseno,
                             campo, taxas);
        else
            SomaGrau(f, n, g + linha, h + linha, p0, d0, seno, cosseno, campo);
        if (noPolo) { // order 1 only: the limit of P(n,1) / sin(theta)
            const double polo = f * k.Polo[n] * sinalPolo;
            poloCampo += (g[linha + 1] * seno[1] - h[linha + 1] * cosseno[1]) * polo;
            if (n <= grauTaxas)
                poloTaxas +=
                    (gComTaxa[linha + 1][1] * seno[1] - hComTaxa[linha + 1][1] * cosseno[1]) * polo;
        }
        std::swap(p2, p1);
        std::swap(p1, p0);
        std::swap(d2, d1);
        std::swap(d1, d0);
    }
    campo.Leste = noPolo ? poloCampo : campo.Leste / st;
    taxas.Leste = noPolo ? poloTaxas : taxas.Leste / st;
}

ComponentesEsfericas ComponentesDasSomas(const SomasPorOrdem& s, int grau, double st,
                                         const double* seno, const double* cosseno) {
    ComponentesEsfericas c;
    double lesteVezesSeno = 0;
    for (int m = 0; m <= grau; ++m) {
        c.Radial += s.RadialG[m] * cosseno[m] + s.RadialH[m] * seno[m];
        c.Sul -= s.SulG[m] * cosseno[m] + s.SulH[m] * seno[m];
        lesteVezesSeno += m * (s.LesteG[m] * seno[m] - s.LesteH[m] * cosseno[m]);
    }
    c.Leste = st == 0 ? s.PoloG * seno[1] - s.PoloH * cosseno[1] : lesteVezesSeno / st;
    return c;
}

} // namespace pexal
