#pragma once
// The main window's calculation state and what its datum box, coordinate-type
// box and central-meridian box do to it. The window only passes item indexes
// and box texts on to these functions.

#include <chrono>
#include <string_view>

namespace pexal {

struct EstadoCalculo {
    double SemiEixoA = 0;   // metres, ellipsoid of the selected datum
    double SemiEixoB = 0;   // metres
    double FatorEscala = 0; // plane-system set in force
    double FalsoNorte = 0;  // metres
    double FalsoEste = 0;   // metres
    double LarguraFuso = 0; // degrees
    double DeslocFuso = 0;  // degrees
    std::chrono::year_month_day DataCalculo{};
    double Latitude = 0;         // decimal degrees, north positive
    double Longitude = 0;        // decimal degrees, east positive
    double Este = 0;             // metres
    double Norte = 0;            // metres
    double MeridianoCentral = 0; // decimal degrees, east positive
    double Convergencia = 0;     // decimal degrees, of the last calculated point
    double Altitude = 0;         // metres

    bool operator==(const EstadoCalculo&) const = default;
};

// The state of a new main window: SAD-69, the UTM set, central meridian -51,
// the given date, everything else 0.
EstadoCalculo EstadoInicial(std::chrono::year_month_day hoje);

// Datum box changed: the semi-axes of the item's datum (SAD-69 without an item).
void SelecionaDatum(EstadoCalculo& estado, int indiceDatum);

// Coordinate-type box changed: stores the item's plane set (none for item 0 or
// no item) and, for any index but 0, the central meridian of the zone that
// contains the central-meridian box's value (textoMeridiano, packed sexagesimal).
void SelecionaTipoCoordenada(EstadoCalculo& estado, int indiceTipo,
                             std::string_view textoMeridiano);

// Central-meridian box left: MeridianoCentral := MeridianoDoSistema of its value.
void LeMeridianoCentral(EstadoCalculo& estado, int indiceTipo, std::string_view textoMeridiano);

// Central meridian (decimal degrees) of the zone that contains the longitude
// (decimal degrees) under the zone width and offset in force.
double Mcent(const EstadoCalculo& estado, double longitude);

// Takes the zone width and offset of the coordinate-type item (items 1 to 3;
// others keep those in force), then returns Mcent of the longitude.
double MeridianoDoSistema(EstadoCalculo& estado, int indiceTipo, double longitude);

} // namespace pexal
