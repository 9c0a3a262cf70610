#pragma once
// The built-in Gauss coefficients: 23 models, epochs 1900 to 2010 in steps of
// five years, generated at build time from geomag/dados (IGRF-10 for 1900 to
// 2005, WMM2010 for 2010).

namespace pexal {

// Number of pairs (n, m) of degrees 1 to n: the coefficient records of a model of degree n.
constexpr int NumCoeficientes(int n) {
    return n * (n + 3) / 2;
}

// 20 models of degree 10, two of degree 13 and one of degree 12, each with its header.
inline constexpr int TotalRegistros =
    20 * (1 + NumCoeficientes(10)) + 2 * (1 + NumCoeficientes(13)) + (1 + NumCoeficientes(12));

// Record k (counted from 1) is TabelaCoeficientes[k - 1]. Each model is a header
// {N, epoch, epoch + 5, 0} followed by NumCoeficientes(N) records {g, h, rate of g,
// rate of h} for n = 1..N and m = 0..n, in nT and nT/year; h and its rate are 0 for m = 0.
extern const double TabelaCoeficientes[TotalRegistros][4];

} // namespace pexal
