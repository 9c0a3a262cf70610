// SPDX-License-Identifier: GPL-3.0-or-later
#include "mapas/DiagramaDeclinacao.h"

#include "text/Sexagesimal.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pexal {

namespace {

// Turns the angles of a sheet's declination diagram into strokes and texts placed in page
// millimetres, leaving the rendering to the caller. MontaDiagrama first derives the directions to
// draw, which may be spread wider than the real angles, and positions every line, arc and label by
// them. The printed values still come from the real angles, so text and drawing can differ, which
// ForaDeEscala records. The geometry helpers all measure from the shared foot Origem.
constexpr double GrausParaRadianos = 0.017453292519943295;

constexpr double Largura = 120, Altura = 150;        // mm
constexpr PontoDiagrama Origem{60, 105};             // foot of the three lines, mm
constexpr double Comprimento = 75;                   // of the north lines, mm
constexpr double RaioQuadricula = 30, RaioMagnetico = 44, RaioEntre = 58; // arcs, mm

PontoDiagrama NaDirecao(double angulo, double raio) {
    const double a = angulo * GrausParaRadianos;
    // Angles run clockwise from straight up, so sine gives X; the minus raises the point because y
    // points down. Angle 0 with radius 75 gives (60, 30).
    return {Origem.X + raio * std::sin(a), Origem.Y - raio * std::cos(a)};
}

TracoDiagrama Linha(double angulo, double espessura) {
    return {{Origem, NaDirecao(angulo, Comprimento)}, espessura, false};
}

TracoDiagrama Arco(double de, double ate, double raio) {
    TracoDiagrama arco;
    arco.Espessura = 0.2;
    const int passos = 24;
    // The inclusive bound yields 25 points, so both ends of the arc are present; `ate` may be
    // below `de`.
    for (int i = 0; i <= passos; ++i)
        arco.Pontos.push_back(NaDirecao(de + (ate - de) * i / passos, raio));
    return arco;
}

// The label of an arc at the height of its middle, outside the fan of lines
// (from `menor` to `maior`, degrees) on the side the arc's middle lies.
TextoDiagrama RotuloDoArco(double de, double ate, double raio, double menor, double maior,
                           std::string texto) {
    const double meio = (de + ate) / 2;
    const PontoDiagrama p = NaDirecao(meio, raio);
    const double altura = Origem.Y - p.Y;
    // A middle at exactly 0, as for an arc from -6 to 6, takes its side from the arc's direction:
    // right here, left from 6 to -6.
    const bool direita = meio > 0 || (meio == 0 && ate >= de);
    const double limite = direita ? maior : menor;
    // The outermost line is altura * tan(limite) away from the foot at this height, and 2 mm more
    // clears it. The tangent grows steeply for wide angles, hence the clamp to the page below.
    const double x = Origem.X + altura * std::tan(limite * GrausParaRadianos) + (direita ? 2 : -2);
    return {{std::clamp(x, 2.0, Largura - 2), p.Y + 1.2}, std::move(texto), 3.2,
            direita ? AlinhamentoTexto::Esquerda : AlinhamentoTexto::Direita, false};
}

// Drawn directions of NV (0), NQ and NM: each gap between neighbours widened to
// SeparacaoMinima, NV kept straight up.
std::array<double, 3> DirecoesDesenhadas(double convergencia, double declinacao, bool& foraDeEscala) {
    std::array<double, 3> angulos{0, convergencia, declinacao};
    std::array<int, 3> ordem{0, 1, 2};
    // Stability keeps equal angles in the order NV, NQ, NM, so coinciding norths fan out clockwise
    // in that order.
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&](int a, int b) { return angulos[a] < angulos[b]; });
    std::array<double, 3> desenho{};
    foraDeEscala = false;
    for (int i = 1; i < 3; ++i) {
        const double lacuna = angulos[ordem[i]] - angulos[ordem[i - 1]];
        if (lacuna < SeparacaoMinima)
            foraDeEscala = true;
        // With convergence 0.45 and declination -21.5 the order is NM, NV, NQ: the gaps 21.5 and
        // 0.45 become 21.5 and 6, and after the shift below NM is -21.5, NV 0 and NQ 6.
        desenho[ordem[i]] = desenho[ordem[i - 1]] + std::max(lacuna, SeparacaoMinima);
    }
    // Copied first, because the loop sets desenho[0] itself to 0 before the other entries are
    // shifted.
    const double deslocamento = desenho[0];
    for (double& d : desenho)
        d -= deslocamento;
    return desenho;
}

} // namespace

std::string TextoGrausMinutos(double graus) {
    // Rounding to whole minutes before splitting lets 59.9' carry into the next degree, and an
    // angle that rounds to zero loses its minus sign.
    const long long minutos = std::llround(std::fabs(graus) * 60);
    std::string texto = graus < 0 && minutos > 0 ? "-" : "";
    texto += std::to_string(minutos / 60);
    texto += SinalGrau;
    const long long m = minutos % 60;
    texto += (m < 10 ? "0" : "") + std::to_string(m) + "'";
    return texto;
}

std::string FraseVariacao(double declinacao, double variacao) {
    // Comparing magnitudes makes west declinations work too: -21.5 with -0.12 a year reaches
    // 21.62, so it grows, by 7'. No variation counts as "cresce".
    const double daquiAUmAno = std::fabs(declinacao + variacao);
    const char* sentido = daquiAUmAno >= std::fabs(declinacao) ? "cresce" : "decresce";
    const long long minutos = std::llround(std::fabs(variacao) * 60);
    return std::string("A declinação magnética ") + sentido + " " + std::to_string(minutos) +
           "' anualmente.";
}

Diagrama MontaDiagrama(const DadosDiagrama& dados) {
    Diagrama d;
    d.Largura = Largura;
    d.Altura = Altura;
    const auto desenho = DirecoesDesenhadas(dados.Convergencia, dados.Declinacao, d.ForaDeEscala);
    d.DesenhoQuadricula = desenho[1];
    d.DesenhoMagnetico = desenho[2];
    const double nv = desenho[0], nq = desenho[1], nm = desenho[2];

    d.Tracos.push_back(Linha(nv, 0.5));
    d.Tracos.push_back(Linha(nq, 0.35));
    TracoDiagrama magnetico = Linha(nm, 0.35);
    magnetico.Tracejado = true;
    d.Tracos.push_back(magnetico);
    d.Tracos.push_back(Arco(nv, nq, RaioQuadricula));
    d.Tracos.push_back(Arco(nv, nm, RaioMagnetico));
    d.Tracos.push_back(Arco(nq, nm, RaioEntre));

    for (const auto& [angulo, nome] : {std::pair{nv, "NV"}, std::pair{nq, "NQ"}, std::pair{nm, "NM"}}) {
        PontoDiagrama p = NaDirecao(angulo, Comprimento + 5);
        p.Y += 1.5;
        d.Textos.push_back({p, nome, 4.2, AlinhamentoTexto::Centro, true});
    }
    // The limits span all three lines, so a label also clears the line that is not part of its
    // arc.
    const double menor = std::min({nv, nq, nm}), maior = std::max({nv, nq, nm});
    d.Textos.push_back(RotuloDoArco(nv, nq, RaioQuadricula, menor, maior,
                                    "γ = " + TextoGrausMinutos(dados.Convergencia)));
    d.Textos.push_back(RotuloDoArco(nv, nm, RaioMagnetico, menor, maior,
                                    "D = " + TextoGrausMinutos(dados.Declinacao)));
    d.Textos.push_back(RotuloDoArco(nq, nm, RaioEntre, menor, maior,
                                    "D − γ = " +
                                        TextoGrausMinutos(dados.Declinacao - dados.Convergencia)));

    double y = Origem.Y + 12;
    // Each call moves `y` down for the next line: at the default size the baselines are 117, 122.7
    // and 128.4.
    const auto linha = [&](std::string texto, double tamanho = 3.2) {
        d.Textos.push_back({{Largura / 2, y}, std::move(texto), tamanho, AlinhamentoTexto::Centro, false});
        y += tamanho + 2.5;
    };
    if (!dados.Titulo.empty()) {
        d.Textos.push_back({{Largura / 2, 10}, dados.Titulo, 4, AlinhamentoTexto::Centro, true});
    }
    linha("Declinação magnética em " + dados.Data + " (" + dados.Modelo + ")");
    linha(FraseVariacao(dados.Declinacao, dados.Variacao));
    if (d.ForaDeEscala)
        linha("Ângulos fora de escala");
    return d;
}

} // namespace pexal
