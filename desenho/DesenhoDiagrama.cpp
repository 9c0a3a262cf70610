// SPDX-License-Identifier: GPL-3.0-or-later
#include "desenho/DesenhoDiagrama.h"

#include "text/Erros.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>

namespace pexal {

namespace {

constexpr double MilimetrosPorPolegada = 25.4;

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

void PintaDiagrama(QPainter& pintor, const Diagrama& diagrama, const QRectF& alvo) {
    const double escala = std::min(alvo.width() / diagrama.Largura, alvo.height() / diagrama.Altura);
    const QPointF canto(alvo.x() + (alvo.width() - diagrama.Largura * escala) / 2,
                        alvo.y() + (alvo.height() - diagrama.Altura * escala) / 2);
    Pinta(pintor, diagrama, escala, canto);
}

void ExportaDiagrama(const Diagrama& diagrama, const QString& arquivo) {
    const QString extensao = QFileInfo(arquivo).suffix().toLower();
    const auto falha = [&] {
        throw ErroEntradaSaida("Não foi possível gravar '" + arquivo.toStdString() + "'");
    };
    if (extensao == QLatin1String("svg")) {
        constexpr int Dpi = 96;
        const double escala = Dpi / MilimetrosPorPolegada;
        const QSizeF tamanho(diagrama.Largura * escala, diagrama.Altura * escala);
        QSvgGenerator svg;
        svg.setFileName(arquivo);
        svg.setSize(tamanho.toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), tamanho));
        svg.setResolution(Dpi);
        svg.setTitle(QStringLiteral("Diagrama de declinação"));
        QPainter pintor;
        if (!pintor.begin(&svg))
            falha();
        Pinta(pintor, diagrama, escala, QPointF(0, 0));
        pintor.end();
        if (!QFileInfo::exists(arquivo))
            falha();
    } else if (extensao == QLatin1String("pdf")) {
        QPdfWriter pdf(arquivo);
        pdf.setResolution(300);
        pdf.setPageSize(QPageSize(QSizeF(diagrama.Largura, diagrama.Altura), QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(QStringLiteral("Diagrama de declinação"));
        QPainter pintor;
        if (!pintor.begin(&pdf))
            falha();
        Pinta(pintor, diagrama, pdf.resolution() / MilimetrosPorPolegada, QPointF(0, 0));
        if (!pintor.end())
            falha();
    } else if (extensao == QLatin1String("png")) {
        constexpr int Dpi = 200;
        const double escala = Dpi / MilimetrosPorPolegada;
        QImage imagem(qRound(diagrama.Largura * escala), qRound(diagrama.Altura * escala),
                      QImage::Format_RGB32);
        imagem.setDotsPerMeterX(qRound(Dpi / MilimetrosPorPolegada * 1000));
        imagem.setDotsPerMeterY(qRound(Dpi / MilimetrosPorPolegada * 1000));
        {
            QPainter pintor(&imagem);
            Pinta(pintor, diagrama, escala, QPointF(0, 0));
        }
        if (!imagem.save(arquivo, "PNG"))
            falha();
    } else {
        throw ErroPexal("'" + arquivo.toStdString() +
                        "': o diagrama se grava como .svg, .pdf ou .png");
    }
}

} // namespace pexal
