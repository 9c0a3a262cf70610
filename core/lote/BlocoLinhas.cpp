// SPDX-License-Identifier: GPL-3.0-or-later
#include "lote/BlocoLinhas.h"

#include "lote/EntradaCsv.h"
#include "lote/LinhaLote.h"
#include "lote/LeitorLinhas.h"
#include "geodesy/Convergencia.h"
#include "ponto/CalculaPonto.h"
#include "ponto/LinhaResultado.h"
#include "text/Codificacao.h"

#include <optional>
#include <string_view>

namespace pexal {

namespace {

// Carries input lines through a batch run in blocks: LeBloco fills a block from the reader, then
// CalculaBloco decodes, parses and calculates its lines and stores the results in the same block.
// A line marks its text by offsets into the shared Brutas, Texto and Arquivo buffers, so these may
// only be appended to until Limpa empties the block. Calls to CalculaBloco that run at the same
// time each need their own block and their own model.
constexpr std::size_t LinhasPorBloco = 4096;
constexpr std::size_t BytesPorBloco = 1 << 18; // kept bytes of a block's lines

// Keeps what the records need of a calculated line: the point, its grid
// declination and its extra fields.
void GuardaRegistro(BlocoLinhas& bloco, BlocoLinhas::Linha& linha, const PontoCalculado& ponto,
                    const Coordenadas& c, const ContextoLote& contexto,
                    const std::vector<std::string_view>& extras) {
    const ConfiguracaoLote& config = contexto.Config;
    linha.Ponto = ponto;
    // The convergence depends on the input type: unless the input is geodetic, it is worked out
    // for the run's central meridian; otherwise the point's own is used. A declination of -21.0
    // with a convergence of 0.5 gives -21.5.
    linha.DeclinacaoQuadricula =
        ponto.Declinacao - (config.Tipo != TipoCoordenada::Geodesica
                                ? ConvergenciaNoMeridiano(c.Latitude, c.Longitude,
                                                          config.MeridianoCentral,
                                                          contexto.DatumDoLote.SemiEixoA,
                                                          contexto.DatumDoLote.SemiEixoB)
                                : ponto.Convergencia);
    for (const std::string_view campo : extras) {
        // Start and size are kept instead of the view, because TextoExtras can move as it grows
        // and `campo` may point into text reused for the next line. In an empty block, "P1" and
        // "casa" give (0, 2) and (2, 4).
        bloco.Extras.emplace_back(static_cast<std::uint32_t>(bloco.TextoExtras.size()),
                                  static_cast<std::uint32_t>(campo.size()));
        bloco.TextoExtras += campo;
    }
    // A blank or refused line never gets here and keeps the 0 from LeBloco, so a point's fields
    // start at the end of the previous point, not of the previous line.
    linha.FimExtras = static_cast<std::uint32_t>(bloco.Extras.size());
}

} // namespace

void BlocoLinhas::Limpa() {
    Brutas.clear();
    Linhas.clear();
    Texto.clear();
    Arquivo.clear();
    TextoExtras.clear();
    Extras.clear();
    Calculadas = 0;
    Falha = nullptr;
}

// Fills a block with the next lines; false when there were none. An error of
// the input ends the block and goes to `falha`, to be thrown after its lines.
bool LeBloco(LeitorLinhas& leitor, BlocoLinhas& bloco, std::uint64_t primeiraLinha,
             std::string& bruta, std::exception_ptr& falha) {
    bloco.Limpa();
    bloco.PrimeiraLinha = primeiraLinha;
    std::uint64_t bytes = 0;
    for (;;) {
        // Both limits are tested before reading, so a block can pass 262144 kept bytes by one
        // line: at 262143 another is still taken.
        if (bloco.Linhas.size() == LinhasPorBloco || bloco.Brutas.size() >= BytesPorBloco)
            break;
        try {
            if (!leitor.Proxima(bruta, bytes))
                break;
        } catch (...) {
            falha = std::current_exception();
            break;
        }
        BlocoLinhas::Linha linha{};
        linha.Inicio = static_cast<std::uint32_t>(bloco.Brutas.size());
        linha.Tamanho = static_cast<std::uint32_t>(bruta.size());
        linha.Bytes = bytes;
        linha.CampoLongo = leitor.CampoLongo();
        linha.Longa = leitor.LinhaLonga();
        linha.CtrlZ = leitor.CtrlZNoMeio();
        bloco.Brutas += bruta;
        bloco.Linhas.push_back(std::move(linha));
    }
    // Also false when the input failed before the first line, so the caller must look at `falha`
    // before taking this as the end.
    return !bloco.Linhas.empty();
}

// Works out every line of a block with `modelo`, a copy of its own.
void CalculaBloco(BlocoLinhas& bloco, const ContextoLote& contexto, ModeloGeomagnetico& modelo) {
    std::string conversao, linhaResultado;
    std::optional<LeitorCsv> csv;
    if (contexto.Csv)
        csv = *contexto.Csv; // Le keeps the fields of its line
    std::vector<std::string_view> extras;
    std::vector<std::string> guardaCsv;
    for (; bloco.Calculadas < bloco.Linhas.size(); ++bloco.Calculadas) {
        BlocoLinhas::Linha& linha = bloco.Linhas[bloco.Calculadas];
        try {
            // Refused until a branch below says otherwise, so an ErroCampo from any step leaves
            // the right outcome.
            linha.Fim = Desfecho::Recusada;
            Coordenadas c{};
            try {
                if (linha.CampoLongo)
                    throw ErroCampo(NomeDoCampo(linha.CampoLongo, contexto.Forma),
                                    "campo com mais de " + std::to_string(LimiteCampo) +
                                        " bytes.");
                if (linha.Longa)
                    throw LinhaLongaDemais();
                if (linha.CtrlZ)
                    throw CtrlZNoMeioDaLinha();
                const std::string_view texto = DecodificaLinha(
                    std::string_view(bloco.Brutas).substr(linha.Inicio, linha.Tamanho), conversao);
                if (SoBrancos(texto)) {
                    linha.Fim = Desfecho::Branca;
                } else if (csv) {
                    c = CoordenadasCsvDaLinha(texto, *csv, contexto.Config, extras, guardaCsv);
                    linha.Fim = Desfecho::Ponto;
                } else {
                    c = CoordenadasDaLinha(texto, contexto.Forma, contexto.Config);
                    if (contexto.Registra)
                        CamposExtras(texto, extras);
                    linha.Fim = Desfecho::Ponto;
                }
            } catch (const ErroCampo& erro) {
                linha.Campo = erro.Campo;
                linha.Detalhe = erro.Detalhe;
            }
            if (linha.Fim == Desfecho::Ponto) {
                const PontoCalculado ponto = CalculaPonto(modelo, contexto.DatumDoLote, contexto.Ano,
                                                          c.Altitude, c.Latitude, c.Longitude);
                linha.Convergencia = ponto.Convergencia;
                if (contexto.Registra)
                    GuardaRegistro(bloco, linha, ponto, c, contexto, extras);
                MontaLinhaResultado(linhaResultado, contexto.Formato, contexto.TextoData, ponto);
                bloco.Texto += linhaResultado;
                if (contexto.Config.Codificacao == CodificacaoSaida::Windows1252)
                    AcrescentaUtf8ComoWindows1252(bloco.Arquivo, linhaResultado);
                else
                    bloco.Arquivo += linhaResultado;
                bloco.Arquivo += "\r\n";
            }
            // Set for blank and refused lines too, so a line's text runs from the previous line's
            // end to its own. If the first result has 80 ASCII bytes and the second line is blank,
            // both get FimTexto 80 and FimArquivo 82.
            linha.FimTexto = static_cast<std::uint32_t>(bloco.Texto.size());
            linha.FimArquivo = static_cast<std::uint32_t>(bloco.Arquivo.size());
        } catch (...) {
            // Calculadas stays at the failing line, so the lines before it remain usable; text
            // already appended for it is covered by no end offset.
            bloco.Falha = std::current_exception();
            return;
        }
    }
}

} // namespace pexal
