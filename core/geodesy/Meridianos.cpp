// SPDX-License-Identifier: GPL-3.0-or-later
#include "geodesy/Meridianos.h"

#include "text/Numeros.h"
#include "text/Sexagesimal.h"

#include <cmath>

namespace pexal {

namespace {

// A central meridian in absolute degrees and its side.
struct Meridiano {
    double Graus;
    bool Oeste;
};

// A meridian of 180 degrees or more loses 180 and changes side, until it is below 180.
Meridiano ReduzAbaixoDe180(double graus, bool oeste) {
    while (graus >= 180) {
        graus -= 180;
        oeste = !oeste;
    }
    return {graus, oeste};
}

// Right-aligned in three characters.
std::string TresCaracteres(double inteiro) {
    std::string texto = std::to_string(static_cast<int>(inteiro));
    if (texto.size() < 3)
        texto.insert(0, 3 - texto.size(), ' ');
    return texto;
}

std::string Lado(bool oeste) {
    return oeste ? " W" : " E";
}

bool ComecaComMenos(std::string_view texto) {
    const std::size_t inicio = texto.find_first_not_of(' ');
    return inicio != std::string_view::npos && texto[inicio] == '-';
}

} // namespace

ResultadoMeridianos CalculaMeridianos(std::string_view textoLongitude) {
    const double valorGms = TextoParaReal(textoLongitude);
    double g = std::fabs(GmsParaGraus(valorGms)); // degrees, at most 360
    if (!(g <= 360)) // an overflowing text: keep the arithmetic below in range
        g = std::isfinite(g) ? std::fmod(g, 360.0) : 0.0;
    const bool oeste = valorGms < 0 || ComecaComMenos(textoLongitude);

    const Meridiano utm = ReduzAbaixoDe180(std::trunc(g / 6) * 6 + 3, oeste);
    const Meridiano rtm = ReduzAbaixoDe180(std::trunc(g / 2) * 2 + 1, oeste);
    const Meridiano ltm = ReduzAbaixoDe180(std::trunc(g) + 0.5, oeste);
    const int k = static_cast<int>((utm.Graus - 3) / 6);
    const int zona = oeste ? 30 - k : 31 + k;

    const std::string grau(SinalGrau);
    ResultadoMeridianos resultado;
    resultado.Utm = TresCaracteres(utm.Graus) + grau + Lado(utm.Oeste);
    resultado.Rtm = TresCaracteres(rtm.Graus) + grau + Lado(rtm.Oeste);
    resultado.Ltm = TresCaracteres(std::trunc(ltm.Graus)) + grau + "30'" + Lado(ltm.Oeste);
    resultado.Zona = TresCaracteres(zona);
    return resultado;
}

} // namespace pexal
