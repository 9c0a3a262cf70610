// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The batch run ("Calcular" on the "Arquivo" page): every point line of an
// input file becomes one result line in a result file. Streaming: memory does
// not grow with the size of the file.
//
// Input: lines end with CR LF, a lone CR or a lone LF;
// a byte 26 (Ctrl+Z) ends the input; the last line needs no break. Each line
// is decoded on its own: UTF-8 when it is valid UTF-8, else Windows-1252.
// Fields are separated by ";": latitude or northing; longitude or easting;
// altitude in metres (empty: 0); further fields (a name, a note) stay out
// of the result file and reach ObservadorLote::PontoRegistrado. A line of blanks
// gives no result line. A field that is not a number, a latitude outside
// -90..90, a longitude outside -180..180, 60 or more minutes or seconds refuse
// the line: ErroLinha names the file, the line and the field; the run stops
// there unless ContinuarAposErro, which reports the line and goes on.
// Output: one result line per point line, each followed by CR LF.
//
// Blocks of lines are worked out on ConfiguracaoLote::Nucleos threads and
// handed on in input order: the result bytes do not depend on the number of
// threads, the observer and the validity warning are called on the calling
// thread in input order, and a run stops at its first refused line.
//
// Every failure throws the program's error (ErroEntradaSaida, ErroLinha,
// ErroData, ...). A named result file is written under a temporary name and
// replaces the file of that name only when the run completes: a run that stops
// (refused line, cancelled warning, write error) leaves that file as it was and
// keeps the lines already written in NOME.parcial, and the error's message ends
// with a sentence that says so. A stop asked for by the observer
// (InterrupcaoPedida) ends the run the same way, without an error.

#include "ponto/LinhaResultado.h"
#include "ponto/PedidoPonto.h"
#include "geomag/ModeloCampo.h"
#include "geomag/ModeloGeomagnetico.h"
#include "text/Erros.h"
#include "text/FormatoRegional.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pexal {

enum class CodificacaoSaida {
    Windows1252, // the result files of the program: degree sign as byte 176, "?" for the rest
    Utf8,
};

// How the angles of a geodetic input file are written.
enum class FormatoAngulo {
    Gms,      // text "-29°35'44,28"
    Compacto, // packed sexagesimal number "-29,354428"
};

// The settings of a run.
struct ConfiguracaoLote {
    std::string ArquivoEntrada; // input file name
    std::string ArquivoSaida;   // result file name, created anew
    std::chrono::year_month_day DataCalculo{}; // of the model, written in every result line
    FormatoRegional Separadores; // of the numbers and dates of the input and the results
    bool ComCabecalho = true;                  // the first line is a header and is skipped
    FormatoAngulo Formato = FormatoAngulo::Gms;
    DatumGeodesico Datum = DatumGeodesico::Sad69;
    TipoCoordenada Tipo = TipoCoordenada::Geodesica;
    pexal::Hemisferio Hemisferio = pexal::Hemisferio::Sul; // of plane coordinates
    double MeridianoCentral = -51;           // of the plane zone, decimal degrees
    CodificacaoSaida Codificacao = CodificacaoSaida::Windows1252;
    bool ContinuarAposErro = false; // a refused line is reported and skipped
    bool SubstituiSomenteLeitura = false; // a read-only result may be replaced
    // The input is a spreadsheet/GIS CSV file (lote/EntradaCsv.h): its header
    // names the columns; Formato and ComCabecalho do not apply.
    bool EntradaCsv = false;
    unsigned Nucleos = 0; // threads that work out the points; 0: one per core
};

// One calculated point of a run, for the outputs other than the result file.
struct RegistroPonto {
    std::string_view Data; // the date as the result line writes it
    const PontoCalculado* Ponto = nullptr;
    double DeclinacaoQuadricula = 0;  // D minus the convergence about the run's grid, degrees
    std::string_view Modelo;          // name of the model
    std::optional<double> Incerteza;  // of D, degrees, where the model publishes one
    std::span<const std::string_view> Extras; // fields after the altitude (UTF-8, trimmed)
    std::span<const std::string> NomesExtras; // their names when the input has a header of names
};

// Receives what the window (or the command line) shows during a run.
class ObservadorLote {
public:
    virtual ~ObservadorLote() = default;
    // True when PontoRegistrado is wanted (the extra fields are then split).
    virtual bool QuerRegistros() const { return false; }
    // A point was calculated, before its result line is reported.
    virtual void PontoRegistrado(const RegistroPonto& /*registro*/) {}
    // A result line was written (UTF-8, without line break).
    virtual void LinhaCalculada(const std::string& /*linha*/) {}
    // The progress bar (0 to 100) advances by `passo`, which is above 0.
    virtual void AvancaProgresso(int /*passo*/) {}
    // A line was refused and skipped (ContinuarAposErro): its 1-based number
    // and the message (ErroLinha's).
    virtual void LinhaRecusada(std::uint64_t /*linha*/, const std::string& /*mensagem*/) {}
    // The run completed: the bar goes back to 0. Not called when a run stops.
    virtual void ZeraProgresso() {}
    // The output had to change something it was given (a name or text cut by
    // the format); the run went on. Called after the run, on its thread.
    virtual void Aviso(const std::string& /*texto*/) {}
    // Asked on the calling thread before each block of lines (a few thousand)
    // is handed on: true stops the run there (FimLote::Interrompido).
    virtual bool InterrupcaoPedida() { return false; }
};

enum class FimLote {
    Concluido, // every line read
    Cancelado,    // the validity warning was cancelled: the run stopped there
    Interrompido, // ObservadorLote::InterrupcaoPedida: the run stopped before a block
};

// Filled while a run goes on, so that it also tells where an error happened.
struct ResultadoLote {
    FimLote Fim = FimLote::Concluido;
    std::uint64_t Linha = 0;  // 1-based number of the input line read last (the header
                              // counts); after an error the line being worked on; 0 before any
    std::uint64_t Pontos = 0; // result lines written
    std::uint64_t LinhasRecusadas = 0; // lines refused and skipped (ContinuarAposErro)
    double Convergencia = 0;  // of the last point written, decimal degrees
    std::string Parcial; // where a stopped run kept its lines; empty when none
};

// Where the input bytes come from.
class FonteEntrada {
public:
    virtual ~FonteEntrada() = default;
    // Reads up to `tamanho` bytes into `destino`; 0 at the end. Throws ErroEntradaSaida.
    virtual std::size_t Le(char* destino, std::size_t tamanho) = 0;
    // Size in bytes when known beforehand (a file); std::nullopt for a pipe.
    virtual std::optional<std::uint64_t> Tamanho() const = 0;
};

// Where the result bytes go.
class DestinoSaida {
public:
    virtual ~DestinoSaida() = default;
    // Writes all the bytes or throws ErroEntradaSaida.
    virtual void Escreve(const char* bytes, std::size_t tamanho) = 0;
    // Pushes what was written to the system; throws ErroEntradaSaida.
    virtual void Descarrega() = 0;
};

// The model of a run, loaded once for the whole run.
struct ModeloDoLote {
    double Ano = 0;                   // decimal year of the run's date
    const ModeloCampo* Campo = nullptr; // the model loaded (name and uncertainty of the records)
    std::optional<std::string> Aviso; // the validity warning, asked at the first point
};

// Steps 1 and 2 of a run: the decimal year of config.DataCalculo and `campo`
// loaded for it on the datum's ellipsoid.
ModeloDoLote PreparaModeloLote(const ConfiguracaoLote& config, const ModeloCampo& campo,
                               ModeloGeomagnetico& modelo);

// Everything a run uses besides its input and its output. `Modelo` was
// loaded by PreparaModeloLote; `Resultado` is filled while the run goes on.
struct CorridaLote {
    const ConfiguracaoLote& Config;
    const ModeloDoLote& Preparo;
    ModeloGeomagnetico& Modelo;
    const ConfirmaAviso& Confirma; // the validity warning, asked at the first point; may be empty
    ObservadorLote& Observador;
    ResultadoLote& Resultado;
};

class SaidaLote;

// The point lines of `entrada` to `saida` (lote/SaidaLote.h). Uses every
// setting of the run's configuration but the file names. When the run
// completes the output is put in place (SaidaLote::Conclui); when it stops,
// resultado.Parcial tells where the lines written were kept, and a thrown
// ErroPexal's message ends with a sentence that says so.
void ProcessaLote(FonteEntrada& entrada, SaidaLote& saida, const CorridaLote& corrida);

} // namespace pexal
