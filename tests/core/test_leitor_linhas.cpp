#include "calc/FluxosMemoria.h"
#include "calc/LeitorLinhas.h"

#include <gtest/gtest.h>
#include <vector>

using namespace pexal;

namespace {

struct Linha {
    std::string texto; // the part kept: up to the third ";"
    std::uint64_t bytes;
    bool operator==(const Linha&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Linha& l) {
    return os << testing::PrintToString(l.texto) << "/" << l.bytes;
}

std::vector<Linha> Linhas(std::string_view bytes, std::size_t bloco) {
    FonteMemoria fonte(bytes);
    LeitorLinhas leitor(fonte, bloco);
    std::vector<Linha> linhas;
    Linha l;
    while (leitor.Proxima(l.texto, l.bytes))
        linhas.push_back(l);
    return linhas;
}

TEST(LeitorLinhasTest, SplitsAtCrLfLoneCrAndLoneLfAndStopsAtCtrlZ) {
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
        {"a\r\n\x1A"
         "b\r\n",
         {{"a", 1}}},
        {"a\x1A"
         "b",
         {{"a", 1}}},
        {"a\r\x1A", {{"a", 1}}},
        {"\x1A"
         "a\r\n",
         {}},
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

TEST(LeitorLinhasTest, KeepsOnlyTheFieldsOfAHugeLine) {
    std::string enorme = "-29,354428;-50,3612;100;";
    enorme.append(5'000'000, 'x');
    const auto linhas = Linhas(enorme + "\n1;2;3", 4096);
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0], (Linha{"-29,354428;-50,3612;100", enorme.size()}));
    EXPECT_EQ(linhas[1], (Linha{"1;2;3", 5}));
}

} // namespace
