// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/estado/RotulosModelos.h"

#include "geomag/MontaModelos.h"
#include "text/Numeros.h"

#include <cmath>

namespace pexal {

namespace {

// Builds the Portuguese texts for a model's label, its note, a period, the out-of-period warning
// and an uncertainty. Labels and periods share one year format: 2025.0 is written without
// decimals, 2024.5 with two.
std::string TextoAno(const FormatoRegional& formato, double ano) {
    return NumeroParaTexto(formato, ano == std::floor(ano) ? 0 : 2, false, ano);
}

} // namespace

std::string RotuloModelo(const FormatoRegional& formato, const ModeloDaLista& modelo) {
    // The name alone is not enough: a model of the same name from another origin gets the ordinary
    // name-and-span label.
    if (modelo.Nome == NomeWmmhr2025 && modelo.Origem == OrigemEmbutido)
        return "WMMHR-2025 (alta resolução)";
    return modelo.Nome + " (" + TextoAno(formato, modelo.Inicio) + "–" +
           TextoAno(formato, modelo.Fim) + ")";
}

std::string NotaModelo(const ModeloDaLista& modelo) {
    return modelo.Regra == RegraValidade::EpocaMaisSeis // the old table's epochs
               ? "épocas de 5 anos, sem variação anual antes de 2005"
               : "";
}

std::string TextoPeriodo(const FormatoRegional& formato, double inicio, double fim) {
    return "de " + TextoAno(formato, inicio) + " a " + TextoAno(formato, fim);
}

std::string TextoModeloForaDoPeriodo(const std::string& nome) {
    return nome + " — fora do período, precisão degradada";
}

std::string TextoIncerteza(double graus) {
    // Near a dip pole H tends to 0 and the error model to infinity.
    const double limitado = std::fabs(graus) < 180 ? std::fabs(graus) : 180; // degrees
    // Rounding to whole minutes comes before the split, so the minutes never read 60: 0.999° gives
    // 59.94, then 60, shown as 1°00'.
    const int minutos = static_cast<int>(std::lround(limitado * 60));
    return "± " + std::to_string(minutos / 60) + "°" + DoisDigitos(minutos % 60) + "'";
}

} // namespace pexal
