// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's readings of option names and of the locale's date format.

#include "cli/FormatoAmbiente.h"
#include "cli/NomesOpcoes.h"

#include <gtest/gtest.h>

using namespace pexal;

TEST(CliOpcoesTest, ItemsByTextWithoutCaseOrAccentsOrByIndex) {
    const struct {
        const char* texto;
        std::optional<int> datum, coordenadas;
    } casos[] = {
        {"SAD-69", 0, std::nullopt},
        {"córrego alegre", 1, std::nullopt},
        {"CORREGO ALEGRE", 1, std::nullopt},
        {"Córrego Alegre ", 1, std::nullopt},
        {" wgs-84", 2, std::nullopt},
        {"GEODÉSICAS", std::nullopt, 0},
        {"geodesicas", std::nullopt, 0},
        {"rtm", std::nullopt, 3},
        {"3", 3, 3},
        {"0", 0, 0},
        {"4", std::nullopt, std::nullopt},
        {"-1", std::nullopt, std::nullopt},
        {"CORREGOALEGRE", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        EXPECT_EQ(IndiceDoItem(caso.texto, NomesDatum), caso.datum);
        EXPECT_EQ(IndiceDoItem(caso.texto, NomesCoordenadas), caso.coordenadas);
    }
}

TEST(CliOpcoesTest, DateSeparatorOfTheLocalesDateFormat) {
    const struct {
        const char *formato, *separador;
    } casos[] = {
        {"%d/%m/%Y", "/"},
        {"%d.%m.%Y", "."},
        {"%Y-%m-%d", "-"},
        {"%m/%d/%y", "/"},
        {"%d\xE2\x80\xA4%m\xE2\x80\xA4%Y", "\xE2\x80\xA4"}, // one character of three bytes
        {"%Y. %m. %d.", ""},                                // two characters
        {"%Y\xE5\xB9\xB4%m\xE6\x9C\x88%d\xE6\x97\xA5", ""}, // a different one each time
        {"%D", ""},
        {"%d%m%Y", ""},
        {"", ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.formato);
        EXPECT_EQ(SeparadorDoFormatoData(caso.formato), caso.separador);
    }
}
