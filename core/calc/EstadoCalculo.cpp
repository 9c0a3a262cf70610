/*
 * Keeps the calculation state consistent with the window's selections. Datum and plane-system
 * choices are copied into the state as plain numbers, and the central meridian is derived from the
 * zone width and offset held there. A system's values must therefore be stored before Mcent runs.
 */
#include "calc/EstadoCalculo.h"

#include "geodesy/Datums.h"
#include "geodesy/SistemasPlanos.h"
#include "text/Sexagesimal.h"

#include <cmath>

namespace pexal {

namespace {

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
    SelecionaDatum(estado, 0);
    // Also gives LarguraFuso a value; its default of 0 would make Mcent divide by zero.
    ArmazenaSistemaPlano(estado, SistemasPlanos[0]);
    estado.DataCalculo = hoje;
    estado.MeridianoCentral = -51.0;
    return estado;
}

void SelecionaDatum(EstadoCalculo& estado, int indiceDatum) {
    const Datum& datum = DatumDoIndice(indiceDatum);
    estado.SemiEixoA = datum.SemiEixoA;
    estado.SemiEixoB = datum.SemiEixoB;
}

void SelecionaTipoCoordenada(EstadoCalculo& estado, int indiceTipo,
                             std::string_view textoMeridiano) {
    // Stored first because Mcent below reads the new width and offset.
    if (const SistemaPlano* sistema = SistemaPlanoDoIndice(indiceTipo))
        ArmazenaSistemaPlano(estado, *sistema);
    if (indiceTipo != 0)
        estado.MeridianoCentral = Mcent(estado, AnguloDigitado(textoMeridiano));
}

void LeMeridianoCentral(EstadoCalculo& estado, int indiceTipo, std::string_view textoMeridiano) {
    estado.MeridianoCentral =
        MeridianoDoSistema(estado, indiceTipo, AnguloDigitado(textoMeridiano));
}

// Works on the absolute longitude and restores the sign afterwards. With width 6 and offset 3,
// -51.5 gives trunc(8.58) * 6 + 3 = 51, hence -51; longitude 0 gives +3.
double Mcent(const EstadoCalculo& estado, double longitude) {
    const double meridiano =
        std::trunc(std::fabs(longitude) / estado.LarguraFuso) * estado.LarguraFuso +
        estado.DeslocFuso;
    return longitude < 0 ? -meridiano : meridiano;
}

// Changes only the zone width and offset; the scale factor and false origin stay as they were.
double MeridianoDoSistema(EstadoCalculo& estado, int indiceTipo, double longitude) {
    if (const SistemaPlano* sistema = SistemaPlanoDoIndice(indiceTipo)) {
        estado.LarguraFuso = sistema->LarguraFuso;
        estado.DeslocFuso = sistema->DeslocFuso;
    }
    return Mcent(estado, longitude);
}

} // namespace pexal
