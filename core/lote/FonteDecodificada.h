// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bytes of a batch input after its byte-order mark: a UTF-8 mark is
// skipped, a UTF-16 file (little or big endian, with its mark) is read as
// UTF-8. Without a mark the bytes pass unchanged.

#include "lote/Lote.h"

#include <cstddef>
#include <string>
#include <vector>

namespace pexal {

class FonteDecodificada : public FonteEntrada {
public:
    explicit FonteDecodificada(FonteEntrada& fonte) : Fonte(fonte) {}

    std::size_t Le(char* destino, std::size_t tamanho) override;
    // The size of the source, in its own bytes.
    std::optional<std::uint64_t> Tamanho() const override { return Fonte.Tamanho(); }

private:
    enum class Modo { Indefinido, Bytes, Utf16Le, Utf16Be };

    // Reads the first bytes and chooses the mode.
    void Detecta();
    // Decodes the next UTF-16 bytes into Pendente; false at the end.
    bool DecodificaBloco();

    FonteEntrada& Fonte;
    Modo Forma = Modo::Indefinido;
    std::string Pendente;      // bytes to hand over before reading on
    std::size_t Entregues = 0; // of Pendente
    std::vector<char> Cru;     // UTF-16 bytes read
    std::string Resto;         // an odd byte or a high surrogate left from the last block
    bool Fim = false;
};

} // namespace pexal
