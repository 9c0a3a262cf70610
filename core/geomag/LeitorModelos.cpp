// SPDX-License-Identifier: GPL-3.0-or-later
#include "geomag/LeitorModelos.h"

#include "text/Codificacao.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <vector>

namespace pexal {

namespace {

// Turns the text of a geomagnetic model file into a ModeloCampo, or throws ErroModelo with the
// file's name and, once parsing has reached one, the line. LeArquivoModelo loads the file and
// picks the parser by content. Both parsers use the same helpers: text is cut into views, numbers
// are read strictly, degree and order are checked, and a presence table is filled along the way
// and searched for gaps at the end. DefineGraus comes last because it measures fields and rates
// already in place. The views point into the caller's text, which must stay alive during parsing.
constexpr double AnosAposUltimaEpoca = 5; // span of a model after its last epoch

// Fim counts bytes from 0 and a tab as one column: in "g  1  0" the word "1" has Fim 4.
// ColunaDoValor compares these edges between heading and row.
struct Palavra {
    std::string_view Texto;
    std::size_t Fim; // column just after its last character
};

std::vector<Palavra> Palavras(std::string_view linha) {
    std::vector<Palavra> palavras;
    std::size_t i = 0;
    // The carriage return counts as blank, so files with CRLF line ends give the same words as
    // those with LF.
    const auto branco = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < linha.size()) {
        while (i < linha.size() && branco(linha[i]))
            ++i;
        const std::size_t inicio = i;
        while (i < linha.size() && !branco(linha[i]))
            ++i;
        if (i > inicio)
            palavras.push_back({linha.substr(inicio, i - inicio), i});
    }
    return palavras;
}

// Empty lines are kept so that index + 1 is the line number in messages. A final newline adds no
// line: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> Linhas(std::string_view texto) {
    std::vector<std::string_view> linhas;
    while (!texto.empty()) {
        const std::size_t fim = texto.find('\n');
        linhas.push_back(texto.substr(0, fim));
        if (fim == std::string_view::npos)
            break;
        texto.remove_prefix(fim + 1);
    }
    return linhas;
}

// Where a message points: "igrf14coeffs.txt, linha 17".
class Local {
public:
    explicit Local(const std::string& nome) : Nome(nome) {}
    // Takes the index from Linhas, counted from 0. Numero stays 0 until the first call, and Falha
    // then names the file alone.
    void Linha(std::size_t indice) { Numero = indice + 1; }
    [[noreturn]] void Falha(const std::string& motivo) const {
        if (Numero == 0)
            throw ErroModelo(Nome + ": " + motivo);
        throw ErroModelo(Nome + ", linha " + std::to_string(Numero) + ": " + motivo);
    }

private:
    std::string Nome;
    std::size_t Numero = 0;
};

// from_chars also reads "inf" and "nan": no number of a model file.
double LeReal(std::string_view texto, const Local& local) {
    double valor = 0;
    const char* fim = texto.data() + texto.size();
    const auto [ptr, erro] = std::from_chars(texto.data(), fim, valor);
    // The whole word must be consumed, so "12abc" fails. from_chars ignores the locale and takes
    // no leading plus sign: the decimal mark is a point and "+5" is refused.
    if (erro != std::errc() || ptr != fim || !std::isfinite(valor))
        local.Falha("'" + std::string(texto) + "' não é um número");
    return valor;
}

// Coefficients and rates, nT and nT/year: the largest published are some
// 32000 nT; far larger ones would overflow the synthesis.
constexpr double ValorMaximo = 1e6;

double LeCoeficiente(std::string_view texto, const Local& local) {
    const double valor = LeReal(texto, local);
    if (std::fabs(valor) > ValorMaximo)
        local.Falha("'" + std::string(texto) +
                    "' está fora da faixa de um coeficiente (até 1000000 nT)");
    return valor;
}

// An epoch is a year, as in a COF file's first line.
double LeEpoca(std::string_view texto, const Local& local) {
    const double ano = LeReal(texto, local);
    if (!(ano > 0 && ano < 10000))
        local.Falha("a época deve ser um ano");
    return ano;
}

int LeInteiro(std::string_view texto, const Local& local) {
    int valor = 0;
    const char* fim = texto.data() + texto.size();
    const auto [ptr, erro] = std::from_chars(texto.data(), fim, valor);
    // "1.0" fails because reading stops at the point; a value too large for int fails through the
    // error code.
    if (erro != std::errc() || ptr != fim)
        local.Falha("'" + std::string(texto) + "' não é um número inteiro");
    return valor;
}

// Degree n and order m of a coefficient row, checked.
void ConfereGrau(int n, int m, bool ehH, const Local& local) {
    // Runs before n and m are used as indices: the presence tables have GrauMaximoModelo + 1 rows
    // and columns, so a pair that passes fits them.
    if (n > GrauMaximoModelo)
        local.Falha("grau " + std::to_string(n) + " acima de " +
                    std::to_string(GrauMaximoModelo) + ", o maior que o programa aceita");
    if (n < 1 || m < 0 || m > n || (ehH && m == 0))
        local.Falha("grau " + std::to_string(n) + " e ordem " + std::to_string(m) +
                    " não formam um coeficiente");
}

// Every pair (n, m) up to the highest degree present must have its g (and h for m > 0).
void ConfereCompleto(const std::vector<std::vector<std::vector<bool>>>& tem, int grau,
                     const Local& local) {
    for (int n = 1; n <= grau; ++n)
        for (int m = 0; m <= n; ++m)
            if (!tem[0][n][m] || (m > 0 && !tem[1][n][m]))
                local.Falha("falta o coeficiente " + std::string(tem[0][n][m] ? "h" : "g") +
                            "(" + std::to_string(n) + "," + std::to_string(m) + ")");
}

// Indexed [0 for g, 1 for h][n][m], all false at first. The extra row and column let degree
// GrauMaximoModelo itself be an index.
std::vector<std::vector<std::vector<bool>>> SemCoeficientes() {
    return std::vector<std::vector<std::vector<bool>>>(
        2, std::vector<std::vector<bool>>(GrauMaximoModelo + 1,
                                          std::vector<bool>(GrauMaximoModelo + 1)));
}

// The column of a value: the heading (epochs, then SV) whose right edge it
// stands under; the SV values may stand one column further right.
std::size_t ColunaDoValor(const Palavra& valor, const std::vector<std::size_t>& fimColuna) {
    // With headings ending at 12 and 20, a value ending at 12 or 13 belongs to column 0, and one
    // ending at 14 to none. The list's size as result means no column.
    for (std::size_t c = 0; c < fimColuna.size(); ++c)
        if (valor.Fim >= fimColuna[c] && valor.Fim <= fimColuna[c] + 1)
            return c;
    return fimColuna.size();
}

} // namespace

ModeloCampo LeTabelaIgrf(std::string_view texto, const std::string& nome, TaxasIgrf taxas) {
    Local local(nome);
    const auto linhas = Linhas(texto);
    std::size_t l = 0;
    for (; l < linhas.size(); ++l) { // comment lines may come first
        const auto palavras = Palavras(linhas[l]);
        if (!palavras.empty() && palavras[0].Texto == "g/h")
            break;
    }
    if (l == linhas.size())
        local.Falha("não tem a linha de títulos \"g/h n m ...\" de uma tabela IGRF");
    local.Linha(l);
    const auto titulos = Palavras(linhas[l]);
    // The last heading is the SV column: "SV", or its years as in "2025-30".
    const std::string_view ultimo = titulos.back().Texto;
    // A dash in front would be a minus sign, not a range of years: "2025-30" passes, "-30" does
    // not.
    const bool temSv = ultimo.find("SV") != std::string_view::npos ||
                       (ultimo.find('-') != std::string_view::npos && ultimo.front() != '-');
    // Five headings are the least that hold "g/h n m", one epoch and the SV column.
    if (titulos.size() < 5 || titulos[1].Texto != "n" || titulos[2].Texto != "m" || !temSv)
        local.Falha("títulos inesperados: esperava \"g/h n m\", as épocas e \"SV\"");

    ModeloCampo modelo;
    std::vector<std::size_t> fimColuna; // epochs, then SV
    for (std::size_t i = 3; i < titulos.size(); ++i) {
        fimColuna.push_back(titulos[i].Fim);
        // The last heading gives a column edge but no epoch, so fimColuna has one entry more than
        // Epocas and the SV column's index equals the number of epochs.
        if (i + 1 < titulos.size()) {
            EpocaCampo epoca;
            epoca.Ano = LeEpoca(titulos[i].Texto, local);
            // Strictly rising years keep the interval that divides the slopes below above zero,
            // and EpocaDoAno relies on this order.
            if (!modelo.Epocas.empty() && !(epoca.Ano > modelo.Epocas.back().Ano))
                local.Falha("as épocas não estão em ordem crescente");
            modelo.Epocas.push_back(epoca);
        }
    }
    const std::size_t colunaSv = modelo.Epocas.size();
    std::vector<decltype(SemCoeficientes())> tem(colunaSv, SemCoeficientes());
    CoeficientesGauss sv;

    for (++l; l < linhas.size(); ++l) {
        local.Linha(l);
        const auto palavras = Palavras(linhas[l]);
        if (palavras.empty())
            continue;
        if (palavras.size() < 4 || (palavras[0].Texto != "g" && palavras[0].Texto != "h"))
            local.Falha("esperava uma linha \"g n m valores\" ou \"h n m valores\"");
        const bool ehH = palavras[0].Texto == "h";
        const int n = LeInteiro(palavras[1].Texto, local);
        const int m = LeInteiro(palavras[2].Texto, local);
        ConfereGrau(n, m, ehH, local);

        // A full row is read by position; one with blank cells by alignment.
        const bool completa = palavras.size() == 3 + fimColuna.size();
        std::vector<bool> usada(fimColuna.size(), false);
        for (std::size_t p = 3; p < palavras.size(); ++p) {
            const std::size_t coluna = completa ? p - 3 : ColunaDoValor(palavras[p], fimColuna);
            // Also refuses a second value that falls under a heading already taken in this row.
            if (coluna == fimColuna.size() || usada[coluna])
                local.Falha("o valor '" + std::string(palavras[p].Texto) +
                            "' não está sob nenhum título");
            usada[coluna] = true;
            const double valor = LeCoeficiente(palavras[p].Texto, local);
            if (coluna == colunaSv) {
                // The table is grown to degree n before it is indexed, here and for the epochs
                // below, since rows arrive one at a time.
                sv.Amplia(n);
                (ehH ? sv.H : sv.G)[n][m] = valor;
                continue;
            }
            if (tem[coluna][ehH][n][m])
                local.Falha("coeficiente repetido");
            tem[coluna][ehH][n][m] = true;
            modelo.Epocas[coluna].Campo.Amplia(n);
            (ehH ? modelo.Epocas[coluna].Campo.H : modelo.Epocas[coluna].Campo.G)[n][m] = valor;
        }
    }
    if (modelo.Epocas.empty())
        local.Falha("nenhuma época");

    // Each epoch complete up to its own degree (a blank cell is a coefficient
    // that the epoch does not have; a 0 counts as given).
    for (std::size_t e = 0; e < colunaSv; ++e) {
        // The degree is the highest n whose g(n,0) is given. If those cells stop at n = 10, all
        // 120 coefficients up to degree 10 must be there; a hole at a lower n is caught by
        // ConfereCompleto.
        int grau = 0;
        for (int n = 1; n <= GrauMaximoModelo; ++n)
            if (tem[e][0][n][0])
                grau = n;
        if (grau == 0)
            local.Falha("a época " + std::to_string(modelo.Epocas[e].Ano) + " não tem coeficientes");
        ConfereCompleto(tem[e], grau, local);
    }

    // Rates: the slope to the next epoch (a coefficient missing there counts
    // as 0), or none; the SV column after the last epoch.
    for (std::size_t e = 0; e + 1 < colunaSv; ++e) {
        EpocaCampo& atual = modelo.Epocas[e];
        if (taxas == TaxasIgrf::Nulas)
            continue;
        const EpocaCampo& proxima = modelo.Epocas[e + 1];
        const double intervalo = proxima.Ano - atual.Ano; // years
        // Neighbouring epochs may differ in degree. The current one is grown to the larger, so its
        // cells can be indexed for degrees that only the next epoch has.
        const int grau = std::max(atual.Campo.Grau(), proxima.Campo.Grau());
        atual.Campo.Amplia(grau);
        atual.Taxas.Amplia(grau);
        for (int n = 1; n <= grau; ++n)
            for (int m = 0; m <= n; ++m) {
                // From -30000 nT in 2000 to -29950 nT in 2005 the rate is 50 / 5 = 10 nT/year.
                // Valor, not an index, reads the next epoch because its table may be the shorter
                // one.
                atual.Taxas.G[n][m] = (proxima.Campo.G.Valor(n, m) - atual.Campo.G[n][m]) / intervalo;
                atual.Taxas.H[n][m] = (proxima.Campo.H.Valor(n, m) - atual.Campo.H[n][m]) / intervalo;
            }
    }
    modelo.Epocas.back().Taxas = sv;
    modelo.Inicio = modelo.Epocas.front().Ano;
    modelo.Fim = modelo.Epocas.back().Ano + AnosAposUltimaEpoca;
    DefineGraus(modelo);
    return modelo;
}

ModeloCampo LeArquivoCof(std::string_view texto, const std::string& nome) {
    Local local(nome);
    const auto linhas = Linhas(texto);
    std::size_t l = 0;
    while (l < linhas.size() && Palavras(linhas[l]).empty())
        ++l;
    if (l == linhas.size())
        local.Falha("arquivo vazio");
    local.Linha(l);
    EpocaCampo epoca;
    // Its first line must be a model's title line (epoch, name, date), or it
    // is some other file: named without quoting what it holds.
    double ano = 0;
    // The word list is a temporary, but the view points into texto and outlives it.
    const std::string_view primeira = Palavras(linhas[l])[0].Texto;
    const auto [fim, erro] = std::from_chars(primeira.data(), primeira.data() + primeira.size(), ano);
    // This first attempt only chooses the clearer message; LeEpoca then reads the word again and
    // checks that it is finite and within range.
    if (erro != std::errc() || fim != primeira.data() + primeira.size())
        local.Falha("não é um arquivo de modelo: a primeira linha não começa pela época do "
                    "modelo (um arquivo .COF começa como \"2025.0 WMM-2025 11/13/2024\")");
    epoca.Ano = LeEpoca(primeira, local);

    auto tem = SemCoeficientes();
    int grau = 0;
    bool fechado = false;
    for (++l; l < linhas.size() && !fechado; ++l) {
        local.Linha(l);
        const auto palavras = Palavras(linhas[l]);
        if (palavras.empty())
            continue;
        // Tested before the word count, since the closing line need not have six words. Whatever
        // follows it in the file is not read.
        if (palavras[0].Texto.starts_with("9999")) {
            fechado = true;
            continue;
        }
        if (palavras.size() != 6)
            local.Falha("esperava seis valores: n m g h taxa-g taxa-h");
        const int n = LeInteiro(palavras[0].Texto, local);
        const int m = LeInteiro(palavras[1].Texto, local);
        ConfereGrau(n, m, false, local);
        if (tem[0][n][m])
            local.Falha("coeficiente repetido");
        const double g = LeCoeficiente(palavras[2].Texto, local);
        const double h = LeCoeficiente(palavras[3].Texto, local);
        const double taxaG = LeCoeficiente(palavras[4].Texto, local);
        const double taxaH = LeCoeficiente(palavras[5].Texto, local);
        // The h term is multiplied by sin(m * longitude), which is 0 for order 0, so the column
        // can only hold a filler there.
        if (m == 0 && (h != 0 || taxaH != 0))
            local.Falha("h de ordem 0 deve ser 0");
        tem[0][n][m] = true;
        tem[1][n][m] = m > 0;
        epoca.Campo.Amplia(n);
        epoca.Taxas.Amplia(n);
        epoca.Campo.G[n][m] = g;
        epoca.Campo.H[n][m] = h;
        epoca.Taxas.G[n][m] = taxaG;
        epoca.Taxas.H[n][m] = taxaH;
        // Rows may come in any order; the highest degree seen decides what ConfereCompleto
        // demands.
        grau = std::max(grau, n);
    }
    // Without this check, a file cut off just after a complete degree would pass as a smaller
    // model.
    if (!fechado)
        local.Falha("falta a linha final de 9");
    if (grau == 0)
        local.Falha("nenhum coeficiente");
    ConfereCompleto(tem, grau, local);

    ModeloCampo modelo;
    modelo.Epocas.push_back(epoca);
    modelo.Inicio = epoca.Ano;
    modelo.Fim = epoca.Ano + AnosAposUltimaEpoca;
    DefineGraus(modelo);
    return modelo;
}

ModeloCampo LeArquivoModelo(const std::filesystem::path& caminho) {
    const std::string nome = Utf8DoCaminho(caminho.filename());
    std::ifstream arquivo(caminho, std::ios::binary);
    if (!arquivo)
        throw ErroModelo(nome + ": não foi possível abrir o arquivo");
    constexpr std::size_t TamanhoMaximo = 1 << 20; // bytes; the published files are 5 to 530 KiB
    // One byte beyond the limit is requested, so an oversized file shows itself by filling the
    // buffer: 1048576 bytes pass, 1048577 do not.
    std::string texto(TamanhoMaximo + 1, '\0');
    arquivo.read(texto.data(), static_cast<std::streamsize>(texto.size()));
    // A file shorter than the buffer ends the read in a failed stream state, which is normal here;
    // gcount tells how much arrived.
    texto.resize(static_cast<std::size_t>(arquivo.gcount()));
    if (texto.size() > TamanhoMaximo)
        throw ErroModelo(nome + ": arquivo grande demais para um modelo");

    // "g/h" anywhere selects the IGRF parser, which still requires it as the first word of a line.
    // An empty file goes to the COF parser and fails there.
    const bool igrf = texto.find("g/h") != std::string::npos;
    ModeloCampo modelo = igrf ? LeTabelaIgrf(texto, nome) : LeArquivoCof(texto, nome);
    // The parsers use the name only in messages, so Nome and Origem are set here.
    modelo.Nome = Utf8DoCaminho(caminho.stem());
    modelo.Origem = Utf8DoCaminho(caminho);
    return modelo;
}

} // namespace pexal
