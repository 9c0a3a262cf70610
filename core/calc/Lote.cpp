#include "calc/Lote.h"

#include "calc/Arquivos.h"
#include "calc/CalculaPonto.h"
#include "text/Codificacao.h"
#include "calc/LeitorLinhas.h"
#include "calc/LinhaResultado.h"
#include "geomag/DataParaAno.h"
#include "text/Campos.h"
#include "text/Datas.h"
#include "text/Erros.h"
#include "text/LeituraCampos.h"

#include <algorithm>
#include <string_view>

namespace pexal {

namespace {

constexpr std::size_t LimiteBufferSaida = 1 << 20; // bytes gathered before a write

// How the fields of a line are read.
struct Leitura {
    bool Plano;    // northing and easting in metres, else latitude and longitude
    bool Compacto; // angles as packed numbers "-29,354428", else as text "-29°35'44,28"
};

// Appended to a refused angle that looks written in the other format.
std::string DicaFormato(std::string_view campo, bool compacto) {
    const bool temGrau = campo.find('\xB0') != std::string_view::npos;
    const bool temDigito = campo.find_first_of("0123456789") != std::string_view::npos;
    if (!compacto && !temGrau && temDigito)
        return " Os ângulos parecem estar no formato compacto (-29,354428): escolha esse "
               "formato.";
    if (compacto && temGrau)
        return " Os ângulos parecem estar no formato gms (-29°35'44,28): escolha esse formato.";
    return {};
}

// An angle field of the file in decimal degrees within -limite..limite.
double LeAngulo(std::string_view campo, bool compacto, double limite, const char* nome) {
    try {
        const double graus = compacto ? LeAnguloCompacto(campo, nome) : LeAnguloGms(campo, nome);
        ConfereGraus(graus, limite, nome);
        return graus;
    } catch (const ErroCampo& erro) {
        throw ErroCampo(erro.Campo, erro.Detalhe + DicaFormato(campo, compacto));
    }
}

struct Coordenadas {
    double Latitude, Longitude; // decimal degrees
    double Altitude;            // metres
};

// The point of a decoded line: its first three fields, plane coordinates
// converted with the run's datum, plane set and central meridian. A missing
// altitude is 0. Throws ErroCampo for a refused field.
Coordenadas CoordenadasDaLinha(std::string_view linha, const Leitura& leitura,
                               const ConfiguracaoLote& config) {
    const std::string_view campo1 = ExtraiCampo(linha, ';');
    const std::string_view campo2 = ExtraiCampo(linha, ';');
    const std::string_view campo3 = ExtraiCampo(linha, ';');
    Coordenadas c{};
    if (leitura.Plano) {
        const double norte = LeNumeroDoCampo(campo1, "norte");
        const double este = LeNumeroDoCampo(campo2, "este");
        const Geodesicas g = PlanoParaGeodesicas(config.Datum, config.Tipo, config.Hemisferio,
                                                 config.MeridianoCentral, norte, este);
        c.Latitude = g.Latitude;
        c.Longitude = g.Longitude;
    } else {
        c.Latitude = LeAngulo(campo1, leitura.Compacto, 90, "latitude");
        c.Longitude = LeAngulo(campo2, leitura.Compacto, 180, "longitude");
    }
    c.Altitude = campo3.find_first_not_of(" \t") == std::string_view::npos
                     ? 0.0
                     : LeNumeroDoCampo(campo3, "altitude");
    return c;
}

// The name of a field (1-based) in messages.
const char* NomeDoCampo(int campo, const Leitura& leitura) {
    if (campo == 1)
        return leitura.Plano ? "norte" : "latitude";
    if (campo == 2)
        return leitura.Plano ? "este" : "longitude";
    return "altitude";
}

bool SoBrancos(std::string_view linha) {
    return linha.find_first_not_of(" \t") == std::string_view::npos;
}

// The input's name in messages.
std::string NomeDaEntrada(const ConfiguracaoLote& config) {
    return config.ArquivoEntrada.empty() || config.ArquivoEntrada == "-"
               ? std::string(NomeEntradaPadrao)
               : config.ArquivoEntrada;
}

// The progress step of a line: the integer part of its share of the file,
// counting 2 bytes for the line break. (Bounded only against a file that grew
// after its size was taken.)
int PassoDaLinha(double parcela, std::uint64_t bytes) {
    return static_cast<int>(std::min(parcela * static_cast<double>(bytes + 2), 1e9));
}

// The result bytes on their way to the destination, in large blocks.
class BufferSaida {
public:
    BufferSaida(DestinoSaida& destino, CodificacaoSaida codificacao)
        : Destino(destino), Codificacao(codificacao) {
        Bytes.reserve(LimiteBufferSaida + 4096);
    }

    void EscreveLinha(const std::string& linha) {
        if (Codificacao == CodificacaoSaida::Windows1252)
            AcrescentaUtf8ComoWindows1252(Bytes, linha);
        else
            Bytes.append(linha);
        Bytes.append("\r\n");
        if (Bytes.size() >= LimiteBufferSaida)
            Esvazia();
    }

    // Hands what is gathered to the destination and flushes it.
    void Descarrega() {
        Esvazia();
        Destino.Descarrega();
    }

    // On the way out after an error: keeps what was written, unless writing
    // itself failed (the bytes would then be written twice); a second error
    // would hide the first and is dropped.
    void SalvaAposErro() noexcept {
        if (Falhou)
            return;
        try {
            Descarrega();
        } catch (...) {
        }
    }

private:
    void Esvazia() {
        if (Bytes.empty())
            return;
        Falhou = true;
        Destino.Escreve(Bytes.data(), Bytes.size());
        Falhou = false;
        Bytes.clear();
    }

    DestinoSaida& Destino;
    CodificacaoSaida Codificacao;
    std::string Bytes;
    bool Falhou = false;
};

// Every line of the input after the header, point by point.
void ProcessaLinhas(LeitorLinhas& leitor, BufferSaida& saida, std::optional<std::uint64_t> tamanho,
                    const ModeloDoLote& preparo, const ConfiguracaoLote& config,
                    ModeloGeomagnetico& modelo, const ConfirmaAviso& confirma,
                    ObservadorLote& observador, ResultadoLote& resultado) {
    // Progress share per byte; none when the size is unknown or 0.
    const double parcela = tamanho && *tamanho > 0 ? 100.0 / static_cast<double>(*tamanho) : 0.0;
    const Leitura leitura{config.Tipo != TipoCoordenada::Geodesica,
                          config.Formato == FormatoAngulo::Compacto};
    const Datum& datum = DadosDoDatum(config.Datum);
    bool avisoPendente = preparo.Aviso.has_value(); // asked at the first point
    const std::string textoData = DataParaTexto(config.DataCalculo);

    std::string bruta, conversao, linhaResultado;
    std::uint64_t bytes = 0;
    if (config.ComCabecalho && leitor.Proxima(bruta, bytes))
        ++resultado.Linha;

    while (leitor.Proxima(bruta, bytes)) {
        ++resultado.Linha;
        const int passo = PassoDaLinha(parcela, bytes);
        if (passo > 0)
            observador.AvancaProgresso(passo);

        Coordenadas c{};
        try {
            if (const int campo = leitor.CampoLongo())
                throw ErroCampo(NomeDoCampo(campo, leitura),
                                "campo com mais de " + std::to_string(LimiteCampo) + " bytes.");
            const std::string_view linha = DecodificaLinha(bruta, conversao);
            if (SoBrancos(linha))
                continue;
            c = CoordenadasDaLinha(linha, leitura, config);
        } catch (const ErroCampo& erro) {
            const ErroLinha recusa(NomeDaEntrada(config), resultado.Linha, erro.Campo,
                                   erro.Detalhe);
            if (!config.ContinuarAposErro)
                throw recusa;
            ++resultado.LinhasRecusadas;
            observador.LinhaRecusada(resultado.Linha, recusa.what());
            continue;
        }
        if (avisoPendente) {
            if (confirma && !confirma(*preparo.Aviso)) {
                resultado.Fim = FimLote::Cancelado;
                return;
            }
            avisoPendente = false;
        }
        const PontoCalculado ponto =
            CalculaPonto(modelo, datum, preparo.Ano, c.Altitude, c.Latitude, c.Longitude);
        resultado.Convergencia = ponto.Convergencia;

        MontaLinhaResultado(linhaResultado, textoData, ponto);
        saida.EscreveLinha(linhaResultado);
        ++resultado.Pontos;
        observador.LinhaCalculada(linhaResultado);
    }
}

} // namespace

ModeloDoLote PreparaModeloLote(const ConfiguracaoLote& config, const ModeloCampo& campo,
                               ModeloGeomagnetico& modelo) {
    ModeloDoLote preparo;
    preparo.Ano = DataParaAno(config.TextoData);
    preparo.Aviso = AvisoDeValidade(campo, preparo.Ano);
    const Datum& datum = DadosDoDatum(config.Datum);
    modelo.Carrega(campo, preparo.Ano, datum.SemiEixoA, datum.SemiEixoB);
    return preparo;
}

namespace {

// ProcessaLote without the final reset of the progress bar.
void ProcessaFluxos(FonteEntrada& entrada, DestinoSaida& saida, const ModeloDoLote& preparo,
                    const ConfiguracaoLote& config, ModeloGeomagnetico& modelo,
                    const ConfirmaAviso& confirma,
                    ObservadorLote& observador, ResultadoLote& resultado) {
    resultado = {};
    LeitorLinhas leitor(entrada);
    BufferSaida buffer(saida, config.Codificacao);
    try {
        ProcessaLinhas(leitor, buffer, entrada.Tamanho(), preparo, config, modelo, confirma,
                       observador, resultado);
        buffer.Descarrega();
    } catch (...) {
        buffer.SalvaAposErro();
        throw;
    }
}

} // namespace

void ProcessaLote(FonteEntrada& entrada, DestinoSaida& saida, const ModeloDoLote& preparo,
                  const ConfiguracaoLote& config, ModeloGeomagnetico& modelo,
                  const ConfirmaAviso& confirma, ObservadorLote& observador,
                  ResultadoLote& resultado) {
    ProcessaFluxos(entrada, saida, preparo, config, modelo, confirma, observador, resultado);
    if (resultado.Fim == FimLote::Concluido)
        observador.ZeraProgresso();
}

namespace {

// The sentence added to the message of a run that stopped after writing lines.
std::string NotaParcial(const std::string& parcial, const std::string& nome) {
    if (parcial.empty())
        return {};
    return " As linhas já calculadas foram gravadas em " + parcial + "; o arquivo " + nome +
           " não foi alterado.";
}

} // namespace

void ProcessaParaArquivo(FonteEntrada& entrada, SaidaProvisoria& saida,
                         const ModeloDoLote& preparo, const ConfiguracaoLote& config,
                         ModeloGeomagnetico& modelo, const ConfirmaAviso& confirma,
                         ObservadorLote& observador, ResultadoLote& resultado) {
    try {
        ProcessaFluxos(entrada, saida, preparo, config, modelo, confirma, observador, resultado);
        if (resultado.Fim == FimLote::Cancelado) {
            saida.Interrompe();
            return;
        }
        saida.Conclui();
    } catch (ErroPexal& erro) {
        erro.Acrescenta(NotaParcial(saida.Interrompe(), saida.Nome()));
        throw;
    } catch (...) {
        saida.Interrompe();
        throw;
    }
    observador.ZeraProgresso();
}

void Calculo1(const ConfiguracaoLote& config, const ModeloCampo& campo, ModeloGeomagnetico& modelo,
              const ConfirmaAviso& confirma, ObservadorLote& observador, ResultadoLote& resultado) {
    resultado = {};
    const ModeloDoLote preparo = PreparaModeloLote(config, campo, modelo);
    EntradaArquivo entrada(config.ArquivoEntrada);
    SaidaProvisoria saida(config.ArquivoSaida, &config.ArquivoEntrada);
    ProcessaParaArquivo(entrada, saida, preparo, config, modelo, confirma, observador, resultado);
    entrada.Fecha();
}

} // namespace pexal
