// SPDX-License-Identifier: GPL-3.0-or-later
#include "desenho/Exportacao.h"

#include "text/Erros.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#ifndef PEXAL_SEM_SVG
#include <QSvgGenerator>
#endif
#include <algorithm>

namespace pexal {

namespace {

constexpr double MilimetrosPorPolegada = 25.4;

} // namespace

// The suffix, lowercased, picks the device; pinta then gets that device's target rectangle and
// dots per millimetre, so one painting callback serves all formats.
void Exporta(const QString& arquivo, const PaginasExportacao& paginas, const Pintura& pinta) {
    const QString extensao = QFileInfo(arquivo).suffix().toLower();
    // Throws, so the code after each call runs only on success.
    const auto falha = [&] {
        throw ErroEntradaSaida("Não foi possível gravar '" + arquivo.toStdString() + "'");
    };
#ifndef PEXAL_SEM_SVG
    if (extensao == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setFileName(arquivo);
        svg.setSize(paginas.Svg.toSize());
        svg.setViewBox(QRectF(QPointF(0, 0), paginas.Svg));
        // Set before painting, because the scale given to pinta is read back from
        // svg.resolution().
        if (paginas.SvgDpi > 0)
            svg.setResolution(paginas.SvgDpi);
        svg.setTitle(paginas.Titulo);
        if (!paginas.Descricao.isEmpty())
            svg.setDescription(paginas.Descricao);
        QPainter pintor;
        if (!pintor.begin(&svg))
            falha();
        pinta(pintor, QRectF(QPointF(0, 0), paginas.Svg), svg.resolution() / MilimetrosPorPolegada);
        pintor.end();
        if (!QFileInfo::exists(arquivo))
            falha();
        return;
    }
#endif
    if (extensao == QLatin1String("pdf")) {
        QPdfWriter pdf(arquivo);
        pdf.setResolution(300);
        pdf.setPageLayout(paginas.Pdf);
        pdf.setTitle(paginas.Titulo);
        if (!paginas.Criador.isEmpty())
            pdf.setCreator(paginas.Criador);
        QPainter pintor;
        if (!pintor.begin(&pdf))
            falha();
        // On a portrait page of 2000 by 3000 dots the square target is 2000 by 2000, at the top of
        // the page.
        const double altura = paginas.PdfQuadrado ? std::min(pdf.width(), pdf.height()) : pdf.height();
        pinta(pintor, QRectF(0, 0, pdf.width(), altura), pdf.resolution() / MilimetrosPorPolegada);
        if (!pintor.end())
            falha();
    } else if (extensao == QLatin1String("png")) {
        // The pixels start uninitialised, so pinta has to cover the whole target, background
        // included. An empty size gives a null image.
        QImage imagem(paginas.Png, QImage::Format_RGB32);
        if (imagem.isNull())
            falha();
        if (paginas.PngDpi > 0) {
            // PNG stores dots per metre: 300 dpi / 25.4 * 1000 rounds to 11811.
            imagem.setDotsPerMeterX(qRound(paginas.PngDpi / MilimetrosPorPolegada * 1000));
            imagem.setDotsPerMeterY(qRound(paginas.PngDpi / MilimetrosPorPolegada * 1000));
        }
        {
            // The inner scope ends the painter before the image is saved.
            QPainter pintor(&imagem);
            // With PngDpi at 0, pinta receives a scale of 0 dots per millimetre.
            pinta(pintor, QRectF(QPointF(0, 0), QSizeF(paginas.Png)),
                  paginas.PngDpi / MilimetrosPorPolegada);
        }
        if (paginas.PngComTitulo)
            imagem.setText(QStringLiteral("Title"), paginas.Titulo);
        if (!imagem.save(arquivo, "PNG"))
            falha();
    } else {
        throw ErroPexal("'" + arquivo.toStdString() + "': " + paginas.Formatos.toStdString());
    }
}

} // namespace pexal
