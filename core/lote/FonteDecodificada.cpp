// SPDX-License-Identifier: GPL-3.0-or-later
#include "lote/FonteDecodificada.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace pexal {

namespace {

constexpr std::size_t BlocoUtf16 = 1 << 16; // bytes
constexpr char32_t Substituto = 0xFFFD;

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

bool Alto(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool Baixo(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

} // namespace

void FonteDecodificada::Detecta() {
    std::string inicio;
    char bytes[3];
    while (inicio.size() < 3) {
        const std::size_t lidos = Fonte.Le(bytes, 3 - inicio.size());
        if (lidos == 0)
            break;
        inicio.append(bytes, lidos);
    }
    if (inicio.starts_with("\xEF\xBB\xBF")) {
        Forma = Modo::Bytes;
        inicio.erase(0, 3);
    } else if (inicio.starts_with("\xFF\xFE") || inicio.starts_with("\xFE\xFF")) {
        Forma = inicio[0] == '\xFF' ? Modo::Utf16Le : Modo::Utf16Be;
        Resto = inicio.substr(2);
        Cru.resize(BlocoUtf16);
        return;
    } else {
        Forma = Modo::Bytes;
    }
    Pendente = std::move(inicio);
}

bool FonteDecodificada::DecodificaBloco() {
    Pendente.clear();
    Entregues = 0;
    while (Pendente.empty() && !Fim) {
        const std::size_t lidos = Fonte.Le(Cru.data(), Cru.size());
        std::string unidades = std::move(Resto);
        Resto.clear();
        unidades.append(Cru.data(), lidos);
        if (lidos == 0)
            Fim = true;
        const auto* p = reinterpret_cast<const unsigned char*>(unidades.data());
        const std::size_t pares = unidades.size() / 2;
        std::size_t i = 0;
        for (; i < pares; ++i) {
            const auto u = static_cast<char16_t>(Forma == Modo::Utf16Le ? p[2 * i] | p[2 * i + 1] << 8
                                                                         : p[2 * i] << 8 | p[2 * i + 1]);
            if (Alto(u)) {
                if (i + 1 == pares && !Fim)
                    break; // its pair may come in the next block
                const std::size_t j = i + 1;
                const auto v = j < pares ? static_cast<char16_t>(
                                               Forma == Modo::Utf16Le ? p[2 * j] | p[2 * j + 1] << 8
                                                                      : p[2 * j] << 8 | p[2 * j + 1])
                                         : char16_t{0};
                if (j < pares && Baixo(v)) {
                    AcrescentaUtf8(Pendente, 0x10000 + ((char32_t(u) - 0xD800) << 10) +
                                                 (char32_t(v) - 0xDC00));
                    ++i;
                } else {
                    AcrescentaUtf8(Pendente, Substituto);
                }
            } else {
                AcrescentaUtf8(Pendente, Baixo(u) ? Substituto : char32_t(u));
            }
        }
        Resto.assign(unidades, 2 * i, std::string::npos);
        if (Fim && !Resto.empty()) { // an odd last byte
            AcrescentaUtf8(Pendente, Substituto);
            Resto.clear();
        }
    }
    return !Pendente.empty();
}

std::size_t FonteDecodificada::Le(char* destino, std::size_t tamanho) {
    if (Forma == Modo::Indefinido)
        Detecta();
    if (Entregues == Pendente.size()) {
        if (Forma == Modo::Bytes) {
            if (!Pendente.empty()) {
                Pendente.clear();
                Pendente.shrink_to_fit();
                Entregues = 0;
            }
            return Fonte.Le(destino, tamanho);
        }
        if (!DecodificaBloco())
            return 0;
    }
    const std::size_t n = std::min(tamanho, Pendente.size() - Entregues);
    std::memcpy(destino, Pendente.data() + Entregues, n);
    Entregues += n;
    return n;
}

} // namespace pexal
