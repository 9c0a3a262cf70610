// SPDX-License-Identifier: GPL-3.0-or-later
// Bearing texts of deeds: read, refused with what is wrong, written back; the
// sides of a deed read from text, a refused line named with its number.

#include "ponto/LeituraLados.h"
#include "ponto/Rumos.h"
#include "text/Erros.h"

#include <gtest/gtest.h>
#include <vector>

using namespace pexal;

namespace {

// Far below one second of arc (about 2.8e-4 degrees), so a result wrong by a second cannot pass.
constexpr double Tolerancia = 1e-9; // degrees

// Both writings start from the azimuth just read, not from the table's, so a row covers the whole
// way from text to number to text.
TEST(Rumos, ValidTextsReadAndWrittenBack) {
    // The quadrant turns the angle into an azimuth: NE keeps it, SE is 180 minus it, SO 180 plus
    // it, NO 360 minus it. So 12°10'30" SL is 180 - 12.175 = 167.825. W and L are read but written
    // back as O and E. A text without a quadrant is an azimuth, and on an axis the written
    // quadrant is fixed: 0 is NE, 90 SE, 180 SO and 270 NO.
    const struct {
        const char* texto;
        double azimute;       // decimal degrees
        const char* depois;   // written with the quadrant after
        const char* emVolta;  // written with the quadrant around
    } casos[] = {
        {"45°30'NE", 45.5, "45°30'00\" NE", "N 45°30'00\" E"},
        {"45°30'15\" SO", 225 + 30 / 60.0 + 15 / 3600.0, "45°30'15\" SO", "S 45°30'15\" O"},
        {"N 45°30' E", 45.5, "45°30'00\" NE", "N 45°30'00\" E"},
        {"S 12°10'30\" W", 192.175, "12°10'30\" SO", "S 12°10'30\" O"},
        {"12°10'30\" SL", 167.825, "12°10'30\" SE", "S 12°10'30\" E"},
        {"n 10º e", 10, "10°00'00\" NE", "N 10°00'00\" E"},
        {"NO 30°15′20″", 360 - (30 + 15 / 60.0 + 20 / 3600.0), "30°15'20\" NO", "N 30°15'20\" O"},
        {"nw 30°15’20”", 360 - (30 + 15 / 60.0 + 20 / 3600.0), "30°15'20\" NO", "N 30°15'20\" O"},
        {"45°30'15'' NE", 45 + 30 / 60.0 + 15 / 3600.0, "45°30'15\" NE", "N 45°30'15\" E"},
        {"45 30 15 NE", 45 + 30 / 60.0 + 15 / 3600.0, "45°30'15\" NE", "N 45°30'15\" E"},
        {"45,5° NE", 45.5, "45°30'00\" NE", "N 45°30'00\" E"},
        {"10°20,5' SE", 180 - (10 + 20.5 / 60), "10°20'30\" SE", "S 10°20'30\" E"},
        {"S 0° W", 180, "0°00'00\" SO", "S 0°00'00\" O"},
        {"90°00' NE", 90, "90°00'00\" SE", "S 90°00'00\" E"}, // 90 is written in SE
        {"90° NO", 270, "90°00'00\" NO", "N 90°00'00\" O"},
        {"az 225°30'15\"", 225 + 30 / 60.0 + 15 / 3600.0, "45°30'15\" SO", "S 45°30'15\" O"},
        {"Az. 10°", 10, "10°00'00\" NE", "N 10°00'00\" E"},
        {"azimute: 359°59'59\"", 360 - 1 / 3600.0, "0°00'01\" NO", "N 0°00'01\" O"},
        {"225°30'15\"", 225 + 30 / 60.0 + 15 / 3600.0, "45°30'15\" SO", "S 45°30'15\" O"},
        {"225,5", 225.5, "45°30'00\" SO", "S 45°30'00\" O"},
        {"0", 0, "0°00'00\" NE", "N 0°00'00\" E"},
        {"  135.25  ", 135.25, "44°45'00\" SE", "S 44°45'00\" E"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const double azimute = LeRumo(c.texto);
        EXPECT_NEAR(azimute, c.azimute, Tolerancia);
        EXPECT_EQ(TextoRumo(azimute), c.depois);
        EXPECT_EQ(TextoRumo(azimute, EstiloRumo::QuadranteEmVolta), c.emVolta);
    }
}

// The rows follow the order of a reading: nothing to read, angle or quadrant out of range, parts
// out of order, stray characters, missing angle. A limit is refused only when passed: 90° is valid
// in the test above, 90°00'01" is not.
TEST(Rumos, RefusedTextsNameTheTextAndWhatIsWrong) {
    const struct {
        const char* texto;
        const char* motivo;
    } casos[] = {
        {"", "texto vazio"},
        {"   ", "texto vazio"},
        {"95°30' NE", "rumo acima de 90°"},
        {"N 90°00'01\" E", "rumo acima de 90°"},
        {"45° NN", "quadrante 'NN' não existe"},
        {"45° EN", "quadrante 'EN' não existe"},
        {"N 45° NE", "quadrante 'NNE' não existe"},
        {"N 45°", "quadrante 'N' não existe"},
        {"45° X", "quadrante 'X' não existe"},
        {"400°", "azimute de 360° ou mais"},
        {"360", "azimute de 360° ou mais"},
        {"az 360°00'00\"", "azimute de 360° ou mais"},
        {"45°75' NE", "minutos de 60 ou mais"},
        {"45°30'60\" NE", "segundos de 60 ou mais"},
        {"45,5°30' NE", "só a última parte do ângulo pode ter decimais"},
        {"30' 45° NE", "graus, minutos e segundos fora de ordem"},
        {"45°30'15\"20 NE", "graus, minutos e segundos fora de ordem"},
        {"45° X 30' NE", "letras 'X' no meio do ângulo"},
        {"45# NE", "caractere '#' inesperado"},
        {"-45", "caractere '-' inesperado"},
        {"45° ½ NE", "caractere '½' inesperado"},
        {"NE", "falta o ângulo"},
        {"az", "falta o ângulo"},
        {"az 45° NE", "letras 'NE' num azimute"},
        {"45,,5", "número '45,,5' ilegível"},
        {"° 45 NE", "símbolo '°' sem número antes"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        try {
            LeRumo(c.texto);
            // Reached only when nothing was thrown. It records the failure and lets the loop go on
            // to the other texts.
            ADD_FAILURE() << "aceito";
        } catch (const ErroCampo& erro) {
            EXPECT_EQ(erro.Campo, "rumo");
            // The detail quotes the text exactly as given, spaces included, then the reason and a
            // full stop: '45° X': quadrante 'X' não existe.
            EXPECT_EQ(erro.Detalhe, "'" + std::string(c.texto) + "': " + c.motivo + ".");
        }
    }
}

// Azimuths are counted in whole seconds, 1296000 to the circle, because the written text keeps no
// fraction of a second; other values would not come back within the tolerance.
TEST(Rumos, EveryWrittenRumoReadsBackToItsAzimuth) {
    // Whole seconds round the circle, and the quadrants' edges.
    std::vector<long long> todos = {0, 1, 324000 - 1, 324000, 648000, 972000, 1296000 - 1};
    // A step one second short of a degree changes degrees, minutes and seconds together: 0°00'00",
    // 0°59'59", 1°59'58" and so on, about 360 values in place of 1.3 million.
    for (long long segundos = 0; segundos < 1296000; segundos += 3599)
        todos.push_back(segundos);
    for (const long long segundos : todos) {
        const double azimute = static_cast<double>(segundos) / 3600;
        for (const EstiloRumo estilo : {EstiloRumo::QuadranteDepois, EstiloRumo::QuadranteEmVolta})
            ASSERT_NEAR(LeRumo(TextoRumo(azimute, estilo)), azimute, Tolerancia)
                << TextoRumo(azimute, estilo);
    }
    // Rounded to the second before the quadrant is chosen.
    EXPECT_EQ(TextoRumo(89.99999), "90°00'00\" SE");
    // Only 0.036" short of the full circle, so it rounds to 360° and must wrap to 0° in NE, not be
    // written as 360° or in NO.
    EXPECT_EQ(TextoRumo(359.99999), "0°00'00\" NE");
    // A negative azimuth is brought into the circle first: -90 is 270, which is 90° NO.
    EXPECT_EQ(TextoRumo(-90), "90°00'00\" NO");
}

// One text mixes what deeds typed by hand or exported bring: a byte order mark, a header, a
// comment, an empty line, both line endings, and ";" or a tab between fields. Only the three sides
// may come out.
TEST(LeituraLados, SidesWithHeaderCommentsTabsAndNames) {
    const std::string texto = "\xEF\xBB\xBF"
                              "rumo;distância;vértice\r\n"
                              "# lado da estrada\r\n"
                              "45°30' NE;123,45;V2\r\n"
                              "\r\n"
                              "S 12°10'30\" W\t1.234,5 m\tmarco 3\n"
                              "az 270°; 98.7\n";
    const auto lados = LeLados(texto, "escritura.txt");
    // Fatal on purpose: the lines below index the vector.
    ASSERT_EQ(lados.size(), 3u);
    EXPECT_NEAR(lados[0].Azimute, 45.5, Tolerancia);
    EXPECT_DOUBLE_EQ(lados[0].Distancia, 123.45);
    EXPECT_EQ(lados[0].Vertice, "V2");
    // The bearing is kept as written, beside the azimuth read from it.
    EXPECT_EQ(lados[0].Texto, "45°30' NE");
    EXPECT_NEAR(lados[1].Azimute, 192.175, Tolerancia);
    // With both marks present the point groups thousands and the comma is the decimal mark, and
    // the unit is dropped: "1.234,5 m" is 1234.5. In the third side the lone point of "98.7" is
    // the decimal mark.
    EXPECT_DOUBLE_EQ(lados[1].Distancia, 1234.5);
    EXPECT_EQ(lados[1].Vertice, "marco 3");
    EXPECT_NEAR(lados[2].Azimute, 270, Tolerancia);
    EXPECT_DOUBLE_EQ(lados[2].Distancia, 98.7);
    // The name is optional; a side without one has it empty, not refused.
    EXPECT_EQ(lados[2].Vertice, "");
}

TEST(LeituraLados, ARefusedLineIsNamedWithItsNumber) {
    const struct {
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {"45° NE;10\n# nota\n95°30' NE;20\n",
         "escritura.txt, linha 3, rumo: '95°30' NE': rumo acima de 90°."},
        {"45° NE;10\n45° NN;20\n", "escritura.txt, linha 2, rumo: '45° NN': quadrante 'NN' não existe."},
        {"45° NE;10\n30° SE;dez\n",
         "escritura.txt, linha 2, distância: 'dez' não é uma distância maior que zero."},
        {"45° NE;10\n30° SE;0\n",
         "escritura.txt, linha 2, distância: '0' não é uma distância maior que zero."},
        {"45° NE;10\n30° SE\n", "escritura.txt, linha 2, distância: falta a distância do lado."},
        {"45° NE;10;V2;x\n",
         "escritura.txt, linha 1, linha: campos demais (rumo; distância; vértice)."},
        // A first line with a bearing is a side, not a header.
        {"45° NE;dez\n", "escritura.txt, linha 1, distância: 'dez' não é uma distância maior que zero."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        try {
            LeLados(c.texto, "escritura.txt");
            ADD_FAILURE() << "aceito";
        } catch (const ErroLinha& erro) {
            // The whole message is compared, since it is what tells the user where to look.
            EXPECT_STREQ(erro.what(), c.mensagem);
        }
    }
}

} // namespace
