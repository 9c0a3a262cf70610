// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's readings of option names, of the numbers the options
// take and of the locale's date format.

#include "cli/ComandoFolhas.h"
#include "cli/ComandoGrade.h"
#include "cli/ComandoPonto.h"
#include "cli/ErrosDeUso.h"
#include "cli/FormatoAmbiente.h"
#include "cli/NomesOpcoes.h"
#include "cli/PontoDasOpcoes.h"

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

using namespace pexal;

namespace {

// The numbers that a command line gives its options, as its command reads
// them: grade: south, west, north, east, step, interval; folhas: the area or
// the point; ponto: latitude, longitude, altitude, or north, east, altitude
// and the zone's central meridian. Or the message of the refusal.
struct Lidos {
    // In the order given above for each command; empty when the line was refused.
    std::vector<double> Valores;
    // Empty when the numbers were read, so exactly one of the two fields carries the outcome for
    // the cases tested here.
    std::string Recusa;
};

// Goes the way of the real command without starting a process: the parser fills the option
// structs, then the command's own reader turns their text into numbers. Both stages can refuse,
// and either refusal comes back as text instead of an exception, so one table can hold good and
// bad lines.
Lidos LeNumeros(const std::string& linha) {
    CLI::App app;
    OpcoesGrade grade;
    OpcoesFolhas folhas;
    OpcoesPonto ponto;
    // Registration binds the structs to the parser, which writes into them during parse; they
    // therefore have to live as long as the app is used.
    const CLI::App* comandoGrade = RegistraGrade(app, grade);
    const CLI::App* comandoFolhas = RegistraFolhas(app, folhas);
    RegistraPonto(app, ponto);
    try {
        // This overload splits the line itself and expects no program name in front.
        app.parse(linha);
        if (comandoGrade->parsed()) {
            // The separators come from the common options of the same line, so they must be known
            // before any number is read, wherever the user wrote them.
            const NumerosGrade n = NumerosDasOpcoes(grade, FormatoDasOpcoes(grade.Comuns));
            return {
                {n.Area.Sul, n.Area.Oeste, n.Area.Norte, n.Area.Leste, n.Area.Passo, n.Intervalo}};
        }
        if (comandoFolhas->parsed()) {
            const LugarFolhas lugar = LugarDasOpcoes(folhas, FormatoDasOpcoes(folhas.Comuns));
            // A request has either an area or a point; an empty Area means that the two numbers of
            // the point are the answer.
            return {lugar.Area.empty() ? lugar.Ponto : lugar.Area};
        }
        // Reached when neither grade nor folhas was parsed, which leaves ponto in the lines used
        // here.
        const PedidoPonto p = PedidoDoPonto(ponto.Comuns, ponto.Ponto).Pedido;
        if (p.Tipo == TipoCoordenada::Geodesica)
            return {{p.Latitude, p.Longitude, p.Altitude}};
        return {{p.Norte, p.Este, p.Altitude, p.MeridianoCentral}};
    } catch (const CLI::ParseError& erro) {
        // This handler has to precede the general one: ParseError is itself a std::exception, and
        // caught there its English text would come back untranslated.
        return {{}, TraduzErroDeUso(erro.what())};
    } catch (const std::exception& erro) {
        return {{}, erro.what()};
    }
}

} // namespace

// Every number an option takes follows the command's separators: decimal
// comma and thousands point by default, or the separator options; thousands
// marks only between groups of three digits; negative values after an option.
TEST(CliOpcoesTest, NumbersOfEveryOptionFollowTheCommandsSeparators) {
    const std::string grade = "grade --saida g.tif ", folhas = "folhas --escala 1:25000 --saida - ";
    // Angles of this command are written as degrees,minutes: -23,3 is 23°30' south, expected as
    // -23.5, and -46,36 is 46°36' west, expected as -46.6.
    const std::string ponto = "ponto --lat -23,3 --lon -46,36 ";
    const std::string pontoUtm = "ponto --coordenadas UTM --norte 7.395.000 ";
    // Swaps the two marks, so that 1,000.5 reads as 1000.5 and 0,5 becomes a misplaced thousands
    // mark.
    const std::string pontoDecimal = "--separador-decimal . --separador-milhar , ";
    const std::string naoTres = "o separador de milhar '.' só separa grupos de três algarismos";
    // An empty recusa marks a line that must be read. In the grade rows, 0.1 and 1 are the step
    // and interval expected when those options are left out. In the UTM rows a central meridian of
    // -44,3 comes back as -45, that of the zone it lies in, and without the option -51 is
    // expected.
    const struct {
        std::string linha;
        std::vector<double> valores;
        std::string recusa; // a piece of the message
    } casos[] = {
        // grade: --area, --passo, --intervalo
        {grade + "--area -34 -74 6 -34", {-34, -74, 6, -34, 0.1, 1}, ""},
        {grade + "--area -33,5 -74 5,5 -34 --passo 0,5 --intervalo 0,25",
         {-33.5, -74, 5.5, -34, 0.5, 0.25},
         ""},
        {grade + "--area -0,5 -1,25 +0,5 1 --passo ,05", {-0.5, -1.25, 0.5, 1, 0.05, 1}, ""},
        {grade + "--area=-34 -74 6 -34 --passo 1e-2", {-34, -74, 6, -34, 0.01, 1}, ""},
        {grade + "--area -1 -2 -0,5 -0,25", {-1, -2, -0.5, -0.25, 0.1, 1}, ""},
        {grade + "--area -1 -1 1 1 --intervalo 1.000", {-1, -1, 1, 1, 0.1, 1000}, ""},
        {grade + pontoDecimal + "--area -33.5 -74 5.5 -34 --passo 0.25 --intervalo 1,000.5",
         {-33.5, -74, 5.5, -34, 0.25, 1000.5},
         ""},
        {grade + "--area -33.5 -74 5.5 -34", {}, "--area: '-33.5': " + naoTres},
        {grade + "--area -34 -74 6 -34 --passo 0.5", {}, "--passo: '0.5': " + naoTres},
        {grade + "--area -34 -74 6 -34 --intervalo 0.5", {}, "--intervalo: '0.5': " + naoTres},
        {grade + "--area -34 -74 6 x", {}, "--area: 'x' não é um número válido."},
        {grade + "--area -34 -74 6 -34 --passo nan", {}, "--passo: 'nan' não é um número válido."},
        {grade + "--area -34 -74 6 -34 --intervalo 0", {}, "--intervalo: use um número de graus"},
        {grade + "--area -34 -74 6 -34 --intervalo -0,5",
         {},
         "--intervalo: use um número de graus"},
        {grade + pontoDecimal + "--area -34 -74 6 -34 --passo 0,5",
         {},
         "--passo: '0,5': o separador de milhar ','"},
        {grade + "--area -34 -74 6", {}, "--area: são precisos 4 valores, vieram 3."},
        // folhas: --area, --ponto
        {folhas + "--area -23,7 -46,9 -23,4 -46,4", {-23.7, -46.9, -23.4, -46.4}, ""},
        {folhas + "--ponto -23,55 -46,63", {-23.55, -46.63}, ""},
        {folhas + pontoDecimal + "--ponto -23.55 -46.63", {-23.55, -46.63}, ""},
        {folhas + "--ponto -23.55 -46.63", {}, "--ponto: '-23.55': " + naoTres},
        {folhas + "--area -23.7 -46,9 -23,4 -46,4", {}, "--area: '-23.7': " + naoTres},
        // ponto: --lat, --lon (ggg,mmss), --altitude, --norte, --este, --meridiano-central
        {ponto, {-23.5, -46.6, 0}, ""},
        {ponto + "--altitude 1.234,5", {-23.5, -46.6, 1234.5}, ""},
        {"ponto --lat -23.3 --lon -46.36 " + pontoDecimal, {-23.5, -46.6, 0}, ""},
        {ponto + "--altitude 760.5", {}, "Altitude: '760.5': " + naoTres},
        {pontoUtm + "--este 333000 --meridiano-central -45", {7395000, 333000, 0, -45}, ""},
        {pontoUtm + "--este 333000 --meridiano-central -44,3", {7395000, 333000, 0, -45}, ""},
        {pontoUtm + "--este 333.000,5", {7395000, 333000.5, 0, -51}, ""},
        {pontoUtm + "--este 333.00", {}, "Este: '333.00': " + naoTres},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linha);
        const Lidos lidos = LeNumeros(caso.linha);
        if (caso.recusa.empty()) {
            EXPECT_EQ(lidos.Recusa, "");
            // Has to hold before the loop indexes both vectors. As an assertion it ends the whole
            // test, so later rows are not run after a wrong count.
            ASSERT_EQ(lidos.Valores.size(), caso.valores.size());
            // Compared with a tolerance, since turning minutes into fractions of a degree can
            // round.
            for (std::size_t i = 0; i < caso.valores.size(); ++i)
                EXPECT_NEAR(lidos.Valores[i], caso.valores[i], 1e-9) << "valor " << i;
        } else {
            EXPECT_TRUE(lidos.Valores.empty());
            // Looks for a piece only, because the full message may go on after it.
            EXPECT_NE(lidos.Recusa.find(caso.recusa), std::string::npos) << lidos.Recusa;
        }
    }
}

// Looks each text up in both name lists. Case, accents and spaces at the ends do not count, but
// the space inside does: CORREGOALEGRE finds nothing. A number is taken as an index from zero, so
// "3" fits both lists, while "4" and "-1" are out of range.
TEST(CliOpcoesTest, ItemsByTextWithoutCaseOrAccentsOrByIndex) {
    const struct {
        const char* texto;
        // nullopt has to stay distinct from 0, which is the valid index of the first item.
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

// A separator is accepted only if the same single character stands between both pairs of fields;
// otherwise the result is empty. So %d.%m.%Y gives a point, while ". " is too long and %d%m%Y has
// nothing between its fields.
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

// The option parser's refusals reach the user in Portuguese.
TEST(CliOpcoesTest, UsageErrorsAreWrittenInPortuguese) {
    // The left column repeats the English wording of the CLI11 parser, which the translation
    // matches on. The check after the loop gets its message from the real parser, so a change of
    // wording there shows up even though this table would still pass.
    const struct {
        const char* ingles;
        const char* portugues;
    } casos[] = {
        {"--area excludes --ponto", "--area e --ponto não podem ser usadas juntas."},
        {"--saida requires --area", "--saida precisa de --area."},
        {"The following argument was not expected: c", "Argumento não esperado: c."},
        {"--area: At least 4 required but received 3", "--area: são precisos 4 valores, vieram 3."},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TraduzErroDeUso(caso.ingles), caso.portugues);
    // Through the real options.
    EXPECT_EQ(LeNumeros("folhas --area -11 -51 -10 -50 --ponto 1 1 --escala 1:250000").Recusa,
              "--area e --ponto não podem ser usadas juntas.");
}
