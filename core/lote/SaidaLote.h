// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the results of a batch run go: the result file's lines (SaidaTexto),
// or the record of every point (SaidaCsv here; the GIS files in gis/).
//
// The engine hands the lines or records over in input order, then calls
// Termina (also when the run stopped without an error), and at last Conclui
// when the run completed or Interrompe when it stopped. After an error it
// calls SalvaAposErro, then Interrompe.

#include "lote/Lote.h"

#include <string>
#include <vector>
#include <string_view>

namespace pexal {

class SaidaLote {
public:
    virtual ~SaidaLote() = default;
    // True when the output takes records (Registra), not result lines.
    virtual bool QuerRegistros() const = 0;
    // Result lines as the result file holds them (encoded, each with CR LF).
    virtual void Escreve(std::string_view /*bytes*/) {}
    // One calculated point.
    virtual void Registra(const RegistroPonto& /*registro*/) {}
    // Every line was handed over: writes what is pending. Throws ErroEntradaSaida.
    virtual void Termina() = 0;
    // After an error: keeps what was handed over where it can, without throwing.
    virtual void SalvaAposErro() noexcept {}
    // The run completed: puts the result in place. Throws ErroEntradaSaida.
    virtual void Conclui() {}
    // The run stopped: where the lines already written were kept (empty: none).
    virtual std::string Interrompe() noexcept { return {}; }
    // The result's name in messages (empty for a stream).
    virtual std::string Nome() const { return {}; }
    // What the format had to cut (ObservadorLote::Aviso), once per column.
    virtual std::vector<std::string> Avisos() const { return {}; }
};

class SaidaProvisoria;

// The parts shared by the outputs written as bytes: to a stream (the standard
// output, memory) or to a result file put in place only when the run completes.
class SaidaEmBytes : public SaidaLote {
public:
    explicit SaidaEmBytes(DestinoSaida& fluxo) : Destino(fluxo) {}
    explicit SaidaEmBytes(SaidaProvisoria& arquivo);
    void Conclui() override;
    std::string Interrompe() noexcept override;
    std::string Nome() const override;

protected:
    DestinoSaida& Destino;

private:
    SaidaProvisoria* Arquivo = nullptr;
};

// The result file of the program: the result lines, in the run's encoding.
class SaidaTexto : public SaidaEmBytes {
public:
    using SaidaEmBytes::SaidaEmBytes;
    bool QuerRegistros() const override { return false; }
    void Escreve(std::string_view bytes) override;
    void Termina() override;
    void SalvaAposErro() noexcept override;

private:
    void Esvazia();

    std::string Bytes;   // gathered before a write
    bool Falhou = false; // the last write failed: its bytes are not written again
};

} // namespace pexal
