// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Codificacao.h"

#include <gtest/gtest.h>

using namespace pexal;

namespace {

// The conversion appends to its first argument, so starting from an empty string leaves just the
// converted bytes to compare.
std::string ComoUtf8(std::string_view bytes) {
    std::string texto;
    AcrescentaWindows1252ComoUtf8(texto, bytes);
    return texto;
}

// The opposite direction. It also takes malformed UTF-8, which the tests below use to see what
// replaces it.
std::string ComoWindows1252(std::string_view texto) {
    std::string bytes;
    AcrescentaUtf8ComoWindows1252(bytes, texto);
    return bytes;
}

} // namespace

TEST(CodificacaoTest, TellsValidUtf8) {
    EXPECT_TRUE(EhUtf8Valido(""));
    EXPECT_TRUE(EhUtf8Valido("-29;-50;100 long ascii text beyond eight bytes"));
    // Literals are split after a hex escape when a hex digit follows, because the escape would
    // otherwise take in that digit too: \xB035 is one escape, not a byte and two digits.
    EXPECT_TRUE(EhUtf8Valido("-29\xC2\xB0"
                             "35'44,28;DECLINA\xC3\x87\xC3\x83O;\xE2\x82\xAC;\xF0\x9F\x98\x80"));
    // In order: a continuation byte with no lead, a lead at the end of the text, a lead followed
    // by an ordinary character after eight ASCII bytes, overlong forms of two and three bytes, the
    // surrogate U+D800, U+110000 just past the last code point, and a byte that UTF-8 never uses.
    for (const char* invalido : {"-29\xB0"
                                 "35'44,28",
                                 "\xC2", "abcdefgh\xC3(", "\xC0\xB0", "\xE0\x80\xAF",
                                 "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        SCOPED_TRACE(invalido);
        EXPECT_FALSE(EhUtf8Valido(invalido));
    }
}

TEST(CodificacaoTest, DegreeSignAndAccentsSurviveBothWays) {
    // Bytes 80 and 96 are the euro sign and the en dash in Windows-1252, at U+20AC and U+2013, so
    // they need a table and three UTF-8 bytes. B0, C7 and C3 have the same number in Unicode and
    // take two.
    const std::string windows = "-29\xB0"
                                "35'44,28;DECLINA\xC7\xC3O;\x80;\x96";
    const std::string utf8 = "-29\xC2\xB0"
                             "35'44,28;DECLINA\xC3\x87\xC3\x83O;\xE2\x82\xAC;\xE2\x80\x93";
    EXPECT_EQ(ComoUtf8(windows), utf8);
    EXPECT_EQ(ComoWindows1252(utf8), windows);

    // Every byte value must survive the round trip, including zero and the five that Windows-1252
    // leaves unassigned (81, 8D, 8F, 90, 9D). The counter is an int because an unsigned char could
    // never reach 256.
    std::string todos;
    for (int b = 0; b < 256; ++b)
        todos.push_back(static_cast<char>(b));
    EXPECT_EQ(ComoWindows1252(ComoUtf8(todos)), todos);
}

TEST(CodificacaoTest, WhatWindows1252CannotHoldBecomesAQuestionMark) {
    // One question mark stands for a whole character, not for each of its bytes. U+0085 has no
    // place because byte 85 is the ellipsis. In the malformed case the broken lead becomes a
    // question mark but the parenthesis after it is kept.
    EXPECT_EQ(ComoWindows1252("a\xE2\x80\xAF"
                              "b"),
              "a?b");                                    // narrow no-break space
    EXPECT_EQ(ComoWindows1252("\xF0\x9F\x98\x80"), "?"); // emoji
    EXPECT_EQ(ComoWindows1252("x\xC2\x85y"), "x?y");     // C1 control without a byte
    EXPECT_EQ(ComoWindows1252("x\xC3(y\xB0"), "x?(y?");  // malformed bytes
}

TEST(CodificacaoTest, DecodesALineByItsOwnBytes) {
    // The three calls share this buffer, so the plain third line must not show anything left by
    // the conversion before it. A line that is valid UTF-8 stays as it is; the second, with a bare
    // B0, is read as Windows-1252 and gives the same text as the first.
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

TEST(CodificacaoTest, Utf8OfEveryPlane) {
    // Covers each encoded length from one to four bytes, up to the last code point. For U+20AC the
    // bits split as 0010, 000010 and 101100, giving E2 82 AC.
    const struct {
        char32_t ponto;
        const char* utf8;
    } casos[] = {
        {U'A', "A"},
        {0xB0, "\xC2\xB0"},
        {0x20AC, "\xE2\x82\xAC"},
        {0xFFFD, "\xEF\xBF\xBD"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& caso : casos) {
        std::string texto;
        AcrescentaUtf8(texto, caso.ponto);
        EXPECT_EQ(texto, caso.utf8) << static_cast<unsigned>(caso.ponto);
        EXPECT_TRUE(EhUtf8Valido(texto));
    }
}

TEST(CodificacaoTest, Utf16PairsAcrossPiecesAndLoneSurrogates) {
    // "a", U+1F600 as D83D DE00, "b": little endian.
    const std::string le("a\0\x3D\xD8\x00\xDE" "b\0", 8);
    std::string texto;
    // Cut after the high surrogate: it waits for the next bytes.
    const std::size_t usados = AcrescentaUtf16ComoUtf8(texto, le.substr(0, 4), true, false);
    EXPECT_EQ(usados, 2u);
    EXPECT_EQ(AcrescentaUtf16ComoUtf8(texto, le.substr(usados), true, true), le.size() - usados);
    EXPECT_EQ(texto, "a\xF0\x9F\x98\x80"
                     "b");

    // Each unpaired half or leftover byte becomes one U+FFFD (EF BF BD), and the character after
    // it is still decoded.
    const struct {
        std::string bytes;
        bool littleEndian;
        const char* utf8;
    } casos[] = {
        {std::string("\x00\x61\xD8\x3D\xDE\x00", 6), false, "a\xF0\x9F\x98\x80"}, // big endian
        {std::string("\x00\xDE\x61\x00", 4), true, "\xEF\xBF\xBD" "a"},           // lone low
        {std::string("\x3D\xD8\x61\x00", 4), true, "\xEF\xBF\xBD" "a"},           // lone high
        {std::string("\x3D\xD8", 2), true, "\xEF\xBF\xBD"},                       // high at the end
        {std::string("\x61\x00\x62", 3), true, "a\xEF\xBF\xBD"},                  // odd last byte
    };
    for (const auto& caso : casos) {
        std::string saida;
        // With the input marked as ended, all bytes count as used, even a lone high surrogate or
        // an odd last byte.
        EXPECT_EQ(AcrescentaUtf16ComoUtf8(saida, caso.bytes, caso.littleEndian, true),
                  caso.bytes.size());
        EXPECT_EQ(saida, caso.utf8);
    }
}
