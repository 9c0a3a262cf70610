// SPDX-License-Identifier: GPL-3.0-or-later
#include "ponto/Memorial.h"

#include "ponto/TextosPoligonal.h"

#include <cmath>
#include <numbers>

namespace pexal {

namespace {

// Writes the legal description of a perimeter as running text. Memorial walks the sides of one
// reading, takes azimuth and distance from the compensated coordinates of each side's two ends,
// and adds the reference and area paragraphs; MemorialDaPoligonal joins the texts of the readings.
// The options choose the north and the kind of distance, and Referencias must state the same
// choice that the loop applied to the numbers.
std::string Coordenadas(const VerticeCalculado& v) {
    return "de coordenadas N " + NumeroVirgula(v.NorteCompensado, 3, true) + " m e E " +
           NumeroVirgula(v.EsteCompensado, 3, true) + " m";
}

std::string Referencias(const ResultadoPoligonal& r, const OpcoesMemorial& opcoes) {
    const std::string sistema(SistemaDoTipo(r.Sistema)->Nome);
    std::string texto = "As coordenadas estão referidas ao datum " +
                        std::string(DadosDoDatum(r.Datum).Nome) + " e representadas no sistema " +
                        sistema;
    // The UTM zone follows from its central meridian: -51 gives (-51 + 183) / 6 = 22. Other
    // systems are written without a zone number.
    if (r.Sistema == TipoCoordenada::Utm)
        texto += ", fuso " + std::to_string(std::lround((r.MeridianoCentral + 183) / 6));
    texto += ", meridiano central " + TextoMeridiano(r.MeridianoCentral) + ". Os azimutes são ";
    switch (opcoes.Norte) {
    case NorteAzimute::Quadricula:
        texto += "referidos ao norte da quadrícula";
        break;
    case NorteAzimute::Verdadeiro:
        texto += "verdadeiros";
        break;
    // A magnetic azimuth holds only for a date, so the text names DataAtual, to go with the
    // DeclinacaoAtual used in Memorial.
    case NorteAzimute::Magnetico:
        texto += "magnéticos em " + TextoData(r.DataAtual);
        break;
    }
    texto += opcoes.DistanciasHorizontais ? " e as distâncias são horizontais, à altitude de " +
                                                NumeroVirgula(r.Altitude, 2, true) + " m."
                                          : " e as distâncias são medidas na quadrícula.";
    return texto;
}

} // namespace

// The reading needs at least one vertex, and one for the start of each side, because v.front() and
// v[i] are read unchecked. Side i runs from vertex i to the next one, and the last side runs back
// to the first.
std::string Memorial(const ResultadoPoligonal& resultado, const LeituraPoligonal& leitura,
                     const OpcoesMemorial& opcoes) {
    const auto& v = leitura.Vertices;
    std::string texto = "MEMORIAL DESCRITIVO\n\nInicia-se a descrição deste perímetro no vértice " +
                        v.front().Nome + ", " + Coordenadas(v.front());
    double perimetro = 0; // metres, of the distances written
    for (std::size_t i = 0; i < leitura.Lados.size(); ++i) {
        const LadoCalculado& lado = leitura.Lados[i];
        const VerticeCalculado& de = v[i];
        // The computed return to the start is the start itself.
        const VerticeCalculado& ate = i + 1 == leitura.Lados.size() ? v.front() : v[i + 1];
        const double dE = ate.EsteCompensado - de.EsteCompensado;
        const double dN = ate.NorteCompensado - de.NorteCompensado;
        // East comes first in atan2, so the angle runs clockwise from north: dE = 100, dN = 0
        // gives 90. West gives -90, which TextoAzimute brings to 270.
        const double quadricula = std::atan2(dE, dN) * 180 / std::numbers::pi;
        // Same signs as in ConverteAzimute, but with the values of each side. Grid 90 with
        // convergence 0.25 is 90.25 true, and with D = -19.5 it is 109.75 magnetic.
        const double azimute = opcoes.Norte == NorteAzimute::Quadricula ? quadricula
                               : opcoes.Norte == NorteAzimute::Verdadeiro
                                   ? quadricula + lado.Convergencia
                                   : quadricula + lado.Convergencia - lado.DeclinacaoAtual;
        double distancia = std::hypot(dE, dN);
        // The two factors take ground length to grid length, so dividing undoes them: 100 m on the
        // grid with 0.9996 and 0.9999 is about 100.05 m on the ground.
        if (opcoes.DistanciasHorizontais)
            distancia /= lado.FatorEscala * lado.FatorElevacao;
        perimetro += distancia;
        texto += "; deste, segue com azimute de " + TextoAzimute(azimute) + " e distância de " +
                 NumeroVirgula(distancia, 2, true) + " m até o vértice " + ate.Nome;
        // The last side ends at a vertex already described, so its coordinates are not repeated.
        texto += i + 1 == leitura.Lados.size()
                     ? ", ponto inicial da descrição deste perímetro, fechando o perímetro"
                     : ", " + Coordenadas(ate);
    }
    texto += ".\n\n" + Referencias(resultado, opcoes) + "\n";
    // The perimeter adds unrounded distances, so it can differ by centimetres from the sum of
    // those printed, and it follows the chosen kind of distance. The areas come ready from the
    // reading whatever the options; 25000 m² is also written as 2,5000 ha.
    texto += "Área de " + NumeroVirgula(leitura.AreaQuadricula, 2, true) + " m² (" +
             NumeroVirgula(leitura.AreaQuadricula / 10000, 4, true) + " ha) no plano da "
             "quadrícula e " + NumeroVirgula(leitura.AreaLocal, 2, true) + " m² (" +
             NumeroVirgula(leitura.AreaLocal / 10000, 4, true) + " ha) no plano topográfico "
             "local; perímetro de " + NumeroVirgula(perimetro, 2, true) + " m.\n";
    return texto;
}

// No readings give an empty text, and a single one gets no title. Memorial already ends in a line
// break, so the one added here makes the blank line.
std::string MemorialDaPoligonal(const ResultadoPoligonal& resultado,
                                const OpcoesMemorial& opcoes) {
    std::string texto;
    for (const LeituraPoligonal& leitura : resultado.Leituras) {
        if (resultado.Leituras.size() > 1)
            texto += std::string(leitura.Norte == NorteAzimute::Magnetico
                                     ? "Rumos da escritura lidos como magnéticos"
                                     : "Rumos da escritura lidos como verdadeiros") +
                     "\n\n";
        texto += Memorial(resultado, leitura, opcoes) + "\n";
    }
    return texto;
}

} // namespace pexal
