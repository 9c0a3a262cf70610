// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The batch's CSV output for spreadsheets: UTF-8 with a byte order mark,
// ";" between fields, decimal comma, CR LF, one header line (ColunasRegistro,
// then the extra fields of the input lines). Streaming, like the result file.

#include "lote/RegistrosLote.h"

#include <string>
#include <vector>

namespace pexal {

// A number with `casas` decimals and a decimal comma, never "-0,000".
void AcrescentaDecimalVirgula(std::string& destino, int casas, double valor);

class SaidaCsv : public ObservadorRepassa {
public:
    // `nomesExtras`: names of the extra columns known beforehand (may be empty).
    SaidaCsv(DestinoSaida& destino, ObservadorLote& proximo,
             std::vector<std::string> nomesExtras = {});
    void PontoRegistrado(const RegistroPonto& registro) override;
    // Writes the header when no point came, and flushes. Throws ErroEntradaSaida.
    void Conclui();
    // After a run stopped: hands the rows gathered so far to the destination,
    // without throwing (a write error is left to the destination's own end).
    void SalvaAposErro() noexcept;

private:
    void EscreveCabecalho(std::size_t extras);
    void Esvazia();

    DestinoSaida& Destino;
    std::vector<std::string> NomesExtras;
    std::string Bytes;
    bool ComCabecalho = false;
};

} // namespace pexal
