// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/estado/CaixasPonto.h"

#include "text/LeituraAngulo.h"
#include "ponto/CalculaPonto.h"
#include "text/LeituraCampos.h"
#include "text/Numeros.h"
#include "text/Sexagesimal.h"

namespace pexal {

namespace {

// The field of a point box.
template <class Estado> auto& Campo(Estado& estado, CaixaPonto caixa, bool plano) {
    // Estado is deduced as const or not, so the same function gives the display code a read-only
    // reference and LeCaixa a writable one. Altitude leaves the switch for the final return.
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
    // The meridian is an angle whatever plano says; the other two boxes are angles only with
    // geodetic coordinates.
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

// True for a text of length zero too, since find_first_not_of then finds nothing.
bool Vazio(std::string_view texto) {
    return texto.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

std::string PedidoDeValor(CaixaPonto caixa, TipoCoordenada tipo) {
    const bool plano = tipo != TipoCoordenada::Geodesica;
    switch (caixa) {
    case CaixaPonto::Meridiano:
        return "Digite o meridiano central (ex.: -51 ou -51\u00b000'00\")";
    case CaixaPonto::LatitudeNorte:
        return plano ? "Digite a coordenada Norte (Y) em metros (ex.: 8.250.000,00)"
                     : "Digite a latitude (ex.: -15,4730 ou -15\u00b047'30\")";
    case CaixaPonto::LongitudeEste:
        return plano ? "Digite a coordenada Este (X) em metros (ex.: 190.000,00)"
                     : "Digite a longitude (ex.: -47,5545 ou -47\u00b055'45\")";
    case CaixaPonto::Altitude:
        break;
    }
    return "Digite a altitude em metros (ex.: 1.100)";
}

std::string TextoEdicao(const EstadoCalculo& estado, CaixaPonto caixa, TipoCoordenada tipo) {
    const bool plano = tipo != TipoCoordenada::Geodesica;
    const double valor = Campo(estado, caixa, plano);
    // Two decimals of the packed form hold whole minutes: -51.5 degrees becomes -51,30.
    if (caixa == CaixaPonto::Meridiano)
        return NumeroParaTexto(estado.Formato, 2, false, GrausParaGms(valor));
    // Eight decimals are two digits of minutes, two of seconds and four of fractions of a second:
    // 27°30'15" south gives -27,30150000.
    if (EhAngulo(caixa, plano))
        return NumeroParaTexto(estado.Formato, 8, false, GrausParaGms(valor));
    return NumeroParaTexto(estado.Formato, 4, false, valor);
}

// The readers throw before their assignment takes place, which is what leaves the field as it was
// after a refused text. The meridian goes through LeMeridianoCentral because the value typed is
// not stored as it stands: it is replaced by the central meridian of the zone that contains it.
void LeCaixa(EstadoCalculo& estado, CaixaPonto caixa, TipoCoordenada tipo, std::string_view texto) {
    const bool plano = tipo != TipoCoordenada::Geodesica;
    if (Vazio(texto)) {
        if (caixa != CaixaPonto::Altitude)
            throw ErroCaixaVazia(PedidoDeValor(caixa, tipo));
        Campo(estado, caixa, plano) = 0;
    } else if (caixa == CaixaPonto::Meridiano)
        LeMeridianoCentral(estado, tipo, texto);
    else if (caixa == CaixaPonto::LatitudeNorte && !plano)
        Campo(estado, caixa, plano) =
            LeAnguloTexto(estado.Formato, texto, EixoAngulo::Latitude, 90, "latitude");
    else if (caixa == CaixaPonto::LongitudeEste && !plano)
        Campo(estado, caixa, plano) =
            LeAnguloTexto(estado.Formato, texto, EixoAngulo::Longitude, 180, "longitude");
    else if (caixa == CaixaPonto::Altitude) {
        // Held in a local until ConfereAltitude has accepted it, so a refused altitude does not
        // reach the state.
        const double metros = LeNumeroDigitado(estado.Formato, texto, "altitude");
        ConfereAltitude(metros, "altitude");
        Campo(estado, caixa, plano) = metros;
    } else
        Campo(estado, caixa, plano) =
            LeNumeroDigitado(estado.Formato, texto, NomeDoCampo(caixa, plano));
}

std::string TextoExibicao(const EstadoCalculo& estado, CaixaPonto caixa, TipoCoordenada tipo) {
    const bool plano = tipo != TipoCoordenada::Geodesica;
    const double valor = Campo(estado, caixa, plano);
    if (caixa == CaixaPonto::Meridiano)
        return FormataGms(2, valor);
    if (EhAngulo(caixa, plano))
        return FormataGms(8, valor);
    // The true asks for thousands separators, 7.000.000,0000, where TextoEdicao gives
    // 7000000,0000.
    return NumeroParaTexto(estado.Formato, 4, true, valor);
}

void LeCaixasDoPonto(EstadoCalculo& estado, TipoCoordenada tipo, Hemisferio hemisferio,
                     const TextosDoPonto& textos) {
    // LeCaixa protects only its own field, so the boxes are read into a copy: with a good latitude
    // and a bad longitude, the new latitude is lost along with the copy.
    EstadoCalculo lido = estado;
    const bool plano = tipo != TipoCoordenada::Geodesica;
    // With geodetic coordinates the meridian's text is not looked at, so an empty or wrong one
    // does not stop the reading.
    if (plano)
        LeCaixa(lido, CaixaPonto::Meridiano, tipo, textos.Meridiano);
    LeCaixa(lido, CaixaPonto::LatitudeNorte, tipo, textos.LatitudeNorte);
    LeCaixa(lido, CaixaPonto::LongitudeEste, tipo, textos.LongitudeEste);
    LeCaixa(lido, CaixaPonto::Altitude, tipo, textos.Altitude);
    if (plano) { // the side windows take the point as latitude and longitude
        // Takes its values from lido, so the boxes have to be read first; the conversion then uses
        // the meridian already moved to its zone.
        const Geodesicas g = PlanoParaGeodesicas(lido.Formato, lido.Datum, tipo, hemisferio,
                                                 lido.MeridianoCentral, lido.Norte, lido.Este);
        lido.Latitude = g.Latitude;
        lido.Longitude = g.Longitude;
    }
    // The one write to the caller's state, reached after every reading and the conversion have
    // succeeded.
    estado = lido;
}

} // namespace pexal
