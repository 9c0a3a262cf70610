// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes through both model-file readers, the IGRF table (both rate
// rules) and the COF file: a model or ErroModelo, nothing else. A model that
// is read has ascending epochs that are years, degrees up to 13, finite
// coefficients and rates, a span from its first epoch to its last plus 5
// years, and loads into the synthesis, which gives a declination in
// -180..180 degrees at the span's start.

#include "geomag/LeitorModelos.h"
#include "geomag/ModeloGeomagnetico.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

bool Finitos(const pexal::CoeficientesGauss& c) {
    for (int n = 0; n < pexal::DimensaoModelo; ++n)
        for (int m = 0; m < pexal::DimensaoModelo; ++m)
            if (!std::isfinite(c.G[n][m]) || !std::isfinite(c.H[n][m]))
                return false;
    return true;
}

void Confere(const pexal::ModeloCampo& modelo) {
    if (modelo.Epocas.empty())
        __builtin_trap();
    double anterior = 0;
    for (const pexal::EpocaCampo& epoca : modelo.Epocas) {
        if (epoca.Grau < 0 || epoca.Grau > pexal::GrauMaximoModelo ||
            !(epoca.Ano > anterior && epoca.Ano < 10000) || !Finitos(epoca.Campo) ||
            !Finitos(epoca.Taxas))
            __builtin_trap();
        anterior = epoca.Ano;
    }
    if (modelo.Inicio != modelo.Epocas.front().Ano || modelo.Fim != modelo.Epocas.back().Ano + 5)
        __builtin_trap();
    pexal::ModeloGeomagnetico sintese;
    sintese.Carrega(modelo, modelo.Inicio, 6378137.0, 6356752.314245); // WGS-84, metres
    const double d = sintese.CalculaDeclinacao(0, -15, -47, modelo.Inicio);
    if (!(d >= -180 && d <= 180))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
    for (const pexal::TaxasIgrf taxas : {pexal::TaxasIgrf::Interpoladas, pexal::TaxasIgrf::Nulas}) {
        try {
            Confere(pexal::LeTabelaIgrf(texto, "fuzz.txt", taxas));
        } catch (const pexal::ErroModelo&) {
        }
    }
    try {
        Confere(pexal::LeArquivoCof(texto, "fuzz.COF"));
    } catch (const pexal::ErroModelo&) {
    }
    return 0;
}
