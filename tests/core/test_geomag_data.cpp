// SPDX-License-Identifier: GPL-3.0-or-later
#include "geomag/DataParaAno.h"
#include "text/Erros.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace pexal;

namespace {

TEST(DataParaAnoTest, DecimalYears) {
    const struct {
        const char* texto;
        double ano; // 6 decimals
    } casos[] = {
        {"01/01/2010", 2010.000000},
        {"31/12/2010", 2010.997260},
        {"29/02/2008", 2008.161644}, // leap year, January and February over 365
        {"01/03/2008", 2008.163934},
        {"31/12/2008", 2008.997268},
        {"01/03/1900", 1900.161644}, // 1900 is common
        {"01/03/2000", 2000.163934}, // 2000 is leap
        {"01/07/10", 2010.495890},
        {"1/1/99", 2099.000000},
        {"1/1/100", 100.000000}, // three digits stay
        {"1/1/5", 2005.000000},
        {"1/1/0001", 1.000000}, // four digits are the year typed, also below 100
        {"1/1/0099", 99.000000},
        {"1/1/099", 99.000000},
        {"1.7.2010", 2010.495890},
        {"1-7-2010", 2010.495890},
        {"1 7 2010", 2010.495890},
        {" 01/07/2010 12:30", 2010.495890}, // anything after the year is ignored
        {"0000000001/07/2010", 2010.495890},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_NEAR(DataParaAno(c.texto), c.ano, 0.5e-6);
    }
}

TEST(DataParaAnoTest, DaysAndMonthsOutOfRangeCarry) {
    const struct {
        const char* texto;
        double ano;
    } casos[] = {
        {"00/03/2010", 2010.241096},  // 30 March
        {"31/04/2010", 2010.328767},  // 1 May
        {"30/02/2010", 2010.164384},  // 2 March
        {"62/01/2010", 2010.241096},  // month 3, day 0, then day 30
        {"15/13/2009", 2010.038356},  // 15 January 2010
        {"15/00/2010", 2010.953425},  // 15 December 2010
        {"24/24/2010", 2012.978142},  // 24 December 2012, leap
        {"99/12/2011", 2012.175342},  // 6 March 2012 with the leap flag of 2011
        {"713/01/2010", 2012.994521}, // the day carry reaches month 24: December, day 30
        {"2147483647/01/2010", 5774815.495890},
        {"01/01/2147483647", 2147483647.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_NEAR(DataParaAno(c.texto), c.ano, 0.5e-6);
    }
}

TEST(DataParaAnoTest, TextsThatAreNoDateRaiseTheDateError) {
    const char* casos[] = {
        "",
        "  /  /    ",
        "12/2010",
        "abc",
        "2147483648/01/2010", // beyond 32 bits
        "01/01/99999999999",
        "01/13/2147483647",         // the month carry leaves 32 bits
        "2147483647/12/2147483647", // the day carry does
    };
    for (const char* texto : casos) {
        SCOPED_TRACE(texto);
        try {
            DataParaAno(texto);
            ADD_FAILURE() << "no error";
        } catch (const ErroData& erro) {
            EXPECT_EQ(std::string(erro.what()), "A data '" + std::string(texto) + "' não é válida.");
        }
    }
}

TEST(DataParaAnoTest, AnyTextGivesAYearOrTheDateError) {
    std::mt19937 gerador(20100101);
    const std::string alfabeto = "0123456789999/ .-x";
    for (int i = 0; i < 5000; ++i) {
        std::string texto(gerador() % 48, ' ');
        for (char& c : texto)
            c = alfabeto[gerador() % alfabeto.size()];
        try {
            const double ano = DataParaAno(texto);
            // Only a year typed with three or more digits stays below 100.
            EXPECT_TRUE(std::isfinite(ano) && ano >= 0) << texto << " -> " << ano;
        } catch (const ErroData&) {
        }
    }
}

} // namespace
