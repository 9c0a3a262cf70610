// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/estado/EstadoCalculo.h"

#include "text/LeituraAngulo.h"
#include "text/Sexagesimal.h"

namespace pexal {

namespace {

// Keeps the calculation state consistent as the datum, the kind of coordinates and the central
// meridian change. Choosing a kind copies its plane set into the state, and Mcent then derives the
// zone's meridian from the width and offset stored there. The set therefore has to be stored
// before a meridian is computed.
void ArmazenaSistemaPlano(EstadoCalculo& estado, const SistemaPlano& sistema) {
    estado.FatorEscala = sistema.FatorEscala;
    estado.FalsoNorte = sistema.FalsoNorte;
    estado.FalsoEste = sistema.FalsoEste;
    estado.LarguraFuso = sistema.LarguraFuso;
    estado.DeslocFuso = sistema.DeslocFuso;
}

} // namespace

EstadoCalculo EstadoInicial(std::chrono::year_month_day hoje) {
    EstadoCalculo estado;
    SelecionaDatum(estado, DatumGeodesico::Sad69);
    ArmazenaSistemaPlano(estado, SistemasPlanos[0]);
    estado.DataCalculo = hoje;
    estado.MeridianoCentral = -51.0;
    return estado;
}

void SelecionaDatum(EstadoCalculo& estado, DatumGeodesico datumGeodesico) {
    estado.Datum = datumGeodesico;
    const Datum& datum = DadosDoDatum(datumGeodesico);
    estado.SemiEixoA = datum.SemiEixoA;
    estado.SemiEixoB = datum.SemiEixoB;
}

void SelecionaTipoCoordenada(EstadoCalculo& estado, TipoCoordenada tipo,
                             std::string_view textoMeridiano) {
    // Geodetic coordinates have no plane set, so the pointer is null and both the set and the
    // meridian stay.
    if (const SistemaPlano* sistema = SistemaDoTipo(tipo)) {
        ArmazenaSistemaPlano(estado, *sistema);
        estado.MeridianoCentral = Mcent(estado, AnguloDigitado(textoMeridiano));
    }
}

void LeMeridianoCentral(EstadoCalculo& estado, TipoCoordenada tipo,
                        std::string_view textoMeridiano) {
    // Read before MeridianoDoSistema runs, because that call changes the zone width and offset; a
    // refused text thus changes nothing.
    const double meridiano = LeAnguloTexto(estado.Formato, textoMeridiano, EixoAngulo::Longitude,
                                           180, "meridiano central");
    estado.MeridianoCentral = MeridianoDoSistema(estado, tipo, meridiano);
}

// With UTM's six-degree zones, a longitude of -50 gives -51.
double Mcent(const EstadoCalculo& estado, double longitude) {
    return MeridianoDaZona(estado.LarguraFuso, estado.DeslocFuso, longitude);
}

double MeridianoDoSistema(EstadoCalculo& estado, TipoCoordenada tipo, double longitude) {
    if (const SistemaPlano* sistema = SistemaDoTipo(tipo)) {
        // The scale factor and false origins are not touched here.
        estado.LarguraFuso = sistema->LarguraFuso;
        estado.DeslocFuso = sistema->DeslocFuso;
    }
    return Mcent(estado, longitude);
}

} // namespace pexal
