// SPDX-License-Identifier: GPL-3.0-or-later
#include "FluxosMemoria.h"
#include "lote/LeitorLinhas.h"

#include <gtest/gtest.h>
#include <vector>

using namespace pexal;

namespace {

struct Linha {
    std::string texto; // the part kept: up to the third ";"
    std::uint64_t bytes;
    bool ctrlZ = false; // a Ctrl+Z that does not end the input
    bool operator==(const Linha&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Linha& l) {
    return os << testing::PrintToString(l.texto) << "/" << l.bytes << (l.ctrlZ ? "/^Z" : "");
}

// Hands over at most `passo` bytes per read, as a pipe may.
class FonteAosPoucos : public FonteMemoria {
public:
    FonteAosPoucos(std::string_view bytes, std::size_t passo) : FonteMemoria(bytes), Passo(passo) {}
    std::size_t Le(char* destino, std::size_t tamanho) override {
        return FonteMemoria::Le(destino, std::min(tamanho, Passo));
    }

private:
    std::size_t Passo;
};

std::vector<Linha> Linhas(std::string_view bytes, std::size_t bloco,
                          std::size_t passo = std::size_t(-1)) {
    FonteAosPoucos fonte(bytes, passo);
    LeitorLinhas leitor(fonte, bloco);
    std::vector<Linha> linhas;
    Linha l;
    while (leitor.Proxima(l.texto, l.bytes)) {
        l.ctrlZ = leitor.CtrlZNoMeio();
        linhas.push_back(l);
    }
    return linhas;
}

TEST(LeitorLinhasTest, SplitsAtCrLfLoneCrAndLoneLfAndEndsAtATrailingCtrlZ) {
    const struct {
        std::string entrada;
        std::vector<Linha> linhas;
    } casos[] = {
        {"", {}},
        {"1;2;3", {{"1;2;3", 5}}},
        {"a\r\nb\r\n", {{"a", 1}, {"b", 1}}},
        {"a\rb\r\n\r\n", {{"a", 1}, {"b", 1}, {"", 0}}},
        {"a\r", {{"a", 1}}},
        {"\r\n", {{"", 0}}},
        {"a\nb\r\nc", {{"a", 1}, {"b", 1}, {"c", 1}}},
        {"a\nb\n", {{"a", 1}, {"b", 1}}},
        {"a\n\rb", {{"a", 1}, {"", 0}, {"b", 1}}},
        {"\r\r\n\n", {{"", 0}, {"", 0}, {"", 0}}},
        {"1;2;3;4\n5;6;7\n", {{"1;2;3", 7}, {"5;6;7", 5}}},
        // Ctrl+Z ends the input only as its last bytes (line breaks may follow).
        {"a\r\n\x1A", {{"a", 1}}},
        {"a\x1A", {{"a", 1}}},
        {"a\r\x1A\r\n\x1A\n", {{"a", 1}}},
        {"\x1A", {}},
        // Anywhere else it marks its line, and no line after it is lost.
        {"a\r\n\x1A"
         "b\r\n",
         {{"a", 1}, {"b", 2, true}}},
        {"a\x1A"
         "b",
         {{"ab", 3, true}}},
        {"-50\x1A,5;1\nc", {{"-50,5;1", 8, true}, {"c", 1}}},
        {"a\x1A\r\n\r\n\nb", {{"a", 2, true}, {"", 0}, {"", 0}, {"b", 1}}},
        // A line of Ctrl+Z alone after one is refused too, not taken as empty.
        {"a\x1A\n\x1A\x1A\n\nc\n", {{"a", 2, true}, {"", 2, true}, {"", 0}, {"c", 1}}},
        {"a\x1A\n\x1A"
         "c\n",
         {{"a", 2, true}, {"c", 2, true}}},
        {"1;2;3;4;5\r\n;;;x", {{"1;2;3", 9}, {";;", 4}}},
        {"-29\xB0"
         "35'44,28;-50;100;S\xE3o Paulo\r\n",
         {{"-29\xB0"
           "35'44,28;-50;100",
           30}}},
    };
    for (const auto& caso : casos) {
        for (const std::size_t bloco : {1, 2, 3, 7, 1 << 20}) {
            SCOPED_TRACE(testing::PrintToString(caso.entrada) + " in blocks of " +
                         std::to_string(bloco));
            EXPECT_EQ(Linhas(caso.entrada, bloco), caso.linhas);
        }
    }
}

// Reports a size other than that of its bytes, as a file that grew after
// its size was taken, or a file of the system that tells 0.
class FonteDeOutroTamanho : public FonteMemoria {
public:
    FonteDeOutroTamanho(std::string_view bytes, std::uint64_t tamanho)
        : FonteMemoria(bytes), Informado(tamanho) {}
    std::optional<std::uint64_t> Tamanho() const override { return Informado; }

private:
    std::uint64_t Informado;
};

TEST(LeitorLinhasTest, ReadsEveryLineWhateverTheSizeTheSourceTells) {
    std::string entrada;
    for (int i = 0; i < 3000; ++i)
        entrada += std::to_string(i) + ";2;3\r\n";
    for (const std::uint64_t informado : {std::uint64_t{0}, std::uint64_t{10},
                                          std::uint64_t{entrada.size()}, std::uint64_t{1} << 40}) {
        SCOPED_TRACE(informado);
        FonteDeOutroTamanho fonte(entrada, informado);
        LeitorLinhas leitor(fonte);
        std::string linha;
        std::uint64_t bytes = 0;
        int lidas = 0;
        while (leitor.Proxima(linha, bytes))
            ASSERT_EQ(linha, std::to_string(lidas++) + ";2;3");
        EXPECT_EQ(lidas, 3000);
    }
}

TEST(LeitorLinhasTest, KeepsOnlyTheFieldsOfAHugeLine) {
    std::string enorme = "-29,354428;-50,3612;100;";
    enorme.append(5'000'000, 'x');
    const auto linhas = Linhas(enorme + "\n1;2;3", 4096);
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0], (Linha{"-29,354428;-50,3612;100", enorme.size()}));
    EXPECT_EQ(linhas[1], (Linha{"1;2;3", 5}));
}

TEST(LeitorLinhasTest, FieldLongerThanTheLimitIsFlaggedAndNotKept) {
    const std::string longo(LimiteCampo + 1, '7'), noLimite(LimiteCampo, '7');
    const struct {
        std::string linha;
        int campoLongo;
    } casos[] = {
        {longo, 1},
        {"1;" + longo + ";3", 2},
        {"1;2;" + longo, 3},
        {noLimite + ";" + noLimite + ";" + noLimite, 0},
        {"1;2;3;" + std::string(3'000'000, 'x'), 0}, // past the fields that are read
        {std::string(3'000'000, ' '), 1},
    };
    for (const auto& caso : casos) {
        for (const std::size_t bloco : {std::size_t{1000}, std::size_t{1} << 20}) {
            SCOPED_TRACE(std::to_string(caso.linha.size()) + " bytes, blocks of " +
                         std::to_string(bloco));
            const std::string entrada = caso.linha + "\r\n1;2;3";
            FonteMemoria fonte(entrada);
            LeitorLinhas leitor(fonte, bloco);
            std::string linha;
            std::uint64_t bytes = 0;
            ASSERT_TRUE(leitor.Proxima(linha, bytes));
            EXPECT_EQ(leitor.CampoLongo(), caso.campoLongo);
            EXPECT_EQ(bytes, caso.linha.size());
            EXPECT_LE(linha.size(), 3 * LimiteCampo + 2);
            ASSERT_TRUE(leitor.Proxima(linha, bytes));
            EXPECT_EQ(leitor.CampoLongo(), 0);
            EXPECT_EQ(linha, "1;2;3");
        }
    }
}

// The bytes of a UTF-16 text with its byte-order mark.
std::string Utf16(std::u16string_view texto, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t u : texto) {
        const char alto = static_cast<char>(u >> 8), baixo = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? alto : baixo;
        bytes += bigEndian ? baixo : alto;
    }
    return bytes;
}

TEST(LeitorLinhasTest, ByteOrderMarksAndUtf16) {
    const struct {
        std::string entrada;
        std::vector<Linha> linhas;
    } casos[] = {
        {"\xEF\xBB\xBF-29;-50;1\r\n2;3", {{"-29;-50;1", 9}, {"2;3", 3}}},
        {"\xEF\xBB\xBF", {}},
        {"\xEF\xBBx\n", {{"\xEF\xBBx", 3}}}, // not a mark: kept
        {"\xFF", {{"\xFF", 1}}},
        {Utf16(u"-29\u00B035';1\r\n2\n", false), {{"-29\xC2\xB0" "35';1", 10}, {"2", 1}}},
        {Utf16(u"-29\u00B035';1\r\n2\n", true), {{"-29\xC2\xB0" "35';1", 10}, {"2", 1}}},
        {Utf16(u"a\U0001F600b", false), {{"a\xF0\x9F\x98\x80" "b", 6}}},
        {Utf16(u"a\xD800" "b\xDC00", true), {{"a\xEF\xBF\xBD" "b\xEF\xBF\xBD", 8}}},
        {Utf16(u"a\x001A" "b", false), {{"ab", 3, true}}},
        {Utf16(u"a\r\n\x001A", false), {{"a", 1}}},
        {Utf16(u"a", false) + "\x01", {{"a\xEF\xBF\xBD", 4}}}, // an odd last byte
    };
    for (const auto& caso : casos) {
        for (const std::size_t bloco : {1, 2, 3, 7, 1 << 20}) {
            SCOPED_TRACE(testing::PrintToString(caso.entrada) + " in blocks of " +
                         std::to_string(bloco));
            EXPECT_EQ(Linhas(caso.entrada, bloco), caso.linhas);
            EXPECT_EQ(Linhas(caso.entrada, bloco, 1), caso.linhas);
            EXPECT_EQ(Linhas(caso.entrada, bloco, 3), caso.linhas);
        }
    }
}

} // namespace
