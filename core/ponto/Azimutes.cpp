// SPDX-License-Identifier: GPL-3.0-or-later
#include "ponto/Azimutes.h"

#include "text/Sexagesimal.h"

#include <cctype>
#include <cstdio>
#include <cmath>

namespace pexal {

// Converts an azimuth given from one north into all three, writes angles as sexagesimal text and
// reads a north's name. The true azimuth is the common step of the conversion: the input is first
// brought to it, then the others are taken from it. Conversion and text both pass through
// ReduzAzimute, so a negative angle such as -30 comes out as 330. The functions share no state and
// need no order of calls.
double ReduzAzimute(double graus) {
    const double r = std::fmod(graus, 360.0);
    const double reduzido = r < 0 ? r + 360.0 : r;
    return reduzido >= 360.0 ? 0.0 : reduzido; // -1e-17 + 360 rounds to 360
}

TresAzimutes ConverteAzimute(NorteAzimute de, double azimute, double declinacao,
                             double convergencia) {
    double verdadeiro = azimute;
    if (de == NorteAzimute::Magnetico)
        verdadeiro = azimute + declinacao;
    else if (de == NorteAzimute::Quadricula)
        verdadeiro = azimute + convergencia;
    TresAzimutes tres;
    tres.Verdadeiro = ReduzAzimute(verdadeiro);
    // The azimuth that came in is only reduced, not rebuilt from the true one, so no rounding from
    // adding and subtracting creeps in. Magnetic 10 with D = -20 and convergence 1 gives true 350
    // and grid 349.
    tres.Magnetico = de == NorteAzimute::Magnetico ? ReduzAzimute(azimute)
                                                  : ReduzAzimute(verdadeiro - declinacao);
    tres.Quadricula = de == NorteAzimute::Quadricula ? ReduzAzimute(azimute)
                                                    : ReduzAzimute(verdadeiro - convergencia);
    return tres;
}

std::string TextoAzimute(double graus) {
    // Rounding to whole seconds comes before the split, so 59.9999" carries into the minutes and
    // never shows as 60". The modulo turns 1296000 s, a full turn, into 0.
    const long long segundos = std::llround(ReduzAzimute(graus) * 3600.0) % (360LL * 3600);
    const long long g = segundos / 3600, m = segundos / 60 % 60, s = segundos % 60;
    char texto[32];
    std::snprintf(texto, sizeof texto, "%lld%s%02lld'%02lld\"", g, std::string(SinalGrau).c_str(),
                  m, s);
    return texto;
}

std::optional<NorteAzimute> NorteDoNome(std::string_view nome) {
    std::string simples;
    for (std::size_t i = 0; i < nome.size(); ++i) {
        const auto c = static_cast<unsigned char>(nome[i]);
        if (c == 0xC3 && i + 1 < nome.size()) { // á é í and their capitals (UTF-8)
            // Setting bit 0x20 folds the capital's second byte onto the small letter's: Á is C3 81
            // and á is C3 A1. Another letter after C3 becomes '?', which matches no name.
            const auto d = static_cast<unsigned char>(nome[++i]) | 0x20;
            simples += d == 0xA1 ? 'a' : d == 0xA9 ? 'e' : d == 0xAD ? 'i' : '?';
        } else {
            simples += static_cast<char>(std::tolower(c));
        }
    }
    if (simples == "magnetico")
        return NorteAzimute::Magnetico;
    if (simples == "verdadeiro")
        return NorteAzimute::Verdadeiro;
    if (simples == "quadricula")
        return NorteAzimute::Quadricula;
    return std::nullopt;
}

} // namespace pexal
