// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ComandoLote.h"

#include "lote/Arquivos.h"
#include "lote/NomeSaida.h"
#include "cli/AvisoValidade.h"
#include "cli/CapturaSinais.h"
#include "cli/ObservadorTerminal.h"
#include "cli/ModelosCli.h"
#include "modulos/Modulos.h"
#include "gis/SaidasLote.h"
#include "cli/SistemaOperacional.h"
#include "geomag/DataParaAno.h"
#include "text/Erros.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

namespace pexal {

namespace {

// The GIS formats are written by the GDAL module.
ModuloGis& ModuloGisDoLote() {
#ifdef PEXAL_COM_MODULO_GIS
    // ExecutaLote comes here only for a GIS format, so a text or CSV batch does not load the
    // module from this function.
    return CarregaModuloGis();
#else
    // The GIS names of --saida-formato are accepted in every build. Without the module the refusal
    // comes here, after the input has been opened and before any row is processed.
    throw ErroEntradaSaida("Esta versão não grava arquivos de SIG (sem GDAL).");
#endif
}

// Means stdin as ENTRADA and stdout as SAIDA. The whole name is compared, so a file really called
// "-" has to be typed as "./-".
constexpr std::string_view Padrao = "-";

// Turns the recorded signal into an exception, so the run unwinds the same way as after a failed
// read. Call it only when SinalRecebido() is not zero, because the number goes into the message.
[[noreturn]] void Interrompido() {
    throw ErroEntradaSaida("Lote interrompido pelo sinal " + std::to_string(SinalRecebido()) + ".");
}

// The input as the batch reads it, moving the bar by the share of bytes read
// and stopping the run when a signal came.
class EntradaComProgresso : public FonteEntrada {
public:
    // Both arguments are kept as references and must outlive this object. The size is asked for
    // once; when the source does not know it, Total stays empty and the bar is not moved.
    EntradaComProgresso(FonteEntrada& fonte, ObservadorTerminal& barra)
        : Fonte(fonte), Barra(barra), Total(fonte.Tamanho()) {}

    // The signal is polled between blocks, so a stop request takes effect at the next read and not
    // in the middle of one.
    std::size_t Le(char* destino, std::size_t tamanho) override {
        if (SinalRecebido())
            Interrompido();
        std::size_t lidos = 0;
        try {
            lidos = Fonte.Le(destino, tamanho);
        } catch (const ErroEntradaSaida&) {
            // A signal can make a blocked read fail. The user is then told of the interruption and
            // not of a read error; with no signal the original exception goes on unchanged.
            if (SinalRecebido())
                Interrompido();
            throw;
        }
        Lidos += lidos; // bytes read before a signal are still processed
        // An empty file would divide by zero. Lidos is capped at Total, so a file that grows while
        // it is read stays at 100. With 150 of 600 bytes read, 150 * 100 / 600 gives 25; the
        // product is 64-bit, so large files do not overflow it.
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

#ifdef _WIN32
// The volume and file index of an open disk file.
bool IdentidadeDoArquivo(HANDLE arquivo, BY_HANDLE_FILE_INFORMATION& dados) {
    // Pipes and consoles have no volume and index to compare, so they give false. An invalid
    // handle is turned away before any call uses it, and `dados` may be used only after a true
    // result.
    return arquivo != INVALID_HANDLE_VALUE && GetFileType(arquivo) == FILE_TYPE_DISK &&
           GetFileInformationByHandle(arquivo, &dados);
}

// True when the open descriptor is the named file (UTF-8) or, with `outro`
// >= 0, the same file as that descriptor (volume and file index).
bool MesmoArquivoAberto(int descritor, const char* nome, int outro = -1) {
    BY_HANDLE_FILE_INFORMATION a{}, b{};
    if (!IdentidadeDoArquivo(reinterpret_cast<HANDLE>(_get_osfhandle(descritor)), a))
        return false;
    // With `outro` given, `nome` is not read, so the caller may pass nullptr for it.
    if (outro >= 0) {
        if (!IdentidadeDoArquivo(reinterpret_cast<HANDLE>(_get_osfhandle(outro)), b))
            return false;
    } else {
        // An access of zero is enough to query the identity and asks for no right to read or
        // write. OPEN_EXISTING does not create a missing output: the open fails and the answer is
        // "not the same file".
        const HANDLE arquivo =
            CreateFileW(CaminhoDeUtf8(nome).c_str(), 0,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        // The answer is stored so that the handle is closed whether or not the query worked.
        const bool lido = IdentidadeDoArquivo(arquivo, b);
        if (arquivo != INVALID_HANDLE_VALUE)
            CloseHandle(arquivo);
        if (!lido)
            return false;
    }
    // The index is one number split in two halves and is unique only within its volume, so all
    // three values have to agree.
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}
#else
// True when the open descriptor is the named file or, with `outro` >= 0, the
// same file as that descriptor (device and inode).
bool MesmoArquivoAberto(int descritor, const char* nome, int outro = -1) {
    struct stat a {}, b {};
    // Only regular files count. In "lote - -" typed at a terminal, stdin and stdout are the same
    // device, and without this test that run would be refused.
    if (fstat(descritor, &a) != 0 || !S_ISREG(a.st_mode))
        return false;
    // stat follows symbolic links, so a link to the input is recognised as the input. An output
    // that does not exist yet fails here and counts as a different file.
    if ((outro >= 0 ? fstat(outro, &b) : stat(nome, &b)) != 0)
        return false;
    // Inode numbers repeat between file systems, so the device has to match too.
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
#endif

// Refuses a run whose result would overwrite or append to its own input,
// also through the standard streams ("lote - f.txt < f.txt", "lote f.txt - >> f.txt").
void ConfereEntradaESaida(const std::string& entrada, const std::string& saida) {
    // Stays false when neither name is "-": two named files are not compared here.
    bool mesmo = false;
    if (entrada == Padrao && saida == Padrao)
        mesmo = MesmoArquivoAberto(STDIN_FILENO, nullptr, STDOUT_FILENO);
    else if (entrada == Padrao)
        mesmo = MesmoArquivoAberto(STDIN_FILENO, saida.c_str());
    else if (saida == Padrao)
        mesmo = MesmoArquivoAberto(STDOUT_FILENO, entrada.c_str());
    if (mesmo)
        throw ErroEntradaSaida(MensagemSaidaIgualEntrada);
}

// stdin is handed over already open, with its size measured here; a named file is passed by name.
std::unique_ptr<EntradaArquivo> AbreEntrada(const std::string& nome) {
    if (nome == Padrao)
        return std::make_unique<EntradaArquivo>(stdin, TamanhoDoFluxo(stdin));
    return std::make_unique<EntradaArquivo>(nome);
}

// The order of choice is SAIDA as typed, then stdout when the input is stdin, then a name made
// from ENTRADA. The other helpers take this resolved name, since opcoes.Saida may be empty.
std::string NomeDaSaida(const OpcoesLote& opcoes) {
    if (opcoes.Saida)
        return *opcoes.Saida;
    if (opcoes.Entrada == Padrao)
        return std::string(Padrao);
    // Named after the format asked for, so that runs in different formats
    // keep one another; the text result keeps the input's extension.
    const bool texto = opcoes.SaidaFormato.empty() || opcoes.SaidaFormato == "texto";
    return NomeSaida(opcoes.Entrada, texto ? "" : "." + opcoes.SaidaFormato);
}

// The result file's bytes: Windows-1252 unless asked for UTF-8 or shown on a terminal.
CodificacaoSaida CodificacaoDe(const OpcoesLote& opcoes, const std::string& saida) {
    // The terminal counts only when the result itself goes to stdout and stdout is not redirected:
    // "lote f.txt - > r.txt" still writes Windows-1252.
    const bool terminal = saida == Padrao && EhTerminal(stdout);
    return opcoes.Utf8 || terminal ? CodificacaoSaida::Utf8 : CodificacaoSaida::Windows1252;
}

// Joins the raw options with the values already parsed in `pedido`, which supplies the date,
// datum, coordinate type, hemisphere and central meridian.
ConfiguracaoLote Configuracao(const OpcoesLote& opcoes, const FormatoRegional& separadores,
                              const PedidoPonto& pedido) {
    ConfiguracaoLote config;
    config.Separadores = separadores;
    config.ArquivoEntrada = opcoes.Entrada;
    config.ArquivoSaida = NomeDaSaida(opcoes);
    config.DataCalculo = pedido.Data;
    config.ComCabecalho = !opcoes.SemCabecalho;
    // A csv input also gets Gms here, so the angle format alone does not identify it; EntradaCsv
    // does.
    config.Formato = opcoes.Formato == "compacto" ? FormatoAngulo::Compacto : FormatoAngulo::Gms;
    config.EntradaCsv = opcoes.Formato == "csv";
    config.Datum = pedido.Datum;
    config.Tipo = pedido.Tipo;
    config.Hemisferio = pedido.Hemisferio;
    config.MeridianoCentral = pedido.MeridianoCentral;
    // Needs ArquivoSaida to be set already, because the encoding depends on the resolved name.
    config.Codificacao = CodificacaoDe(opcoes, config.ArquivoSaida);
    config.ContinuarAposErro = opcoes.Continuar;
    config.SubstituiSomenteLeitura = opcoes.Forcar;
    config.Nucleos = opcoes.Nucleos;
    return config;
}

FormatoSaidaLote FormatoPedido(const OpcoesLote& opcoes, const std::string& saida) {
    static const std::pair<const char*, FormatoSaidaLote> nomes[] = {
        {"texto", FormatoSaidaLote::Texto}, {"csv", FormatoSaidaLote::Csv},
        {"gpkg", FormatoSaidaLote::Gpkg},   {"geojson", FormatoSaidaLote::GeoJson},
        {"kml", FormatoSaidaLote::Kml},     {"shp", FormatoSaidaLote::Shp}};
    // The exact comparison relies on the transform in RegistraLote, which turns "GPKG" into
    // "gpkg". An empty SaidaFormato matches no entry and falls to the rules below.
    for (const auto& [nome, formato] : nomes)
        if (opcoes.SaidaFormato == nome)
            return formato;
    // A name made from the input's ("-Saida") keeps the result file, as before.
    if (saida == Padrao || !opcoes.Saida)
        return FormatoSaidaLote::Texto;
    // Only a SAIDA typed by the user is judged by its extension. "lote p.txt r.csv" writes CSV,
    // while "lote p.csv" alone was already settled as text above.
    return FormatoDaExtensao(saida).value_or(FormatoSaidaLote::Texto);
}

} // namespace

// CLI11 keeps references to the fields and fills them during parsing, so `opcoes` must live at
// least until then. The returned subcommand belongs to `app`.
CLI::App* RegistraLote(CLI::App& app, OpcoesLote& opcoes) {
    CLI::App* comando = app.add_subcommand(
        "lote", "Calcula cada linha de um arquivo de pontos (LATITUDE;LONGITUDE;ALTITUDE ou "
                "NORTE;ESTE;ALTITUDE) e grava uma linha de resultado por ponto");
    comando->add_option("ENTRADA", opcoes.Entrada, "Arquivo de pontos; - para a entrada padrão")
        ->required();
    comando->add_option("SAIDA", opcoes.Saida,
                        "Arquivo de resultado, criado de novo; - para a saída padrão (padrão: "
                        "ENTRADA com -Saida antes da extensão, que é a do --saida-formato pedido "
                        "quando não é texto; a saída padrão quando ENTRADA é -)");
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
    comando->add_flag("--forcar", opcoes.Forcar,
                      "Substitui SAIDA mesmo quando ela é somente leitura (sem esta opção, um "
                      "arquivo de saída protegido contra gravação não é substituído)");
    AdicionaOpcaoProgresso(*comando, opcoes.Progresso);
    // The range leaves out 0, so the default of one thread per core is obtained only by omitting
    // the option.
    comando
        ->add_option("--nucleos", opcoes.Nucleos,
                     "Número de núcleos que calculam os pontos (padrão: todos); o resultado é "
                     "o mesmo com qualquer número")
        ->type_name("N")
        ->check(CLI::Range(1u, 1024u));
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

// Options, model and the clash between input and output are settled before the input is opened;
// then the rows are processed and the exit code is taken from `resultado`. Exceptions are not
// caught here and reach the caller.
CodigoSaida ExecutaLote(const OpcoesLote& opcoes) {
    const FormatoRegional separadores = FormatoDasOpcoes(opcoes.Comuns);
    const ConfiguracaoLote config =
        Configuracao(opcoes, separadores, PedidoDasOpcoes(opcoes.Comuns, separadores, Hoje()));

    AvisoValidade aviso(opcoes.Comuns.Estrito);
    ModeloGeomagnetico modelo;
    CatalogoModelos catalogo = CatalogoDoAmbiente();
    const ModeloCampo& campo =
        ResolveModelo(catalogo, opcoes.Comuns.Modelo, AnoDaData(config.DataCalculo));
    const ModeloDoLote preparo = PreparaModeloLote(config, campo, modelo);
    // Must run before the processing below writes the result, since replacing the output could
    // destroy the input while it is still being read.
    ConfereEntradaESaida(config.ArquivoEntrada, config.ArquivoSaida);
    const bool paraSaidaPadrao = config.ArquivoSaida == Padrao;
    const FormatoSaidaLote formato = FormatoPedido(opcoes, config.ArquivoSaida);
    const auto entrada = AbreEntrada(config.ArquivoEntrada);

    // Declared outside the block because the exit code is chosen after it. The block ends the bar
    // and the signal capture before the input is closed.
    ResultadoLote resultado;
    {
        // No bar when the rows go to the same terminal: they would share its line.
        const ModoProgresso progresso =
            EscolheProgresso(opcoes.Progresso, !(paraSaidaPadrao && EhTerminal(stdout)));
        // With the result itself on stdout, an echo would print each row twice.
        const bool ecoa = opcoes.Eco && !paraSaidaPadrao;
        ObservadorTerminal observador(progresso, ecoa);
        EntradaComProgresso comProgresso(*entrada, observador);
        // Has to be alive during the processing, when EntradaComProgresso polls SinalRecebido().
        const CapturaSinais sinais;
        SaidaArquivo saidaPadrao(stdout);
        const ConfirmaAviso confirma = aviso.Confirmacao();
        const CorridaLote corrida{config, preparo, modelo, confirma, observador, resultado};
        // A null pointer tells the processing that the input has no file name. Otherwise it points
        // into `config`, which outlives the run.
        const std::string* nomeEntrada =
            config.ArquivoEntrada == Padrao ? nullptr : &config.ArquivoEntrada;
        // Both branches share `corrida`, so the model, the warning confirmation, the bar and the
        // result are the same objects; only the text and CSV branch receives stdout.
        if (FormatoSig(formato))
            ModuloGisDoLote().ProcessaLote(formato, comProgresso, nomeEntrada, corrida);
        else
            ProcessaTextoOuCsv(formato, comProgresso, &saidaPadrao, nomeEntrada, corrida);
    }
    // Reached only when nothing was thrown; after an exception the unique_ptr releases the input.
    entrada->Fecha();
    // Cancellation is tested first, so it decides the exit code even when lines were refused
    // before it.
    if (resultado.Fim == FimLote::Cancelado)
        return aviso.Interrompe();
    // The run went to its end, but the code still tells scripts that some points are not in the
    // result.
    if (resultado.LinhasRecusadas > 0)
        return CodigoSaida::EntradaInvalida;
    return CodigoSaida::Sucesso;
}

} // namespace pexal
