// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Campos.h"

#include <algorithm>

namespace pexal {

std::string_view ExtraiCampo(std::string_view& resto, char separador) {
    const size_t fim = resto.find(separador);
    const std::string_view campo = resto.substr(0, fim);
    // Without a separator the whole rest is the field and `resto` becomes empty, so "a" and "a;"
    // end alike.
    resto.remove_prefix(fim == std::string_view::npos ? resto.size() : fim + 1);
    return campo;
}

std::string ExtraiCampo(std::string& texto, char separador, bool pulaSeparadores) {
    if (pulaSeparadores)
        texto.erase(0, std::min(texto.find_first_not_of(separador), texto.size()));
    std::string_view resto = texto;
    // The field is copied before the erase below, because the view points into `texto`.
    std::string campo(ExtraiCampo(resto, separador));
    texto.erase(0, texto.size() - resto.size());
    return campo;
}

} // namespace pexal
