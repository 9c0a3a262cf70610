// SPDX-License-Identifier: GPL-3.0-or-later
// CSV point files (`lote --formato csv`): the reader on its own and through
// the batch. The header gives a reader or the header error; a line gives a
// point with finite coordinates in range (latitude -90..90 and longitude
// -180..180 for geodetic input), a finite altitude and one extra field per
// extra column, or ErroCampo naming the column by its header name and 1-based
// number. A copy of the reader, as each thread of the batch takes, reads a
// line as the original does. Through the batch (--continuar) every refused
// line is reported with its number and the column (or the plane conversion),
// and every point written is one the reader gave.
//
// Input: one byte of settings, then the file.
//   byte 0: bit 0 plane coordinates (norte/este), bits 1-2 the separators
//           of the run (FormatosFuzz: they matter to "-29°35'44,28" angles)

#include "ConfereFuzz.h"
#include "FormatoFuzz.h"
#include "lote/EntradaCsv.h"
#include "FluxosMemoria.h"
#include "lote/LeitorLinhas.h"
#include "lote/Lote.h"
#include "lote/SaidaLote.h"
#include "geomag/ModelosEmbutidos.h"
#include "text/Codificacao.h"
#include "text/Erros.h"
#include "text/LeituraCampos.h"

#include <chrono>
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

// The column an ErroCampo names: "NOME (coluna K)" gives K, else 0.
std::size_t ColunaNomeada(const std::string& campo) {
    const std::size_t inicio = campo.rfind(" (coluna ");
    if (inicio == std::string::npos || !campo.ends_with(")"))
        return 0;
    const std::string numero = campo.substr(inicio + 9, campo.size() - inicio - 10);
    if (numero.empty() || numero.size() > 9 ||
        numero.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stoul(numero);
}

// What the reader made of a line: a point, or the column it refused.
struct Leitura {
    std::optional<CoordenadasCsv> Ponto;
    std::vector<std::string> Extras;
    std::string Campo; // of a refusal
};

Leitura Le(LeitorCsv& leitor, std::string_view linha) {
    Leitura l;
    std::vector<std::string_view> extras;
    std::vector<std::string> guarda;
    try {
        l.Ponto = leitor.Le(linha, extras, guarda);
        l.Extras.assign(extras.begin(), extras.end());
    } catch (const ErroCampo& erro) {
        l.Campo = erro.Campo;
    }
    return l;
}

bool Iguais(const Leitura& a, const Leitura& b) {
    if (a.Ponto.has_value() != b.Ponto.has_value() || a.Campo != b.Campo || a.Extras != b.Extras)
        return false;
    return !a.Ponto || (a.Ponto->Primeira == b.Ponto->Primeira &&
                        a.Ponto->Segunda == b.Ponto->Segunda &&
                        a.Ponto->Altitude == b.Ponto->Altitude);
}

// The points and refusals of the batch run.
struct Registro : ObservadorLote {
    explicit Registro(const ResultadoLote& resultado) : Resultado(resultado) {}
    bool QuerRegistros() const override { return true; }
    void PontoRegistrado(const RegistroPonto& registro) override {
        Pontos.push_back({Resultado.Linha, *registro.Ponto});
        Extras.push_back(registro.Extras.size());
    }
    void LinhaRecusada(std::uint64_t linha, const std::string& mensagem) override {
        Recusadas.push_back({linha, mensagem});
    }
    const ResultadoLote& Resultado;
    std::vector<std::pair<std::uint64_t, PontoCalculado>> Pontos;
    std::vector<std::size_t> Extras;
    std::vector<std::pair<std::uint64_t, std::string>> Recusadas;
};

// The fields of a CSV line up to its last non-empty one (all of them with
// `todos`), counted here without the reader: a field that starts (after
// blanks) with '"' runs to the closing quote ("" is a quote inside) and
// anything after it up to the separator is dropped; another field is its
// text between separators, without surrounding blanks.
std::size_t CamposCheios(std::string_view linha, char sep, bool todos = false) {
    std::size_t campos = 0, cheios = 0, i = 0;
    for (;;) {
        ++campos;
        std::size_t j = i;
        while (j < linha.size() && (linha[j] == ' ' || linha[j] == '\t') && linha[j] != sep)
            ++j;
        bool cheio = false;
        std::size_t fim = 0;
        if (j < linha.size() && linha[j] == '"') {
            std::size_t k = j + 1;
            for (; k < linha.size(); ++k) {
                if (linha[k] != '"') {
                    cheio = true;
                } else if (k + 1 < linha.size() && linha[k + 1] == '"') {
                    cheio = true;
                    ++k;
                } else {
                    break;
                }
            }
            fim = linha.find(sep, k);
        } else {
            fim = linha.find(sep, i);
            const std::string_view texto = linha.substr(i, fim == std::string_view::npos ? fim : fim - i);
            cheio = texto.find_first_not_of(" \t") != std::string_view::npos;
        }
        if (cheio || todos)
            cheios = campos;
        if (fim == std::string_view::npos)
            return cheios;
        i = fim + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho < 1)
        return 0;
    const bool plano = (dados[0] & 1) != 0;
    const FormatoRegional& formato = FormatosFuzz[(dados[0] >> 1) & 3];
    const std::string_view arquivo(reinterpret_cast<const char*>(dados) + 1, tamanho - 1);

    // The lines as the batch reads them: whole, decoded one by one.
    std::vector<std::string> linhas;
    std::vector<bool> comCtrlZ; // a Ctrl+Z that does not end the file: refused
    {
        FonteMemoria fonte(arquivo);
        LeitorLinhas leitor(fonte, 4096, LeitorLinhas::Modo::Inteira);
        std::string bruta, conversao;
        std::uint64_t bytes = 0;
        while (leitor.Proxima(bruta, bytes)) {
            if (leitor.LinhaLonga())
                return 0; // refused by its size before the reader sees it
            linhas.emplace_back(DecodificaLinha(bruta, conversao));
            comCtrlZ.push_back(leitor.CtrlZNoMeio());
        }
    }
    if (linhas.empty() || comCtrlZ[0])
        return 0;

    // The reader on its own.
    std::optional<LeitorCsv> leitor;
    try {
        leitor.emplace(linhas[0], plano, formato);
    } catch (const ErroCampo& erro) {
        Confere(erro.Campo == "cabeçalho", "header refused naming '" + erro.Campo + "'");
    }
    std::vector<Leitura> lidas;
    if (leitor) {
        const char sep = leitor->Separador();
        Confere(sep == ';' || sep == ',' || sep == '\t', "separator that is none of ; , tab");
        const std::size_t colunas = leitor->NomesExtras().size() + 3; // at most
        for (std::size_t i = 1; i < linhas.size(); ++i) {
            if (comCtrlZ[i]) {
                lidas.push_back({std::nullopt, {}, "Ctrl+Z"});
                continue;
            }
            if (linhas[i].find_first_not_of(" \t") == std::string::npos) {
                lidas.emplace_back();
                continue;
            }
            LeitorCsv copia = *leitor;
            lidas.push_back(Le(*leitor, linhas[i]));
            const Leitura& l = lidas.back();
            Confere(Iguais(l, Le(copia, linhas[i])), "a copy of the reader reads otherwise");
            if (!l.Ponto && l.Campo == "campos") {
                Confere(CamposCheios(linhas[i], sep) > CamposCheios(linhas[0], sep, true),
                        "row refused for its fields with no more than the header's columns");
                continue;
            }
            if (!l.Ponto) {
                const std::size_t coluna = ColunaNomeada(l.Campo);
                Confere(coluna >= 1 && coluna <= colunas,
                        "refusal naming '" + l.Campo + "', not a column of the header");
                continue;
            }
            const CoordenadasCsv& c = *l.Ponto;
            Confere(std::isfinite(c.Primeira) && std::isfinite(c.Segunda) &&
                        std::isfinite(c.Altitude),
                    "point that is not finite: " + linhas[i]);
            Confere(plano || (std::fabs(c.Primeira) <= 90 && std::fabs(c.Segunda) <= 180),
                    "latitude or longitude out of range: " + linhas[i]);
            Confere(l.Extras.size() == leitor->NomesExtras().size(),
                    "extra fields other than the extra columns: " + linhas[i]);
        }
    }

    // Through the batch, which names the line.
    ConfiguracaoLote config;
    config.ArquivoEntrada = "pontos.csv";
    config.DataCalculo = std::chrono::year{2025} / 6 / 15;
    config.EntradaCsv = true;
    config.Tipo = plano ? TipoCoordenada::Utm : TipoCoordenada::Geodesica;
    config.ContinuarAposErro = true;
    config.Nucleos = 1;
    config.Separadores = formato;
    ModeloGeomagnetico modelo;
    ResultadoLote resultado;
    Registro observador(resultado);
    FonteMemoria fonte(arquivo);
    DestinoMemoria destino;
    try {
        const ModeloDoLote preparo = PreparaModeloLote(config, ModeloWmm2025(), modelo);
        const ConfirmaAviso semAviso;
        SaidaTexto texto(destino);
        ProcessaLote(fonte, texto, {config, preparo, modelo, semAviso, observador, resultado});
    } catch (const ErroLinha& erro) {
        Confere(!leitor && erro.Linha == 1 &&
                    std::string(erro.what()).starts_with("pontos.csv, linha 1, cabeçalho: "),
                std::string("batch stopped by: ") + erro.what());
        return 0;
    }
    Confere(leitor.has_value(), "header the reader refused taken by the batch");
    std::size_t naoBrancas = 0;
    for (const Leitura& l : lidas)
        naoBrancas += l.Ponto || !l.Campo.empty();
    Confere(observador.Recusadas.size() + observador.Pontos.size() == naoBrancas,
            "batch lines other than the reader's");
    for (const auto& [linha, mensagem] : observador.Recusadas) {
        Confere(linha >= 2 && linha - 2 < lidas.size(), "refused line out of the file");
        const std::string inicio = "pontos.csv, linha " + std::to_string(linha) + ", ";
        const Leitura& l = lidas[linha - 2];
        // A point the reader took is refused only for what the reader does
        // not check: a plane point beyond the pole, past the equator of its
        // hemisphere or far from its central meridian, an altitude out of range.
        const bool altitude = mensagem.starts_with(inicio + "altitude: a altitude deve");
        const bool plana = mensagem.starts_with(inicio + "norte e este: ") ||
                           mensagem.starts_with(inicio + "este: o ponto fica a mais de") ||
                           (mensagem.starts_with(inicio + "norte: ") &&
                            mensagem.find("(o equador)") != std::string::npos);
        Confere(l.Ponto ? (altitude || (plano && plana))
                        : mensagem.starts_with(inicio + l.Campo + ": "),
                "refusal of line " + std::to_string(linha) + " given as: " + mensagem);
        Confere(!altitude || !l.Ponto || l.Ponto->Altitude < AltitudeMinima ||
                    l.Ponto->Altitude > AltitudeMaxima,
                "altitude refused within range: line " + std::to_string(linha));
    }
    for (std::size_t i = 0; i < observador.Pontos.size(); ++i) {
        const auto& [linha, ponto] = observador.Pontos[i];
        Confere(linha >= 2 && linha - 2 < lidas.size() && lidas[linha - 2].Ponto,
                "batch point on a line the reader refused");
        const CoordenadasCsv& c = *lidas[linha - 2].Ponto;
        Confere(ponto.Altitude == c.Altitude && observador.Extras[i] == lidas[linha - 2].Extras.size(),
                "batch point other than the reader's: line " + std::to_string(linha));
        Confere(plano || (ponto.Latitude == c.Primeira && ponto.Longitude == c.Segunda),
                "batch point other than the reader's: line " + std::to_string(linha));
        Confere(std::fabs(ponto.Latitude) <= 90 && std::fabs(ponto.Longitude) <= 180,
                "batch point out of range: line " + std::to_string(linha));
    }
    return 0;
}
