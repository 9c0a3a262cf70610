#include "cli/ComandoLote.h"

#include "calc/Arquivos.h"
#include "calc/NomeSaida.h"
#include "cli/AvisoValidade.h"
#include "cli/ObservadorTerminal.h"
#include "cli/ModelosCli.h"
#include "cli/FormatoSaida.h"
#ifdef PEXAL_COM_GDAL
#include "cli/SaidaOgr.h"
#endif
#include "cli/SistemaOperacional.h"
#include "calc/SaidaCsv.h"
#include "text/Erros.h"
#include "geomag/DataParaAno.h"
#include "text/Datas.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace pexal {

namespace {

constexpr std::string_view Padrao = "-";

// The input as the batch reads it, moving the bar by the share of bytes read.
class EntradaComProgresso : public FonteEntrada {
public:
    EntradaComProgresso(FonteEntrada& fonte, ObservadorTerminal& barra)
        : Fonte(fonte), Barra(barra), Total(fonte.Tamanho()) {}

    std::size_t Le(char* destino, std::size_t tamanho) override {
        const std::size_t lidos = Fonte.Le(destino, tamanho);
        Lidos += lidos;
        if (Total && *Total > 0)
            Barra.MostraParcela(static_cast<int>(std::min(Lidos, *Total) * 100 / *Total));
        return lidos;
    }
    std::optional<std::uint64_t> Tamanho() const override { return Total; }

private:
    FonteEntrada& Fonte;
    ObservadorTerminal& Barra;
    std::optional<std::uint64_t> Total;
    std::uint64_t Lidos = 0;
};

std::unique_ptr<EntradaArquivo> AbreEntrada(const std::string& nome) {
    if (nome == Padrao)
        return std::make_unique<EntradaArquivo>(stdin, TamanhoDoFluxo(stdin));
    return std::make_unique<EntradaArquivo>(nome);
}

std::unique_ptr<SaidaArquivo> CriaSaida(const std::string& nome, const std::string& entrada) {
    if (nome == Padrao)
        return std::make_unique<SaidaArquivo>(stdout);
    return std::make_unique<SaidaArquivo>(nome, entrada == Padrao ? nullptr : &entrada);
}

std::string NomeDaSaida(const OpcoesLote& opcoes) {
    if (opcoes.Saida)
        return *opcoes.Saida;
    return opcoes.Entrada == Padrao ? std::string(Padrao) : NomeSaida(opcoes.Entrada);
}

// The result file's bytes: Windows-1252 unless asked for UTF-8 or shown on a terminal.
CodificacaoSaida CodificacaoDe(const OpcoesLote& opcoes, const std::string& saida) {
    const bool terminal = saida == Padrao && EhTerminal(stdout);
    return opcoes.Utf8 || terminal ? CodificacaoSaida::Utf8 : CodificacaoSaida::Windows1252;
}

ConfiguracaoLote Configuracao(const OpcoesLote& opcoes, const PedidoPonto& pedido) {
    ConfiguracaoLote config;
    config.ArquivoEntrada = opcoes.Entrada;
    config.ArquivoSaida = NomeDaSaida(opcoes);
    config.TextoData = DataParaTexto(pedido.Data);
    config.DataCalculo = pedido.Data;
    config.ComCabecalho = !opcoes.SemCabecalho;
    config.Formato = opcoes.Formato == "compacto" ? FormatoAngulo::Compacto : FormatoAngulo::Gms;
    config.EntradaCsv = opcoes.Formato == "csv";
    config.Datum = pedido.Datum;
    config.Tipo = pedido.Tipo;
    config.Hemisferio = pedido.Hemisferio;
    config.MeridianoCentral = pedido.MeridianoCentral;
    config.Codificacao = CodificacaoDe(opcoes, config.ArquivoSaida);
    config.ContinuarAposErro = opcoes.Continuar;
    return config;
}

// The text result of a run whose output is another format.
class DestinoDescartado : public DestinoSaida {
public:
    void Escreve(const char*, std::size_t) override {}
    void Descarrega() override {}
};

FormatoSaidaLote FormatoPedido(const OpcoesLote& opcoes, const std::string& saida) {
    static const std::pair<const char*, FormatoSaidaLote> nomes[] = {
        {"texto", FormatoSaidaLote::Texto}, {"csv", FormatoSaidaLote::Csv},
        {"gpkg", FormatoSaidaLote::Gpkg},   {"geojson", FormatoSaidaLote::GeoJson},
        {"kml", FormatoSaidaLote::Kml},     {"shp", FormatoSaidaLote::Shp}};
    for (const auto& [nome, formato] : nomes)
        if (opcoes.SaidaFormato == nome)
            return formato;
    if (saida == Padrao)
        return FormatoSaidaLote::Texto;
    return FormatoDaExtensao(saida).value_or(FormatoSaidaLote::Texto);
}

} // namespace

CLI::App* RegistraLote(CLI::App& app, OpcoesLote& opcoes) {
    CLI::App* comando = app.add_subcommand(
        "lote", "Calcula cada linha de um arquivo de pontos (LATITUDE;LONGITUDE;ALTITUDE ou "
                "NORTE;ESTE;ALTITUDE) e grava uma linha de resultado por ponto");
    comando->add_option("ENTRADA", opcoes.Entrada, "Arquivo de pontos; - para a entrada padrão")
        ->required();
    comando->add_option("SAIDA", opcoes.Saida,
                        "Arquivo de resultado, criado de novo; - para a saída padrão (padrão: "
                        "ENTRADA com -Saida antes da extensão; a saída padrão quando ENTRADA é -)");
    comando
        ->add_option("--formato", opcoes.Formato,
                     "Formato do arquivo: gms (-29°35'44,28) ou compacto (-29,354428), ou csv "
                     "(planilha ou SIG: primeira linha com os nomes das colunas latitude/lat/y, "
                     "longitude/lon/long/x, altitude/alt/h, ou norte/n e este/e; \";\", \",\" "
                     "ou tabulação; vírgula ou ponto decimal; graus decimais ou -29°35'44,28)")
        ->type_name("FORMATO")
        ->capture_default_str()
        ->transform(CLI::IsMember({"gms", "compacto", "csv"}, CLI::ignore_case));
    comando->add_flag("--sem-cabecalho", opcoes.SemCabecalho,
                      "A primeira linha também é um ponto (por padrão é um cabeçalho e é pulada)");
    comando->add_flag("--utf8", opcoes.Utf8,
                      "Grava o resultado em UTF-8, com CR LF (por padrão em Windows-1252, ou "
                      "UTF-8 quando a saída padrão é um terminal)");
    comando->add_flag("--eco", opcoes.Eco,
                      "Imprime também cada linha de resultado na saída padrão (quando SAIDA é "
                      "um arquivo)");
    comando->add_flag("--continuar", opcoes.Continuar,
                      "Uma linha recusada (campo vazio ou que não é número, latitude ou "
                      "longitude fora da faixa, minutos ou segundos de 60 ou mais) é informada "
                      "no stderr e pulada, e o lote segue; o código de saída é 3 no fim. Sem "
                      "esta opção o lote para na primeira linha recusada");
    comando
        ->add_option("--saida-formato", opcoes.SaidaFormato,
                     "Formato de SAIDA: texto (o arquivo de resultado), csv (planilha: UTF-8, "
                     "\";\", vírgula decimal), gpkg, geojson, kml ou shp (pontos para SIG); "
                     "padrão: pela extensão de SAIDA (.csv .gpkg .geojson .kml .shp), senão texto")
        ->type_name("FORMATO")
        ->transform(CLI::IsMember({"texto", "csv", "gpkg", "geojson", "kml", "shp"},
                                  CLI::ignore_case));
    AdicionaOpcoesComuns(*comando, opcoes.Comuns);
    return comando;
}

CodigoSaida ExecutaLote(const OpcoesLote& opcoes) {
    DefineSeparadores(opcoes.Comuns);
    const ConfiguracaoLote config = Configuracao(opcoes, PedidoDasOpcoes(opcoes.Comuns, Hoje()));

    AvisoValidade aviso(opcoes.Comuns.Estrito);
    ModeloGeomagnetico modelo;
    CatalogoModelos catalogo = CatalogoDoAmbiente();
    const ModeloCampo& campo =
        ResolveModelo(catalogo, opcoes.Comuns.Modelo, DataParaAno(config.TextoData));
    const ModeloDoLote preparo = PreparaModeloLote(config, campo, modelo);
    const FormatoSaidaLote formato = FormatoPedido(opcoes, config.ArquivoSaida);
    const bool sig = formato != FormatoSaidaLote::Texto && formato != FormatoSaidaLote::Csv;
    if (sig && config.ArquivoSaida == Padrao)
        throw ErroEntradaSaida("Os formatos gpkg, geojson, kml e shp precisam de um arquivo de "
                               "saída, não da saída padrão.");
    const auto entrada = AbreEntrada(config.ArquivoEntrada);
    const auto saida = sig ? nullptr : CriaSaida(config.ArquivoSaida, config.ArquivoEntrada);

    ResultadoLote resultado;
    {
        const bool ecoa = opcoes.Eco && config.ArquivoSaida != Padrao;
        ObservadorTerminal observador(EhTerminal(stderr), ecoa);
        EntradaComProgresso comProgresso(*entrada, observador);
        DestinoDescartado descarte;
        if (formato == FormatoSaidaLote::Texto) {
            ProcessaLote(comProgresso, *saida, preparo, config, modelo, aviso.Confirmacao(),
                         observador, resultado);
        } else if (formato == FormatoSaidaLote::Csv) {
            SaidaCsv csv(*saida, observador);
            ProcessaLote(comProgresso, descarte, preparo, config, modelo, aviso.Confirmacao(),
                         csv, resultado);
            csv.Conclui();
        } else {
#ifdef PEXAL_COM_GDAL
            SaidaOgr ogr(config.ArquivoSaida, formato, config.Datum, observador);
            ProcessaLote(comProgresso, descarte, preparo, config, modelo, aviso.Confirmacao(),
                         ogr, resultado);
            ogr.Conclui();
#else
            throw ErroEntradaSaida("Esta versão não grava arquivos de SIG (sem GDAL).");
#endif
        }
    }
    entrada->Fecha();
    if (saida)
        saida->Fecha();
    if (resultado.Fim == FimLote::Cancelado)
        return aviso.Interrompe();
    if (resultado.LinhasRecusadas > 0)
        return CodigoSaida::EntradaInvalida;
    return CodigoSaida::Sucesso;
}

} // namespace pexal
