// SPDX-License-Identifier: GPL-3.0-or-later
#include "ponto/TabelaCampo.h"

#include "text/Numeros.h"
#include "text/Sexagesimal.h"

namespace pexal {

namespace {

// Degrees, minutes and seconds to a tenth of a second.
std::string Angulo(double graus) {
    return FormataGmsAparado(5, graus);
}

std::string Intensidade(const FormatoRegional& formato, double nanoteslas) {
    // The unit is added here, so a value and its yearly rate carry the same one.
    return NumeroParaTexto(formato, 1, true, nanoteslas) + " nT";
}

LinhaCampo LinhaAngulo(const char* elemento, double graus, double grausPorAno) {
    // The rate goes through the same angle format as the value, then gets its suffix.
    return {elemento, Angulo(graus), Angulo(grausPorAno) + "/ano"};
}

LinhaCampo LinhaIntensidade(const FormatoRegional& formato, const char* elemento, double nanoteslas,
                            double nanoteslasPorAno) {
    // Value and rate share one number format; "/ano" follows the unit already added, as in "-58,2
    // nT/ano".
    return {elemento, Intensidade(formato, nanoteslas),
            Intensidade(formato, nanoteslasPorAno) + "/ano"};
}

} // namespace

std::vector<LinhaCampo> TabelaDoCampo(const FormatoRegional& formato, const CampoDoPonto& campo) {
    const ElementosCampo& v = campo.Valor;
    const ElementosCampo& t = campo.Taxa;
    return {LinhaAngulo("Declinação (D)", v.D, t.D),
            LinhaAngulo("Inclinação (I)", v.I, t.I),
            LinhaIntensidade(formato, "Intensidade horizontal (H)", v.H, t.H),
            LinhaIntensidade(formato, "Componente norte (X)", v.X, t.X),
            LinhaIntensidade(formato, "Componente leste (Y)", v.Y, t.Y),
            LinhaIntensidade(formato, "Componente vertical (Z)", v.Z, t.Z),
            LinhaIntensidade(formato, "Intensidade total (F)", v.F, t.F)};
}

// Cells are joined as they stand, so a tab or line break inside one would shift the columns. Each
// line ends in a line break, the last too, and an empty `linhas` still gives the title and header.
std::string TextoDaTabela(const std::string& titulo, const std::vector<LinhaCampo>& linhas) {
    std::string texto = titulo + "\nElemento\tValor\tVariação anual\n";
    for (const LinhaCampo& linha : linhas)
        texto += linha.Elemento + "\t" + linha.Valor + "\t" + linha.Taxa + "\n";
    return texto;
}

} // namespace pexal
