/*
 * Cuts a text into fields by consuming it from the front, so repeated calls walk through it: "a;b"
 * gives "a", then "b", then empty strings.
 */
#include "text/Campos.h"

#include <algorithm>

namespace pexal {

std::string ExtraiCampo(std::string& texto, char separador, bool pulaSeparadores) {
    if (pulaSeparadores)
        texto.erase(0, std::min(texto.find_first_not_of(separador), texto.size()));
    const size_t fim = texto.find(separador);
    if (fim == std::string::npos) {
        std::string campo = std::move(texto);
        texto.clear();
        return campo;
    }
    std::string campo = texto.substr(0, fim);
    texto.erase(0, fim + 1);
    return campo;
}

} // namespace pexal
