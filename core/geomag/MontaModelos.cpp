// SPDX-License-Identifier: GPL-3.0-or-later
#include "geomag/MontaModelos.h"

#include "geomag/LeitorModelos.h"

#include <string>

namespace pexal {

namespace {

// The epochs must be exactly these, in steps of five years, each of this degree.
void ConfereEpocas(const ModeloCampo& modelo, double primeira, double ultima,
                   int (*grau)(double ano)) {
    // Ends one step past the last epoch seen, so the test after the loop catches a short list:
    // with 2010 as the last year, a list ending in 2005 leaves 2010 instead of 2015, and an empty
    // one leaves 1900. Whole years are exact in a double, so plain comparison works.
    double esperada = primeira;
    for (const EpocaCampo& epoca : modelo.Epocas) {
        if (epoca.Ano != esperada)
            throw ErroModelo(modelo.Nome + ": época " + std::to_string(epoca.Ano) +
                             " onde se esperava " + std::to_string(esperada));
        if (epoca.Grau != grau(epoca.Ano))
            throw ErroModelo(modelo.Nome + ": grau " + std::to_string(epoca.Grau) +
                             " na época " + std::to_string(epoca.Ano));
        esperada += 5;
    }
    if (esperada != ultima + 5)
        throw ErroModelo(modelo.Nome + ": a última época não é " + std::to_string(ultima));
}

} // namespace

ModeloCampo MontaIgrf10Wmm2010(std::string_view igrf10, std::string_view wmm2010) {
    ModeloCampo modelo = LeTabelaIgrf(igrf10, "igrf10coeffs.txt", TaxasIgrf::Nulas);
    // Appended after 2005, which keeps the years ascending as EpocaDoAno needs.
    modelo.Epocas.push_back(LeArquivoCof(wmm2010, "WMM2010.COF").Epocas.front());
    modelo.Nome = NomeIgrf10Wmm2010;
    modelo.Origem = OrigemEmbutido;
    // Replaces the span read from the first text, which knows nothing of the appended epoch.
    modelo.Inicio = 1900;
    modelo.Fim = 2015;
    modelo.Regra = RegraValidade::EpocaMaisSeis;
    // 1995 must have degree 10, 2000 and 2005 degree 13, and 2010 degree 12.
    ConfereEpocas(modelo, 1900, 2010,
                  [](double ano) { return ano < 2000 ? 10 : ano < 2010 ? 13 : 12; });
    return modelo;
}

ModeloCampo MontaIgrf14(std::string_view igrf14) {
    ModeloCampo modelo = LeTabelaIgrf(igrf14, "igrf14coeffs.txt", TaxasIgrf::Interpoladas);
    modelo.Nome = NomeIgrf14;
    modelo.Origem = OrigemEmbutido;
    // The interval 1995-2000 reaches degree 13 through its slope to 2000.
    ConfereEpocas(modelo, 1900, 2025, [](double ano) { return ano < 1995 ? 10 : 13; });
    return modelo;
}

ModeloCampo MontaWmm2025(std::string_view wmm2025) {
    ModeloCampo modelo = LeArquivoCof(wmm2025, "WMM2025.COF");
    modelo.Nome = NomeWmm2025;
    modelo.Origem = OrigemEmbutido;
    // First and last year are equal, so exactly one epoch passes.
    ConfereEpocas(modelo, 2025, 2025, [](double) { return 12; });
    return modelo;
}

ModeloCampo MontaWmmhr2025(std::string_view wmmhr2025) {
    ModeloCampo modelo = LeArquivoCof(wmmhr2025, "WMMHR.COF");
    modelo.Nome = NomeWmmhr2025;
    modelo.Origem = OrigemEmbutido;
    ConfereEpocas(modelo, 2025, 2025, [](double) { return 133; });
    // front() is valid because ConfereEpocas has refused an empty list. Degree 133 says nothing of
    // how far the rates go, hence this separate test.
    if (modelo.Epocas.front().GrauTaxas != 15)
        throw ErroModelo(modelo.Nome + ": taxas até o grau " +
                         std::to_string(modelo.Epocas.front().GrauTaxas) + " em vez de 15");
    return modelo;
}

} // namespace pexal
