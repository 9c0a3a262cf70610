// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One export for every drawing: SVG, PDF or PNG by the file's extension.
// Built without Qt Svg (PEXAL_SEM_SVG), PDF and PNG only.

#include <QPageLayout>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <functional>

class QPainter;

namespace pexal {

// The pages a drawing is exported on.
struct PaginasExportacao {
    QString Titulo;        // SVG and PDF title; PNG "Title" text when PngComTitulo
    QString Descricao;     // SVG description; none when empty
    QString Criador;       // PDF creator; none when empty
    QString Formatos;      // for another extension: "'arquivo': " + Formatos
    QSizeF Svg;            // SVG size and view box, pixels
    int SvgDpi = 0;        // 0: the generator's own
    QPageLayout Pdf;       // at 300 dpi
    bool PdfQuadrado = false; // the target a square as wide as the page's paint area
    QSize Png;             // pixels
    int PngDpi = 0;        // 0: none written
    bool PngComTitulo = false;
};

// Paints into `alvo` (device units); `pontosPorMilimetro` is the device's
// resolution (dots per inch / 25.4).
using Pintura = std::function<void(QPainter& pintor, const QRectF& alvo, double pontosPorMilimetro)>;

// Whether Exporta writes .svg files.
#ifdef PEXAL_SEM_SVG
inline constexpr bool ExportaSvg = false;
#else
inline constexpr bool ExportaSvg = true;
#endif

// Writes `arquivo` (.svg, .pdf or .png, any case). Throws ErroEntradaSaida
// when the file cannot be written and ErroPexal for another extension.
void Exporta(const QString& arquivo, const PaginasExportacao& paginas, const Pintura& pinta);

} // namespace pexal
