// SPDX-License-Identifier: GPL-3.0-or-later
#include "desenho/DesenhoPoligonal.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace pexal {

namespace {

constexpr double MargemPx = 36;

// Grid metres to device units: uniform scale, north up.
struct Escala {
    double Este0 = 0, Norte0 = 0, Fator = 1;
    QPointF Centro;
    QPointF operator()(double este, double norte) const {
        return {Centro.x() + (este - Este0) * Fator, Centro.y() - (norte - Norte0) * Fator};
    }
};

Escala EscalaDaFigura(const LeituraPoligonal& l, const QRectF& alvo) {
    double eMin = 1e300, eMax = -1e300, nMin = 1e300, nMax = -1e300;
    for (const VerticeCalculado& v : l.Vertices)
        for (const auto& [e, n] : {std::pair{v.Este, v.Norte},
                                   std::pair{v.EsteCompensado, v.NorteCompensado}}) {
            eMin = std::min(eMin, e);
            eMax = std::max(eMax, e);
            nMin = std::min(nMin, n);
            nMax = std::max(nMax, n);
        }
    const double largura = std::max(alvo.width() - 2 * MargemPx, 1.0);
    const double altura = std::max(alvo.height() - 2 * MargemPx, 1.0);
    Escala e;
    e.Este0 = (eMin + eMax) / 2;
    e.Norte0 = (nMin + nMax) / 2;
    e.Fator = std::min(largura / std::max(eMax - eMin, 1e-6), altura / std::max(nMax - nMin, 1e-6));
    e.Centro = alvo.center();
    return e;
}

// An arrow `comprimento` long from `base`, at `azimute` degrees clockwise
// from the grid's north.
void Seta(QPainter& p, QPointF base, double azimute, double comprimento, const QColor& cor) {
    const double a = azimute * std::numbers::pi / 180;
    const QPointF frente(std::sin(a), -std::cos(a)), lado(std::cos(a), std::sin(a));
    const QPointF ponta = base + frente * comprimento;
    p.setPen(QPen(cor, 1.5));
    p.drawLine(base, ponta);
    const QPointF atras = ponta - frente * 8;
    QPainterPath cabeca;
    cabeca.moveTo(ponta);
    cabeca.lineTo(atras + lado * 4);
    cabeca.lineTo(atras - lado * 4);
    cabeca.closeSubpath();
    p.fillPath(cabeca, cor);
}

// The norths relative to the grid's north at the first side's midpoint, with
// their names in a column under the arrows (the angles are too close for
// names at the tips).
void SetasDosNortes(QPainter& p, const LeituraPoligonal& l, const QRectF& alvo) {
    if (l.Lados.empty())
        return;
    const LadoCalculado& lado = l.Lados.front();
    const QPointF base(alvo.right() - 60, alvo.top() + 75);
    const double verdadeiro = lado.Convergencia; // true north, clockwise from grid north
    struct Norte {
        double Azimute;
        QString Nome;
        QColor Cor;
    };
    std::vector<Norte> nortes{{0, "NQ", Qt::black}, {verdadeiro, "NV", QColor(0, 90, 200)}};
    if (lado.DeclinacaoOrigem)
        nortes.push_back({verdadeiro + *lado.DeclinacaoOrigem, "NM escritura", QColor(170, 100, 0)});
    nortes.push_back({verdadeiro + lado.DeclinacaoAtual, "NM hoje", QColor(0, 140, 60)});
    const double linha = QFontMetricsF(p.font()).height();
    for (std::size_t i = 0; i < nortes.size(); ++i) {
        Seta(p, base, nortes[i].Azimute, 55, nortes[i].Cor);
        p.setPen(nortes[i].Cor);
        p.drawText(QPointF(base.x() - 40, base.y() + (i + 1.2) * linha), nortes[i].Nome);
    }
}

} // namespace

void PintaPoligonal(QPainter& p, const ResultadoPoligonal& resultado,
                    const OpcoesDesenhoPoligonal& opcoes, const QRectF& alvo) {
    p.save();
    p.fillRect(alvo, Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    if (opcoes.Leitura >= resultado.Leituras.size()) {
        p.restore();
        return;
    }
    const LeituraPoligonal& l = resultado.Leituras[opcoes.Leitura];
    const Escala escala = EscalaDaFigura(l, alvo);
    const auto& v = l.Vertices;

    // The computed sides.
    p.setPen(QPen(Qt::black, 1.6));
    for (std::size_t i = 0; i + 1 < v.size(); ++i)
        p.drawLine(escala(v[i].Este, v[i].Norte), escala(v[i + 1].Este, v[i + 1].Norte));
    // The closing gap: the computed end of the last side back to the start.
    // Ringed, since a gap of centimetres is under a pixel.
    if (v.size() > 1) {
        const QPointF fim = escala(v.back().Este, v.back().Norte);
        const QPointF inicio = escala(v.front().Este, v.front().Norte);
        p.setPen(QPen(QColor(210, 0, 0), 2.2));
        p.drawLine(fim, inicio);
        p.drawEllipse(fim, 9, 9);
        const QString erro = QString::number(l.Fecho.Erro, 'f', 2).replace('.', ',');
        p.drawText(fim + QPointF(12, 16), "erro de fechamento " + erro + " m");
    }
    if (opcoes.Compensada && l.Compensada) {
        p.setPen(QPen(QColor(0, 90, 200), 1.2, Qt::DashLine));
        for (std::size_t i = 0; i + 1 < v.size(); ++i)
            p.drawLine(escala(v[i].EsteCompensado, v[i].NorteCompensado),
                       escala(v[i + 1].EsteCompensado, v[i + 1].NorteCompensado));
    }
    // Vertices and their names (the last computed point is the return to the start).
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
        const QPointF ponto = escala(v[i].Este, v[i].Norte);
        p.drawEllipse(ponto, 2.5, 2.5);
        p.drawText(ponto + QPointF(5, -5), QString::fromStdString(v[i].Nome));
    }
    p.setBrush(Qt::NoBrush);
    SetasDosNortes(p, l, alvo);
    p.restore();
}

} // namespace pexal
