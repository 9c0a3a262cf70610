// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Codificacao.h"

#include <gtest/gtest.h>

using namespace pexal;

namespace {

std::string ComoUtf8(std::string_view bytes) {
    std::string texto;
    AcrescentaWindows1252ComoUtf8(texto, bytes);
    return texto;
}

std::string ComoWindows1252(std::string_view texto) {
    std::string bytes;
    AcrescentaUtf8ComoWindows1252(bytes, texto);
    return bytes;
}

} // namespace

TEST(CodificacaoTest, TellsValidUtf8) {
    EXPECT_TRUE(EhUtf8Valido(""));
    EXPECT_TRUE(EhUtf8Valido("-29;-50;100 long ascii text beyond eight bytes"));
    EXPECT_TRUE(EhUtf8Valido("-29\xC2\xB0"
                             "35'44,28;DECLINA\xC3\x87\xC3\x83O;\xE2\x82\xAC;\xF0\x9F\x98\x80"));
    for (const char* invalido : {"-29\xB0"
                                 "35'44,28",
                                 "\xC2", "abcdefgh\xC3(", "\xC0\xB0", "\xE0\x80\xAF",
                                 "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        SCOPED_TRACE(invalido);
        EXPECT_FALSE(EhUtf8Valido(invalido));
    }
}

TEST(CodificacaoTest, DegreeSignAndAccentsSurviveBothWays) {
    const std::string windows = "-29\xB0"
                                "35'44,28;DECLINA\xC7\xC3O;\x80;\x96";
    const std::string utf8 = "-29\xC2\xB0"
                             "35'44,28;DECLINA\xC3\x87\xC3\x83O;\xE2\x82\xAC;\xE2\x80\x93";
    EXPECT_EQ(ComoUtf8(windows), utf8);
    EXPECT_EQ(ComoWindows1252(utf8), windows);

    std::string todos;
    for (int b = 0; b < 256; ++b)
        todos.push_back(static_cast<char>(b));
    EXPECT_EQ(ComoWindows1252(ComoUtf8(todos)), todos);
}

TEST(CodificacaoTest, WhatWindows1252CannotHoldBecomesAQuestionMark) {
    EXPECT_EQ(ComoWindows1252("a\xE2\x80\xAF"
                              "b"),
              "a?b");                                    // narrow no-break space
    EXPECT_EQ(ComoWindows1252("\xF0\x9F\x98\x80"), "?"); // emoji
    EXPECT_EQ(ComoWindows1252("x\xC2\x85y"), "x?y");     // C1 control without a byte
    EXPECT_EQ(ComoWindows1252("x\xC3(y\xB0"), "x?(y?");  // malformed bytes
}

TEST(CodificacaoTest, DecodesALineByItsOwnBytes) {
    std::string conversao;
    EXPECT_EQ(DecodificaLinha("-29\xC2\xB0"
                              "35'44,28",
                              conversao),
              "-29\xC2\xB0"
              "35'44,28");
    EXPECT_EQ(DecodificaLinha("-29\xB0"
                              "35'44,28",
                              conversao),
              "-29\xC2\xB0"
              "35'44,28");
    EXPECT_EQ(DecodificaLinha("1;2;3", conversao), "1;2;3");
}
