// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes through both model-file readers, the IGRF table (both rate
// rules) and the COF file: a model or ErroModelo, nothing else. A model that
// is read has ascending epochs that are years, degrees up to 133, finite
// coefficients and rates, a span from its first epoch to its last plus 5
// years, with the validity warning outside it only, and each epoch serving
// its own year. It loads into the synthesis, which gives declinations in
// -180..180 degrees and a finite horizontal intensity from the span's start
// to its end, at every epoch and between them, near the poles and high up,
// as the batch asks for them (a year and the next).

#include "geomag/LeitorModelos.h"
#include "geomag/ModeloGeomagnetico.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

bool Finitos(const pexal::CoeficientesGauss& c) {
    for (int n = 0; n <= c.Grau(); ++n)
        for (int m = 0; m <= n; ++m)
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
    if (pexal::AvisoDeValidade(modelo, modelo.Inicio) || pexal::AvisoDeValidade(modelo, modelo.Fim) ||
        !pexal::AvisoDeValidade(modelo, modelo.Fim + 1) ||
        !pexal::AvisoDeValidade(modelo, modelo.Inicio - 1))
        __builtin_trap();

    // The years of the epochs, halfway to the next one and the span's end.
    std::vector<double> anos;
    for (std::size_t i = 0; i < modelo.Epocas.size(); ++i) {
        const double ano = modelo.Epocas[i].Ano;
        if (pexal::EpocaDoAno(modelo, ano).Ano != ano)
            __builtin_trap();
        anos.push_back(ano);
        if (i + 1 < modelo.Epocas.size())
            anos.push_back((ano + modelo.Epocas[i + 1].Ano) / 2);
    }
    anos.push_back(modelo.Fim);
    // Height (metres), latitude and longitude (degrees).
    constexpr double Pontos[][3] = {
        {0, -15, -47}, {0, 89.999, 10}, {0, -90, 0}, {0, 0, 180}, {400000, -33.5, -179.999}};
    pexal::ModeloGeomagnetico sintese;
    for (const double ano : anos) {
        sintese.Carrega(modelo, ano, 6378137.0, 6356752.314245); // WGS-84, metres
        for (const auto& p : Pontos) {
            const pexal::DeclinacoesDoPonto d =
                sintese.CalculaDeclinacoes(p[0], p[1], p[2], ano, ano + 1);
            if (!(d.Declinacao >= -180 && d.Declinacao <= 180) ||
                !(d.DeclinacaoSeguinte >= -180 && d.DeclinacaoSeguinte <= 180) ||
                !(std::isfinite(d.IntensidadeHorizontal) && d.IntensidadeHorizontal >= 0))
                __builtin_trap();
        }
    }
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
