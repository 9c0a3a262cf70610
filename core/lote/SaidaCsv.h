// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The batch's CSV output for spreadsheets: UTF-8 with a byte order mark,
// ";" between fields, decimal comma, CR LF, one header line (ColunasRegistro,
// then the extra fields of the input lines). Streaming, like the result file.

#include "lote/RegistrosLote.h"
#include "lote/SaidaLote.h"

#include <string>
#include <vector>

namespace pexal {

// A number with `casas` decimals and a decimal comma, never "-0,000".
void AcrescentaDecimalVirgula(std::string& destino, int casas, double valor);

class SaidaCsv : public SaidaEmBytes {
public:
    using SaidaEmBytes::SaidaEmBytes;
    bool QuerRegistros() const override { return true; }
    void Registra(const RegistroPonto& registro) override;
    // Writes the header when no point came, and flushes. Throws ErroEntradaSaida.
    void Termina() override;
    // Hands the rows gathered so far to the destination, without throwing (a
    // write error is left to the destination's own end).
    void SalvaAposErro() noexcept override;

private:
    void EscreveCabecalho(std::size_t extras);
    void Esvazia();

    std::vector<std::string> NomesExtras; // of the extra columns, from the first record
    std::string Bytes;
    bool ComCabecalho = false;
};

} // namespace pexal
