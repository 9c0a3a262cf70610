// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's calculation state and what choosing a datum, a kind of
// coordinates and a central meridian does to it. The window maps its combo
// items to the domain types and passes box texts on to these functions.

#include "geodesy/Datums.h"
#include "geodesy/SistemasPlanos.h"
#include "text/FormatoRegional.h"

#include <chrono>
#include <string_view>

namespace pexal {

struct EstadoCalculo {
    DatumGeodesico Datum = DatumGeodesico::Sad69;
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
    FormatoRegional Formato;     // of the numbers and dates the boxes show and read

    bool operator==(const EstadoCalculo&) const = default;
};

// The state of a new main window: SAD-69, the UTM set, central meridian -51,
// the given date, everything else 0.
EstadoCalculo EstadoInicial(std::chrono::year_month_day hoje);

// A datum chosen: the semi-axes of its ellipsoid.
void SelecionaDatum(EstadoCalculo& estado, DatumGeodesico datum);

// A kind of coordinates chosen: stores its plane set (geodetic keeps the set
// in force) and, for plane kinds, the central meridian of the zone that
// contains the central-meridian box's value (textoMeridiano, packed sexagesimal).
void SelecionaTipoCoordenada(EstadoCalculo& estado, TipoCoordenada tipo,
                             std::string_view textoMeridiano);

// Central-meridian box left: MeridianoCentral := MeridianoDoSistema of its
// value; throws ErroCampo (state unchanged) for a text refused by
// LeAnguloCompacto or outside -180..180.
void LeMeridianoCentral(EstadoCalculo& estado, TipoCoordenada tipo,
                        std::string_view textoMeridiano);

// Central meridian (decimal degrees) of the zone that contains the longitude
// (decimal degrees) under the zone width and offset in force.
double Mcent(const EstadoCalculo& estado, double longitude);

// Takes the zone width and offset of the kind's plane set (geodetic keeps
// those in force), then returns Mcent of the longitude.
double MeridianoDoSistema(EstadoCalculo& estado, TipoCoordenada tipo, double longitude);

} // namespace pexal
