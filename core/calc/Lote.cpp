#include "calc/Lote.h"

#include "calc/Arquivos.h"
#include "calc/CalculaPonto.h"
#include "text/Codificacao.h"
#include "calc/LeitorLinhas.h"
#include "calc/LinhaResultado.h"
#include "geomag/DataParaAno.h"
#include "text/Campos.h"
#include "text/Datas.h"
#include "text/Numeros.h"
#include "text/Sexagesimal.h"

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

// An angle field of the file in decimal degrees.
double LeAngulo(std::string_view campo, bool compacto) {
    return GmsParaGraus(compacto ? TextoParaReal(campo) : GmsTextoParaReal(campo));
}

struct Coordenadas {
    double Latitude, Longitude; // decimal degrees
    double Altitude;            // metres
};

// The point of a decoded line: its first three fields, plane coordinates
// converted with the run's plane set and central meridian.
Coordenadas CoordenadasDaLinha(std::string_view linha, const Leitura& leitura,
                               const ConfiguracaoLote& config) {
    const std::string_view campo1 = ExtraiCampo(linha, ';');
    const std::string_view campo2 = ExtraiCampo(linha, ';');
    const std::string_view campo3 = ExtraiCampo(linha, ';');
    Coordenadas c{};
    if (leitura.Plano) {
        const double norte = TextoParaReal(campo1);
        const double este = TextoParaReal(campo2);
        const Geodesicas g =
            PlanoParaGeodesicas(config.Tipo, config.Hemisferio, config.MeridianoCentral, norte, este);
        c.Latitude = g.Latitude;
        c.Longitude = g.Longitude;
    } else {
        c.Latitude = LeAngulo(campo1, leitura.Compacto);
        c.Longitude = LeAngulo(campo2, leitura.Compacto);
    }
    c.Altitude = TextoParaReal(campo3);
    return c;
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

        const Coordenadas c =
            CoordenadasDaLinha(DecodificaLinha(bruta, conversao), leitura, config);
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

void Calculo1(const ConfiguracaoLote& config, const ModeloCampo& campo, ModeloGeomagnetico& modelo,
              const ConfirmaAviso& confirma, ObservadorLote& observador, ResultadoLote& resultado) {
    resultado = {};
    const ModeloDoLote preparo = PreparaModeloLote(config, campo, modelo);
    EntradaArquivo entrada(config.ArquivoEntrada);
    SaidaArquivo saida(config.ArquivoSaida, &config.ArquivoEntrada);
    ProcessaFluxos(entrada, saida, preparo, config, modelo, confirma, observador, resultado);
    entrada.Fecha();
    saida.Fecha();
    if (resultado.Fim == FimLote::Concluido)
        observador.ZeraProgresso();
}

} // namespace pexal
