// SPDX-License-Identifier: GPL-3.0-or-later
#include "geomag/ModeloCampo.h"

#include <cmath>
#include <cstdio>

namespace pexal {

namespace {

// Tells which epoch of a model serves a year, whether that year calls for a validity warning, and
// up to which degree each epoch has values. AvisoDeValidade measures from the epoch that
// EpocaDoAno picks when the rule is EpocaMaisSeis, and otherwise compares with the model's span.
// DefineGraus must run after fields and rates are filled, since it scans both.
constexpr double AnosSemAviso = 6; // after the epoch in use, under EpocaMaisSeis

// A year as "2025" or, with a fraction, "2025,5".
std::string TextoAno(double ano) {
    char texto[32];
    if (ano == std::trunc(ano))
        std::snprintf(texto, sizeof texto, "%.0f", ano);
    else
        std::snprintf(texto, sizeof texto, "%.1f", ano);
    std::string resultado(texto);
    for (char& c : resultado)
        if (c == '.')
            c = ',';
    return resultado;
}

bool TemValor(const CoeficientesGauss& c, int n) {
    if (n > c.Grau())
        return false;
    for (int m = 0; m <= n; ++m)
        if (c.G[n][m] != 0 || c.H[n][m] != 0)
            return true;
    return false;
}

} // namespace

// Needs at least one epoch, in ascending order. With epochs 2005 and 2010, the year 2009.9 gives
// 2005, and so does 2000, which lies before both.
const EpocaCampo& EpocaDoAno(const ModeloCampo& modelo, double ano) {
    const EpocaCampo* escolhida = &modelo.Epocas.front();
    for (const EpocaCampo& epoca : modelo.Epocas)
        if (epoca.Ano <= ano)
            escolhida = &epoca;
    return *escolhida;
}

std::optional<std::string> AvisoDeValidade(const ModeloCampo& modelo, double ano) {
    if (modelo.Regra == RegraValidade::EpocaMaisSeis) {
        // Negative only for a year before the first epoch.
        const double dt = ano - EpocaDoAno(modelo, ano).Ano; // years
        if (dt < 0 || dt > AnosSemAviso)
            return std::string(TextoAvisoValidade);
        return std::nullopt;
    }
    if (ano >= modelo.Inicio && ano <= modelo.Fim)
        return std::nullopt;
    return "O modelo " + modelo.Nome + " é válido de " + TextoAno(modelo.Inicio) + " a " +
           TextoAno(modelo.Fim) + ", e a data do cálculo está fora desse período.\n" +
           "Você pode continuar, porém a precisão do resultado se degrada.\n";
}

void DefineGraus(ModeloCampo& modelo) {
    for (EpocaCampo& epoca : modelo.Epocas) {
        epoca.Grau = 0;
        epoca.GrauTaxas = 0;
        for (int n = 1; n <= GrauMaximoModelo; ++n) {
            // The scan goes on past an all-zero degree, because a higher one may still have
            // values.
            if (TemValor(epoca.Taxas, n))
                epoca.GrauTaxas = n;
            if (TemValor(epoca.Campo, n) || TemValor(epoca.Taxas, n))
                epoca.Grau = n;
        }
        // Both tables hold every row up to the degree, for the synthesis.
        epoca.Campo.Amplia(epoca.Grau);
        epoca.Taxas.Amplia(epoca.Grau);
    }
}

} // namespace pexal
