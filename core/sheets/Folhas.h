// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names of the national map sheets (1:1,000,000 down to 1:10,000) that contain a point.
//
// The chain Folha1000k ... Folha10k works on absolute latitude and longitude: a part of a
// sheet is chosen by counting rows from the equator and columns from Greenwich ("near"
// and "far"), and its code is then taken from where that part lies on the map, so a sheet
// north of the equator or east of Greenwich gets its geographic name.

#include "text/Erros.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pexal {

// The values that the chain shares; the caller owns them and passes them to every step.
struct DadosFolha {
    double LatitudeAbsoluta = 0;  // degrees
    double LongitudeAbsoluta = 0; // degrees
    bool Norte = false;           // latitude 0 or more (-0 too)
    bool Leste = false;           // longitude above 0
    std::string Nome;             // "N" or "S", then one code per step
    // Reference corner of the current sheet, absolute degrees: the latitude of its edge
    // nearest the equator and the longitude of its edge nearest Greenwich.
    double CantoLatitude = 0;
    double CantoLongitude = 0;
};

// Starts the chain for a point in decimal degrees (north and east positive). No value when
// the point has no sheet: |latitude| above 88 (where the bands end), |longitude| above 180,
// or not a number.
std::optional<DadosFolha> IniciaFolha(double latitude, double longitude);

// The steps, to be called in this order on values from IniciaFolha; each appends one part
// of the name ("G-22" first, then "-" and a code) and moves the reference corner.
void Folha1000k(DadosFolha& folha);
void Folha500k(DadosFolha& folha);
void Folha250k(DadosFolha& folha);
void Folha100k(DadosFolha& folha);
void Folha50k(DadosFolha& folha);
void Folha25k(DadosFolha& folha);
void Folha10k(DadosFolha& folha);

// The seven names, 1:1,000,000 first; all empty when the point has no sheet.
std::array<std::string, 7> NomesDasFolhas(double latitude, double longitude);

// A sheet on the map: its corners, signed decimal degrees (north and east positive).
struct CantosFolha {
    double LatitudeSul = 0, LongitudeOeste = 0;
    double LatitudeNorte = 0, LongitudeLeste = 0;
    int Escala = 0; // 0 for 1:1,000,000 up to 6 for 1:10,000
    double LatitudeCentro() const { return (LatitudeSul + LatitudeNorte) / 2; }
    double LongitudeCentro() const { return (LongitudeOeste + LongitudeLeste) / 2; }
};

// A text that is not a sheet name; the message says which part is wrong.
struct ErroNomeFolha : ErroPexal {
    using ErroPexal::ErroPexal;
};

// The sheet that a name such as "SG-22-Y-D-V-2-NO-A" stands for (spaces
// around it and lower case are accepted); throws ErroNomeFolha.
CantosFolha CantosDaFolha(std::string_view nome);

} // namespace pexal
