// SPDX-License-Identifier: GPL-3.0-or-later
#include "lote/Lote.h"

#include "lote/Arquivos.h"
#include "ponto/CalculaPonto.h"
#include "lote/EntradaCsv.h"
#include "geomag/EscolhaModelo.h"
#include "geodesy/Convergencia.h"
#include "text/Codificacao.h"
#include "lote/LeitorLinhas.h"
#include "ponto/LinhaResultado.h"
#include "geomag/DataParaAno.h"
#include "text/Campos.h"
#include "text/Datas.h"
#include "text/Erros.h"
#include "text/LeituraCampos.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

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
    ConfereAltitude(c.Altitude, "altitude");
    return c;
}

// The fields after the third of a decoded line, without surrounding blanks.
void CamposExtras(std::string_view linha, std::vector<std::string_view>& extras) {
    extras.clear();
    for (int i = 0; i < 3; ++i)
        ExtraiCampo(linha, ';');
    while (!linha.empty()) {
        std::string_view campo = ExtraiCampo(linha, ';');
        const auto inicio = campo.find_first_not_of(" \t");
        campo = inicio == std::string_view::npos
                    ? std::string_view{}
                    : campo.substr(inicio, campo.find_last_not_of(" \t") - inicio + 1);
        extras.push_back(campo);
    }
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
    explicit BufferSaida(DestinoSaida& destino) : Destino(destino) {}

    // Bytes already encoded, line breaks included.
    void EscreveBytes(std::string_view bytes) {
        // Grows as a short run needs, up to the limit and a line more.
        if (Bytes.size() + bytes.size() > Bytes.capacity())
            Bytes.reserve(std::min(std::max(2 * Bytes.capacity(), Bytes.size() + bytes.size()),
                                   LimiteBufferSaida + 4096));
        Bytes.append(bytes);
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
    std::string Bytes;
    bool Falhou = false;
};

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
        Desfecho Fim;
        std::uint32_t FimTexto, FimArquivo; // ends of its result in Texto and Arquivo
        double Convergencia;
        std::string Campo, Detalhe; // of a refused line
        // Kept for ObservadorLote::PontoRegistrado only:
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

    void Limpa() {
        Brutas.clear();
        Linhas.clear();
        Texto.clear();
        Arquivo.clear();
        TextoExtras.clear();
        Extras.clear();
        Calculadas = 0;
        Falha = nullptr;
    }
};

constexpr std::size_t LinhasPorBloco = 4096;
constexpr std::size_t BytesPorBloco = 1 << 18; // kept bytes of a block's lines

// What every line of a run needs, shared read-only by the threads.
struct ContextoLote {
    Leitura Forma;
    const ConfiguracaoLote& Config;
    const Datum& DatumDoLote;
    double Ano;
    std::string TextoData;
    bool Registra;              // the observer wants PontoRegistrado
    const LeitorCsv* Csv;       // the columns of a CSV input, else null
};

// Fills a block with the next lines; false when there were none. An error of
// the input ends the block and goes to `falha`, to be thrown after its lines.
bool LeBloco(LeitorLinhas& leitor, BlocoLinhas& bloco, std::uint64_t primeiraLinha,
             std::string& bruta, std::exception_ptr& falha) {
    bloco.Limpa();
    bloco.PrimeiraLinha = primeiraLinha;
    std::uint64_t bytes = 0;
    for (;;) {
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
        bloco.Brutas += bruta;
        bloco.Linhas.push_back(std::move(linha));
    }
    return !bloco.Linhas.empty();
}

// The refusal of a line longer than a whole line is kept.
ErroCampo LinhaLongaDemais() {
    return ErroCampo("tamanho",
                     "a linha tem mais de " + std::to_string(LimiteLinhaInteira) + " bytes.");
}

// The point of a CSV line (LeitorCsv::Le), plane coordinates converted as in
// CoordenadasDaLinha; `extras` receives the other columns.
Coordenadas CoordenadasCsvDaLinha(std::string_view linha, LeitorCsv& csv,
                                  const ConfiguracaoLote& config,
                                  std::vector<std::string_view>& extras,
                                  std::vector<std::string>& guarda) {
    const CoordenadasCsv lida = csv.Le(linha, extras, guarda);
    Coordenadas c{lida.Primeira, lida.Segunda, lida.Altitude};
    ConfereAltitude(c.Altitude, "altitude");
    if (config.Tipo != TipoCoordenada::Geodesica) {
        const Geodesicas g = PlanoParaGeodesicas(config.Datum, config.Tipo, config.Hemisferio,
                                                 config.MeridianoCentral, lida.Primeira,
                                                 lida.Segunda);
        c.Latitude = g.Latitude;
        c.Longitude = g.Longitude;
    }
    return c;
}

// Keeps what PontoRegistrado needs of a calculated line: the point, its grid
// declination and its extra fields.
void GuardaRegistro(BlocoLinhas& bloco, BlocoLinhas::Linha& linha, const PontoCalculado& ponto,
                    const Coordenadas& c, const ContextoLote& contexto,
                    const std::vector<std::string_view>& extras) {
    const ConfiguracaoLote& config = contexto.Config;
    linha.Ponto = ponto;
    linha.DeclinacaoQuadricula =
        ponto.Declinacao - (config.Tipo != TipoCoordenada::Geodesica
                                ? ConvergenciaNoMeridiano(c.Latitude, c.Longitude,
                                                          config.MeridianoCentral,
                                                          contexto.DatumDoLote.SemiEixoA,
                                                          contexto.DatumDoLote.SemiEixoB)
                                : ponto.Convergencia);
    for (const std::string_view campo : extras) {
        bloco.Extras.emplace_back(static_cast<std::uint32_t>(bloco.TextoExtras.size()),
                                  static_cast<std::uint32_t>(campo.size()));
        bloco.TextoExtras += campo;
    }
    linha.FimExtras = static_cast<std::uint32_t>(bloco.Extras.size());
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
            linha.Fim = Desfecho::Recusada;
            Coordenadas c{};
            try {
                if (linha.CampoLongo)
                    throw ErroCampo(NomeDoCampo(linha.CampoLongo, contexto.Forma),
                                    "campo com mais de " + std::to_string(LimiteCampo) +
                                        " bytes.");
                if (linha.Longa)
                    throw LinhaLongaDemais();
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
                MontaLinhaResultado(linhaResultado, contexto.TextoData, ponto);
                bloco.Texto += linhaResultado;
                if (contexto.Config.Codificacao == CodificacaoSaida::Windows1252)
                    AcrescentaUtf8ComoWindows1252(bloco.Arquivo, linhaResultado);
                else
                    bloco.Arquivo += linhaResultado;
                bloco.Arquivo += "\r\n";
            }
            linha.FimTexto = static_cast<std::uint32_t>(bloco.Texto.size());
            linha.FimArquivo = static_cast<std::uint32_t>(bloco.Arquivo.size());
        } catch (...) {
            bloco.Falha = std::current_exception();
            return;
        }
    }
}

// Blocks worked on by other threads, handed back in input order.
class Oficina {
public:
    Oficina(unsigned threads, const ContextoLote& contexto, const ModeloGeomagnetico& modelo)
        : Contexto(contexto) {
        Blocos.resize(2 * static_cast<std::size_t>(threads));
        for (unsigned i = 0; i < threads; ++i)
            Threads.emplace_back(
                [this, copia = ModeloGeomagnetico(modelo)]() mutable { Trabalha(copia); });
    }
    ~Oficina() {
        {
            const std::lock_guard trava(Mutex);
            Parar = true;
        }
        AvisoTrabalho.notify_all();
        for (auto& thread : Threads)
            thread.join();
    }
    Oficina(const Oficina&) = delete;
    Oficina& operator=(const Oficina&) = delete;

    std::size_t Capacidade() const { return Blocos.size(); }
    // The slot of the block with that sequence number.
    BlocoLinhas& Bloco(std::uint64_t sequencia) { return Blocos[sequencia % Blocos.size()].Bloco; }
    // Hands the block of that number, already read, to the threads.
    void Entrega(std::uint64_t sequencia) {
        {
            const std::lock_guard trava(Mutex);
            Blocos[sequencia % Blocos.size()].Pronto = false;
            Fila.push_back(sequencia);
        }
        AvisoTrabalho.notify_one();
    }
    // Waits until the block of that number was worked on.
    BlocoLinhas& Espera(std::uint64_t sequencia) {
        Vaga& vaga = Blocos[sequencia % Blocos.size()];
        std::unique_lock trava(Mutex);
        AvisoPronto.wait(trava, [&] { return vaga.Pronto; });
        return vaga.Bloco;
    }

private:
    struct Vaga {
        BlocoLinhas Bloco;
        bool Pronto = true;
    };

    void Trabalha(ModeloGeomagnetico& modelo) {
        for (;;) {
            std::uint64_t sequencia;
            {
                std::unique_lock trava(Mutex);
                AvisoTrabalho.wait(trava, [&] { return Parar || !Fila.empty(); });
                if (Parar)
                    return;
                sequencia = Fila.front();
                Fila.pop_front();
            }
            Vaga& vaga = Blocos[sequencia % Blocos.size()];
            CalculaBloco(vaga.Bloco, Contexto, modelo);
            {
                const std::lock_guard trava(Mutex);
                vaga.Pronto = true;
            }
            AvisoPronto.notify_all();
        }
    }

    const ContextoLote& Contexto;
    std::vector<Vaga> Blocos;
    std::deque<std::uint64_t> Fila;
    std::mutex Mutex;
    std::condition_variable AvisoTrabalho, AvisoPronto;
    bool Parar = false;
    std::vector<std::thread> Threads;
};

// What PontoRegistrado receives besides the point: the same for every point
// of a run but the extra fields.
class Registros {
public:
    Registros(const ConfiguracaoLote& config, const ModeloDoLote& preparo,
              const std::optional<LeitorCsv>& csv) {
        Registro.Data = config.DataCalculo;
        if (preparo.Campo) {
            Registro.Modelo = preparo.Campo->Nome;
            Campo = preparo.Campo;
        }
        if (csv)
            Registro.NomesExtras = csv->NomesExtras();
    }

    // PontoRegistrado of a worked line, whose extra fields start at `inicioExtras`.
    void Entrega(const BlocoLinhas& bloco, const BlocoLinhas::Linha& linha,
                 std::uint32_t inicioExtras, ObservadorLote& observador) {
        Registro.Ponto = &linha.Ponto;
        Registro.DeclinacaoQuadricula = linha.DeclinacaoQuadricula;
        if (Campo)
            Registro.Incerteza = IncertezaDeclinacao(*Campo, linha.Ponto.IntensidadeHorizontal);
        Extras.clear();
        for (std::uint32_t i = inicioExtras; i < linha.FimExtras; ++i)
            Extras.push_back(
                std::string_view(bloco.TextoExtras).substr(bloco.Extras[i].first,
                                                           bloco.Extras[i].second));
        Registro.Extras = Extras;
        observador.PontoRegistrado(Registro);
    }

private:
    RegistroPonto Registro;
    const ModeloCampo* Campo = nullptr;
    std::vector<std::string_view> Extras;
};

// Hands the lines of a worked block to the result, the observer and the
// counters, in order; false when the run stops there (cancelled warning).
// Throws the refusal of a line (without ContinuarAposErro) or the block's error
// after the lines before it were handed on.
bool EntregaBloco(const BlocoLinhas& bloco, BufferSaida& saida, double parcela, bool& avisoPendente,
                  std::string& linhaTexto, Registros* registros, const ModeloDoLote& preparo,
                  const ConfiguracaoLote& config, const ConfirmaAviso& confirma,
                  ObservadorLote& observador, ResultadoLote& resultado) {
    std::uint32_t inicioTexto = 0, inicioArquivo = 0, inicioExtras = 0;
    for (std::size_t i = 0; i < bloco.Linhas.size(); ++i) {
        const BlocoLinhas::Linha& linha = bloco.Linhas[i];
        resultado.Linha = bloco.PrimeiraLinha + i;
        const int passo = PassoDaLinha(parcela, linha.Bytes);
        if (passo > 0)
            observador.AvancaProgresso(passo);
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
        if (avisoPendente) {
            if (confirma && !confirma(*preparo.Aviso)) {
                resultado.Fim = FimLote::Cancelado;
                return false;
            }
            avisoPendente = false;
        }
        resultado.Convergencia = linha.Convergencia;
        if (registros) {
            registros->Entrega(bloco, linha, inicioExtras, observador);
            inicioExtras = linha.FimExtras;
        }
        saida.EscreveBytes(std::string_view(bloco.Arquivo)
                               .substr(inicioArquivo, linha.FimArquivo - inicioArquivo));
        ++resultado.Pontos;
        linhaTexto.assign(bloco.Texto, inicioTexto, linha.FimTexto - inicioTexto);
        observador.LinhaCalculada(linhaTexto);
        inicioTexto = linha.FimTexto;
        inicioArquivo = linha.FimArquivo;
    }
    return true;
}

// The threads of a run: ConfiguracaoLote::Nucleos, or every core.
unsigned ThreadsDoLote(const ConfiguracaoLote& config) {
    if (config.Nucleos > 0)
        return config.Nucleos;
    return std::max(1u, std::thread::hardware_concurrency());
}

// Every line of the input after the header, in blocks: worked on by the run's
// threads, handed on in input order.
void ProcessaLinhas(LeitorLinhas& leitor, BufferSaida& saida, std::optional<std::uint64_t> tamanho,
                    const ModeloDoLote& preparo, const ConfiguracaoLote& config,
                    ModeloGeomagnetico& modelo, const ConfirmaAviso& confirma,
                    ObservadorLote& observador, ResultadoLote& resultado) {
    // Progress share per byte; none when the size is unknown or 0.
    const double parcela = tamanho && *tamanho > 0 ? 100.0 / static_cast<double>(*tamanho) : 0.0;
    bool avisoPendente = preparo.Aviso.has_value(); // asked at the first point

    std::string bruta, linhaTexto;
    std::uint64_t bytes = 0;
    std::optional<LeitorCsv> csv;
    if (config.EntradaCsv) {
        if (!leitor.Proxima(bruta, bytes))
            return;
        ++resultado.Linha;
        try {
            // A header cut where a read ended would lose columns.
            if (leitor.LinhaLonga())
                throw LinhaLongaDemais();
            std::string conversao;
            csv.emplace(DecodificaLinha(bruta, conversao),
                        config.Tipo != TipoCoordenada::Geodesica);
        } catch (const ErroCampo& erro) {
            throw ErroLinha(NomeDaEntrada(config), resultado.Linha, erro.Campo, erro.Detalhe);
        }
    } else if (config.ComCabecalho && leitor.Proxima(bruta, bytes)) {
        ++resultado.Linha;
    }
    const ContextoLote contexto{{config.Tipo != TipoCoordenada::Geodesica,
                                 config.Formato == FormatoAngulo::Compacto},
                                config,
                                DadosDoDatum(config.Datum),
                                preparo.Ano,
                                DataParaTexto(config.DataCalculo),
                                observador.QuerRegistros(),
                                csv ? &*csv : nullptr};
    std::optional<Registros> registros;
    if (contexto.Registra)
        registros.emplace(config, preparo, csv);
    std::uint64_t proximaLinha = resultado.Linha + 1;
    std::exception_ptr falha; // of the input, thrown after the lines read before it
    const auto entrega = [&](const BlocoLinhas& bloco) {
        return EntregaBloco(bloco, saida, parcela, avisoPendente, linhaTexto,
                            registros ? &*registros : nullptr, preparo, config, confirma,
                            observador, resultado);
    };
    const auto interrompe = [&] {
        if (!observador.InterrupcaoPedida())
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
            CalculaBloco(bloco, contexto, modelo);
            if (!entrega(bloco))
                return;
        }
    } else {
        Oficina oficina(threads, contexto, modelo);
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
            if (interrompe() || !entrega(oficina.Espera(entregues++)))
                return;
        }
    }
    if (falha)
        std::rethrow_exception(falha);
}

} // namespace

ModeloDoLote PreparaModeloLote(const ConfiguracaoLote& config, const ModeloCampo& campo,
                               ModeloGeomagnetico& modelo) {
    ModeloDoLote preparo;
    preparo.Ano = DataParaAno(config.TextoData);
    preparo.Aviso = AvisoDeValidade(campo, preparo.Ano);
    preparo.Campo = &campo;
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
    LeitorLinhas leitor(entrada, std::size_t{1} << 20,
                        config.EntradaCsv            ? LeitorLinhas::Modo::Inteira
                        : observador.QuerRegistros() ? LeitorLinhas::Modo::ComExtras
                                                     : LeitorLinhas::Modo::TresCampos);
    BufferSaida buffer(saida);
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

std::string NotaParcial(const std::string& parcial, const std::string& nome) {
    if (parcial.empty())
        return {};
    return " As linhas já calculadas foram gravadas em " + parcial + "; o arquivo " + nome +
           " não foi alterado.";
}

void ProcessaParaArquivo(FonteEntrada& entrada, SaidaProvisoria& saida,
                         const ModeloDoLote& preparo, const ConfiguracaoLote& config,
                         ModeloGeomagnetico& modelo, const ConfirmaAviso& confirma,
                         ObservadorLote& observador, ResultadoLote& resultado) {
    GravaAoConcluir(saida, saida.Nome(), resultado, [&] {
        ProcessaFluxos(entrada, saida, preparo, config, modelo, confirma, observador, resultado);
    });
    if (resultado.Fim == FimLote::Concluido)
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
