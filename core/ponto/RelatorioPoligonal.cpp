// SPDX-License-Identifier: GPL-3.0-or-later
#include "ponto/RelatorioPoligonal.h"

#include "ponto/Rumos.h"
#include "ponto/TextosPoligonal.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pexal {

namespace {

// Columns as wide as their widest cell, two blanks apart; the first one left
// aligned, the others right aligned.
std::string Tabela(const std::vector<std::vector<std::string>>& linhas) {
    // First pass: the widths must be known before any row is written. Each ends up at least as
    // large as every cell of its column, so the unsigned subtraction for the padding below cannot
    // wrap. Both places must measure with Caracteres, as the byte count of accented UTF-8 text is
    // larger than its characters.
    std::vector<std::size_t> larguras;
    for (const auto& linha : linhas) {
        // Only ever grows, with new columns starting at 0, so rows of different lengths are
        // accepted.
        larguras.resize(std::max(larguras.size(), linha.size()));
        for (std::size_t i = 0; i < linha.size(); ++i)
            larguras[i] = std::max(larguras[i], Caracteres(linha[i]));
    }
    std::string texto;
    for (const auto& linha : linhas) {
        std::string l;
        for (std::size_t i = 0; i < linha.size(); ++i) {
            const std::string brancos(larguras[i] - Caracteres(linha[i]), ' ');
            if (i > 0)
                l += "  ";
            l += i == 0 ? linha[i] + brancos : brancos + linha[i];
        }
        // Drops the padding at the end of the line. For a row of blanks only, find_last_not_of
        // returns npos, and adding 1 wraps to 0, which leaves an empty line.
        texto += l.substr(0, l.find_last_not_of(' ') + 1) + "\n";
    }
    return texto;
}

std::string Metros(double valor) {
    return NumeroVirgula(valor, 3, true);
}

// A hectare is 10,000 m², so 25,000 m² is followed by 2.5 ha.
std::string Hectares(double area) {
    return NumeroVirgula(area, 2, true) + " m² (" + NumeroVirgula(area / 10000, 4, true) + " ha)";
}

// The unknown north leaves the switch and uses the final return, which also gives the function a
// value on every path. A result without a date shows a question mark instead of reading the empty
// optional.
std::string DescricaoDoNorte(const ResultadoPoligonal& r) {
    const std::string data = r.DataRumos ? TextoData(*r.DataRumos) : std::string("?");
    switch (r.NorteDosRumos) {
    case NorteRumos::Magnetico:
        return "norte magnético em " + data;
    case NorteRumos::Verdadeiro:
        return "norte verdadeiro";
    case NorteRumos::Quadricula:
        return "norte da quadrícula";
    case NorteRumos::Desconhecido:
        break;
    }
    return "norte desconhecido (calculados como magnéticos em " + data + " e como verdadeiros)";
}

// Depends on the north of this reading, not on the one requested: an unknown north yields two
// readings, and each needs its own title.
std::string TituloDaLeitura(const ResultadoPoligonal& r, const LeituraPoligonal& leitura) {
    switch (leitura.Norte) {
    case NorteAzimute::Magnetico:
        return "Rumos lidos como magnéticos em " +
               (r.DataRumos ? TextoData(*r.DataRumos) : std::string("?"));
    case NorteAzimute::Verdadeiro:
        return "Rumos lidos como verdadeiros";
    case NorteAzimute::Quadricula:
        break;
    }
    return "Rumos lidos como da quadrícula";
}

std::string Cabecalho(const ResultadoPoligonal& r) {
    const SistemaPlano& plano = *SistemaDoTipo(r.Sistema);
    std::string texto = "POLIGONAL DE ESCRITURA\n\n";
    texto += "Datum: " + std::string(DadosDoDatum(r.Datum).Nome) + "; sistema " +
             std::string(plano.Nome);
    // Recovers the UTM zone number from its central meridian: for -51°, (-51 + 183) / 6 = 22.
    // Rounding to the nearest whole number comes before the cast, so a tiny error in the meridian
    // cannot drop it to 21. The other systems print only the meridian.
    if (r.Sistema == TipoCoordenada::Utm)
        texto += ", fuso " + std::to_string(static_cast<int>(std::lround((r.MeridianoCentral + 183) / 6)));
    texto += ", meridiano central " + TextoMeridiano(r.MeridianoCentral) + ", hemisfério " +
             (r.Hemisferio == Hemisferio::Sul ? "sul" : "norte") + ".\n";
    texto += "Rumos da escritura: " + DescricaoDoNorte(r) + ".\n";
    texto += "Rumos magnéticos atuais em " + TextoData(r.DataAtual) + ".\n";
    texto += "Altitude da área: " + NumeroVirgula(r.Altitude, 2, true) + " m. ";
    // Tells the reader which of the two treatments the distances had, since with no reduction the
    // factor columns just show 1.
    texto += r.DistanciasReduzidas
                 ? "Distâncias horizontais reduzidas à quadrícula pelo fator de escala k "
                   "(regra de Simpson no lado) e pelo fator de elevação R/(R+h).\n"
                 : "Distâncias dadas já na quadrícula.\n";
    texto += "Declinação e convergência no ponto médio de cada lado; azimute da quadrícula = "
             "azimute verdadeiro - convergência.\n";
    return texto;
}

} // namespace

// Returns plain cells with the titles as first row, leaving the layout to Tabela. The titles and
// the row built below are matched only by position, so a column must be added or moved in both.
std::vector<std::vector<std::string>> TabelaLadosPoligonal(const LeituraPoligonal& leitura) {
    std::vector<std::vector<std::string>> linhas{
        {"Lado", "Rumo lido", "Dist. (m)", "D origem", "Az. mag. origem", "Az. verdadeiro",
         "Converg.", "Az. quadrícula", "D atual", "Az. mag. atual", "Rumo mag. atual", "k",
         "Fator elev.", "Dist. quadr. (m)"}};
    for (const LadoCalculado& l : leitura.Lados) {
        // The bearing is shown as it was written, and is formatted from the angle only when no
        // text came with it. The two values at the old date become a dash when the request had no
        // date.
        linhas.push_back({l.De + "-" + l.Ate, l.Texto.empty() ? TextoRumo(l.AzimuteLido) : l.Texto,
                          Metros(l.Distancia),
                          l.DeclinacaoOrigem ? AnguloComSinal(*l.DeclinacaoOrigem) : "-",
                          l.AzimuteMagneticoOrigem ? TextoAzimute(*l.AzimuteMagneticoOrigem) : "-",
                          TextoAzimute(l.AzimuteVerdadeiro), AnguloComSinal(l.Convergencia),
                          TextoAzimute(l.AzimuteQuadricula), AnguloComSinal(l.DeclinacaoAtual),
                          TextoAzimute(l.AzimuteMagneticoAtual),
                          TextoRumo(l.AzimuteMagneticoAtual), NumeroVirgula(l.FatorEscala, 8),
                          NumeroVirgula(l.FatorElevacao, 8), Metros(l.DistanciaQuadricula)});
    }
    return linhas;
}

// Lists the start and the end of each side, so there is one row more than in the sides table and
// the last row is the computed return.
std::vector<std::vector<std::string>> TabelaVerticesPoligonal(const LeituraPoligonal& leitura) {
    std::vector<std::vector<std::string>> linhas{
        {"Vértice", "E (m)", "N (m)", "Latitude", "Longitude"}};
    // The same condition guards the extra titles here and the extra cells below; changing just one
    // would leave titles and values out of step.
    if (leitura.Compensada)
        for (const char* titulo : {"E compensado (m)", "N compensado (m)"})
            linhas.front().push_back(titulo);
    for (const VerticeCalculado& v : leitura.Vertices) {
        linhas.push_back({v.Nome, Metros(v.Este), Metros(v.Norte), AnguloComSinal(v.Latitude, 4),
                          AnguloComSinal(v.Longitude, 4)});
        if (leitura.Compensada) {
            linhas.back().push_back(Metros(v.EsteCompensado));
            linhas.back().push_back(Metros(v.NorteCompensado));
        }
    }
    return linhas;
}

// Reports the misclosure as it was before any adjustment, because Compensa changes the vertices
// and leaves the Fechamento as it is.
std::string TextoFechamento(const ResultadoPoligonal& r, const LeituraPoligonal& leitura) {
    const Fechamento& f = leitura.Fecho;
    std::string texto = "Fechamento (na quadrícula): erro em E " + Metros(f.ErroEste) +
                        " m, erro em N " + Metros(f.ErroNorte) + " m.\n";
    texto += "Erro linear de fechamento: " + Metros(f.Erro) + " m, azimute da quadrícula " +
             TextoAzimute(f.Azimute) + ".\n";
    texto += "Perímetro (na quadrícula): " + Metros(f.Perimetro) + " m.\n";
    // An empty Precisao means the linear error was not above zero, so the text says exact where a
    // ratio would have no divisor.
    texto += "Precisão relativa: " +
             (f.Precisao ? "1 : " + NumeroVirgula(*f.Precisao, 0, true) : std::string("exata")) +
             ".\n";
    if (leitura.Compensada)
        texto += "Erro distribuído pela regra da bússola (compensação proporcional aos lados).\n";
    // The areas come from the adjusted coordinates, which equal the computed ones when there was
    // no adjustment; the word chosen here says which applies.
    const std::string de = leitura.Compensada ? "compensados" : "calculados";
    texto += "Área na quadrícula " + std::string(SistemaDoTipo(r.Sistema)->Nome) +
             " (vértices " + de + "): " + Hectares(leitura.AreaQuadricula) + ".\n";
    texto += "Área no plano topográfico local (tangente no centro da figura, à altitude da "
             "área): " + Hectares(leitura.AreaLocal) + ".\n";
    return texto;
}

// Unaccented identifiers for the CSV's first column, separate from the accented wording of the
// report. The views point to string literals, so they stay valid after the return.
std::string_view NomeDoNorte(NorteAzimute norte) {
    switch (norte) {
    case NorteAzimute::Magnetico:
        return "magnetico";
    case NorteAzimute::Verdadeiro:
        return "verdadeiro";
    case NorteAzimute::Quadricula:
        break;
    }
    return "quadricula";
}

// Puts the common header once, then a title, both tables and the closing text for each reading,
// with the notes at the very end. With no notes, the blank line before them is left out too.
std::string RelatorioPoligonal(const ResultadoPoligonal& resultado,
                               const std::vector<std::string>& notas) {
    std::string texto = Cabecalho(resultado);
    for (const LeituraPoligonal& leitura : resultado.Leituras) {
        texto += '\n';
        texto += TituloDaLeitura(resultado, leitura);
        texto += "\n\n";
        texto += Tabela(TabelaLadosPoligonal(leitura)) + "\n" +
                 Tabela(TabelaVerticesPoligonal(leitura)) + "\n" +
                 TextoFechamento(resultado, leitura);
    }
    if (!notas.empty()) {
        texto += "\n";
        for (const std::string& nota : notas)
            texto += nota + "\n";
    }
    return texto;
}

// Writes one line per side and reading, each repeating its north so that the lines of both
// readings can share a table. The values below must follow the order of Colunas, as nothing else
// ties them to the titles.
std::string CsvPoligonal(const ResultadoPoligonal& resultado) {
    static constexpr std::array Colunas = {
        "leitura", "de", "ate", "rumo", "azimute_lido", "distancia",
        "declinacao_origem", "azimute_magnetico_origem", "azimute_verdadeiro", "convergencia",
        "azimute_quadricula", "declinacao_atual", "azimute_magnetico_atual",
        "rumo_magnetico_atual", "fator_escala", "fator_elevacao", "distancia_quadricula", "este",
        "norte", "latitude", "longitude", "este_compensado", "norte_compensado"};
    // The UTF-8 byte order mark, which lets spreadsheet programs recognise the encoding of
    // accented names.
    std::string csv = "\xEF\xBB\xBF";
    for (std::size_t i = 0; i < Colunas.size(); ++i)
        csv += std::string(i > 0 ? ";" : "") + Colunas[i];
    csv += "\r\n";
    // Quotes a field only if it holds a semicolon, a quote or a line break, doubling inner quotes:
    // a;b"c becomes "a;b""c". It writes no separator, so callers add the semicolon themselves,
    // unlike `numero` below.
    const auto texto = [&](std::string_view t) {
        if (t.find_first_of(";\"\r\n") == std::string_view::npos) {
            csv += t;
            return;
        }
        csv += '"';
        for (const char c : t)
            csv += c == '"' ? std::string("\"\"") : std::string(1, c);
        csv += '"';
    };
    // The separator is written even when the value is absent. The field is then empty, and the
    // columns after it keep their places.
    const auto numero = [&](std::optional<double> v, int casas) {
        csv += ';';
        if (v)
            csv += NumeroVirgula(*v, casas);
    };
    for (const LeituraPoligonal& leitura : resultado.Leituras)
        for (std::size_t i = 0; i < leitura.Lados.size(); ++i) {
            const LadoCalculado& l = leitura.Lados[i];
            // Vertices begins with the start, so side i ends at vertex i + 1. The start has no
            // line of its own; its coordinates are not written except as far as the closing side
            // returns to it.
            const VerticeCalculado& v = leitura.Vertices[i + 1];
            csv += NomeDoNorte(leitura.Norte);
            for (const std::string* t : {&l.De, &l.Ate, &l.Texto}) {
                csv += ';';
                texto(*t);
            }
            numero(l.AzimuteLido, 6);
            numero(l.Distancia, 3);
            numero(l.DeclinacaoOrigem, 6);
            numero(l.AzimuteMagneticoOrigem, 6);
            // These five are listed in the order of their titles and have a value in every
            // reading, unlike the two optional ones before them.
            for (const double a : {l.AzimuteVerdadeiro, l.Convergencia, l.AzimuteQuadricula,
                                   l.DeclinacaoAtual, l.AzimuteMagneticoAtual})
                numero(a, 6);
            csv += ';';
            texto(TextoRumo(l.AzimuteMagneticoAtual));
            numero(l.FatorEscala, 8);
            numero(l.FatorElevacao, 8);
            numero(l.DistanciaQuadricula, 3);
            numero(v.Este, 3);
            numero(v.Norte, 3);
            // Eight decimals of a degree of latitude are about a millimetre on the ground, in
            // keeping with the three decimals of the metric coordinates.
            numero(v.Latitude, 8);
            numero(v.Longitude, 8);
            // Filled in even without an adjustment, when they repeat the computed coordinates; the
            // columns are therefore the same for every result.
            numero(v.EsteCompensado, 3);
            numero(v.NorteCompensado, 3);
            csv += "\r\n";
        }
    return csv;
}

} // namespace pexal
