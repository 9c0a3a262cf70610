// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result line: the one text in which the program reports a calculated
// point, in the memo and in the batch result file. Thirteen pieces:
//   date; " latitude ;" longitude; altitude; D ou ( |D| Este|Oeste ); V; convergence
// for example
//   08/03/2006;  -27°30'15,0000 ; -50°36'12,0000; 303,2590;  -19°30'00 ou (   19°30'00 Oeste );
//   -0°06'00;    0°15'00,0000

#include "geomag/ElementosCampo.h"
#include "text/FormatoRegional.h"

#include <chrono>
#include <string>
#include <string_view>

namespace pexal {

// One calculated point.
struct PontoCalculado {
    double Latitude = 0;     // geodetic, decimal degrees, north positive
    double Longitude = 0;    // geodetic, decimal degrees, east positive
    double Altitude = 0;     // metres
    double Declinacao = 0;   // D, decimal degrees, east positive
    double Variacao = 0;     // V, annual variation of D, decimal degrees per year
    double Convergencia = 0; // meridian convergence, decimal degrees
    double IntensidadeHorizontal = 0; // H of the field at the date, nT
    VetorCampo Campo;        // the field's vector at the date and its rate
};

// Replaces the contents of `linha` with the result line of the point (UTF-8,
// no line break). `textoData` is the first piece, the date as DataParaTexto
// writes it; the altitude follows `formato`. Reuses the capacity of `linha`:
// meant for the batch's hot loop.
void MontaLinhaResultado(std::string& linha, const FormatoRegional& formato,
                         std::string_view textoData, const PontoCalculado& ponto);

// The declination as its box shows it: FormataGms(4, D) followed by "  (Este)"
// when D >= 0 or "  (Oeste)" when D < 0.
std::string TextoDeclinacao(double declinacao);

} // namespace pexal
