// SPDX-License-Identifier: GPL-3.0-or-later
#include "ponto/LeituraLados.h"

#include "ponto/Rumos.h"
#include "text/Erros.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace pexal {

namespace {

// Parses the sides of a perimeter from text, one line at a time: trim, skip blanks and comments,
// split into fields, then read bearing and distance. Only the first line with content can be taken
// as a header; from there on, a bad line throws an ErroLinha with its number. The helpers that
// test or read a distance answer with an empty optional, leaving the wording of the error to
// LeLados.
std::string_view Apara(std::string_view t) {
    const std::size_t inicio = t.find_first_not_of(" \t\r");
    if (inicio == std::string_view::npos)
        return {};
    return t.substr(inicio, t.find_last_not_of(" \t\r") - inicio + 1);
}

// One ";" anywhere makes it the separator, and tabs are then ordinary text inside fields. The
// result has at least one field, so campos[0] exists, and a closing ";" adds an empty one.
std::vector<std::string_view> Campos(std::string_view linha) {
    const char separador = linha.find(';') != std::string_view::npos ? ';' : '\t';
    std::vector<std::string_view> campos;
    std::size_t inicio = 0;
    while (true) {
        const std::size_t fim = linha.find(separador, inicio);
        campos.push_back(Apara(linha.substr(inicio, fim - inicio)));
        if (fim == std::string_view::npos)
            return campos;
        inicio = fim + 1;
    }
}

// Metres; nothing for a text that is not a distance.
std::optional<double> LeDistancia(std::string_view texto) {
    // A lone "m" is left uncut, and the loop below then refuses it as a non-digit.
    if (texto.size() > 1 && texto.back() == 'm')
        texto = Apara(texto.substr(0, texto.size() - 1));
    const bool comVirgula = texto.find(',') != std::string_view::npos;
    std::string numero;
    for (const char c : texto) {
        // "1.234,56" reads as 1234.56, but "1.234" has no comma, so its point is the decimal one
        // and it reads as 1.234.
        if (c == '.' && comVirgula)
            continue; // thousands
        if (c == ',')
            numero += '.';
        else if ((c >= '0' && c <= '9') || c == '.')
            numero += c;
        else
            return std::nullopt;
    }
    // Refuses repeated decimal marks, such as "1,2,3" or "1.234.567".
    if (numero.empty() || numero.find('.') != numero.rfind('.'))
        return std::nullopt;
    char* fim = nullptr;
    const double valor = std::strtod(numero.c_str(), &fim);
    // The end check refuses a lone ".", from which strtod reads nothing; isfinite refuses digits
    // too many for a double.
    if (fim != numero.c_str() + numero.size() || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

// LeRumo reports failure by throwing, so the test is a trial read whose value is dropped.
bool EhRumo(std::string_view texto) {
    try {
        LeRumo(texto);
        return true;
    } catch (const ErroCampo&) {
        return false;
    }
}

} // namespace

std::vector<LadoPoligonal> LeLados(std::string_view texto, const std::string& arquivo,
                                   bool cabecalho) {
    if (texto.substr(0, 3) == "\xEF\xBB\xBF")
        texto.remove_prefix(3);
    std::vector<LadoPoligonal> lados;
    bool primeira = cabecalho;
    unsigned long long numeroLinha = 0;
    std::size_t inicio = 0;
    // With <=, empty text or text ending in a line break yields one last empty line, which is
    // skipped. `inicio` then passes the size and the loop ends.
    while (inicio <= texto.size()) {
        const std::size_t fim = std::min(texto.find('\n', inicio), texto.size());
        const std::string_view linha = Apara(texto.substr(inicio, fim - inicio));
        inicio = fim + 1;
        // Counted before any skip, so that error messages give the line's place in the whole text.
        ++numeroLinha;
        if (linha.empty() || linha.front() == '#')
            continue;
        const std::vector<std::string_view> campos = Campos(linha);
        // A header has neither a bearing nor a distance.
        const bool eCabecalho = primeira && !EhRumo(campos[0]) &&
                                (campos.size() < 2 || !LeDistancia(campos[1]));
        // Blank and "#" lines do not reach this point, so a header may follow them. A second
        // header line would be read as a side and throw.
        primeira = false;
        if (eCabecalho)
            continue;
        if (campos.size() < 2)
            throw ErroLinha(arquivo, numeroLinha, "distância", "falta a distância do lado.");
        if (campos.size() > 3)
            throw ErroLinha(arquivo, numeroLinha, "linha",
                            "campos demais (rumo; distância; vértice).");
        LadoPoligonal lado;
        lado.Texto = std::string(campos[0]);
        // LeRumo knows neither text nor line; its field and detail are kept and the position is
        // added.
        try {
            lado.Azimute = LeRumo(campos[0]);
        } catch (const ErroCampo& erro) {
            throw ErroLinha(arquivo, numeroLinha, erro.Campo, erro.Detalhe);
        }
        const std::optional<double> distancia = LeDistancia(campos[1]);
        if (!distancia || !(*distancia > 0))
            throw ErroLinha(arquivo, numeroLinha, "distância",
                            "'" + std::string(campos[1]) + "' não é uma distância maior que zero.");
        lado.Distancia = *distancia;
        if (campos.size() == 3)
            lado.Vertice = std::string(campos[2]);
        lados.push_back(std::move(lado));
    }
    return lados;
}

} // namespace pexal
