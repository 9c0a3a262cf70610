// SPDX-License-Identifier: GPL-3.0-or-later
#include "desenho/DesenhoPoligonal.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace pexal {

namespace {

// From a vertex to its name's box, device units.
constexpr double AfastamentoRotulo = 4;
// The adjusted figure: a wide dashed band under the computed sides, so that
// it shows where the two figures coincide to the pixel.
const QColor CorCompensada(30, 110, 235);
constexpr double LarguraCompensada = 4.2;
constexpr double LarguraLados = 1.4;
// The ring round the closing gap, device units.
constexpr double RaioAnel = 9;

// Grid metres to device units: uniform scale, north up.
struct Escala {
    double Este0 = 0, Norte0 = 0, Fator = 1;
    QPointF Centro;
    QPointF operator()(double este, double norte) const {
        return {Centro.x() + (este - Este0) * Fator, Centro.y() - (norte - Norte0) * Fator};
    }
};

// `margem`: room around the figure for the vertex names, device units.
Escala EscalaDaFigura(const LeituraPoligonal& l, const QRectF& alvo, QSizeF margem) {
    double eMin = 1e300, eMax = -1e300, nMin = 1e300, nMax = -1e300;
    for (const VerticeCalculado& v : l.Vertices)
        for (const auto& [e, n] : {std::pair{v.Este, v.Norte},
                                   std::pair{v.EsteCompensado, v.NorteCompensado}}) {
            eMin = std::min(eMin, e);
            eMax = std::max(eMax, e);
            nMin = std::min(nMin, n);
            nMax = std::max(nMax, n);
        }
    const double largura = std::max(alvo.width() - 2 * margem.width(), 1.0);
    const double altura = std::max(alvo.height() - 2 * margem.height(), 1.0);
    Escala e;
    e.Este0 = (eMin + eMax) / 2;
    e.Norte0 = (nMin + nMax) / 2;
    e.Fator = std::min(largura / std::max(eMax - eMin, 1e-6), altura / std::max(nMax - nMin, 1e-6));
    e.Centro = alvo.center();
    return e;
}

struct Norte {
    double Azimute; // degrees clockwise from the grid's north
    QString Nome;
    QColor Cor;
};

// The norths at the first side's midpoint: grid, true, magnetic.
std::vector<Norte> Nortes(const LeituraPoligonal& l) {
    if (l.Lados.empty())
        return {};
    const LadoCalculado& lado = l.Lados.front();
    const double verdadeiro = lado.Convergencia; // true north, clockwise from grid north
    std::vector<Norte> nortes{{0, "NQ", Qt::black}, {verdadeiro, "NV", QColor(0, 90, 200)}};
    if (lado.DeclinacaoOrigem)
        nortes.push_back({verdadeiro + *lado.DeclinacaoOrigem, "NM escritura", QColor(170, 100, 0)});
    nortes.push_back({verdadeiro + lado.DeclinacaoAtual, "NM hoje", QColor(0, 140, 60)});
    return nortes;
}

constexpr double ComprimentoSeta = 55;

QPointF BaseDasSetas(const QRectF& alvo) {
    return {alvo.right() - 60, alvo.top() + 75};
}

// What the arrows and their names cover, for the vertex names to keep off.
QRectF AreaDasSetas(const QRectF& alvo, const QFontMetricsF& metrica, std::size_t nortes) {
    if (nortes == 0)
        return {};
    const QPointF base = BaseDasSetas(alvo);
    const double nomes = metrica.horizontalAdvance(QStringLiteral("NM escritura"));
    return QRectF(QPointF(base.x() - 40, base.y() - ComprimentoSeta - 2),
                  QPointF(std::max(base.x() - 40 + nomes, base.x() + 30),
                          base.y() + (static_cast<double>(nortes) + 0.4) * metrica.height()));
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
    const QPointF base = BaseDasSetas(alvo);
    const std::vector<Norte> nortes = Nortes(l);
    const double linha = QFontMetricsF(p.font()).height();
    for (std::size_t i = 0; i < nortes.size(); ++i) {
        Seta(p, base, nortes[i].Azimute, ComprimentoSeta, nortes[i].Cor);
        p.setPen(nortes[i].Cor);
        p.drawText(QPointF(base.x() - 40, base.y() + (i + 1.2) * linha), nortes[i].Nome);
    }
}

QString TextoDoFecho(const LeituraPoligonal& l) {
    return "erro de fechamento " + QString::number(l.Fecho.Erro, 'f', 2).replace('.', ',') + " m";
}

QPointF Unitario(QPointF v) {
    const double n = std::hypot(v.x(), v.y());
    return n > 1e-9 ? v / n : QPointF();
}

QPointF Gira(QPointF v, double graus) {
    const double a = graus * std::numbers::pi / 180;
    return {v.x() * std::cos(a) - v.y() * std::sin(a), v.x() * std::sin(a) + v.y() * std::cos(a)};
}

// Whether the segment touches the box.
bool Toca(const QLineF& linha, const QRectF& caixa) {
    if (caixa.contains(linha.p1()) || caixa.contains(linha.p2()))
        return true;
    const QLineF bordas[] = {{caixa.topLeft(), caixa.topRight()},
                             {caixa.topRight(), caixa.bottomRight()},
                             {caixa.bottomRight(), caixa.bottomLeft()},
                             {caixa.bottomLeft(), caixa.topLeft()}};
    return std::any_of(std::begin(bordas), std::end(bordas), [&](const QLineF& borda) {
        return linha.intersects(borda, nullptr) == QLineF::BoundedIntersection;
    });
}

// The box of `tamanho` beyond the point `afastamento` from `ponto` along
// the unit direction `direcao`: that point on its border, the box on the
// side the direction points to (centred on an axis the direction nearly
// crosses at right angles).
QRectF CaixaNaDirecao(QPointF ponto, QPointF direcao, QSizeF tamanho, double afastamento) {
    const QPointF ancora = ponto + direcao * afastamento;
    const double lado = std::clamp(direcao.x() * 2, -1.0, 1.0);
    const double altura = std::clamp(direcao.y() * 2, -1.0, 1.0);
    QRectF caixa(QPointF(), tamanho);
    caixa.moveCenter(ancora + QPointF(lado * tamanho.width() / 2, altura * tamanho.height() / 2));
    return caixa;
}

// The turns (degrees) and further distances (device units) a text tries
// when its place along the bisector is taken, the smaller changes first.
const std::vector<std::pair<double, double>>& Tentativas() {
    static const std::vector<std::pair<double, double>> tentativas = [] {
        std::vector<std::pair<double, double>> t;
        for (const double giro : {0.0, 20.0, -20.0, 40.0, -40.0, 60.0, -60.0, 80.0, -80.0, 105.0,
                                  -105.0, 130.0, -130.0, 155.0, -155.0, 180.0})
            for (const double mais : {0.0, 6.0, 16.0, 30.0})
                t.emplace_back(giro, mais);
        std::stable_sort(t.begin(), t.end(), [](const auto& a, const auto& b) {
            return std::abs(a.first) + 1.5 * a.second < std::abs(b.first) + 1.5 * b.second;
        });
        return t;
    }();
    return tentativas;
}

// Away from the figure's inside along the bisector of the angle at `ponto`
// between the sides to `anterior` and `seguinte`.
QPointF ParaFora(QPointF ponto, QPointF anterior, QPointF seguinte, const QPolygonF& figura) {
    const QPointF a = Unitario(anterior - ponto), b = Unitario(seguinte - ponto);
    QPointF bissetriz = Unitario(a + b);
    if (bissetriz.isNull()) // a straight angle (or a repeated point)
        bissetriz = b.isNull() ? QPointF(1, 0) : QPointF(-b.y(), b.x());
    return figura.containsPoint(ponto + bissetriz * 2, Qt::OddEvenFill) ? -bissetriz : bissetriz;
}

} // namespace

DisposicaoPoligonal DispoePoligonal(const LeituraPoligonal& l, bool compensada, const QRectF& alvo,
                                    const QFontMetricsF& metrica) {
    DisposicaoPoligonal d;
    const auto& v = l.Vertices;
    const std::size_t n = v.empty() ? 0 : v.size() - 1; // the last point is the return
    std::vector<QSizeF> tamanhos;
    double maisLargo = 0;
    for (std::size_t i = 0; i < n; ++i) {
        tamanhos.emplace_back(metrica.horizontalAdvance(QString::fromStdString(v[i].Nome)) + 2,
                              metrica.height());
        maisLargo = std::max(maisLargo, tamanhos.back().width());
    }
    // Room round the figure for the names and the ring.
    const QSizeF margem(std::max(RaioAnel, maisLargo) + AfastamentoRotulo + 4,
                        std::max(RaioAnel, metrica.height()) + AfastamentoRotulo + 4);
    // The closing error's text on the bottom line; the figure above it, left
    // of the norths' column.
    const double linha = metrica.height() + 6;
    d.CaixaFecho = QRectF(alvo.left() + 8, alvo.bottom() - linha + 3,
                          metrica.horizontalAdvance(TextoDoFecho(l)) + 2, metrica.height());
    const QRectF setas = AreaDasSetas(alvo, metrica, Nortes(l).size());
    const QRectF area = alvo.adjusted(0, 0, setas.isEmpty() ? 0 : setas.left() - alvo.right() - 8,
                                      -linha);
    const Escala escala = EscalaDaFigura(l, area, margem);
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
        d.Lados.emplace_back(escala(v[i].Este, v[i].Norte), escala(v[i + 1].Este, v[i + 1].Norte));
        if (compensada)
            d.Compensados.emplace_back(escala(v[i].EsteCompensado, v[i].NorteCompensado),
                                       escala(v[i + 1].EsteCompensado, v[i + 1].NorteCompensado));
    }
    if (n == 0)
        return d;
    d.Fecho = QLineF(escala(v.back().Este, v.back().Norte), escala(v.front().Este, v.front().Norte));
    for (std::size_t i = 0; i < n; ++i)
        d.Vertices.push_back(escala(v[i].Este, v[i].Norte));

    // What the texts keep off: the lines, the ring round the gap, the norths
    // and the texts placed before.
    std::vector<QLineF> linhas = d.Lados;
    linhas.push_back(d.Fecho);
    linhas.insert(linhas.end(), d.Compensados.begin(), d.Compensados.end());
    std::vector<QRectF> ocupadas{
        QRectF(d.Fecho.p1() - QPointF(RaioAnel, RaioAnel), QSizeF(2 * RaioAnel, 2 * RaioAnel)),
        setas, d.CaixaFecho};
    const auto semLinhas = [&](const QRectF& caixa) {
        const QRectF folgada = caixa.adjusted(-1, -1, 1, 1);
        return alvo.contains(caixa) &&
               std::none_of(linhas.begin(), linhas.end(),
                            [&](const QLineF& linha) { return Toca(linha, folgada); });
    };
    const auto livre = [&](const QRectF& caixa) {
        const QRectF folgada = caixa.adjusted(-1, -1, 1, 1);
        return semLinhas(caixa) &&
               std::none_of(ocupadas.begin(), ocupadas.end(),
                            [&](const QRectF& outra) { return outra.intersects(folgada); });
    };
    // Along `fora`, else a little farther or turned aside, the nearest first;
    // where every such place is taken, the nearest off the lines, else along
    // `fora` moved into the drawing.
    const auto coloca = [&](QPointF ponto, QPointF fora, QSizeF tamanho, double afastamento) {
        std::optional<QRectF> semLinha;
        for (const auto& [giro, mais] : Tentativas()) {
            const QRectF caixa = CaixaNaDirecao(ponto, Gira(fora, giro), tamanho, afastamento + mais);
            if (livre(caixa)) {
                ocupadas.push_back(caixa);
                return caixa;
            }
            if (!semLinha && semLinhas(caixa))
                semLinha = caixa;
        }
        QRectF caixa = CaixaNaDirecao(ponto, fora, tamanho, afastamento);
        if (semLinha)
            caixa = *semLinha;
        else
            caixa.moveTo(std::clamp(caixa.x(), alvo.left(), std::max(alvo.left(), alvo.right() - caixa.width())),
                         std::clamp(caixa.y(), alvo.top(), std::max(alvo.top(), alvo.bottom() - caixa.height())));
        ocupadas.push_back(caixa);
        return caixa;
    };

    const QPolygonF figura(d.Vertices.begin(), d.Vertices.end());
    std::vector<QPointF> foras;
    for (std::size_t i = 0; i < n; ++i)
        foras.push_back(ParaFora(d.Vertices[i], d.Vertices[(i + n - 1) % n],
                                 d.Vertices[(i + 1) % n], figura));
    for (std::size_t i = 0; i < n; ++i)
        d.Rotulos.push_back(coloca(d.Vertices[i], foras[i], tamanhos[i], AfastamentoRotulo));
    return d;
}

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
    const DisposicaoPoligonal d =
        DispoePoligonal(l, opcoes.Compensada && l.Compensada, alvo, QFontMetricsF(p.font()));

    if (!d.Compensados.empty()) {
        QPen tracejada(CorCompensada, LarguraCompensada, Qt::CustomDashLine, Qt::FlatCap);
        tracejada.setDashPattern({2.5, 1.8});
        p.setPen(tracejada);
        for (const QLineF& lado : d.Compensados)
            p.drawLine(lado);
    }
    // The computed sides.
    p.setPen(QPen(Qt::black, LarguraLados));
    for (const QLineF& lado : d.Lados)
        p.drawLine(lado);
    // The closing gap: the computed end of the last side back to the start.
    // Ringed, since a gap of centimetres is under a pixel.
    if (!d.Vertices.empty()) {
        p.setPen(QPen(QColor(210, 0, 0), 2.2));
        p.drawLine(d.Fecho);
        p.drawEllipse(d.Fecho.p1(), RaioAnel, RaioAnel);
        p.drawText(d.CaixaFecho, Qt::AlignLeft | Qt::AlignVCenter, TextoDoFecho(l));
    }
    // Vertices and their names.
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    for (std::size_t i = 0; i < d.Vertices.size(); ++i) {
        p.drawEllipse(d.Vertices[i], 2.5, 2.5);
        p.drawText(d.Rotulos[i], Qt::AlignCenter, QString::fromStdString(l.Vertices[i].Nome));
    }
    p.setBrush(Qt::NoBrush);
    SetasDosNortes(p, l, alvo);
    p.restore();
}

} // namespace pexal
