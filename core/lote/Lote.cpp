// SPDX-License-Identifier: GPL-3.0-or-later
// The run: reads the header, then the lines in blocks, works them out on the
// run's threads and hands them on in input order.
#include "lote/Lote.h"

#include "lote/BlocoLinhas.h"
#include "lote/EntradaCsv.h"
#include "lote/EntregaOrdenada.h"
#include "lote/LeitorLinhas.h"
#include "lote/LinhaLote.h"
#include "lote/OficinaLote.h"
#include "lote/SaidaLote.h"
#include "geomag/DataParaAno.h"
#include "geomag/EscolhaModelo.h"
#include "text/Codificacao.h"
#include "text/Datas.h"
#include "text/Erros.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <thread>

namespace pexal {

namespace {

// The threads of a run: ConfiguracaoLote::Nucleos, or every core.
unsigned ThreadsDoLote(const ConfiguracaoLote& config) {
    if (config.Nucleos > 0)
        return config.Nucleos;
    return std::max(1u, std::thread::hardware_concurrency());
}

// The header line of a CSV input, which names its columns; nothing when the
// input is empty.
std::optional<LeitorCsv> LeCabecalhoCsv(LeitorLinhas& leitor, const CorridaLote& corrida) {
    std::string bruta;
    std::uint64_t bytes = 0;
    if (!leitor.Proxima(bruta, bytes))
        return std::nullopt;
    ++corrida.Resultado.Linha;
    try {
        // A header cut where a read ended would lose columns.
        if (leitor.LinhaLonga())
            throw LinhaLongaDemais();
        if (leitor.CtrlZNoMeio())
            throw CtrlZNoMeioDaLinha();
        std::string conversao;
        return LeitorCsv(DecodificaLinha(bruta, conversao),
                         corrida.Config.Tipo != TipoCoordenada::Geodesica,
                         corrida.Config.Separadores);
    } catch (const ErroCampo& erro) {
        throw ErroLinha(NomeDaEntrada(corrida.Config), corrida.Resultado.Linha, erro.Campo,
                        erro.Detalhe);
    }
}

// The names that a header line of the text formats gives its fields after
// the third (empty when it has none): without blanks and quotes around.
std::vector<std::string> NomesExtrasDoCabecalho(std::string_view bruta) {
    std::string conversao;
    std::vector<std::string_view> campos;
    CamposExtras(DecodificaLinha(bruta, conversao), campos);
    std::vector<std::string> nomes;
    for (std::string_view nome : campos) {
        if (nome.size() >= 2 && nome.front() == '"' && nome.back() == '"')
            nome = nome.substr(1, nome.size() - 2);
        nomes.emplace_back(nome);
    }
    return nomes;
}

// Every line of the input after the header, in blocks: worked on by the run's
// threads, handed on in input order.
void ProcessaLinhas(LeitorLinhas& leitor, std::optional<std::uint64_t> tamanho, SaidaLote& saida,
                    const CorridaLote& corrida) {
    const ConfiguracaoLote& config = corrida.Config;
    ResultadoLote& resultado = corrida.Resultado;
    std::optional<LeitorCsv> csv;
    std::string bruta;
    std::uint64_t bytes = 0;
    if (config.EntradaCsv) {
        csv = LeCabecalhoCsv(leitor, corrida);
        if (!csv)
            return;
    }
    // A header line of the text formats names the fields after the third.
    std::vector<std::string> nomesDoCabecalho;
    if (!config.EntradaCsv && config.ComCabecalho && leitor.Proxima(bruta, bytes)) {
        ++resultado.Linha;
        if (!leitor.LinhaLonga() && !leitor.CampoLongo() && !leitor.CtrlZNoMeio())
            nomesDoCabecalho = NomesExtrasDoCabecalho(bruta);
    }
    EntregaOrdenada entrega(saida, corrida, tamanho,
                            csv ? std::span<const std::string>(csv->NomesExtras())
                                : std::span<const std::string>(nomesDoCabecalho));
    const ContextoLote contexto{{config.Tipo != TipoCoordenada::Geodesica,
                                 config.Formato == FormatoAngulo::Compacto},
                                config,
                                DadosDoDatum(config.Datum),
                                corrida.Preparo.Ano,
                                config.Separadores,
                                DataParaTexto(config.Separadores, config.DataCalculo),
                                entrega.Registra(),
                                csv ? &*csv : nullptr};
    std::uint64_t proximaLinha = resultado.Linha + 1;
    std::exception_ptr falha; // of the input, thrown after the lines read before it
    const auto interrompe = [&] {
        if (!corrida.Observador.InterrupcaoPedida())
            return false;
        resultado.Fim = FimLote::Interrompido;
        return true;
    };

    const unsigned threads = ThreadsDoLote(config);
    if (threads == 1) {
        BlocoLinhas bloco;
        while (!falha && LeBloco(leitor, bloco, proximaLinha, bruta, falha)) {
            if (interrompe())
                return;
            proximaLinha += bloco.Linhas.size();
            CalculaBloco(bloco, contexto, corrida.Modelo);
            if (!entrega.Entrega(bloco))
                return;
        }
    } else {
        OficinaLote oficina(threads, contexto, corrida.Modelo);
        std::uint64_t lidos = 0, entregues = 0; // block numbers
        for (bool fim = false;;) {
            while (!fim && lidos - entregues < oficina.Capacidade()) {
                BlocoLinhas& bloco = oficina.Bloco(lidos);
                const bool temLinhas = LeBloco(leitor, bloco, proximaLinha, bruta, falha);
                fim = !temLinhas || falha;
                if (temLinhas) {
                    proximaLinha += bloco.Linhas.size();
                    oficina.Entrega(lidos++);
                }
            }
            if (entregues == lidos)
                break;
            if (interrompe() || !entrega.Entrega(oficina.Espera(entregues++)))
                return;
        }
    }
    if (falha)
        std::rethrow_exception(falha);
}

// The sentence added to the message of a run that stopped after writing
// lines to `parcial` (empty: nothing) instead of the result `nome`.
std::string NotaParcial(const std::string& parcial, const std::string& nome) {
    if (parcial.empty())
        return {};
    return " As linhas já calculadas foram gravadas em " + parcial + "; o arquivo " + nome +
           " não foi alterado.";
}

// The lines into the output, which is told how the run ended.
void ProcessaNaSaida(FonteEntrada& entrada, SaidaLote& saida, const CorridaLote& corrida) {
    const bool registra = saida.QuerRegistros() || corrida.Observador.QuerRegistros();
    LeitorLinhas leitor(entrada, std::size_t{1} << 20,
                        corrida.Config.EntradaCsv ? LeitorLinhas::Modo::Inteira
                        : registra                ? LeitorLinhas::Modo::ComExtras
                                                  : LeitorLinhas::Modo::TresCampos);
    try {
        ProcessaLinhas(leitor, entrada.Tamanho(), saida, corrida);
    } catch (...) {
        saida.SalvaAposErro();
        throw;
    }
    saida.Termina();
}

} // namespace

ModeloDoLote PreparaModeloLote(const ConfiguracaoLote& config, const ModeloCampo& campo,
                               ModeloGeomagnetico& modelo) {
    ModeloDoLote preparo;
    preparo.Ano = AnoDaData(config.DataCalculo);
    preparo.Aviso = AvisoDeValidade(campo, preparo.Ano);
    preparo.Campo = &campo;
    const Datum& datum = DadosDoDatum(config.Datum);
    modelo.Carrega(campo, preparo.Ano, datum.SemiEixoA, datum.SemiEixoB);
    return preparo;
}

void ProcessaLote(FonteEntrada& entrada, SaidaLote& saida, const CorridaLote& corrida) {
    ResultadoLote& resultado = corrida.Resultado;
    resultado = {};
    try {
        ProcessaNaSaida(entrada, saida, corrida);
        if (resultado.Fim != FimLote::Concluido) {
            resultado.Parcial = saida.Interrompe();
            return;
        }
        saida.Conclui();
    } catch (ErroPexal& erro) {
        resultado.Parcial = saida.Interrompe();
        erro.Acrescenta(NotaParcial(resultado.Parcial, saida.Nome()));
        throw;
    } catch (...) {
        saida.Interrompe();
        throw;
    }
    corrida.Observador.ZeraProgresso();
}

} // namespace pexal
