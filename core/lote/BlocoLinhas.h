// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A block of batch input lines: read on the calling thread, worked out by
// any thread (CalculaBloco), handed on in input order (EntregaOrdenada).

#include "lote/LinhaLote.h"
#include "lote/Lote.h"
#include "geodesy/Datums.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace pexal {

class LeitorLinhas;
class LeitorCsv;

// How each line of a block ended.
enum class Desfecho : std::uint8_t { Branca, Ponto, Recusada };

// A run of input lines worked on as one piece, possibly by another thread:
// the lines as read, then what each gave.
struct BlocoLinhas {
    struct Linha {
        std::uint32_t Inicio, Tamanho; // of its kept bytes in Brutas
        std::uint64_t Bytes;           // every byte of the line as read
        int CampoLongo;                // LeitorLinhas::CampoLongo
        bool Longa;                    // LeitorLinhas::LinhaLonga
        bool CtrlZ;                    // LeitorLinhas::CtrlZNoMeio
        Desfecho Fim;
        std::uint32_t FimTexto, FimArquivo; // ends of its result in Texto and Arquivo
        double Convergencia;
        std::string Campo, Detalhe; // of a refused line
        // Kept for the records (RegistroPonto) only:
        PontoCalculado Ponto;
        double DeclinacaoQuadricula;
        std::uint32_t FimExtras; // end of its fields in Extras
    };
    std::uint64_t PrimeiraLinha = 0; // 1-based number of its first line
    std::string Brutas;
    std::vector<Linha> Linhas;
    std::string Texto;   // the result lines, UTF-8, back to back
    std::string Arquivo; // the same as the result file holds them, each with CR LF
    std::string TextoExtras; // the extra fields of the points (records only), back to back
    std::vector<std::pair<std::uint32_t, std::uint32_t>> Extras; // start and size in TextoExtras
    std::size_t Calculadas = 0; // lines worked on; fewer than Linhas when Falha
    std::exception_ptr Falha;   // an error other than a refused field, at line Calculadas

    void Limpa();
};

// What every line of a run needs, shared read-only by the threads.
struct ContextoLote {
    Leitura Forma;
    const ConfiguracaoLote& Config;
    const Datum& DatumDoLote;
    double Ano;            // decimal year of the model
    FormatoRegional Formato; // the run's separators, a copy for the threads
    std::string TextoData; // the date as the result line writes it
    bool Registra;         // the records of the points are wanted
    const LeitorCsv* Csv;  // the columns of a CSV input, else null
};

// Fills a block with the next lines, numbered from `primeiraLinha`; false when
// there were none. An error of the input ends the block and goes to `falha`,
// to be thrown after its lines. `bruta` is scratch space.
bool LeBloco(LeitorLinhas& leitor, BlocoLinhas& bloco, std::uint64_t primeiraLinha,
             std::string& bruta, std::exception_ptr& falha);

// Works out every line of a block with `modelo`, a copy of its own.
void CalculaBloco(BlocoLinhas& bloco, const ContextoLote& contexto, ModeloGeomagnetico& modelo);

} // namespace pexal
