/*
 * Fills the state of a geomagnetic model from the coefficient table: the year picks a five-year
 * epoch, the epoch picks a header record, and the rows after it give the coefficients and their
 * yearly change. The Schmidt factors are then multiplied into both, with the Legendre array as
 * scratch space, so that the field can be summed with unnormalised Legendre values. The seeds of
 * the Legendre and longitude recurrences are written last, after that scratch use.
 */
#include "geomag/GMag.h"
#include "geomag/TabelaCoeficientes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace pexal {

namespace {

template <typename T, std::size_t L, std::size_t C> void Zera(T (&matriz)[L][C]) {
    std::fill(&matriz[0][0], &matriz[0][0] + L * C, T{});
}

template <typename T, std::size_t L> void Zera(T (&vetor)[L]) {
    std::fill(vetor, vetor + L, T{});
}

// The five-year epoch that covers a decimal year, kept within 1900..2010.
double EpocaDoAno(double ano) {
    // 1998.7 gives trunc(399.74) * 5 = 1995.
    double epoca = std::trunc(ano / 5) * 5;
    if (!(epoca >= 1900)) // also a year that is not a number
        epoca = 1900;
    if (epoca > 2010)
        epoca = 2010;
    return epoca;
}

// Index of the header record of the model of an epoch; the last model if none matches.
int RegistroDoModelo(double epoca) {
    int registro = 0;
    while (TabelaCoeficientes[registro][1] != epoca) {
        // A header holds the degree and the epoch; the degree tells how many rows to jump to reach
        // the next header.
        const int proximo = registro + NumCoeficientes(int(TabelaCoeficientes[registro][0])) + 1;
        if (proximo >= TotalRegistros)
            break;
        registro = proximo;
    }
    return registro;
}

} // namespace

void ModeloGeomagnetico::CarregaModelo(double ano) {
    EstadoGeomagnetico& e = Dados;
    Zera(e.Coeficientes);
    Zera(e.VarSecular);
    Zera(e.Legendre);
    Zera(e.Recorrencia);

    const int cabecalho = RegistroDoModelo(EpocaDoAno(ano));
    // The cap keeps n and m inside the arrays. Rows are ordered by degree, so a capped model just
    // stops reading earlier.
    e.GrauMaximo = std::min(int(TabelaCoeficientes[cabecalho][0]), DimensaoModelo - 1);
    e.EpocaModelo = TabelaCoeficientes[cabecalho][1];
    const int n0 = e.GrauMaximo;

    const double(*registro)[4] = &TabelaCoeficientes[cabecalho + 1];
    for (int n = 1; n <= n0; ++n) {
        for (int m = 0; m <= n; ++m, ++registro) {
            e.Coeficientes[n][m] = (*registro)[0];
            e.VarSecular[n][m] = (*registro)[2];
            // h has no order 0, so h(n,m) fits above the diagonal at [m - 1][n] and shares the
            // matrix with g(n,m).
            if (m > 0) {
                e.Coeficientes[m - 1][n] = (*registro)[1];
                e.VarSecular[m - 1][n] = (*registro)[3];
            }
        }
    }

    // Schmidt quasi-normalisation folded into the coefficients, and the
    // constants K(n,m) of the Legendre recursion.
    e.Legendre[0][0] = 1;
    for (int n = 1; n <= n0; ++n) {
        e.Legendre[n][0] = e.Legendre[n - 1][0] * (2 * n - 1) / n;
        double j = 2;
        for (int m = 0; m <= n; ++m) {
            e.Recorrencia[n][m] = double((n - 1) * (n - 1) - m * m) / ((2 * n - 1) * (2 * n - 3));
            if (m > 0) {
                // j doubles the term under the root at m = 1 alone. For n = 2 the factors come out
                // as 1.5, 1.732 and 0.866.
                e.Legendre[n][m] = e.Legendre[n][m - 1] * std::sqrt((n - m + 1) * j / (n + m));
                j = 1;
                e.Coeficientes[m - 1][n] *= e.Legendre[n][m];
                e.VarSecular[m - 1][n] *= e.Legendre[n][m];
            }
            e.Coeficientes[n][m] *= e.Legendre[n][m];
            e.VarSecular[n][m] *= e.Legendre[n][m];
        }
        e.FatorN[n] = n + 1;
        e.FatorM[n] = n;
    }
    e.FatorM[0] = 0;
    // The formula above gives -1 / -1 = 1 for this entry.
    e.Recorrencia[1][1] = 0;
    for (int m = 0; m < DimensaoModelo; ++m)
        FatorMPar[m] = ParDeReais{e.FatorM[m], e.FatorM[m]};

    EsqueceEntradas();
    TemCoefPar = false;
    Zera(e.SenoM);
    Zera(e.CossenoM);
    Zera(e.LegendrePolo);
    Zera(e.DerivLegendre);
    // Order 0 is set only here: the longitude code writes from m = 1 on.
    e.CossenoM[0] = 1;
    e.Legendre[0][0] = 1;
    e.LegendrePolo[0] = 1;
}

void ModeloGeomagnetico::EsqueceEntradas() {
    Dados.UltimoAno = Sentinela;
    Dados.UltimaAltitude = Sentinela;
    Dados.UltimaLatitude = Sentinela;
    Dados.UltimaLongitude = Sentinela;
    TemLembranca = false;
}

} // namespace pexal
