// Writes the source of TabelaCoeficientes from the published coefficient files:
//   GeraTabela <igrf10coeffs.txt> <WMM2010.COF> <output .cpp>
// IGRF-10 gives the models 1900 to 2005 (its SV column, the 2005-2010 rates, belongs
// to the last epoch; every earlier epoch gets rates 0), WMM2010 the model 2010.
// Any surprise in the files stops the build with a message; nothing is written then.

#include "geomag/TabelaCoeficientes.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Par = std::pair<int, int>; // (n, m)

struct Coeficiente {
    double g = 0, h = 0, taxaG = 0, taxaH = 0; // nT, nT/year
    bool temG = false, temH = false;
};

struct Modelo {
    int grau = 0;
    double epoca = 0;
    std::map<Par, Coeficiente> coeficientes;
};

[[noreturn]] void Falha(const std::string& onde, const std::string& motivo) {
    throw std::runtime_error(onde + ": " + motivo);
}

double LeReal(const std::string& texto, const std::string& onde) {
    double valor = 0;
    const char* fim = texto.data() + texto.size();
    auto [ptr, erro] = std::from_chars(texto.data(), fim, valor);
    if (erro != std::errc() || ptr != fim)
        Falha(onde, "'" + texto + "' is not a number");
    return valor;
}

int LeInteiro(const std::string& texto, const std::string& onde) {
    int valor = 0;
    const char* fim = texto.data() + texto.size();
    auto [ptr, erro] = std::from_chars(texto.data(), fim, valor);
    if (erro != std::errc() || ptr != fim)
        Falha(onde, "'" + texto + "' is not an integer");
    return valor;
}

struct Palavra {
    std::string texto;
    std::size_t fim; // column just after its last character
};

std::vector<Palavra> Palavras(const std::string& linha) {
    std::vector<Palavra> palavras;
    std::size_t i = 0;
    while (i < linha.size()) {
        while (i < linha.size() && (linha[i] == ' ' || linha[i] == '\t' || linha[i] == '\r'))
            ++i;
        std::size_t inicio = i;
        while (i < linha.size() && linha[i] != ' ' && linha[i] != '\t' && linha[i] != '\r')
            ++i;
        if (i > inicio)
            palavras.push_back({linha.substr(inicio, i - inicio), i});
    }
    return palavras;
}

std::vector<std::string> Linhas(const std::string& caminho) {
    std::ifstream arquivo(caminho);
    if (!arquivo)
        Falha(caminho, "cannot be opened");
    std::vector<std::string> linhas;
    for (std::string linha; std::getline(arquivo, linha);)
        linhas.push_back(linha);
    return linhas;
}

// The degree of a model is the highest n present; every pair up to it must be there.
void FechaModelo(Modelo& modelo, const std::string& onde) {
    if (modelo.coeficientes.empty())
        Falha(onde, "model without coefficients");
    modelo.grau = modelo.coeficientes.rbegin()->first.first;
    if (modelo.grau < 1 || modelo.grau > 13)
        Falha(onde, "degree out of range");
    const bool completo =
        static_cast<int>(modelo.coeficientes.size()) == pexal::NumCoeficientes(modelo.grau);
    for (const auto& [par, c] : modelo.coeficientes)
        if (!completo || !c.temG || c.temH != (par.second > 0))
            Falha(onde, "incomplete model of epoch " + std::to_string(modelo.epoca));
}

// The IGRF table: one row per coefficient ("g"/"h", n, m), one column per epoch plus
// "SV". Values stand right-aligned under their heading (the SV values one column
// further right), and a blank cell means the coefficient is not in that model.
std::vector<Modelo> LeIgrf(const std::string& caminho) {
    const auto linhas = Linhas(caminho);
    if (linhas.empty())
        Falha(caminho, "empty file");
    const auto titulos = Palavras(linhas[0]);
    if (titulos.size() < 5 || titulos[0].texto != "g/h" || titulos.back().texto != "SV")
        Falha(caminho, "unexpected heading");

    std::vector<Modelo> modelos;
    std::vector<std::size_t> fimColuna; // epochs, then SV
    for (std::size_t i = 3; i < titulos.size(); ++i) {
        fimColuna.push_back(titulos[i].fim);
        if (i + 1 < titulos.size()) {
            Modelo m;
            m.epoca = LeReal(titulos[i].texto, caminho + ":1");
            modelos.push_back(m);
        }
    }
    const std::size_t colunaSv = modelos.size();

    for (std::size_t l = 1; l < linhas.size(); ++l) {
        const std::string onde = caminho + ":" + std::to_string(l + 1);
        const auto palavras = Palavras(linhas[l]);
        if (palavras.empty())
            continue;
        if (palavras.size() < 4 || (palavras[0].texto != "g" && palavras[0].texto != "h"))
            Falha(onde, "unexpected row");
        const bool ehG = palavras[0].texto == "g";
        const int n = LeInteiro(palavras[1].texto, onde);
        const int m = LeInteiro(palavras[2].texto, onde);
        if (n < 1 || n > 13 || m < 0 || m > n || (!ehG && m == 0))
            Falha(onde, "degree or order out of range");

        std::vector<bool> usada(fimColuna.size(), false);
        for (std::size_t p = 3; p < palavras.size(); ++p) {
            std::size_t coluna = fimColuna.size();
            for (std::size_t c = 0; c < fimColuna.size(); ++c) {
                const std::size_t fim = palavras[p].fim;
                if (fim >= fimColuna[c] && fim <= fimColuna[c] + 1)
                    coluna = c;
            }
            if (coluna == fimColuna.size() || usada[coluna])
                Falha(onde, "value '" + palavras[p].texto + "' under no heading");
            usada[coluna] = true;
            const double valor = LeReal(palavras[p].texto, onde);
            // The SV column holds the rates of the last epoch.
            Modelo& modelo = modelos[coluna == colunaSv ? colunaSv - 1 : coluna];
            Coeficiente& c = modelo.coeficientes[{n, m}];
            if (coluna == colunaSv) {
                (ehG ? c.taxaG : c.taxaH) = valor;
            } else {
                if (ehG ? c.temG : c.temH)
                    Falha(onde, "repeated coefficient");
                (ehG ? c.g : c.h) = valor;
                (ehG ? c.temG : c.temH) = true;
            }
        }
    }
    for (auto& modelo : modelos)
        FechaModelo(modelo, caminho);
    return modelos;
}

// The WMM file: a line with the epoch, then "n m g h rate-g rate-h" lines up to a line of 9s.
Modelo LeWmm(const std::string& caminho) {
    const auto linhas = Linhas(caminho);
    if (linhas.empty())
        Falha(caminho, "empty file");
    const auto titulo = Palavras(linhas[0]);
    if (titulo.empty())
        Falha(caminho + ":1", "no epoch");
    Modelo modelo;
    modelo.epoca = LeReal(titulo[0].texto, caminho + ":1");
    bool terminou = false;
    for (std::size_t l = 1; l < linhas.size() && !terminou; ++l) {
        const std::string onde = caminho + ":" + std::to_string(l + 1);
        const auto palavras = Palavras(linhas[l]);
        if (palavras.empty())
            continue;
        if (palavras[0].texto.rfind("9999", 0) == 0) {
            terminou = true;
            continue;
        }
        if (palavras.size() != 6)
            Falha(onde, "expected n m g h rate-g rate-h");
        const int n = LeInteiro(palavras[0].texto, onde);
        const int m = LeInteiro(palavras[1].texto, onde);
        if (n < 1 || n > 13 || m < 0 || m > n || modelo.coeficientes.count({n, m}))
            Falha(onde, "degree or order out of range or repeated");
        Coeficiente c{LeReal(palavras[2].texto, onde),
                      LeReal(palavras[3].texto, onde),
                      LeReal(palavras[4].texto, onde),
                      LeReal(palavras[5].texto, onde),
                      true,
                      m > 0};
        if (m == 0 && (c.h != 0 || c.taxaH != 0))
            Falha(onde, "h of order 0");
        modelo.coeficientes[{n, m}] = c;
    }
    if (!terminou)
        Falha(caminho, "no closing line of 9s");
    FechaModelo(modelo, caminho);
    return modelo;
}

std::string Real(double valor) {
    char texto[64];
    auto [fim, erro] = std::to_chars(texto, texto + sizeof texto, valor);
    if (erro != std::errc())
        Falha("output", "number not written");
    return std::string(texto, fim);
}

std::string Registro(double a, double b, double c, double d) {
    return "    {" + Real(a) + ", " + Real(b) + ", " + Real(c) + ", " + Real(d) + "},\n";
}

std::string Fonte(const std::vector<Modelo>& modelos) {
    std::ostringstream texto;
    texto << "// Generated by GeraTabela from igrf10coeffs.txt and WMM2010.COF; do not edit.\n"
          << "#include \"geomag/TabelaCoeficientes.h\"\n\n"
          << "namespace pexal {\n\n"
          << "const double TabelaCoeficientes[TotalRegistros][4] = {\n";
    int registros = 0;
    double epocaEsperada = 1900;
    for (const auto& modelo : modelos) {
        // The model search steps through every epoch from 1900 to 2010 in fives.
        if (modelo.epoca != epocaEsperada)
            Falha("models", "epoch " + Real(modelo.epoca) + " where " + Real(epocaEsperada) +
                                " was expected");
        epocaEsperada += 5;
        texto << Registro(modelo.grau, modelo.epoca, modelo.epoca + 5, 0);
        for (const auto& [par, c] : modelo.coeficientes)
            texto << Registro(c.g, c.h, c.taxaG, c.taxaH);
        registros += 1 + static_cast<int>(modelo.coeficientes.size());
    }
    if (epocaEsperada != 2015)
        Falha("models", "the last epoch is not 2010");
    if (registros != pexal::TotalRegistros)
        Falha("models", std::to_string(registros) + " records instead of " +
                            std::to_string(pexal::TotalRegistros));
    texto << "};\n\n} // namespace pexal\n";
    return texto.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s igrf10coeffs.txt WMM2010.COF output.cpp\n", argv[0]);
        return 2;
    }
    try {
        auto modelos = LeIgrf(argv[1]);
        modelos.push_back(LeWmm(argv[2]));
        const std::string fonte = Fonte(modelos);
        std::ofstream saida(argv[3], std::ios::binary | std::ios::trunc);
        saida << fonte;
        saida.close();
        if (!saida)
            Falha(argv[3], "cannot be written");
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "GeraTabela: %s\n", erro.what());
        std::remove(argv[3]);
        return 1;
    }
    return 0;
}
