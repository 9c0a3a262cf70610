// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The declination diagram of a sheet's margin as a drawing description: true
// north (NV) straight up, grid north (NQ) and magnetic north (NM) at their
// angles, the angle labels, the date, the model and the annual variation.
// Units are millimetres on a page of Largura x Altura, y pointing down.

#include <string>
#include <vector>

namespace pexal {

struct PontoDiagrama {
    double X = 0, Y = 0; // mm
};

// A polyline: a north line or an angle's arc.
struct TracoDiagrama {
    std::vector<PontoDiagrama> Pontos;
    double Espessura = 0.3; // mm
    bool Tracejado = false;
};

enum class AlinhamentoTexto { Esquerda, Centro, Direita };

// A text whose baseline starts, centres or ends at Posicao.
struct TextoDiagrama {
    PontoDiagrama Posicao;
    std::string Texto; // UTF-8
    double Tamanho = 3.5; // height of the letters, mm
    AlinhamentoTexto Alinhamento = AlinhamentoTexto::Centro;
    bool Negrito = false;
};

struct Diagrama {
    double Largura = 0, Altura = 0; // mm
    std::vector<TracoDiagrama> Tracos;
    std::vector<TextoDiagrama> Textos;
    // Directions as drawn, degrees clockwise from NV; they differ from the
    // angles when ForaDeEscala.
    double DesenhoQuadricula = 0, DesenhoMagnetico = 0;
    bool ForaDeEscala = false;
};

// What the diagram shows; angles in decimal degrees.
struct DadosDiagrama {
    double Declinacao = 0;   // D, east positive
    double Convergencia = 0; // grid convergence, true to grid north, clockwise
    double Variacao = 0;     // of D, degrees per year
    std::string Data;        // as shown, such as "16/12/2026"
    std::string Modelo;      // model name
    std::string Titulo;      // the point or the sheet
};

// Angles closer than this to each other (degrees) are drawn apart by it.
inline constexpr double SeparacaoMinima = 6.0;

// Degrees and whole minutes, signed: "-21°30'", "0°27'".
std::string TextoGrausMinutos(double graus);

// "A declinação magnética cresce 7' anualmente." (or "decresce"): cresce when
// the magnitude of D grows.
std::string FraseVariacao(double declinacao, double variacao);

Diagrama MontaDiagrama(const DadosDiagrama& dados);

} // namespace pexal
