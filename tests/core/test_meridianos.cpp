// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormatosTeste.h"
#include "text/Erros.h"
#include "text/LeituraAngulo.h"
#include "geodesy/Meridianos.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace pexal {

void PrintTo(const ResultadoMeridianos& r, std::ostream* saida) {
    *saida << "{\"" << r.Utm << "\", \"" << r.Rtm << "\", \"" << r.Ltm << "\", \"" << r.Zona
           << "\"}";
}

namespace {

struct CasoMeridiano {
    const char* Digitado; // as the box or the command line reads it
    ResultadoMeridianos Esperado;
};

void ConfereMeridianos(const CasoMeridiano& caso) {
    SCOPED_TRACE(std::string("typed \"") + caso.Digitado + "\"");
    const double graus = LeAnguloTexto(FormatoBrasileiro, caso.Digitado, EixoAngulo::Longitude, 180, "longitude");
    EXPECT_EQ(CalculaMeridianos(graus), caso.Esperado);
}

TEST(Meridianos, LongitudesDaTabela) {
    const CasoMeridiano casos[] = {
        {"-50,3345", {" 51° W", " 51° W", " 50°30' W", " 22"}},
        {"-50.3345", {" 51° W", " 51° W", " 50°30' W", " 22"}},
        {"50,3345 W", {" 51° W", " 51° W", " 50°30' W", " 22"}},
        {"-50°33'45\"", {" 51° W", " 51° W", " 50°30' W", " 22"}},
        // A zone edge belongs to the zone farther from Greenwich.
        {"-48", {" 51° W", " 49° W", " 48°30' W", " 22"}},
        {"-0,3", {"  3° W", "  1° W", "  0°30' W", " 30"}},
        {"0", {"  3° E", "  1° E", "  0°30' E", " 31"}},
        {"6", {"  9° E", "  7° E", "  6°30' E", " 32"}},
        {"-179", {"177° W", "179° W", "179°30' W", "  1"}},
        {"179", {"177° E", "179° E", "179°30' E", " 60"}},
        {"179,5959", {"177° E", "179° E", "179°30' E", " 60"}},
        // A written "-" is west even when the value reads as 0.
        {"  -0°00'00,00", {"  3° W", "  1° W", "  0°30' W", " 30"}},
        {"-0", {"  3° W", "  1° W", "  0°30' W", " 30"}},
        // 180 is the last zone on the side of its sign, as in the sheet names.
        {"180", {"177° E", "179° E", "179°30' E", " 60"}},
        {"-180", {"177° W", "179° W", "179°30' W", "  1"}},
        {"-179,5960", {"177° W", "179° W", "179°30' W", "  1"}},
    };
    for (const CasoMeridiano& caso : casos)
        ConfereMeridianos(caso);
}

// Beyond 180 there is no meridian to give: the reader refuses it.
TEST(Meridianos, AlemDeCentoEOitentaRecusado) {
    for (const char* texto : {"180,0001", "-190", "355", "abc", "", "1e99999"}) {
        SCOPED_TRACE(std::string("typed \"") + texto + "\"");
        EXPECT_THROW(LeAnguloTexto(FormatoBrasileiro, texto, EixoAngulo::Longitude, 180, "longitude"), ErroCampo);
    }
}

} // namespace
} // namespace pexal
