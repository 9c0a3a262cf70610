// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/estado/TextosJanelas.h"

#include "text/Numeros.h"
#include "text/Sexagesimal.h"

namespace pexal {

namespace {
std::string Empacotado(double graus) {
    return NumeroParaTexto(4, false, GrausParaGms(graus));
}
} // namespace

std::string TextoParaMeridiano(const EstadoCalculo& estado) {
    return Empacotado(estado.Longitude);
}

TextosCarta TextosParaCarta(const EstadoCalculo& estado) {
    return {FormataGms(4, estado.Latitude), FormataGms(4, estado.Longitude),
            Empacotado(estado.Latitude), Empacotado(estado.Longitude)};
}

} // namespace pexal
