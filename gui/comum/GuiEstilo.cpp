// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/comum/GuiEstilo.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <functional>
#include <optional>

namespace pexal {

namespace {

// An icon made on its first use: sizes, pixmaps and painting all go to it.
// An engine is asked in device pixels; the icon's own two-argument calls
// would scale by the application's pixel ratio again, so it is given 1.
class IconeAdiado : public QIconEngine {
public:
    explicit IconeAdiado(std::function<QIcon()> cria) : cria_(std::move(cria)) {}

    void paint(QPainter* pintor, const QRect& area, QIcon::Mode modo,
               QIcon::State estado) override {
        Icone().paint(pintor, area, Qt::AlignCenter, modo, estado);
    }
    QPixmap pixmap(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado) override {
        return Icone().pixmap(tamanho, 1.0, modo, estado);
    }
    QPixmap scaledPixmap(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado,
                         qreal escala) override {
        return Icone().pixmap(tamanho / escala, escala, modo, estado);
    }
    QSize actualSize(const QSize& tamanho, QIcon::Mode modo, QIcon::State estado) override {
        return pixmap(tamanho, modo, estado).size();
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override {
        return Icone().availableSizes(modo, estado);
    }
    QIconEngine* clone() const override { return new IconeAdiado(cria_); }
    QString key() const override { return QStringLiteral("IconeAdiado"); }

private:
    QIcon& Icone() {
        if (!icone_)
            icone_ = cria_();
        return *icone_;
    }

    std::function<QIcon()> cria_;
    std::optional<QIcon> icone_;
};

} // namespace

QIcon EstiloPexal::standardIcon(StandardPixmap icone, const QStyleOption* opcao,
                                const QWidget* controle) const {
    // The menu bar asks without an option; the base style then reads the
    // application's direction, the same when the icon is drawn.
    if (icone != SP_ToolBarHorizontalExtensionButton || opcao)
        return QProxyStyle::standardIcon(icone, opcao, controle);
    return QIcon(new IconeAdiado([base = QPointer<const QStyle>(baseStyle()), icone] {
        return base ? base->standardIcon(icone) : QIcon();
    }));
}

void InstalaEstilo() {
    QApplication::setStyle(new EstiloPexal(QApplication::style()));
}

} // namespace pexal
