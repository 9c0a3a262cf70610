// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Codificacao.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace pexal {

namespace {

// Code points of the Windows-1252 bytes 80 to 9F; the undefined ones map to
// the C1 control of the same value, so that they survive a round trip.
constexpr std::array<char32_t, 32> Faixa80a9F{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

// The Windows-1252 byte of a code point, or '?' when it has none.
char ByteWindows1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < Faixa80a9F.size(); ++i)
        if (Faixa80a9F[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

// Index of the first byte in memory order with its high bit set, of eight bytes
// loaded as one word; 8 when none is.
int PrimeiroAlto(std::uint64_t bloco) {
    const std::uint64_t altos = bloco & 0x8080808080808080ULL;
    if (altos == 0)
        return 8;
    return (std::endian::native == std::endian::little ? std::countr_zero(altos)
                                                        : std::countl_zero(altos)) /
           8;
}

// Length of the ASCII run at the start of the bytes, eight at a time.
std::size_t PrefixoAscii(const unsigned char* p, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t bloco;
        std::memcpy(&bloco, p + i, 8);
        if (const int alto = PrimeiroAlto(bloco); alto < 8)
            return i + static_cast<std::size_t>(alto);
    }
    while (i < n && p[i] < 0x80)
        ++i;
    return i;
}

// Copies the ASCII run at the start of the n bytes to `saida` (which may receive
// up to 8 bytes more than the run; the output never runs ahead of the input)
// and moves `saida` past it; gives the run's length.
std::size_t CopiaAscii(const unsigned char* p, std::size_t n, char*& saida) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t bloco;
        std::memcpy(&bloco, p + i, 8);
        std::memcpy(saida + i, &bloco, 8);
        if (const int alto = PrimeiroAlto(bloco); alto < 8) {
            i += static_cast<std::size_t>(alto);
            saida += i;
            return i;
        }
    }
    for (; i < n && p[i] < 0x80; ++i)
        saida[i] = static_cast<char>(p[i]);
    saida += i;
    return i;
}

// Length of the well-formed UTF-8 sequence at p[i] (n bytes in all), with its
// code point; 0 when it is malformed.
std::size_t LeSequencia(const unsigned char* p, std::size_t i, std::size_t n, char32_t& c) {
    const unsigned char b = p[i];
    std::size_t tamanho;
    char32_t minimo;
    if (b < 0x80) {
        c = b;
        return 1;
    } else if (b >= 0xC2 && b <= 0xDF) {
        tamanho = 2, minimo = 0x80, c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        tamanho = 3, minimo = 0x800, c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        tamanho = 4, minimo = 0x10000, c = b & 0x07;
    } else {
        return 0;
    }
    if (n - i < tamanho)
        return 0;
    for (std::size_t k = 1; k < tamanho; ++k) {
        if ((p[i + k] & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (p[i + k] & 0x3F);
    }
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return tamanho;
}

} // namespace

bool EhUtf8Valido(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = PrefixoAscii(p, n);
    while (i < n) {
        char32_t c;
        const std::size_t tamanho = LeSequencia(p, i, n, c);
        if (tamanho == 0)
            return false;
        i += tamanho;
    }
    return true;
}

void AcrescentaWindows1252ComoUtf8(std::string& destino, std::string_view bytes) {
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            destino.push_back(ch);
        else if (b < 0xA0)
            AcrescentaUtf8(destino, Faixa80a9F[b - 0x80]);
        else
            AcrescentaUtf8(destino, b);
    }
}

void AcrescentaUtf8ComoWindows1252(std::string& destino, std::string_view texto) {
    // Each character gives at most one byte: write in place, then trim.
    const std::size_t inicio = destino.size();
    destino.resize(inicio + texto.size());
    char* saida = destino.data() + inicio;
    const auto* p = reinterpret_cast<const unsigned char*>(texto.data());
    const std::size_t n = texto.size();
    std::size_t i = 0;
    while (i < n) {
        i += CopiaAscii(p + i, n - i, saida);
        if (i == n)
            break;
        char32_t c;
        const std::size_t tamanho = LeSequencia(p, i, n, c);
        *saida++ = tamanho == 0 ? '?' : ByteWindows1252(c);
        i += tamanho == 0 ? 1 : tamanho;
    }
    destino.resize(static_cast<std::size_t>(saida - destino.data()));
}

std::string_view DecodificaLinha(std::string_view linha, std::string& conversao) {
    if (EhUtf8Valido(linha))
        return linha;
    conversao.clear();
    AcrescentaWindows1252ComoUtf8(conversao, linha);
    return conversao;
}

std::filesystem::path CaminhoDeUtf8(const std::string& nome) {
    return std::filesystem::path(std::u8string(nome.begin(), nome.end()));
}

std::string Utf8DoCaminho(const std::filesystem::path& caminho) {
    const std::u8string texto = caminho.u8string();
    return std::string(texto.begin(), texto.end());
}

void AcrescentaUtf8(std::string& destino, char32_t c) {
    if (c < 0x80) {
        destino.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        destino.push_back(static_cast<char>(0xC0 | (c >> 6)));
        destino.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        destino.push_back(static_cast<char>(0xE0 | (c >> 12)));
        destino.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        destino.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        destino.push_back(static_cast<char>(0xF0 | (c >> 18)));
        destino.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        destino.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        destino.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::size_t AcrescentaUtf16ComoUtf8(std::string& destino, std::string_view bytes,
                                    bool littleEndian, bool fim) {
    constexpr char32_t Substituto = 0xFFFD;
    const auto alto = [](char16_t u) { return u >= 0xD800 && u <= 0xDBFF; };
    const auto baixo = [](char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; };
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto unidade = [&](std::size_t i) {
        return static_cast<char16_t>(littleEndian ? p[2 * i] | p[2 * i + 1] << 8
                                                  : p[2 * i] << 8 | p[2 * i + 1]);
    };
    const std::size_t pares = bytes.size() / 2;
    std::size_t i = 0;
    for (; i < pares; ++i) {
        const char16_t u = unidade(i);
        if (alto(u)) {
            if (i + 1 == pares && !fim)
                break; // its pair may come with the next bytes
            const char16_t v = i + 1 < pares ? unidade(i + 1) : char16_t{0};
            if (i + 1 < pares && baixo(v)) {
                AcrescentaUtf8(destino,
                               0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(v) - 0xDC00));
                ++i;
            } else {
                AcrescentaUtf8(destino, Substituto);
            }
        } else {
            AcrescentaUtf8(destino, baixo(u) ? Substituto : char32_t(u));
        }
    }
    if (fim && 2 * i < bytes.size()) { // an odd last byte
        AcrescentaUtf8(destino, Substituto);
        return bytes.size();
    }
    return 2 * i;
}

} // namespace pexal
