// SPDX-License-Identifier: GPL-3.0-or-later
#include "lote/EntregaOrdenada.h"

#include "lote/Arquivos.h"
#include "lote/SaidaLote.h"
#include "geomag/EscolhaModelo.h"
#include "text/Datas.h"
#include "text/Erros.h"

#include <algorithm>

namespace pexal {

namespace {

// The progress step of a line: the integer part of its share of the file,
// counting 2 bytes for the line break. (Bounded only against a file that grew
// after its size was taken.)
int PassoDaLinha(double parcela, std::uint64_t bytes) {
    // The bound is applied while the value is still a double, because converting one beyond the
    // range of int is undefined. For a file of 200 bytes the share per byte is 0.5, so a line of
    // 18 bytes gives 0.5 * 20 = 10.
    return static_cast<int>(std::min(parcela * static_cast<double>(bytes + 2), 1e9));
}

} // namespace

// Keeps references to `saida` and `corrida`, so both must outlive this object. An unknown or zero
// size makes Parcela 0: nothing is divided by zero, and each step is then 0, which Entrega does
// not report.
EntregaOrdenada::EntregaOrdenada(SaidaLote& saida, const CorridaLote& corrida,
                                 std::optional<std::uint64_t> tamanho,
                                 std::span<const std::string> nomesExtras)
    : Saida(saida), Corrida(corrida),
      Parcela(tamanho && *tamanho > 0 ? 100.0 / static_cast<double>(*tamanho) : 0.0),
      AvisoPendente(corrida.Preparo.Aviso.has_value()),
      ComRegistros(saida.QuerRegistros() || corrida.Observador.QuerRegistros()) {
    TextoData = DataParaTexto(corrida.Config.Separadores, corrida.Config.DataCalculo);
    Registro.Data = TextoData;
    if (corrida.Preparo.Campo)
        Registro.Modelo = corrida.Preparo.Campo->Nome;
    Registro.NomesExtras = nomesExtras;
}

// Fills the part of the record that changes from point to point and hands it to whoever wants
// records. Ponto points into the block, so the record is good only while the block lives.
void EntregaOrdenada::EntregaRegistro(const BlocoLinhas& bloco, const BlocoLinhas::Linha& linha,
                                      std::uint32_t inicioExtras) {
    Registro.Ponto = &linha.Ponto;
    Registro.DeclinacaoQuadricula = linha.DeclinacaoQuadricula;
    if (Corrida.Preparo.Campo)
        Registro.Incerteza =
            IncertezaDeclinacao(*Corrida.Preparo.Campo, linha.Ponto.IntensidadeHorizontal);
    Extras.clear();
    // The entries inicioExtras up to, not including, FimExtras belong to this line; each is a
    // start and a length in TextoExtras, so (4, 3) means bytes 4 to 6.
    for (std::uint32_t i = inicioExtras; i < linha.FimExtras; ++i)
        Extras.push_back(std::string_view(bloco.TextoExtras)
                             .substr(bloco.Extras[i].first, bloco.Extras[i].second));
    Registro.Extras = Extras;
    if (Saida.QuerRegistros())
        Saida.Registra(Registro);
    if (Corrida.Observador.QuerRegistros())
        Corrida.Observador.PontoRegistrado(Registro);
}

bool EntregaOrdenada::Entrega(const BlocoLinhas& bloco) {
    const ConfiguracaoLote& config = Corrida.Config;
    ObservadorLote& observador = Corrida.Observador;
    ResultadoLote& resultado = Corrida.Resultado;
    // A line stores only where its slices end; they start where those of the last delivered line
    // ended. With FimTexto 40 and then 95, the second text is the 55 bytes from 40. Refused and
    // blank lines do not move these positions, so they must add nothing to the shared buffers.
    std::uint32_t inicioTexto = 0, inicioArquivo = 0, inicioExtras = 0;
    for (std::size_t i = 0; i < bloco.Linhas.size(); ++i) {
        const BlocoLinhas::Linha& linha = bloco.Linhas[i];
        // Set before anything below can throw or cancel, so the result names the line where the
        // run stopped.
        resultado.Linha = bloco.PrimeiraLinha + i;
        const int passo = PassoDaLinha(Parcela, linha.Bytes);
        if (passo > 0)
            observador.AvancaProgresso(passo);
        // Calculadas is the index of the line whose work failed. The test comes before the line's
        // outcome is looked at, and after all earlier lines were delivered.
        if (i == bloco.Calculadas)
            std::rethrow_exception(bloco.Falha);
        if (linha.Fim == Desfecho::Recusada) {
            const ErroLinha recusa(NomeDaEntrada(config), resultado.Linha, linha.Campo,
                                   linha.Detalhe);
            if (!config.ContinuarAposErro)
                throw recusa;
            ++resultado.LinhasRecusadas;
            observador.LinhaRecusada(resultado.Linha, recusa.what());
            continue;
        }
        if (linha.Fim == Desfecho::Branca)
            continue;
        // Reached only by a calculated line, so an input of blank and refused lines never asks. A
        // cancel leaves before this point is written or counted; without Confirma the run goes on.
        if (AvisoPendente) {
            if (Corrida.Confirma && !Corrida.Confirma(*Corrida.Preparo.Aviso)) {
                resultado.Fim = FimLote::Cancelado;
                return false;
            }
            AvisoPendente = false;
        }
        resultado.Convergencia = linha.Convergencia;
        if (ComRegistros) {
            EntregaRegistro(bloco, linha, inicioExtras);
            inicioExtras = linha.FimExtras;
        }
        // An output that takes records already got this point in EntregaRegistro; writing the
        // bytes too would deliver it twice.
        if (!Saida.QuerRegistros())
            Saida.Escreve(std::string_view(bloco.Arquivo)
                              .substr(inicioArquivo, linha.FimArquivo - inicioArquivo));
        ++resultado.Pontos;
        LinhaTexto.assign(bloco.Texto, inicioTexto, linha.FimTexto - inicioTexto);
        observador.LinhaCalculada(LinhaTexto);
        inicioTexto = linha.FimTexto;
        inicioArquivo = linha.FimArquivo;
    }
    return true;
}

} // namespace pexal
