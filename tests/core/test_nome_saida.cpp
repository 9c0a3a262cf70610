// SPDX-License-Identifier: GPL-3.0-or-later
#include "lote/NomeSaida.h"

#include <gtest/gtest.h>

using namespace pexal;

// The dot counts as the start of an extension when it is the last one after the last "/" or "\",
// so the folders "/dados.2010/" and "C:\v1.2/" stay whole and "a.b.txt" splits at ".txt". A final
// dot is an empty extension: "pontos." gives "pontos-Saida.".
TEST(NomeSaidaTest, PutsSaidaBeforeTheExtensionOfTheFileName) {
    const struct {
        const char* entrada;
        const char* saida;
    } casos[] = {
        {"C:\\Dados\\pontos.txt", "C:\\Dados\\pontos-Saida.txt"},
        {"/home/ana/pontos.csv", "/home/ana/pontos-Saida.csv"},
        {"pontos", "pontos-Saida"},
        {"a.b.txt", "a.b-Saida.txt"},
        {"/dados.2010/pontos", "/dados.2010/pontos-Saida"},
        {"C:\\v1.2\\pontos", "C:\\v1.2\\pontos-Saida"},
        {"C:\\v1.2/pontos.Asc", "C:\\v1.2/pontos-Saida.Asc"},
        {"pontos.", "pontos-Saida."},
        {"", "-Saida"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        EXPECT_EQ(NomeSaida(caso.entrada), caso.saida);
    }
}

// The extension passed in brings its own dot and takes the place of the input's, or is simply
// added when there is none.
TEST(NomeSaidaTest, AnExtensionGivenReplacesTheInputs) {
    const struct {
        const char* entrada;
        const char* extensao;
        const char* saida;
    } casos[] = {
        {"/home/ana/pontos.txt", ".gpkg", "/home/ana/pontos-Saida.gpkg"},
        {"C:\\v1.2\\pontos", ".csv", "C:\\v1.2\\pontos-Saida.csv"},
        {"a.b.txt", ".kml", "a.b-Saida.kml"},
        {"pontos.", ".shp", "pontos-Saida.shp"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        EXPECT_EQ(NomeSaida(caso.entrada, caso.extensao), caso.saida);
    }
}
