// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the drawing module (desenho/, Qt Gui and Svg) offers a program that
// loads it on first use. No Qt here: the program includes this header
// without linking Qt.

#include "geodesy/Datums.h"
#include "mapas/DiagramaDeclinacao.h"
#include "mapas/Isolinhas.h"

#include <string>
#include <vector>

namespace pexal {

#ifdef _WIN32
inline constexpr const char* ArquivoModuloDesenho = "pexal-desenho.dll";
#else
inline constexpr const char* ArquivoModuloDesenho = "pexal-desenho.so";
#endif
inline constexpr const char* FabricaModuloDesenho = "pexal_modulo_desenho_1";

// The isogonic map of an area over the country outlines.
struct MapaIsogonas {
    AreaGrade Area;
    std::vector<Isolinha> Isogonas; // degrees
    std::string Data;               // DD/MM/AAAA, in the title
    std::string Modelo;
    DatumGeodesico Datum = DatumGeodesico::Sirgas2000;
    double Intervalo = 1;           // degrees between the lines
    std::string SeparadorDecimal = ","; // of the numbers in the labels
};

class ModuloDesenho {
public:
    // As ExportaDiagrama and ExportaMapa (a Gui application made when none exists).
    virtual void GravaDiagrama(const Diagrama& diagrama, const std::string& arquivo) = 0;
    virtual void GravaMapa(const MapaIsogonas& mapa, const std::string& arquivo) = 0;

protected:
    ~ModuloDesenho() = default;
};

} // namespace pexal
