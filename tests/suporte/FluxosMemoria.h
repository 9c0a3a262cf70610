// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Batch input and output held in memory (tests, fuzzing, small tools).

#include "lote/Lote.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace pexal {

// Reads the bytes of a text that outlives the run.
class FonteMemoria : public FonteEntrada {
public:
    explicit FonteMemoria(std::string_view bytes) : Bytes(bytes) {}
    std::size_t Le(char* destino, std::size_t tamanho) override {
        const std::size_t n = std::min(tamanho, Bytes.size() - Posicao);
        std::copy_n(Bytes.data() + Posicao, n, destino);
        Posicao += n;
        return n;
    }
    std::optional<std::uint64_t> Tamanho() const override { return Bytes.size(); }

private:
    std::string_view Bytes;
    std::size_t Posicao = 0;
};

// Appends the result bytes to a string.
class DestinoMemoria : public DestinoSaida {
public:
    void Escreve(const char* bytes, std::size_t tamanho) override { Bytes.append(bytes, tamanho); }
    void Descarrega() override {}
    std::string Bytes;
};

} // namespace pexal
