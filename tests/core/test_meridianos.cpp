// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Numeros.h"
#include "text/Sexagesimal.h"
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
    const char* Digitado;
    ResultadoMeridianos Esperado;
};

void ConfereMeridianos(const CasoMeridiano& caso) {
    SCOPED_TRACE(std::string("typed \"") + caso.Digitado + "\"");
    EXPECT_EQ(CalculaMeridianos(caso.Digitado), caso.Esperado);
}

TEST(Meridianos, LongitudesDaTabela) {
    const CasoMeridiano casos[] = {
        {"-50,3345", {" 51° W", " 51° W", " 50°30' W", " 22"}},
        {"-50.3345", {" 51° W", " 51° W", " 50°30' W", " 22"}},
        // A zone edge belongs to the zone farther from Greenwich.
        {"-48", {" 51° W", " 49° W", " 48°30' W", " 22"}},
        {"-0,3", {"  3° W", "  1° W", "  0°30' W", " 30"}},
        {"0", {"  3° E", "  1° E", "  0°30' E", " 31"}},
        {"6", {"  9° E", "  7° E", "  6°30' E", " 32"}},
        {"-179", {"177° W", "179° W", "179°30' W", "  1"}},
        {"179", {"177° E", "179° E", "179°30' E", " 60"}},
        {"179,5959", {"177° E", "179° E", "179°30' E", " 60"}},
        // A "-" after blanks is west even when the value reads as 0.
        {"  -0°30'00,00", {"  3° W", "  1° W", "  0°30' W", " 30"}},
    };
    for (const CasoMeridiano& caso : casos)
        ConfereMeridianos(caso);
}

TEST(Meridianos, DeCentoEOitentaGrausEmDiante) {
    const CasoMeridiano casos[] = {
        // Every meridian reaches 180: each one loses 180 and changes side; the zone keeps
        // the typed side and is numbered from the reduced UTM meridian.
        {"-180", {"  3° E", "  1° E", "  0°30' E", " 30"}},
        {"180", {"  3° W", "  1° W", "  0°30' W", " 31"}},
        {"-190", {"  9° E", " 11° E", " 10°30' E", " 29"}},
        {"355", {"177° W", "175° W", "175°30' W", " 60"}},
        // Just below 180: nothing reaches it.
        {"-179,3", {"177° W", "179° W", "179°30' W", "  1"}},
        {"-179,5959", {"177° W", "179° W", "179°30' W", "  1"}},
        // 360 after the carry: twice reduced, back on the typed side.
        {"-359,5960", {"  3° W", "  1° W", "  0°30' W", " 30"}},
    };
    for (const CasoMeridiano& caso : casos)
        ConfereMeridianos(caso);
}

TEST(Meridianos, TextoIlegivelValeZero) {
    const ResultadoMeridianos zero{"  3° E", "  1° E", "  0°30' E", " 31"};
    for (const char* texto : {"", "   ", "abc", "W50", "1e99999"}) {
        SCOPED_TRACE(std::string("typed \"") + texto + "\"");
        EXPECT_EQ(CalculaMeridianos(texto), zero);
    }
}

// The window shows FormataGms(6, ...) of the typed value on leaving the box and computes
// again from that text: the results must not change.
TEST(Meridianos, TextoFormatadoDaOMesmoResultado) {
    for (const char* digitado :
         {"-50,3345", "-50.3345", "-48", "-0,3", "0", "6", "-179", "179", "179,5959", "-0,0001",
          "0,5959", "-5,5959", "-180", "-190", "200,3", "-359,5959", "abc"}) {
        const std::string formatado = FormataGms(6, GmsParaGraus(TextoParaReal(digitado)));
        SCOPED_TRACE(std::string("typed \"") + digitado + "\", shown \"" + formatado + "\"");
        EXPECT_EQ(CalculaMeridianos(formatado), CalculaMeridianos(digitado));
    }
}

} // namespace
} // namespace pexal
