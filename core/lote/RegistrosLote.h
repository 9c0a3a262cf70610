// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the outputs other than the result file (CSV, GIS files) share: the
// columns of a calculated point.

#include "lote/Lote.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pexal {

// The fixed columns, in order: values in decimal degrees, then the texts,
// then the field's elements (degrees, nT) and their yearly rates (degrees/year,
// nT/year).
inline constexpr std::array<std::string_view, 25> ColunasRegistro = {
    "data",          "latitude",       "longitude",     "altitude",
    "declinacao",    "variacao_anual", "convergencia",  "declinacao_quadricula",
    "modelo",        "incerteza",      "latitude_gms",  "longitude_gms",
    "declinacao_gms", "variacao_anual_gms", "convergencia_gms",
    "inclinacao",    "intensidade_total", "x_norte",    "y_leste",
    "z_vertical",    "variacao_inclinacao", "variacao_intensidade_total",
    "variacao_x_norte", "variacao_y_leste", "variacao_z_vertical"};
// The first of the field's columns.
inline constexpr std::size_t PrimeiraColunaCampo = 15;

// The field's columns of a point, in their order, and their decimals in text.
struct ValoresCampo {
    double Valores[10];
};
ValoresCampo ValoresDoCampo(const PontoCalculado& ponto);
inline constexpr int CasasCampo[10] = {6, 1, 1, 1, 1, 6, 1, 1, 1, 1};

// The name of the extra field `indice` (0-based, after the altitude): the
// input's own name when it has one, else "campo4", "campo5", ...
std::string NomeCampoExtra(std::size_t indice, const std::vector<std::string>& nomes);

// The sexagesimal texts of a record, as in the result line without its
// aligning blanks.
struct TextosRegistro {
    std::string Latitude, Longitude, Declinacao, Variacao, Convergencia;
};
TextosRegistro TextosDoRegistro(const PontoCalculado& ponto);

} // namespace pexal
