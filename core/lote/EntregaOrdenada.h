// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Ordered delivery of a batch run: the lines of each worked block go, in
// input order and on the calling thread, to the output, the observer, the
// validity warning and the counters of the result.

#include "lote/BlocoLinhas.h"
#include "lote/Lote.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pexal {

class SaidaLote;

class EntregaOrdenada {
public:
    // `tamanho`: of the input in bytes, for the progress (none when unknown);
    // `nomesExtras`: of the extra fields when the input names them (CSV).
    EntregaOrdenada(SaidaLote& saida, const CorridaLote& corrida,
                    std::optional<std::uint64_t> tamanho,
                    std::span<const std::string> nomesExtras);

    // True when the points' records are wanted (by the output or the observer).
    bool Registra() const { return ComRegistros; }

    // Hands the lines of a worked block on; false when the run stops there
    // (the warning was cancelled). Throws the refusal of a line (without
    // ContinuarAposErro) or the block's error after the lines before it.
    bool Entrega(const BlocoLinhas& bloco);

private:
    void EntregaRegistro(const BlocoLinhas& bloco, const BlocoLinhas::Linha& linha,
                         std::uint32_t inicioExtras);

    SaidaLote& Saida;
    const CorridaLote& Corrida;
    double Parcela;     // progress per byte; 0 when the size is unknown or 0
    bool AvisoPendente; // the validity warning is asked at the first point
    bool ComRegistros;
    std::string LinhaTexto;
    std::string TextoData;  // the run's date as the result line writes it
    RegistroPonto Registro; // what is the same for every point is filled once
    std::vector<std::string_view> Extras;
};

} // namespace pexal
