// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/estado/CaixasPonto.h"

#include "text/LeituraCampos.h"
#include "text/Numeros.h"
#include "text/Sexagesimal.h"

namespace pexal {

namespace {

// The field of a point box.
template <class Estado> auto& Campo(Estado& estado, CaixaPonto caixa, bool plano) {
    switch (caixa) {
    case CaixaPonto::Meridiano:
        return estado.MeridianoCentral;
    case CaixaPonto::LatitudeNorte:
        return plano ? estado.Norte : estado.Latitude;
    case CaixaPonto::LongitudeEste:
        return plano ? estado.Este : estado.Longitude;
    case CaixaPonto::Altitude:
        break;
    }
    return estado.Altitude;
}

// Boxes that hold an angle (as opposed to metres).
bool EhAngulo(CaixaPonto caixa, bool plano) {
    return caixa == CaixaPonto::Meridiano ||
           (!plano && (caixa == CaixaPonto::LatitudeNorte || caixa == CaixaPonto::LongitudeEste));
}

const char* NomeDoCampo(CaixaPonto caixa, bool plano) {
    switch (caixa) {
    case CaixaPonto::Meridiano:
        return "meridiano central";
    case CaixaPonto::LatitudeNorte:
        return plano ? "norte" : "latitude";
    case CaixaPonto::LongitudeEste:
        return plano ? "este" : "longitude";
    case CaixaPonto::Altitude:
        break;
    }
    return "altitude";
}

} // namespace

std::string TextoEdicao(const EstadoCalculo& estado, CaixaPonto caixa, TipoCoordenada tipo) {
    const bool plano = tipo != TipoCoordenada::Geodesica;
    const double valor = Campo(estado, caixa, plano);
    if (caixa == CaixaPonto::Meridiano)
        return NumeroParaTexto(2, false, GrausParaGms(valor));
    if (EhAngulo(caixa, plano))
        return NumeroParaTexto(8, false, GrausParaGms(valor));
    return NumeroParaTexto(4, false, valor);
}

void LeCaixa(EstadoCalculo& estado, CaixaPonto caixa, TipoCoordenada tipo, std::string_view texto) {
    const bool plano = tipo != TipoCoordenada::Geodesica;
    if (caixa == CaixaPonto::Meridiano)
        LeMeridianoCentral(estado, tipo, texto);
    else if (caixa == CaixaPonto::LatitudeNorte && !plano)
        Campo(estado, caixa, plano) = LeAnguloCompactoNaFaixa(texto, 90, "latitude");
    else if (caixa == CaixaPonto::LongitudeEste && !plano)
        Campo(estado, caixa, plano) = LeAnguloCompactoNaFaixa(texto, 180, "longitude");
    else if (caixa == CaixaPonto::Altitude) {
        const double metros = LeNumeroDigitado(texto, "altitude");
        ConfereAltitude(metros, "altitude");
        Campo(estado, caixa, plano) = metros;
    } else
        Campo(estado, caixa, plano) = LeNumeroDigitado(texto, NomeDoCampo(caixa, plano));
}

std::string TextoExibicao(const EstadoCalculo& estado, CaixaPonto caixa, TipoCoordenada tipo) {
    const bool plano = tipo != TipoCoordenada::Geodesica;
    const double valor = Campo(estado, caixa, plano);
    if (caixa == CaixaPonto::Meridiano)
        return FormataGms(2, valor);
    if (EhAngulo(caixa, plano))
        return FormataGms(8, valor);
    return NumeroParaTexto(4, true, valor);
}

} // namespace pexal
