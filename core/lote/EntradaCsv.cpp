// SPDX-License-Identifier: GPL-3.0-or-later
#include "lote/EntradaCsv.h"

#include "text/Erros.h"
#include "text/LeituraAngulo.h"
#include "text/LeituraCampos.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pexal {

namespace {

// Turns a CSV header into a map of columns, then each row into coordinates and extra fields. The
// LeitorCsv constructor picks the separator and gives each column its role; Le splits rows with
// the same Divide, checks their width and reads the values through Numero. The fields of a row are
// views into its text or into `guarda`, so both must outlive them. Le rewrites Campos on every
// call, so threads can't share one reader for it. Missing columns, surplus fields and malformed
// plain numbers raise ErroCampo.
std::string_view SemBrancos(std::string_view texto) {
    const auto inicio = texto.find_first_not_of(" \t");
    if (inicio == std::string_view::npos)
        return {};
    return texto.substr(inicio, texto.find_last_not_of(" \t") - inicio + 1);
}

// Splits `linha` at `sep` outside quotes; quoted fields lose their quotes
// (doubled quotes inside become one, kept in `guarda`).
void Divide(std::string_view linha, char sep, std::vector<std::string_view>& campos,
            std::vector<std::string>& guarda) {
    campos.clear();
    guarda.clear();
    // Each quoted field uses at least one byte of the line, so this is always enough room. Without
    // it, growth would move the strings and leave views in `campos` dangling.
    guarda.reserve(linha.size()); // views into it stay valid
    std::size_t i = 0;
    while (true) {
        std::size_t j = i;
        // A tab that is the separator must not be skipped as a blank: the empty first field of a
        // tab followed by "a" in quotes would vanish, and "a" would land one column too early.
        while (j < linha.size() && (linha[j] == ' ' || linha[j] == '\t') && linha[j] != sep)
            ++j;
        if (j < linha.size() && linha[j] == '"') {
            std::string texto;
            std::size_t k = j + 1;
            for (; k < linha.size(); ++k) {
                if (linha[k] == '"') {
                    if (k + 1 < linha.size() && linha[k + 1] == '"') {
                        texto.push_back('"');
                        ++k;
                        continue;
                    }
                    break;
                }
                texto.push_back(linha[k]);
            }
            guarda.push_back(std::move(texto));
            campos.push_back(guarda.back());
            // Searching from the closing quote keeps separators inside the quotes out of play. An
            // unclosed quote leaves k at the end of the line, so that field takes the rest and is
            // the last.
            const std::size_t fim = linha.find(sep, k);
            if (fim == std::string_view::npos)
                return;
            i = fim + 1;
            continue;
        }
        const std::size_t fim = linha.find(sep, i);
        campos.push_back(SemBrancos(linha.substr(i, fim == std::string_view::npos ? fim : fim - i)));
        if (fim == std::string_view::npos)
            return;
        i = fim + 1;
    }
}

// A number with a decimal comma or point.
bool LeDecimal(std::string_view texto, double& valor) {
    std::string numero(SemBrancos(texto));
    std::replace(numero.begin(), numero.end(), ',', '.');
    // std::from_chars doesn't accept a leading plus sign.
    if (!numero.empty() && numero.front() == '+')
        numero.erase(0, 1);
    const auto [fim, erro] = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
    // The whole text must be used up: "1.234,5" becomes "1.234.5", parsing stops at the second
    // point and the value is refused. The isfinite test is there because from_chars also reads
    // "inf" and "nan".
    return erro == std::errc{} && fim == numero.data() + numero.size() && std::isfinite(valor);
}

} // namespace

// Lets header names match whatever their case, spacing or listed accents: "Elevação " gives
// "elevacao". Accented letters take several bytes in UTF-8, so they are compared as whole
// sequences before the step that lowers single bytes.
std::string NomeNormalizado(std::string_view nome) {
    static const std::pair<std::string_view, char> acentos[] = {
        {"á", 'a'}, {"à", 'a'}, {"â", 'a'}, {"ã", 'a'}, {"é", 'e'}, {"ê", 'e'}, {"í", 'i'},
        {"ó", 'o'}, {"ô", 'o'}, {"õ", 'o'}, {"ú", 'u'}, {"ç", 'c'}, {"Á", 'a'}, {"À", 'a'},
        {"Â", 'a'}, {"Ã", 'a'}, {"É", 'e'}, {"Ê", 'e'}, {"Í", 'i'}, {"Ó", 'o'}, {"Ô", 'o'},
        {"Õ", 'o'}, {"Ú", 'u'}, {"Ç", 'c'}};
    if (nome.substr(0, 3) == "\xEF\xBB\xBF")
        nome.remove_prefix(3);
    std::string resultado;
    for (std::size_t i = 0; i < nome.size();) {
        bool trocado = false;
        for (const auto& [acento, letra] : acentos)
            if (nome.substr(i, acento.size()) == acento) {
                resultado.push_back(letra);
                i += acento.size();
                trocado = true;
                break;
            }
        if (trocado)
            continue;
        const char c = nome[i++];
        if (c != ' ' && c != '\t' && c != '"')
            resultado.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return resultado;
}

LeitorCsv::LeitorCsv(std::string_view cabecalho, bool plano, const FormatoRegional& formato)
    : Plano(plano), Formato(formato) {
    if (cabecalho.substr(0, 3) == "\xEF\xBB\xBF")
        cabecalho.remove_prefix(3);
    // The order of the candidates decides, not their position in the header: "lat;lon;x,y" splits
    // at ";" and the comma stays inside a name.
    for (const char candidato : {';', '\t', ','})
        if (cabecalho.find(candidato) != std::string_view::npos) {
            Sep = candidato;
            break;
        }
    std::vector<std::string_view> campos;
    std::vector<std::string> guarda;
    Divide(cabecalho, Sep, campos, guarda);
    std::ptrdiff_t primeira = -1, segunda = -1;
    const auto qual = [](const std::string& nome, std::initializer_list<std::string_view> opcoes) {
        return std::find(opcoes.begin(), opcoes.end(), nome) != opcoes.end();
    };
    for (std::size_t i = 0; i < campos.size(); ++i) {
        Nomes.emplace_back(campos[i]);
        const std::string nome = NomeNormalizado(campos[i]);
        const auto i2 = static_cast<std::ptrdiff_t>(i);
        // The first match takes the role and later ones become extras: in "lat;y;lon" column 0 is
        // the latitude, "y" an extra and column 2 the longitude.
        if (primeira < 0 && (plano ? qual(nome, {"norte", "n"}) : qual(nome, {"latitude", "lat", "y"})))
            primeira = i2;
        else if (segunda < 0 &&
                 (plano ? qual(nome, {"este", "e"}) : qual(nome, {"longitude", "lon", "long", "x"})))
            segunda = i2;
        else if (ColunaAltitude < 0 && qual(nome, {"altitude", "alt", "h"}))
            ColunaAltitude = i2;
        else
            ColunasExtras.push_back(i);
    }
    if (primeira < 0 || segunda < 0)
        throw ErroCampo("cabeçalho", plano ? "faltam as colunas norte e este (ou n e e)."
                                           : "faltam as colunas latitude e longitude (ou lat/y "
                                             "e lon/long/x).");
    ColunaPrimeira = static_cast<std::size_t>(primeira);
    ColunaSegunda = static_cast<std::size_t>(segunda);
    for (const std::size_t coluna : ColunasExtras)
        Extras.push_back(Nomes[coluna]);
}

double LeitorCsv::Numero(std::size_t coluna, bool angulo, double limite) const {
    const std::string nome = Nomes[coluna] + " (coluna " + std::to_string(coluna + 1) + ")";
    // A row shorter than the header reads as empty here, which LeDecimal refuses.
    const std::string_view texto = coluna < Campos.size() ? Campos[coluna] : std::string_view{};
    // `limite` also selects the axis, 90 meaning latitude; plain numbers ignore it.
    if (angulo)
        return LeAnguloDoCampo(Formato, texto,
                               limite == 90 ? EixoAngulo::Latitude : EixoAngulo::Longitude, limite,
                               nome, CampoSemGrau::Decimal);
    double valor = 0;
    if (!LeDecimal(texto, valor))
        throw ErroCampo(nome, "'" + std::string(texto) + "' não é um número válido.");
    return valor;
}

// A row with more filled fields than the header has columns would pair
// values with the wrong names: with "," as the separator, decimal commas
// split every number in two.
void LeitorCsv::ConfereColunas() const {
    // Empty fields at the end don't count, so rows padded with separators pass. Under the header
    // "lat,lon", the row "-23,5,-46,6" has 4 fields for 2 columns and is refused.
    std::size_t ultimo = Campos.size();
    while (ultimo > Nomes.size() && Campos[ultimo - 1].empty())
        --ultimo;
    if (ultimo <= Nomes.size())
        return;
    std::string detalhe = "a linha tem " + std::to_string(ultimo) + " campos e o cabeçalho, " +
                          std::to_string(Nomes.size()) + " colunas.";
    if (Sep == ',')
        detalhe += " Se os números usam vírgula decimal, separe os campos com \";\" ou "
                   "tabulação, ou use ponto decimal.";
    throw ErroCampo("campos", detalhe);
}

CoordenadasCsv LeitorCsv::Le(std::string_view linha, std::vector<std::string_view>& extras,
                             std::vector<std::string>& guarda) {
    Divide(linha, Sep, Campos, guarda);
    ConfereColunas();
    CoordenadasCsv c;
    c.Primeira = Numero(ColunaPrimeira, !Plano, 90);
    c.Segunda = Numero(ColunaSegunda, !Plano, 180);
    // With no altitude column, a short row or an empty cell, Altitude keeps its initial value; a
    // filled cell must be a valid number.
    if (ColunaAltitude >= 0 && static_cast<std::size_t>(ColunaAltitude) < Campos.size() &&
        !Campos[static_cast<std::size_t>(ColunaAltitude)].empty())
        c.Altitude = Numero(static_cast<std::size_t>(ColunaAltitude), false, 0);
    extras.clear();
    // One entry is added per extra column, empty when the row is short, so positions keep matching
    // the names in Extras.
    for (const std::size_t coluna : ColunasExtras)
        extras.push_back(coluna < Campos.size() ? Campos[coluna] : std::string_view{});
    return c;
}

} // namespace pexal
