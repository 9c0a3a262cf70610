// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A deed's perimeter recomputed: from a start vertex and a list of sides
// (bearing and horizontal distance), the vertices on a transverse Mercator
// grid, the bearings in the three norths then and now, the misclosure, the
// compass-rule adjustment and the area.
//
// Conventions:
//  - every side is reduced at its midpoint: the declination at the deed's date
//    and today, and the convergence, are those of the side's midpoint (found by
//    repeating the side until its end stops moving);
//  - grid azimuth = true azimuth - convergence (true to grid north, clockwise);
//    true = magnetic + D;
//  - distance on the grid = horizontal distance x k x R / (R + h): k is the
//    projection's point scale factor averaged over the side by Simpson's rule
//    (ends and midpoint), R the mean radius of curvature sqrt(M N) at the
//    midpoint, h the altitude given for the area (taken as ellipsoidal);
//  - the zone is the start vertex's unless a central meridian is given;
//  - misclosure = computed end of the last side - start vertex, on the grid;
//    the perimeter is the sum of the grid distances;
//  - compass rule: each vertex moves against the misclosure in proportion to
//    the grid length travelled up to it;
//  - areas of the polygon of the vertices (adjusted ones when adjusted; the
//    computed ones otherwise, closed by the straight line from the last vertex
//    to the start): on the grid, and in the local topographic plane tangent to
//    the ellipsoid at the vertices' mean latitude and longitude and raised to h.

#include "geodesy/Datums.h"
#include "geodesy/SistemasPlanos.h"
#include "ponto/Azimutes.h"
#include "text/FormatoRegional.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pexal {

// The north the deed's bearings refer to; Desconhecido computes the figure as
// magnetic and as true.
enum class NorteRumos { Magnetico, Verdadeiro, Quadricula, Desconhecido };

struct LadoPoligonal {
    double Azimute = 0;   // decimal degrees, from the bearings' north
    double Distancia = 0; // horizontal, metres
    std::string Vertice;  // name of the end vertex; empty: "V" and its number
    std::string Texto;    // the bearing as the deed writes it
};

struct PedidoPoligonal {
    DatumGeodesico Datum = DatumGeodesico::Sirgas2000;
    TipoCoordenada Sistema = TipoCoordenada::Utm; // plane system of the calculation
    // The start vertex: latitude and longitude (decimal degrees) when
    // InicioGeodesico, else Este and Norte (metres) on the zone.
    bool InicioGeodesico = false;
    double Este = 0, Norte = 0;
    double Latitude = 0, Longitude = 0;
    pexal::Hemisferio Hemisferio = pexal::Hemisferio::Sul; // of a plane start
    // Of the zone, decimal degrees; by default the zone of a geodetic start
    // (a plane start needs it).
    std::optional<double> MeridianoCentral;
    std::string VerticeInicial = "V1";
    double Altitude = 0; // of the area, metres
    NorteRumos NorteDosRumos = NorteRumos::Magnetico;
    std::optional<std::chrono::year_month_day> DataRumos; // the deed's; needed for magnetic
    std::chrono::year_month_day DataAtual{};              // today's magnetic bearings
    bool ReduzDistancias = true; // false: the distances are already on the grid
    bool Compensar = false;
    std::vector<LadoPoligonal> Lados; // the last one closes on the start vertex
};

// D (decimal degrees, east positive) at a point (decimal degrees) and a
// decimal year.
using FonteDeclinacao = std::function<double(double latitude, double longitude, double ano)>;

struct LadoCalculado {
    std::string De, Ate, Texto;          // vertex names, the bearing as written
    double AzimuteLido = 0;              // decimal degrees, as read
    std::optional<double> DeclinacaoOrigem;       // D at the deed's date, degrees
    std::optional<double> AzimuteMagneticoOrigem; // degrees
    double AzimuteVerdadeiro = 0, Convergencia = 0, AzimuteQuadricula = 0; // degrees
    double DeclinacaoAtual = 0, AzimuteMagneticoAtual = 0;                 // degrees
    double Distancia = 0;           // horizontal, metres
    double FatorEscala = 1;         // k over the side
    double FatorElevacao = 1;       // R / (R + h)
    double DistanciaQuadricula = 0; // metres
};

struct VerticeCalculado {
    std::string Nome;
    double Este = 0, Norte = 0;         // metres
    double Latitude = 0, Longitude = 0; // decimal degrees
    // After the compass rule; the computed values when not adjusted.
    double EsteCompensado = 0, NorteCompensado = 0;
    double LatitudeCompensada = 0, LongitudeCompensada = 0;
};

struct Fechamento {
    double ErroEste = 0, ErroNorte = 0; // metres, computed end - start
    double Erro = 0;                    // linear misclosure, metres
    double Azimute = 0;                 // grid azimuth of the misclosure, degrees
    double Perimetro = 0;               // metres, on the grid
    std::optional<double> Precisao;     // perimeter / misclosure; none when it closes
};

// The figure read in one north.
struct LeituraPoligonal {
    NorteAzimute Norte = NorteAzimute::Magnetico;
    std::vector<LadoCalculado> Lados;
    // The start, then the end of each side (the last one is the computed
    // return to the start).
    std::vector<VerticeCalculado> Vertices;
    Fechamento Fecho;
    bool Compensada = false;
    double AreaQuadricula = 0; // m², on the grid
    double AreaLocal = 0;      // m², in the local topographic plane
};

struct ResultadoPoligonal {
    DatumGeodesico Datum = DatumGeodesico::Sirgas2000;
    TipoCoordenada Sistema = TipoCoordenada::Utm;
    pexal::Hemisferio Hemisferio = pexal::Hemisferio::Sul;
    double MeridianoCentral = 0; // decimal degrees
    double Altitude = 0;         // metres
    bool DistanciasReduzidas = true;
    std::optional<std::chrono::year_month_day> DataRumos;
    std::chrono::year_month_day DataAtual{};
    NorteRumos NorteDosRumos = NorteRumos::Magnetico;
    // One reading; two for an unknown north (magnetic, then true).
    std::vector<LeituraPoligonal> Leituras;
};

// The traverse with the declinations of `declinacao`. Throws ErroCampo for
// fewer than three sides, a distance that is not positive, a missing date of
// magnetic bearings, a plane start without its zone, or coordinates outside
// the zone; the messages write numbers with `formato`.
ResultadoPoligonal CalculaPoligonal(const FormatoRegional& formato, const PedidoPoligonal& pedido,
                                    const FonteDeclinacao& declinacao);

} // namespace pexal
