// SPDX-License-Identifier: GPL-3.0-or-later
// The batch as `pexal-cli lote` runs it, end to end: the options read as the
// command line reads them (separators, date, datum, kind of coordinates,
// hemisphere, central meridian, model), then ProcessaLote on an input handed
// out in small reads of varying size, so that line breaks, byte-order marks,
// UTF-8 and UTF-16 sequences fall across reads; the input in the gms,
// compacto or csv format, the result as text or as CSV (--saida-formato csv).
//
// The run is checked against the input split into lines at once and each
// point calculated by the single-point path (CalculaPedido, `pexal-cli
// ponto`): the same result lines, byte for byte and in input order, the
// refused lines named by their numbers, the stop at the first refused line
// (without --continuar), at a cancelled validity warning or at a read error.
// Every result line reads back to the point's values: latitude, longitude,
// declination and convergence in range, the next year's declination too; so
// does every CSV row, with the point's texts and the input's extra fields.
// With several threads the run also gives what one thread gives.
//
// Input: nine bytes of settings, then (when asked for) the central-meridian
// text up to a 0 byte, then the bytes of the batch input.
//   byte 0: bits 0-1 coordinate type, bit 2 --formato compacto, bit 3
//           hemisphere NORTE, bits 4-5 datum, bit 6 --sem-cabecalho, bit 7 --utf8
//   byte 1: bits 0-1 model, bit 2 --estrito (the warning refuses the run),
//           bit 3 --continuar, bits 4-5 threads (1 to 3), bit 6 input from
//           the standard input, bit 7 size unknown (a pipe)
//   byte 2: bits 0-1 decimal separator, bits 2-4 thousands separator,
//           bits 5-6 date separator, bit 7 a central-meridian text follows
//   bytes 3-5: day, month and year of --data
//   byte 6: bits 0-2 the largest read, bits 3-6 how many of the input's
//           lines after its first stay in the first block of lines when bit 7
//           of byte 8 puts blank lines after the first line (the batch works
//           in blocks of 4096 lines), bit 7 --saida-formato csv
//   byte 7: seed of the read sizes
//   byte 8: bits 0-5 n, a read error at read n * n (0: none); bit 6
//           --formato csv (instead of bit 2 of byte 0); bit 7 see byte 6

#include "ConfereFuzz.h"
#include "FluxosMemoria.h"
#include "cli/CodigosSaida.h"
#include "cli/NomesOpcoes.h"
#include "cli/OpcoesComuns.h"
#include "geomag/DataParaAno.h"
#include "geomag/EscolhaModelo.h"
#include "lote/Arquivos.h"
#include "lote/EntradaCsv.h"
#include "lote/FonteDecodificada.h"
#include "lote/LeitorLinhas.h"
#include "lote/Lote.h"
#include "lote/RegistrosLote.h"
#include "lote/SaidaCsv.h"
#include "lote/SaidaLote.h"
#include "ponto/Calculo.h"
#include "text/Campos.h"
#include "text/Codificacao.h"
#include "text/Datas.h"
#include "text/Erros.h"
#include "text/LeituraAngulo.h"
#include "text/LeituraCampos.h"
#include "text/Numeros.h"
#include "text/Sexagesimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace pexal;

// Separators the command line takes, some of which ProblemaDoFormato refuses
// together ("," both decimal and thousands).
constexpr std::array<const char*, 4> Decimais{",", ".", "\xC2\xB7", "'"};
constexpr std::array<const char*, 8> Milhares{".",        ",", "",  " ",
                                              "\xC2\xA0", "'", "_", "\xE2\x80\xAF"};
constexpr std::array<const char*, 4> SeparadoresData{"/", "-", ".", " "};
constexpr std::array<std::string_view, 4> Modelos{"automatico", "igrf10-wmm2010", "igrf14",
                                                  "wmm2025"};
constexpr std::array<std::size_t, 8> LeiturasMaximas{1, 2, 3, 4, 7, 16, 61, 4096};
constexpr std::size_t LinhasPorBloco = 4096; // of the batch engine

// Hands out the input in reads of 1 to Maximo bytes (sizes from the seed);
// throws a read error at read number LeituraComErro (0: never).
class FonteAosPedacos : public FonteEntrada {
public:
    FonteAosPedacos(std::string_view bytes, std::size_t maximo, std::uint32_t semente,
                    std::uint64_t leituraComErro, bool tamanhoConhecido)
        : Bytes(bytes), Maximo(maximo), Estado(semente * 2654435761u + 1),
          LeituraComErro(leituraComErro), Conhecido(tamanhoConhecido) {}

    std::size_t Le(char* destino, std::size_t tamanho) override {
        Confere(!Falhou, "read again after a read error");
        Confere(tamanho > 0, "read of 0 bytes");
        if (++Leituras == LeituraComErro) {
            Falhou = true;
            throw ErroEntradaSaida("Erro de leitura em pontos.txt (código 5)");
        }
        Estado ^= Estado << 13;
        Estado ^= Estado >> 17;
        Estado ^= Estado << 5;
        const std::size_t n = std::min({tamanho, 1 + Estado % Maximo, Bytes.size() - Entregues});
        std::copy_n(Bytes.data() + Entregues, n, destino);
        Entregues += n;
        LeuFim = LeuFim || n == 0;
        return n;
    }
    std::optional<std::uint64_t> Tamanho() const override {
        return Conhecido ? std::optional<std::uint64_t>(Bytes.size()) : std::nullopt;
    }

    bool Falhou = false;
    bool LeuFim = false;       // a read gave 0 bytes
    std::size_t Entregues = 0; // bytes handed out

private:
    std::string_view Bytes;
    std::size_t Maximo;
    std::uint32_t Estado;
    std::uint64_t Leituras = 0, LeituraComErro;
    bool Conhecido;
};

// What the observer saw.
struct Registro : ObservadorLote {
    explicit Registro(const ResultadoLote& resultado) : Resultado(resultado) {}
    void LinhaCalculada(const std::string& linha) override {
        Linhas.push_back({Resultado.Linha, linha});
    }
    void AvancaProgresso(int passo) override { Confere(passo > 0, "progress step not above 0"); }
    void LinhaRecusada(std::uint64_t linha, const std::string& mensagem) override {
        Confere(linha == Resultado.Linha, "refused line reported with another number");
        Recusadas.push_back({linha, mensagem});
    }
    void ZeraProgresso() override { ++Zerados; }

    const ResultadoLote& Resultado;
    std::vector<std::pair<std::uint64_t, std::string>> Linhas, Recusadas;
    int Zerados = 0;
};

enum class Fim { Concluido, Cancelado, Recusa, ErroLeitura };

// One run of the batch as it came out.
struct Execucao {
    std::string Bytes; // the result file
    std::vector<std::pair<std::uint64_t, std::string>> Linhas, Recusadas;
    Fim Termino = Fim::Concluido;
    std::string Mensagem; // of the error that stopped the run
    std::uint64_t LinhaErro = 0;
    ResultadoLote Resultado;
    int Zerados = 0;
    bool FalhaLeitura = false; // the read error was thrown
    bool LeuFim = false;
    std::size_t Entregues = 0;
};

struct Cenario {
    std::string_view Entrada;
    std::size_t LeituraMaxima;
    std::uint32_t Semente;
    std::uint64_t LeituraComErro;
    bool TamanhoConhecido;
    bool Aceita;   // the answer to the validity warning
    bool SaidaCsv; // the result as CSV, the text result dropped
};

Execucao Executa(const Cenario& cenario, const ConfiguracaoLote& config,
                 const ModeloDoLote& preparo, const ModeloGeomagnetico& carregado) {
    Execucao e;
    ModeloGeomagnetico modelo = carregado;
    FonteAosPedacos fonte(cenario.Entrada, cenario.LeituraMaxima, cenario.Semente,
                          cenario.LeituraComErro, cenario.TamanhoConhecido);
    DestinoMemoria destino;
    Registro observador(e.Resultado);
    const bool aceita = cenario.Aceita;
    const ConfirmaAviso confirma = [aceita](const std::string&) { return aceita; };
    try {
        const CorridaLote corrida{config, preparo, modelo, confirma, observador, e.Resultado};
        if (cenario.SaidaCsv) {
            // As the command line writes a CSV result.
            SaidaCsv csv(destino);
            ProcessaLote(fonte, csv, corrida);
        } else {
            SaidaTexto texto(destino);
            ProcessaLote(fonte, texto, corrida);
        }
        e.Termino = e.Resultado.Fim == FimLote::Cancelado ? Fim::Cancelado : Fim::Concluido;
    } catch (const ErroLinha& erro) {
        e.Termino = Fim::Recusa;
        e.Mensagem = erro.what();
        e.LinhaErro = erro.Linha;
    } catch (const ErroEntradaSaida& erro) {
        e.Termino = Fim::ErroLeitura;
        e.Mensagem = erro.what();
    } catch (const std::exception& erro) {
        Falha(std::string("unexpected error: ") + erro.what());
    }
    e.Bytes = std::move(destino.Bytes);
    e.Linhas = std::move(observador.Linhas);
    e.Recusadas = std::move(observador.Recusadas);
    e.Zerados = observador.Zerados;
    e.FalhaLeitura = fonte.Falhou;
    e.LeuFim = fonte.LeuFim;
    e.Entregues = fonte.Entregues;
    return e;
}

// The decoded input (byte-order mark and UTF-16 handled, read at once) split
// into lines. It ends at a Ctrl+Z after which only line breaks and Ctrl+Z
// follow; any other Ctrl+Z is left out of its line and marks it for refusal.
// Each line's bytes and whether its end was seen: a break, or that final
// Ctrl+Z when the input was read to its end.
struct LinhaEntrada {
    std::string Bytes;
    bool Completa;
    bool CtrlZ;
};

std::vector<LinhaEntrada> Linhas(std::string_view texto, bool lidaAteOFim) {
    const std::size_t ultimoDado = texto.find_last_not_of("\r\n\x1A");
    const std::size_t fim =
        texto.find('\x1A', ultimoDado == std::string_view::npos ? 0 : ultimoDado + 1);
    const bool ctrlZFinal = fim != std::string_view::npos;
    texto = texto.substr(0, fim);
    const auto linha = [](std::string_view bytes, bool completa) {
        LinhaEntrada l{std::string(bytes), completa, false};
        l.CtrlZ = l.Bytes.find('\x1A') != std::string::npos;
        l.Bytes.erase(std::remove(l.Bytes.begin(), l.Bytes.end(), '\x1A'), l.Bytes.end());
        return l;
    };
    std::vector<LinhaEntrada> linhas;
    std::size_t i = 0;
    while (i < texto.size()) {
        const std::size_t quebra = texto.find_first_of("\r\n", i);
        if (quebra == std::string_view::npos) {
            linhas.push_back(linha(texto.substr(i), ctrlZFinal && lidaAteOFim));
            break;
        }
        linhas.push_back(linha(texto.substr(i, quebra - i), true));
        i = quebra + 1;
        if (texto[quebra] == '\r' && i < texto.size() && texto[i] == '\n')
            ++i;
    }
    return linhas;
}

std::string Decodifica(std::string_view bytes) {
    FonteMemoria memoria(bytes);
    FonteDecodificada fonte(memoria);
    std::string texto;
    char bloco[4096];
    while (const std::size_t n = fonte.Le(bloco, sizeof bloco))
        texto.append(bloco, n);
    return texto;
}

// The part of a line that the batch reads: the whole line for CSV input or
// for records, else the line up to its third ";". False when one of the first
// three fields is longer than LimiteCampo bytes (not for CSV input), or the
// whole line is longer than LimiteLinhaInteira and is read whole.
bool CamposLidos(std::string_view linha, bool csv, bool registros, std::string_view& lidos) {
    lidos = linha;
    if (csv)
        return linha.size() <= LimiteLinhaInteira;
    std::size_t inicio = 0;
    for (int campo = 1;; ++campo) {
        const std::size_t fim = std::min(linha.find(';', inicio), linha.size());
        if (fim - inicio > LimiteCampo)
            return false;
        if (fim == linha.size() || campo == 3) {
            if (!registros)
                lidos = linha.substr(0, fim);
            return !registros || linha.size() <= LimiteLinhaInteira;
        }
        inicio = fim + 1;
    }
}

std::string_view SemBrancosEmVolta(std::string_view texto) {
    const std::size_t inicio = texto.find_first_not_of(" \t");
    if (inicio == std::string_view::npos)
        return {};
    return texto.substr(inicio, texto.find_last_not_of(" \t") - inicio + 1);
}

bool SoBrancos(std::string_view texto) {
    return texto.find_first_not_of(" \t") == std::string_view::npos;
}

// An accepted angle field against its own text, read here without the
// batch's reader: the sign is the one written (a leading "-", or a south or
// west letter or word at either end), and the whole degrees are the digits
// before the degree sign or the decimal mark (one more after a carried 60).
void ConfereComoEscrito(std::string_view campo, double graus) {
    std::string texto(SemBrancosEmVolta(campo));
    for (char& c : texto)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto comeca = [&](std::string_view p) { return texto.rfind(p, 0) == 0; };
    const auto termina = [&](std::string_view p) {
        return texto.size() >= p.size() && texto.compare(texto.size() - p.size(), p.size(), p) == 0;
    };
    bool negativo = comeca("-");
    for (const std::string_view sul : {"s", "sul", "o", "oeste", "w"})
        negativo = negativo || comeca(sul) || termina(sul);
    Confere(graus == 0 || (graus < 0) == negativo,
            "angle read with the other sign: '" + std::string(campo) + "'");
    const double escritos = GrausEscritos(texto);
    if (escritos < 0)
        return;
    const double lidos = std::floor(std::fabs(graus) + 1e-9);
    Confere(lidos == escritos || lidos == escritos + 1,
            "angle read with other degrees: '" + std::string(campo) + "'");
}

// The fields after the third of a header line, without blanks and quotes
// around, split as the point lines' extra fields are split here.
std::vector<std::string> NomesDoCabecalho(std::string_view linha) {
    for (int i = 0; i < 3; ++i)
        ExtraiCampo(linha, ';');
    std::vector<std::string> nomes;
    while (!linha.empty()) {
        std::string_view nome = SemBrancosEmVolta(ExtraiCampo(linha, ';'));
        if (nome.size() >= 2 && nome.front() == '"' && nome.back() == '"')
            nome = nome.substr(1, nome.size() - 2);
        nomes.emplace_back(nome);
    }
    return nomes;
}

// A point of the input on the single-point path.
struct PontoEsperado {
    ResultadoCalculo Resultado;
    double Altitude;                 // metres
    std::vector<std::string> Extras; // the fields after the coordinates
};

// What a point line gives on the single-point path; no value when refused.
std::optional<PontoEsperado> CalculaLinha(const FormatoRegional& formato, std::string_view texto,
                                          PedidoPonto pedido, bool compacto,
                                          const ModeloCampo& campo, ModeloGeomagnetico& modelo) {
    try {
        const std::string_view campo1 = ExtraiCampo(texto, ';');
        const std::string_view campo2 = ExtraiCampo(texto, ';');
        const std::string_view campo3 = ExtraiCampo(texto, ';');
        if (pedido.Tipo == TipoCoordenada::Geodesica) {
            const CampoSemGrau semGrau =
                compacto ? CampoSemGrau::Compacto : CampoSemGrau::GrausInteiros;
            pedido.Latitude =
                LeAnguloDoCampo(formato, campo1, EixoAngulo::Latitude, 90, "latitude", semGrau);
            pedido.Longitude =
                LeAnguloDoCampo(formato, campo2, EixoAngulo::Longitude, 180, "longitude", semGrau);
            ConfereComoEscrito(campo1, pedido.Latitude);
            ConfereComoEscrito(campo2, pedido.Longitude);
        } else {
            pedido.Norte = LeNumeroDoCampo(campo1, "norte");
            pedido.Este = LeNumeroDoCampo(campo2, "este");
        }
        pedido.Altitude = SoBrancos(campo3) ? 0.0 : LeNumeroDoCampo(campo3, "altitude");
        auto resultado = CalculaPedido(formato, pedido, campo, modelo, {});
        Confere(resultado.has_value(), "single point cancelled without a question");
        PontoEsperado ponto{std::move(*resultado), pedido.Altitude, {}};
        while (!texto.empty())
            ponto.Extras.emplace_back(SemBrancosEmVolta(ExtraiCampo(texto, ';')));
        return ponto;
    } catch (const ErroCampo&) {
        return std::nullopt;
    }
}

// The same for a line of a CSV input.
std::optional<PontoEsperado> CalculaLinhaCsv(const FormatoRegional& formato, std::string_view texto,
                                             PedidoPonto pedido, LeitorCsv& csv,
                                             const ModeloCampo& campo, ModeloGeomagnetico& modelo) {
    try {
        std::vector<std::string_view> extras;
        std::vector<std::string> guarda;
        const CoordenadasCsv lida = csv.Le(texto, extras, guarda);
        if (pedido.Tipo == TipoCoordenada::Geodesica) {
            pedido.Latitude = lida.Primeira;
            pedido.Longitude = lida.Segunda;
        } else {
            pedido.Norte = lida.Primeira;
            pedido.Este = lida.Segunda;
        }
        pedido.Altitude = lida.Altitude;
        auto resultado = CalculaPedido(formato, pedido, campo, modelo, {});
        Confere(resultado.has_value(), "single point cancelled without a question");
        return PontoEsperado{std::move(*resultado), pedido.Altitude,
                             std::vector<std::string>(extras.begin(), extras.end())};
    } catch (const ErroCampo&) {
        return std::nullopt;
    }
}

// The angle of a result-line piece ("  -27°30'15,0000 "), decimal degrees.
double AnguloDaLinha(const FormatoRegional& formato, std::string_view texto) {
    try {
        return GmsParaGraus(GmsTextoParaReal(formato, texto));
    } catch (const ErroConversao&) {
        Falha("result piece that does not read back: '" + std::string(texto) + "'");
    }
}

// The pieces of a result line between its ";".
std::vector<std::string_view> PecasDaLinha(const std::string& linha) {
    std::vector<std::string_view> pecas;
    std::string_view resto = linha;
    while (!resto.empty())
        pecas.push_back(ExtraiCampo(resto, ';'));
    Confere(pecas.size() == 7, "result line without 7 pieces: " + linha);
    return pecas;
}

// A result line reads back to the values of its point.
void ConfereLinhaResultado(const FormatoRegional& formato, const std::string& linha,
                           const std::string& textoData, const PontoEsperado& ponto) {
    const ResultadoCalculo& r = ponto.Resultado;
    const std::vector<std::string_view> pecas = PecasDaLinha(linha);
    Confere(pecas[0] == textoData, "result line with another date: " + linha);
    const double latitude = AnguloDaLinha(formato, pecas[1]),
                 longitude = AnguloDaLinha(formato, pecas[2]);
    double altitude = 0;
    try {
        altitude = LeNumero(formato, pecas[3]);
    } catch (const ErroConversao&) {
        Falha("altitude that does not read back: " + linha);
    }
    const std::size_t ou = pecas[4].find(" ou ( ");
    Confere(pecas[4].starts_with(' ') && ou != std::string_view::npos,
            "declination without ' ou ( ': " + linha);
    const std::string_view textoD = pecas[4].substr(1, ou - 1);
    const double declinacao = AnguloDaLinha(formato, textoD);
    std::string modulo(textoD);
    std::replace(modulo.begin(), modulo.end(), '-', ' ');
    const bool oeste = textoD.find('-') != std::string_view::npos;
    Confere(pecas[4].substr(ou + 6) == modulo + (oeste ? " Oeste )" : " Este )"),
            "declination's absolute value or side does not match: " + linha);
    const double variacao = AnguloDaLinha(formato, pecas[5]),
                 convergencia = AnguloDaLinha(formato, pecas[6]);

    Confere(latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180,
            "latitude or longitude out of range: " + linha);
    Confere(declinacao >= -180 && declinacao <= 180 && convergencia >= -180 && convergencia <= 180,
            "declination or convergence out of range: " + linha);
    // V is D(t + 1) - D(t): the next year's declination is in range too.
    Confere(std::isfinite(variacao) && declinacao + variacao >= -180.001 &&
                declinacao + variacao <= 180.001,
            "annual variation out of range: " + linha);
    // 8 decimals of the packed value are 1e-4 seconds; 4 decimals, a second.
    const auto perto = [](double a, double b, double tolerancia) {
        return std::fabs(a - b) <= tolerancia;
    };
    Confere(perto(latitude, r.Latitude, 1e-7) && perto(longitude, r.Longitude, 1e-7) &&
                perto(convergencia, r.Convergencia, 1e-7),
            "latitude, longitude or convergence far from the point's: " + linha);
    Confere(perto(declinacao, r.Declinacao, 2e-4) && perto(variacao, r.Variacao, 2e-4),
            "declination or variation far from the point's: " + linha);
    Confere(perto(altitude, ponto.Altitude, 1e-4 + std::fabs(ponto.Altitude) * 1e-12),
            "altitude far from the point's: " + linha);
}

struct Esperado {
    std::vector<std::pair<std::uint64_t, std::string>> Linhas;
    std::vector<std::uint64_t> Recusadas;
    std::vector<PontoEsperado> Pontos;
    std::vector<std::string> NomesExtras; // the extra columns of a CSV input
    Fim Termino = Fim::Concluido;
    std::uint64_t UltimaLinha = 0; // read last; the refused one for Fim::Recusa
};

// The run as the input split at once and the single-point path give it. With
// a read error, only the lines whose end came before it are worked on.
Esperado Referencia(const Cenario& cenario, const Execucao& execucao,
                    const ConfiguracaoLote& config, const ModeloDoLote& preparo,
                    const PedidoPonto& pedido, const ModeloCampo& campo) {
    Esperado esperado;
    // The byte-order mark is looked for in the first 3 bytes: bytes read
    // before an error there are lost.
    const bool detectado = execucao.Entregues >= 3 || execucao.LeuFim;
    const std::string texto = Decodifica(cenario.Entrada.substr(
        0, execucao.FalhaLeitura ? execucao.Entregues : cenario.Entrada.size()));
    std::vector<LinhaEntrada> linhas = Linhas(texto, !execucao.FalhaLeitura);
    if (execucao.FalhaLeitura) {
        if (!detectado)
            linhas.clear();
        if (!linhas.empty() && !linhas.back().Completa)
            linhas.pop_back();
    }

    ModeloGeomagnetico modelo;
    std::string conversao;
    bool avisoPendente = preparo.Aviso.has_value();
    std::optional<LeitorCsv> csv;
    std::uint64_t numero = 0;
    for (const LinhaEntrada& linha : linhas) {
        ++numero;
        esperado.UltimaLinha = numero;
        if (numero == 1 && config.EntradaCsv) {
            try {
                if (linha.Bytes.size() > LimiteLinhaInteira || linha.CtrlZ)
                    throw ErroCampo("tamanho", "");
                csv.emplace(DecodificaLinha(linha.Bytes, conversao),
                            config.Tipo != TipoCoordenada::Geodesica, config.Separadores);
                esperado.NomesExtras = csv->NomesExtras();
            } catch (const ErroCampo&) {
                esperado.Termino = Fim::Recusa; // whatever --continuar says
                return esperado;
            }
            continue;
        }
        if (numero == 1 && config.ComCabecalho && !config.EntradaCsv) {
            // A header names the fields after the third (written here without the batch's code).
            std::string_view lidos;
            if (!linha.CtrlZ && CamposLidos(linha.Bytes, false, true, lidos))
                esperado.NomesExtras = NomesDoCabecalho(DecodificaLinha(lidos, conversao));
            continue;
        }
        std::string_view lidos;
        std::optional<PontoEsperado> ponto;
        if (!linha.CtrlZ && CamposLidos(linha.Bytes, config.EntradaCsv, cenario.SaidaCsv, lidos)) {
            const std::string_view decodificada = DecodificaLinha(lidos, conversao);
            if (SoBrancos(decodificada))
                continue;
            ponto =
                csv ? CalculaLinhaCsv(config.Separadores, decodificada, pedido, *csv, campo, modelo)
                    : CalculaLinha(config.Separadores, decodificada, pedido,
                                   config.Formato == FormatoAngulo::Compacto, campo, modelo);
        }
        if (!ponto) {
            if (!config.ContinuarAposErro) {
                esperado.Termino = Fim::Recusa;
                return esperado;
            }
            esperado.Recusadas.push_back(numero);
            continue;
        }
        if (avisoPendente && !cenario.Aceita) {
            esperado.Termino = Fim::Cancelado;
            return esperado;
        }
        avisoPendente = false;
        esperado.Linhas.push_back({numero, ponto->Resultado.Linha});
        esperado.Pontos.push_back(std::move(*ponto));
    }
    esperado.Termino = execucao.FalhaLeitura ? Fim::ErroLeitura : Fim::Concluido;
    return esperado;
}

std::string ComoArquivo(const std::vector<std::pair<std::uint64_t, std::string>>& linhas,
                        CodificacaoSaida codificacao) {
    std::string bytes;
    for (const auto& linha : linhas) {
        if (codificacao == CodificacaoSaida::Windows1252)
            AcrescentaUtf8ComoWindows1252(bytes, linha.second);
        else
            bytes += linha.second;
        bytes += "\r\n";
    }
    return bytes;
}

const char* NomeDoFim(Fim fim) {
    switch (fim) {
    case Fim::Concluido:
        return "completed";
    case Fim::Cancelado:
        return "cancelled";
    case Fim::Recusa:
        return "refused line";
    case Fim::ErroLeitura:
        return "read error";
    }
    return "?";
}

// The fields of a CSV row: ";" outside quotes, doubled quotes inside.
std::vector<std::string> CamposCsv(std::string_view linha) {
    std::vector<std::string> campos(1);
    bool aspas = false;
    for (std::size_t i = 0; i < linha.size(); ++i) {
        const char c = linha[i];
        if (c == '"' && aspas && i + 1 < linha.size() && linha[i + 1] == '"') {
            campos.back() += '"';
            ++i;
        } else if (c == '"') {
            aspas = !aspas;
        } else if (c == ';' && !aspas) {
            campos.emplace_back();
        } else {
            campos.back() += c;
        }
    }
    return campos;
}

// A number of the CSV result (decimal comma).
double NumeroCsv(std::string texto, const std::string& linha) {
    std::replace(texto.begin(), texto.end(), ',', '.');
    double valor = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    Confere(!texto.empty() && erro == std::errc{} && fim == texto.data() + texto.size() &&
                std::isfinite(valor),
            "CSV number '" + texto + "' that does not read back: " + linha);
    return valor;
}

// A CSV cell taken from the input: as it was, or after a leading "'" when a
// spreadsheet would run it as a formula.
bool CelulaDaEntrada(const std::string& celula, const std::string& original) {
    const bool formula = !original.empty() && std::string_view("=+-@\t\r").find(original.front()) !=
                                                  std::string_view::npos;
    return celula == original || (formula && celula == "'" + original);
}

// A CSV row reads back to its point: the values to their decimals, the model,
// the uncertainty, the texts of the result line and the input's extra fields.
void ConfereLinhaCsv(std::string_view linha, const std::string& textoData,
                     const PontoEsperado& ponto) {
    const ResultadoCalculo& r = ponto.Resultado;
    const std::string texto(linha);
    const std::vector<std::string> campos = CamposCsv(linha);
    Confere(campos.size() == ColunasRegistro.size() + ponto.Extras.size(),
            "CSV row with another number of fields: " + texto);
    Confere(campos[0] == textoData, "CSV row with another date: " + texto);
    const auto perto = [&](std::size_t campo, double valor, double tolerancia) {
        const double lido = NumeroCsv(campos[campo], texto);
        Confere(std::fabs(lido - valor) <= tolerancia,
                "CSV " + std::string(ColunasRegistro[campo]) + " far from the point's: " + texto);
        return lido;
    };
    const double latitude = perto(1, r.Latitude, 1e-8), longitude = perto(2, r.Longitude, 1e-8);
    perto(3, ponto.Altitude, 1e-3 + std::fabs(ponto.Altitude) * 1e-15);
    const double declinacao = perto(4, r.Declinacao, 1e-6), variacao = perto(5, r.Variacao, 1e-6),
                 convergencia = perto(6, r.Convergencia, 1e-6),
                 quadricula = perto(7, r.DeclinacaoQuadricula, 1e-6);
    Confere(latitude >= -90 && latitude <= 90 && longitude >= -180 && longitude <= 180 &&
                declinacao >= -180 && declinacao <= 180 && convergencia >= -180 &&
                convergencia <= 180 && std::fabs(quadricula) <= 360 &&
                declinacao + variacao >= -180.001 && declinacao + variacao <= 180.001,
            "CSV values out of range: " + texto);
    Confere(campos[8] == r.Modelo, "CSV model is not the point's: " + texto);
    if (r.Incerteza)
        perto(9, *r.Incerteza, 1e-4);
    else
        Confere(campos[9].empty(), "CSV uncertainty of a model without one: " + texto);
    // The texts of the result line, without the blanks that align it.
    const std::vector<std::string_view> pecas = PecasDaLinha(r.Linha);
    const std::string_view d = pecas[4].substr(1, pecas[4].find(" ou ( ") - 1);
    const bool oeste = pecas[4].find(" Oeste )") != std::string_view::npos;
    const std::string textos[] = {
        std::string(SemBrancosEmVolta(pecas[1])), std::string(SemBrancosEmVolta(pecas[2])),
        std::string(SemBrancosEmVolta(d)) + (oeste ? "  (Oeste)" : "  (Este)"),
        std::string(SemBrancosEmVolta(pecas[5])), std::string(SemBrancosEmVolta(pecas[6]))};
    for (std::size_t i = 0; i < std::size(textos); ++i)
        Confere(campos[10 + i] == textos[i], "CSV " + std::string(ColunasRegistro[10 + i]) +
                                                 " is not the result line's '" + textos[i] +
                                                 "': " + texto);
    // An extra field comes back as it was, or, when a spreadsheet could run it
    // as a formula (=, +, -, @, tab or CR first), with a leading "'".
    for (std::size_t i = 0; i < ponto.Extras.size(); ++i) {
        const std::string& extra = ponto.Extras[i];
        const std::string& campo = campos[ColunasRegistro.size() + i];
        Confere(CelulaDaEntrada(campo, extra), "CSV extra field " + std::to_string(i + 1) +
                                                   " is not the input's '" + extra + "': " + texto);
    }
}

// The CSV result: its header, then one row per point in input order; only
// the header when a completed or cancelled run had no point, nothing when a
// stopped run had none.
void ConfereCsv(const std::string& bytes, const Esperado& esperado, Fim termino,
                const std::string& textoData) {
    if (esperado.Pontos.empty() && (termino == Fim::Recusa || termino == Fim::ErroLeitura)) {
        Confere(bytes.empty(), "CSV result of a run stopped before any point");
        return;
    }
    std::vector<std::string_view> linhas;
    std::string_view resto = bytes;
    Confere(resto.starts_with("\xEF\xBB\xBF"), "CSV result without its byte-order mark");
    resto.remove_prefix(3);
    while (!resto.empty()) {
        const std::size_t fim = resto.find("\r\n");
        Confere(fim != std::string_view::npos, "CSV row without CR LF");
        linhas.push_back(resto.substr(0, fim));
        resto.remove_prefix(fim + 2);
    }
    Confere(linhas.size() == esperado.Pontos.size() + 1,
            "CSV result with " + std::to_string(linhas.size()) + " lines for " +
                std::to_string(esperado.Pontos.size()) + " points");
    const std::vector<std::string> cabecalho = CamposCsv(linhas[0]);
    const std::size_t extras =
        esperado.Pontos.empty()
            ? 0
            : std::max(esperado.Pontos.front().Extras.size(), esperado.NomesExtras.size());
    Confere(cabecalho.size() == ColunasRegistro.size() + extras,
            "CSV header with another number of columns: " + std::string(linhas[0]));
    for (std::size_t i = 0; i < cabecalho.size(); ++i)
        Confere(i < ColunasRegistro.size()
                    ? cabecalho[i] == ColunasRegistro[i]
                    : CelulaDaEntrada(cabecalho[i], NomeCampoExtra(i - ColunasRegistro.size(),
                                                                   esperado.NomesExtras)),
                "CSV header column " + std::to_string(i + 1) + ": " + std::string(linhas[0]));
    for (std::size_t i = 0; i < esperado.Pontos.size(); ++i)
        ConfereLinhaCsv(linhas[i + 1], textoData, esperado.Pontos[i]);
}

void ConfereExecucao(const Execucao& e, const Esperado& esperado, const ConfiguracaoLote& config,
                     bool saidaCsv) {
    Confere(e.Termino == esperado.Termino, std::string("run ended as ") + NomeDoFim(e.Termino) +
                                               " (" + e.Mensagem + "), expected " +
                                               NomeDoFim(esperado.Termino));
    for (std::size_t i = 0; i < std::max(e.Linhas.size(), esperado.Linhas.size()); ++i) {
        const auto vazio = std::pair<std::uint64_t, std::string>{0, "(none)"};
        const auto& a = i < e.Linhas.size() ? e.Linhas[i] : vazio;
        const auto& b = i < esperado.Linhas.size() ? esperado.Linhas[i] : vazio;
        Confere(a == b, "result " + std::to_string(i + 1) + ": batch gave line " +
                            std::to_string(a.first) + " '" + a.second +
                            "', single point gives line " + std::to_string(b.first) + " '" +
                            b.second + "'");
    }
    const std::string textoData = DataParaTexto(config.Separadores, config.DataCalculo);
    if (saidaCsv)
        ConfereCsv(e.Bytes, esperado, e.Termino, textoData);
    else
        Confere(e.Bytes == ComoArquivo(esperado.Linhas, config.Codificacao),
                "result bytes are not the result lines");
    Confere(e.Resultado.Pontos == esperado.Linhas.size(), "Pontos is not the lines written");
    Confere(e.Resultado.LinhasRecusadas == esperado.Recusadas.size(),
            "LinhasRecusadas is not the lines refused");
    if (!esperado.Pontos.empty() && e.Termino == Fim::Concluido)
        Confere(e.Resultado.Convergencia == esperado.Pontos.back().Resultado.Convergencia,
                "Convergencia is not the last point's");

    const std::string nome =
        config.ArquivoEntrada == "-" ? std::string(NomeEntradaPadrao) : config.ArquivoEntrada;
    const auto nomeiaLinha = [&](const std::string& mensagem, std::uint64_t linha) {
        return mensagem.starts_with(nome + ", linha " + std::to_string(linha) + ", ");
    };
    Confere(e.Recusadas.size() == esperado.Recusadas.size(), "other refused lines");
    for (std::size_t i = 0; i < e.Recusadas.size(); ++i)
        Confere(e.Recusadas[i].first == esperado.Recusadas[i] &&
                    nomeiaLinha(e.Recusadas[i].second, esperado.Recusadas[i]),
                "refused line " + std::to_string(esperado.Recusadas[i]) +
                    " reported as: " + e.Recusadas[i].second);
    switch (esperado.Termino) {
    case Fim::Concluido:
        Confere(e.Zerados == 1 && e.Resultado.Linha == esperado.UltimaLinha,
                "completed run: progress not reset once or last line " +
                    std::to_string(e.Resultado.Linha) + " instead of " +
                    std::to_string(esperado.UltimaLinha));
        break;
    case Fim::Recusa:
        Confere(e.LinhaErro == esperado.UltimaLinha && nomeiaLinha(e.Mensagem, e.LinhaErro),
                "refusal of line " + std::to_string(esperado.UltimaLinha) +
                    " given as: " + e.Mensagem);
        [[fallthrough]];
    case Fim::Cancelado:
    case Fim::ErroLeitura:
        Confere(e.Zerados == 0, "progress reset on a stopped run");
        break;
    }
    for (const PontoEsperado& ponto : esperado.Pontos)
        ConfereLinhaResultado(config.Separadores, ponto.Resultado.Linha, textoData, ponto);
}

// The same run on one thread gives the same bytes, lines and messages.
void ConfereUmaThread(const Execucao& a, const Execucao& b) {
    Confere(a.Bytes == b.Bytes && a.Linhas == b.Linhas && a.Recusadas == b.Recusadas &&
                a.Termino == b.Termino && a.Mensagem == b.Mensagem &&
                a.Resultado.Linha == b.Resultado.Linha,
            "one thread and several differ");
}

// Input with blank lines after its first line (a header, or a point without
// one), so many that the batch's second block of lines starts about
// `primeira` lines after them.
std::string ComLinhasEmBranco(std::string_view entrada, std::size_t primeira) {
    // The code units of the text: bytes, or UTF-16 after its mark.
    std::size_t inicio = entrada.starts_with("\xEF\xBB\xBF") ? 3 : 0, unidade = 1;
    bool bigEndian = false;
    if (entrada.starts_with("\xFF\xFE") || entrada.starts_with("\xFE\xFF")) {
        inicio = 2;
        unidade = 2;
        bigEndian = entrada[0] == '\xFE';
    }
    const auto caractere = [&](std::size_t pos) {
        if (unidade == 1)
            return entrada[pos];
        return entrada[pos + (bigEndian ? 0 : 1)] == '\0' ? entrada[pos + (bigEndian ? 1 : 0)]
                                                          : '\x7F';
    };
    std::size_t pos = inicio;
    bool quebra = false; // the first line's break was found
    while (!quebra && pos + unidade <= entrada.size()) {
        const char c = caractere(pos);
        pos += unidade;
        quebra = c == '\r' || c == '\n';
        if (c == '\r' && pos + unidade <= entrada.size() && caractere(pos) == '\n')
            pos += unidade;
    }
    const std::string_view linhaEmBranco =
        unidade == 1 ? "\n" : std::string_view(bigEndian ? "\0\n" : "\n\0", 2);
    std::string bytes(entrada.substr(0, pos));
    const std::size_t brancas = LinhasPorBloco + 1 - primeira + (quebra ? 0 : 1);
    for (std::size_t i = 0; i < brancas; ++i)
        bytes += linhaEmBranco;
    bytes += entrada.substr(pos);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    constexpr std::size_t Ajustes = 9;
    if (tamanho < Ajustes)
        return 0;
    const std::uint8_t* b = dados;
    std::string_view resto(reinterpret_cast<const char*>(dados) + Ajustes, tamanho - Ajustes);

    // The options, as typed on the command line.
    OpcoesComuns comuns;
    comuns.Coordenadas = NomesCoordenadas[b[0] & 3];
    comuns.Hemisferio = NomesHemisferio[(b[0] & 0x08) ? 0 : 1];
    comuns.Datum = NomesDatum[(b[0] >> 4) & 3];
    comuns.Modelo = Modelos[b[1] & 3];
    comuns.SeparadorDecimal = Decimais[b[2] & 3];
    comuns.SeparadorMilhar = Milhares[(b[2] >> 2) & 7];
    comuns.SeparadorData = SeparadoresData[(b[2] >> 5) & 3];
    if (b[2] & 0x80) {
        const std::size_t fim = std::min(resto.find('\0'), resto.size());
        comuns.MeridianoCentral = resto.substr(0, fim);
        resto.remove_prefix(std::min(fim + 1, resto.size()));
    }
    comuns.Data = std::to_string(1 + b[3] % 31) + *comuns.SeparadorData +
                  std::to_string(1 + b[4] % 12) + *comuns.SeparadorData +
                  std::to_string(1890 + b[5] % 160);
    const bool compacto = (b[0] & 0x04) != 0;
    const bool semCabecalho = (b[0] & 0x40) != 0;
    const bool utf8 = (b[0] & 0x80) != 0;
    const bool estrito = (b[1] & 0x04) != 0;
    const bool continuar = (b[1] & 0x08) != 0;
    const unsigned nucleos = 1 + ((b[1] >> 4) & 3) % 3;
    const bool entradaPadrao = (b[1] & 0x40) != 0;
    const bool tamanhoConhecido = (b[1] & 0x80) == 0;
    const std::size_t leituraMaxima = LeiturasMaximas[b[6] & 7];
    const std::size_t primeiraNoBloco2 = 1 + ((b[6] >> 3) & 15);
    const bool saidaCsv = (b[6] & 0x80) != 0;
    const std::uint32_t semente = b[7];
    const std::uint64_t leituraComErro = std::uint64_t(b[8] & 0x3F) * (b[8] & 0x3F);
    const bool entradaCsv = (b[8] & 0x40) != 0;
    const bool emBranco = (b[8] & 0x80) != 0;

    // What ExecutaLote makes of them.
    PedidoPonto pedido;
    ConfiguracaoLote config;
    ModeloGeomagnetico modelo;
    CatalogoModelos catalogo;
    const ModeloCampo* campo = nullptr;
    ModeloDoLote preparo;
    try {
        config.Separadores = FormatoDasOpcoes(comuns);
        pedido = PedidoDasOpcoes(comuns, config.Separadores, {});
        config.ArquivoEntrada = entradaPadrao ? "-" : "pontos.txt";
        config.ArquivoSaida = "-";
        config.DataCalculo = pedido.Data;
        config.ComCabecalho = !semCabecalho;
        config.Formato = compacto && !entradaCsv ? FormatoAngulo::Compacto : FormatoAngulo::Gms;
        config.EntradaCsv = entradaCsv;
        config.Datum = pedido.Datum;
        config.Tipo = pedido.Tipo;
        config.Hemisferio = pedido.Hemisferio;
        config.MeridianoCentral = pedido.MeridianoCentral;
        config.Codificacao = utf8 ? CodificacaoSaida::Utf8 : CodificacaoSaida::Windows1252;
        config.ContinuarAposErro = continuar;
        config.Nucleos = nucleos;
        campo = &ResolveModelo(catalogo, comuns.Modelo, AnoDaData(config.DataCalculo));
        preparo = PreparaModeloLote(config, *campo, modelo);
    } catch (const ErroPexal&) {
        return 0; // options the command line refuses
    } catch (const ErroUso&) {
        return 0;
    }

    const std::string preenchida = emBranco ? ComLinhasEmBranco(resto, primeiraNoBloco2) : "";
    const Cenario cenario{emBranco ? std::string_view(preenchida) : resto,
                          leituraMaxima,
                          semente,
                          leituraComErro,
                          tamanhoConhecido,
                          !estrito,
                          saidaCsv};
    const Execucao execucao = Executa(cenario, config, preparo, modelo);
    ConfereExecucao(execucao, Referencia(cenario, execucao, config, preparo, pedido, *campo),
                    config, saidaCsv);
    if (nucleos > 1 && !emBranco) {
        ConfiguracaoLote umaThread = config;
        umaThread.Nucleos = 1;
        ConfereUmaThread(execucao, Executa(cenario, umaThread, preparo, modelo));
    }
    return 0;
}
