// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/comum/GuiDisposicao.h"

#include <QEvent>
#include <algorithm>
#include <utility>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace pexal {

namespace {

// Works out one axis of PosicaoNaTela. The fit is judged for the whole rectangle, so a window that
// overflows in height alone is also centred in width. With an area starting at 0 and 1000 long, a
// size of 600 gives 200 and a size of 1200 gives 0.
int NoEixo(int projetada, int tamanho, int inicio, int extensao, bool cabeInteira) {
    if (cabeInteira)
        return projetada;
    if (tamanho > extensao)
        return inicio;
    return inicio + (extensao - tamanho) / 2;
}

// Places the window once, at its first Show: the platform window exists by
// then and knows its frame, and it is not yet on the screen.
class Posicionador : public QObject {
public:
    // The window is the parent, so a window that is never shown still frees this object.
    Posicionador(QWidget* janela, QPoint projetada) : QObject(janela), projetada_(projetada) {
        janela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Show) {
            auto* janela = static_cast<QWidget*>(objeto);
            // Removed at the first Show, so showing the window again keeps the place where the
            // user left it.
            janela->removeEventFilter(this);
            QScreen* tela = QGuiApplication::screenAt(projetada_);
            if (!tela)
                tela = janela->screen();
            // A top-level widget's move() places the corner of its frame, while size() leaves the
            // frame out, so the margins are added before testing the fit.
            const QMargins moldura =
                janela->windowHandle() ? janela->windowHandle()->frameMargins() : QMargins();
            const QSize tamanho = janela->size().grownBy(moldura);
            janela->move(PosicaoNaTela(projetada_, tamanho, tela->availableGeometry()));
            // Deferred because this object is still running its own event filter.
            deleteLater();
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    QPoint projetada_;
};

// Follows the window's size from its designed one (the size when made).
class Acompanhante : public QObject {
public:
    // The minimum is capped at the list's present height, so the subtraction for the window's
    // minimum height never raises it above the designed one.
    Acompanhante(QWidget* janela, QWidget* lista, const QList<QWidget*>& abaixo, int alturaMinima)
        : QObject(janela), janela_(janela), lista_(lista), projetada_(janela->size()),
          listaProjetada_(lista->geometry()), alturaMinima_(std::min(alturaMinima, lista->height())) {
        for (QWidget* w : abaixo)
            abaixo_.append({w, w->pos()});
        // For a window 500 high with a list of 200 and a minimum of 80, this gives 500 - (200 -
        // 80) = 380. It replaces the minimum height that DispoeNaTela set, hence the order of the
        // two calls.
        janela->setMinimumHeight(projetada_.height() - (listaProjetada_.height() - alturaMinima_));
        janela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == janela_ && evento->type() == QEvent::Resize)
            Ajusta();
        return QObject::eventFilter(objeto, evento);
    }

private:
    // Every size is computed from the designed geometry, not from the previous one, so repeated
    // resizes add up no rounding. With window 500 and list 200, a window of 560 gives a list of
    // 260 and moves the widgets below down by 60; a window of 420 gives 120 and moves them up by
    // 80.
    void Ajusta() {
        const int largura = std::max(0, janela_->width() - projetada_.width());
        const int altura = std::max(alturaMinima_,
                                    listaProjetada_.height() + janela_->height() -
                                        projetada_.height());
        lista_->setGeometry(listaProjetada_.x(), listaProjetada_.y(),
                            listaProjetada_.width() + largura, altura);
        const int desce = altura - listaProjetada_.height();
        // Half of the extra width on each side keeps a centred widget centred.
        for (const auto& [w, posicao] : abaixo_)
            w->move(posicao.x() + largura / 2, posicao.y() + desce);
    }

    QWidget* janela_;
    QWidget* lista_;
    QSize projetada_;
    QRect listaProjetada_;
    int alturaMinima_;
    QList<std::pair<QWidget*, QPoint>> abaixo_;
};

} // namespace

void AcompanhaTamanho(QWidget* janela, QWidget* lista, const QList<QWidget*>& abaixo,
                      int alturaMinima) {
    // Owned by the window through its QObject parent.
    new Acompanhante(janela, lista, abaixo, alturaMinima);
}

QPoint PosicaoNaTela(QPoint projetada, QSize tamanho, const QRect& disponivel) {
    const bool cabe = disponivel.contains(QRect(projetada, tamanho));
    return {NoEixo(projetada.x(), tamanho.width(), disponivel.x(), disponivel.width(), cabe),
            NoEixo(projetada.y(), tamanho.height(), disponivel.y(), disponivel.height(), cabe)};
}

void TamanhoNaTela(QWidget* janela, QSize tamanho) {
    // A window manager's title bar and borders, logical pixels.
    constexpr QSize Moldura(16, 40);
    const QWidget* referencia = janela->parentWidget() ? janela->parentWidget()->window() : janela;
    const QSize area = referencia->screen()->availableGeometry().size() - Moldura;
    // The minimum is applied last, so it wins over the screen limit. An area of 1366 x 728 leaves
    // 1350 x 688, which cuts a request of 1400 x 600 to 1350 x 600.
    janela->resize(tamanho.boundedTo(area).expandedTo(janela->minimumSizeHint()));
}

void DispoeNaTela(QWidget* janela, QPoint projetada) {
    janela->setMinimumSize(janela->size());
    janela->move(projetada);
    // The frame is not known before the window is shown, so the move above is provisional and the
    // final place is set at the first Show.
    new Posicionador(janela, projetada);
}

} // namespace pexal
