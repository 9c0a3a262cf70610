// SPDX-License-Identifier: GPL-3.0-or-later
#include "geodesy/Meridianos.h"

#include "text/Sexagesimal.h"

#include <algorithm>
#include <cmath>

namespace pexal {

namespace {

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

// The central meridian (absolute degrees) of the zone of width `largura`
// holding `graus`; 180 belongs to the last zone on its side.
double CentroDaFaixa(double graus, double largura) {
    const double ultima = 180 / largura - 1;
    return std::min(std::trunc(graus / largura), ultima) * largura + largura / 2;
}

} // namespace

ResultadoMeridianos CalculaMeridianos(double longitudeGraus) {
    const bool oeste = std::signbit(longitudeGraus);
    const double g = std::fabs(longitudeGraus);
    const double utm = CentroDaFaixa(g, 6);
    const double rtm = CentroDaFaixa(g, 2);
    const double ltm = CentroDaFaixa(g, 1);
    const int k = static_cast<int>((utm - 3) / 6);
    const int zona = oeste ? 30 - k : 31 + k;

    const std::string grau(SinalGrau);
    ResultadoMeridianos resultado;
    resultado.Utm = TresCaracteres(utm) + grau + Lado(oeste);
    resultado.Rtm = TresCaracteres(rtm) + grau + Lado(oeste);
    resultado.Ltm = TresCaracteres(std::trunc(ltm)) + grau + "30'" + Lado(oeste);
    resultado.Zona = TresCaracteres(zona);
    return resultado;
}

} // namespace pexal
