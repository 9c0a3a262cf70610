// SPDX-License-Identifier: GPL-3.0-or-later
#include "desenho/DesenhoDiagrama.h"

#include "desenho/Exportacao.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace pexal {

namespace {

// Paints a diagram given in millimetres, either into a rectangle of an open painter or onto export
// pages. Both public functions end in Pinta: PintaDiagrama works out the scale and corner that fit
// the rectangle, while ExportaDiagrama sizes the pages and lets Exporta hand over the scale.
// Positions, pen widths and text sizes are multiplied by that one scale, so the picture keeps its
// look at different sizes.
constexpr double MilimetrosPorPolegada = 25.4;

// The size is set in pixels, not points, so text follows the drawing's scale and not the device's
// resolution. Pixel sizes are whole and must be positive: 0.3 is raised to 1.
QFont FonteDiagrama(double alturaDispositivo, bool negrito) {
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPixelSize(std::max(1, qRound(alturaDispositivo)));
    fonte.setBold(negrito);
    return fonte;
}

void Pinta(QPainter& pintor, const Diagrama& d, double escala, QPointF canto) {
    const auto ponto = [&](PontoDiagrama p) { return canto + QPointF(p.X, p.Y) * escala; };
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.fillRect(QRectF(canto, QSizeF(d.Largura, d.Altura) * escala), Qt::white);
    for (const TracoDiagrama& t : d.Tracos) {
        QPen caneta(Qt::black, t.Espessura * escala);
        if (t.Tracejado)
            caneta.setStyle(Qt::DashLine);
        pintor.setPen(caneta);
        QPainterPath caminho;
        for (std::size_t i = 0; i < t.Pontos.size(); ++i) {
            if (i == 0)
                caminho.moveTo(ponto(t.Pontos[i]));
            else
                caminho.lineTo(ponto(t.Pontos[i]));
        }
        pintor.drawPath(caminho);
    }
    pintor.setPen(Qt::black);
    for (const TextoDiagrama& t : d.Textos) {
        pintor.setFont(FonteDiagrama(t.Tamanho * escala, t.Negrito));
        const QString texto = QString::fromStdString(t.Texto);
        // Measured on the painter's own device, so the shift below fits the width the text really
        // takes there.
        const double largura = QFontMetricsF(pintor.font(), pintor.device()).horizontalAdvance(texto);
        QPointF p = ponto(t.Posicao);
        if (t.Alinhamento == AlinhamentoTexto::Centro)
            p.rx() -= largura / 2;
        else if (t.Alinhamento == AlinhamentoTexto::Direita)
            p.rx() -= largura;
        pintor.drawText(p, texto);
    }
}

} // namespace

// The smaller ratio wins: a 100 × 50 diagram in a 400 × 400 target gets scale 4, not 8, and starts
// 100 units below the top. Width and height of the diagram must not be zero, as both are divisors.
void PintaDiagrama(QPainter& pintor, const Diagrama& diagrama, const QRectF& alvo) {
    const double escala = std::min(alvo.width() / diagrama.Largura, alvo.height() / diagrama.Altura);
    const QPointF canto(alvo.x() + (alvo.width() - diagrama.Largura * escala) / 2,
                        alvo.y() + (alvo.height() - diagrama.Altura * escala) / 2);
    Pinta(pintor, diagrama, escala, canto);
}

void ExportaDiagrama(const Diagrama& diagrama, const QString& arquivo) {
    const auto pixels = [&](int dpi) {
        return QSizeF(diagrama.Largura, diagrama.Altura) * (dpi / MilimetrosPorPolegada);
    };
    PaginasExportacao paginas;
    paginas.Titulo = QStringLiteral("Diagrama de declinação");
    paginas.Formatos = ExportaSvg ? QStringLiteral("o diagrama se grava como .svg, .pdf ou .png")
                                : QStringLiteral("o diagrama se grava como .pdf ou .png");
    paginas.Svg = pixels(96);
    paginas.SvgDpi = 96;
    paginas.Pdf = QPageLayout(QPageSize(QSizeF(diagrama.Largura, diagrama.Altura), QPageSize::Millimeter),
                              QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    paginas.PngDpi = 200;
    // Rounded to whole pixels: 100 mm at 200 dpi is 787.4, so 787.
    const QSizeF png = pixels(paginas.PngDpi);
    paginas.Png = QSize(qRound(png.width()), qRound(png.height()));
    Exporta(arquivo, paginas, [&](QPainter& pintor, const QRectF&, double pontosPorMilimetro) {
        Pinta(pintor, diagrama, pontosPorMilimetro, QPointF(0, 0));
    });
}

} // namespace pexal
