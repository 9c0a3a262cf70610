// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/estado/TextosJanelas.h"

#include "text/Numeros.h"
#include "text/Sexagesimal.h"

namespace pexal {

namespace {
// Turns the calculation state's latitude and longitude into display and packed sexagesimal texts
// with the state's own separators.
std::string Empacotado(const FormatoRegional& formato, double graus) {
    return NumeroParaTexto(formato, 4, false, GrausParaGms(graus));
}
} // namespace

std::string TextoParaMeridiano(const EstadoCalculo& estado) {
    return Empacotado(estado.Formato, estado.Longitude);
}

TextosCarta TextosParaCarta(const EstadoCalculo& estado) {
    // Filled by position: the four values must follow the field order of TextosCarta, and since
    // all are strings a swap would still compile.
    return {FormataGms(4, estado.Latitude), FormataGms(4, estado.Longitude),
            Empacotado(estado.Formato, estado.Latitude),
            Empacotado(estado.Formato, estado.Longitude)};
}

} // namespace pexal
