// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Datas.h"

#include "text/Erros.h"
#include "text/FormatoRegional.h"

#include <gtest/gtest.h>

using namespace std::chrono;
using namespace pexal;

namespace {

// The separators are decimal, thousands and date, in that order. `formato` is not const because
// some tests replace the date separator; each test starts again with the slash.
struct TextoParaDataTest : ::testing::Test {
    FormatoRegional formato{",", ".", "/"};
};

TEST_F(TextoParaDataTest, ReadsTheDateBoxForms) {
    // Blanks around the numbers and missing leading zeros are accepted. A two-digit year is always
    // placed in the 2000s, so 99 is 2099 and not 1999, while four digits are taken as written.
    const struct {
        const char* texto;
        year_month_day data;
    } casos[] = {
        {"08/03/2006", 2006y / March / 8},
        {" 8/ 3/2006", 2006y / March / 8},
        {"29/02/2008", 2008y / February / 29},
        {"01/07/10", 2010y / July / 1},
        {"1/1/99", 2099y / January / 1},
        {"12/05/20  ", 2020y / May / 12},
        {"31/12/1900", 1900y / December / 31},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        EXPECT_EQ(TextoParaData(formato, caso.texto), caso.data);
    }
}

TEST_F(TextoParaDataTest, RejectsWhatIsNotACalendarDate) {
    // Besides days and months that do not exist (2010 is not a leap year), this covers a missing
    // year, a letter after it, another separator, a three-digit day and a five-digit year.
    for (const char* texto : {"", "  /  /    ", "31/04/2010", "29/02/2010", "00/01/2010",
                              "15/13/2010", "12/05/", "12/05/20x", "1.7.2010", "123/1/2010",
                              "1/1/12345"}) {
        SCOPED_TRACE(texto);
        try {
            TextoParaData(formato, texto);
            ADD_FAILURE() << "accepted";
        } catch (const ErroData& erro) {
            // The message quotes the text exactly as typed, blanks included.
            EXPECT_EQ(erro.what(), "A data '" + std::string(texto) + "' não é válida.");
        }
    }
}

TEST_F(TextoParaDataTest, FollowsTheLocaleDateSeparator) {
    formato.SeparadorData = "-";
    EXPECT_EQ(TextoParaData(formato, "08-03-2006"), 2006y / March / 8);
    // The configured separator replaces the slash instead of being added to it.
    EXPECT_THROW(TextoParaData(formato, "08/03/2006"), ErroData);
    EXPECT_EQ(DataParaTexto(formato, 2006y / March / 8), "08-03-2006");
}

TEST_F(TextoParaDataTest, ReadsDatesWhoseSeparatorIsABlank) {
    // The separator is not taken for the blanks allowed around the numbers.
    formato.SeparadorData = " ";
    EXPECT_EQ(TextoParaData(formato, "08 03 2006"), 2006y / March / 8);
    // Here one blank is the separator and the others are padding, so a reader that skipped all
    // blanks first would find no separator left.
    EXPECT_EQ(TextoParaData(formato, " 8  3 2006 "), 2006y / March / 8);
    EXPECT_EQ(TextoParaData(formato, DataParaTexto(formato, 1987y / January / 9)),
              1987y / January / 9);
    EXPECT_THROW(TextoParaData(formato, "08032006"), ErroData);
    // A separator may be longer than one character. In "8 . 3 . 06" the blank before the dot is
    // padding and the one after it belongs to the separator; the year is still 2006.
    formato.SeparadorData = ". ";
    EXPECT_EQ(TextoParaData(formato, "08. 03. 2006"), 2006y / March / 8);
    EXPECT_EQ(TextoParaData(formato, "8 . 3 . 06"), 2006y / March / 8);
}

TEST_F(TextoParaDataTest, WritesDayMonthYearWithLeadingZeros) {
    EXPECT_EQ(DataParaTexto(formato, 2006y / March / 8), "08/03/2006");
    EXPECT_EQ(DataParaTexto(formato, 2010y / December / 31), "31/12/2010");
    // What DataParaTexto writes must be read back as the same date, and its four-digit year keeps
    // 1999 out of the two-digit rule.
    EXPECT_EQ(TextoParaData(formato, DataParaTexto(formato, 1999y / January / 1)),
              1999y / January / 1);
}

} // namespace
