// SPDX-License-Identifier: GPL-3.0-or-later
#include "ponto/TabelaCampo.h"

#include <gtest/gtest.h>

using namespace pexal;

namespace {

// A field near Florianópolis in 2025 (values rounded by hand), with rates of both signs.
CampoDoPonto CampoExemplo() {
    CampoDoPonto c;
    c.Valor = {.X = 17233.46,
               .Y = -6803.12,
               .Z = -15237.76,
               .H = 18527.64,
               .F = 23989.01,
               .I = -39.43251,
               .D = -21.53876};
    // Change per year, in the same units as the values.
    c.Taxa = {
        .X = 14.26, .Y = -58.24, .Z = 79.04, .H = 34.66, .F = -23.44, .I = 0.15, .D = -0.1650};
    return c;
}

} // namespace

TEST(TabelaDoCampo, WritesTheSevenElementsInThePublishersOrderWithUnits) {
    const std::vector<LinhaCampo> linhas = TabelaDoCampo(FormatoRegional{}, CampoExemplo());
    // Angles are written in degrees, minutes and seconds with one decimal: D = -21.53876 has
    // 0.53876 * 3600 = 1939.536 s left, so 32'19,5. Its rate of -0.1650 is 9.9 minutes and keeps
    // the minus before the zero degrees.
    const std::vector<LinhaCampo> esperadas = {
        {"Declinação (D)", "-21°32'19,5", "-0°09'54,0/ano"},
        {"Inclinação (I)", "-39°25'57,0", "0°09'00,0/ano"},
        {"Intensidade horizontal (H)", "18.527,6 nT", "34,7 nT/ano"},
        {"Componente norte (X)", "17.233,5 nT", "14,3 nT/ano"},
        {"Componente leste (Y)", "-6.803,1 nT", "-58,2 nT/ano"},
        {"Componente vertical (Z)", "-15.237,8 nT", "79,0 nT/ano"},
        {"Intensidade total (F)", "23.989,0 nT", "-23,4 nT/ano"},
    };
    // Must stop the test on a mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(linhas.size(), esperadas.size());
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        SCOPED_TRACE(esperadas[i].Elemento);
        EXPECT_EQ(linhas[i].Elemento, esperadas[i].Elemento);
        EXPECT_EQ(linhas[i].Valor, esperadas[i].Valor);
        EXPECT_EQ(linhas[i].Taxa, esperadas[i].Taxa);
    }
}

TEST(TabelaDoCampo, IntensitiesFollowTheUsersSeparators) {
    const FormatoRegional ponto{
        .SeparadorDecimal = ".", .SeparadorMilhar = ",", .SeparadorData = "-"};
    const std::vector<LinhaCampo> linhas = TabelaDoCampo(ponto, CampoExemplo());
    // Rows are picked by position: 6 is the total intensity F and 4 the east component Y, so a
    // change of order breaks these checks.
    EXPECT_EQ(linhas[6].Valor, "23,989.0 nT");
    EXPECT_EQ(linhas[4].Taxa, "-58.2 nT/ano");
}

TEST(TabelaDoCampo, TextToPasteHasTitleHeaderAndTabSeparatedRows) {
    const std::string texto =
        TextoDaTabela("Ponto -27°35'00 -48°32'00", {{"Declinação (D)", "-21°32'19,5", "x/ano"}});
    // Cells are copied as given, even "x/ano", and the last row also ends in a newline.
    EXPECT_EQ(texto, "Ponto -27°35'00 -48°32'00\n"
                     "Elemento\tValor\tVariação anual\n"
                     "Declinação (D)\t-21°32'19,5\tx/ano\n");
}
