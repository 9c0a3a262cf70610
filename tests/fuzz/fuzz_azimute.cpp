// SPDX-License-Identifier: GPL-3.0-or-later
// The azimuth conversion as `pexal-cli azimute` runs it: a typed azimuth read
// (LeAnguloTexto, 0 to 360), then given in the three norths for a declination
// and a convergence. Every azimuth read is finite, within 0 to 360 and has the
// whole degrees written before its degree sign or decimal mark; the three
// azimuths are within 0 to 360, keep true = magnetic + D and grid = true -
// convergence, and come back from any of them; the text of each reads back
// to it within half a second.
//
// Input: byte 0 the separators (FormatoFuzz.h), byte 1 the north converted
// from, bytes 2-3 the declination and bytes 4-5 the convergence (signed
// hundredths of a degree), then the typed azimuth.

#include "ConfereFuzz.h"
#include "FormatoFuzz.h"
#include "ponto/Azimutes.h"
#include "text/Erros.h"
#include "text/LeituraAngulo.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace pexal;

namespace {

// The difference of two azimuths, degrees, 0 to 180.
double Distancia(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

double Graus(std::uint8_t alto, std::uint8_t baixo) {
    return static_cast<std::int16_t>(alto << 8 | baixo) / 100.0 / 2; // -163.84 to 163.83
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho < 6)
        return 0;
    const FormatoRegional& formato = FormatosFuzz[dados[0] % FormatosFuzz.size()];
    const auto de = static_cast<NorteAzimute>(dados[1] % 3);
    const double declinacao = Graus(dados[2], dados[3]);
    const double convergencia = Graus(dados[4], dados[5]) / 40; // a few degrees
    const std::string_view texto(reinterpret_cast<const char*>(dados) + 6, tamanho - 6);

    double azimute = 0;
    try {
        azimute = LeAnguloTexto(formato, texto, EixoAngulo::Azimute, 360, "--azimute");
    } catch (const ErroCampo&) {
        return 0;
    }
    Confere(std::isfinite(azimute) && azimute >= 0 && azimute <= 360,
            "azimuth read out of 0 to 360: " + std::string(texto));
    if (const double escritos = GrausEscritos(texto); escritos >= 0) {
        const double lidos = std::floor(azimute + 1e-9);
        Confere(lidos == escritos || lidos == escritos + 1,
                "azimuth read with other degrees: " + std::string(texto));
    }

    const TresAzimutes tres = ConverteAzimute(de, azimute, declinacao, convergencia);
    for (const double a : {tres.Magnetico, tres.Verdadeiro, tres.Quadricula})
        Confere(std::isfinite(a) && a >= 0 && a < 360, "converted azimuth out of 0 to 360");
    Confere(Distancia(tres.Verdadeiro, tres.Magnetico + declinacao) < 1e-9,
            "true is not magnetic + D");
    Confere(Distancia(tres.Quadricula, tres.Verdadeiro - convergencia) < 1e-9,
            "grid is not true - convergence");
    const double dado[] = {tres.Magnetico, tres.Verdadeiro, tres.Quadricula};
    Confere(Distancia(dado[static_cast<int>(de)], azimute) < 1e-9, "the given azimuth changed");
    for (int norte = 0; norte < 3; ++norte) {
        const TresAzimutes volta =
            ConverteAzimute(static_cast<NorteAzimute>(norte), dado[norte], declinacao, convergencia);
        Confere(Distancia(volta.Magnetico, tres.Magnetico) < 1e-9 &&
                    Distancia(volta.Verdadeiro, tres.Verdadeiro) < 1e-9 &&
                    Distancia(volta.Quadricula, tres.Quadricula) < 1e-9,
                "converting back from another north gives other azimuths");
        const std::string escrito = TextoAzimute(dado[norte]);
        const double relido =
            LeAnguloTexto(formato, escrito, EixoAngulo::Azimute, 360, "--azimute");
        Confere(Distancia(relido, dado[norte]) <= 0.5 / 3600 + 1e-9,
                "azimuth text that does not read back: " + escrito);
    }
    return 0;
}
