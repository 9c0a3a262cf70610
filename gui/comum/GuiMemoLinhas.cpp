// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/comum/GuiMemoLinhas.h"

#include "text/Numeros.h"
#include "gui/comum/GuiFormato.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>
#include <cstring>

namespace pexal {

namespace {

// Breaks a line into rows of at most `largura` pixels, at word boundaries
// where it can; returns the height of all rows in pixels.
qreal DispoeLinha(QTextLayout& diagrama, qreal largura) {
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    diagrama.setTextOption(opcao);
    qreal altura = 0;
    diagrama.beginLayout();
    for (QTextLine linha = diagrama.createLine(); linha.isValid(); linha = diagrama.createLine()) {
        linha.setLeadingIncluded(true);
        linha.setLineWidth(largura);
        linha.setPosition(QPointF(0, altura));
        altura += linha.height();
    }
    diagrama.endLayout();
    return altura;
}

std::string_view Visao(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

MemoLinhas::MemoLinhas(QWidget* parent) : QAbstractScrollArea(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::IBeamCursor);
    verticalScrollBar()->setSingleStep(1);
    AtualizaRolagem();
}

QString MemoLinhas::Texto() const {
    std::size_t tamanho = Linhas.size();
    for (const std::string_view linha : Linhas)
        tamanho += linha.size();
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(tamanho));
    bool primeira = true;
    for (const std::string_view linha : Linhas) {
        if (!primeira)
            bytes.append('\n');
        primeira = false;
        bytes.append(linha.data(), static_cast<qsizetype>(linha.size()));
    }
    return QString::fromUtf8(bytes);
}

void MemoLinhas::DefineTexto(const QString& texto) {
    Blocos.clear();
    Livre = nullptr;
    BytesLivres = 0;
    Linhas.clear();
    Linhas.shrink_to_fit();
    LinhasOmitidas = 0;
    Acrescentadas = 0;
    Nota.clear();
    Selecionado = false;
    if (!texto.isEmpty())
        Acrescenta(Visao(texto.toUtf8()));
    Poda();
    AtualizaRolagem();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

QString MemoLinhas::Linha(qsizetype indice) const {
    const std::string_view linha = Linhas[static_cast<std::size_t>(indice)];
    return QString::fromUtf8(linha.data(), static_cast<qsizetype>(linha.size()));
}

// Room for `bytes` in the last block, or in a new one; a text longer than a
// block gets a block of its own.
char* MemoLinhas::Reserva(std::size_t bytes) {
    if (bytes > BytesLivres) {
        const std::size_t tamanho = std::max(bytes, TamanhoBloco);
        Blocos.push_back({std::make_unique_for_overwrite<char[]>(tamanho), Acrescentadas});
        Livre = Blocos.back().Bytes.get();
        BytesLivres = tamanho;
    }
    char* destino = Livre;
    Livre += bytes;
    BytesLivres -= bytes;
    return destino;
}

// Every '\n' in the text ends a line. A selection made before does not take
// in the new lines: it goes.
void MemoLinhas::Acrescenta(std::string_view utf8) {
    Selecionado = false;
    char* copia = utf8.empty() ? nullptr : Reserva(utf8.size());
    if (copia)
        std::memcpy(copia, utf8.data(), utf8.size());
    std::string_view resto(copia, utf8.size());
    for (std::size_t quebra = resto.find('\n'); quebra != std::string_view::npos;
         quebra = resto.find('\n')) {
        Linhas.push_back(resto.substr(0, quebra));
        resto.remove_prefix(quebra + 1);
        ++Acrescentadas;
    }
    Linhas.push_back(resto);
    ++Acrescentadas;
    if (copia)
        Blocos.back().Ultima = Acrescentadas - 1;
}

// Drops the oldest lines beyond the limit, frees the blocks that only they
// used and puts the note in front.
void MemoLinhas::Poda() {
    const std::size_t nota = LinhasOmitidas > 0 ? 1 : 0;
    if (Linhas.size() - nota <= LimiteLinhas)
        return;
    const std::size_t excesso = Linhas.size() - nota - LimiteLinhas;
    Linhas.erase(Linhas.begin(), Linhas.begin() + static_cast<std::ptrdiff_t>(nota + excesso));
    LinhasOmitidas += excesso;
    // Lines are numbered in the order of the blocks; the last block takes the next lines.
    while (Blocos.size() > 1 && Blocos.front().Ultima < LinhasOmitidas)
        Blocos.pop_front();
    Nota = "… " + NumeroParaTexto(FormatoJanela(), 0, true, static_cast<double>(LinhasOmitidas)) +
           " linhas anteriores omitidas …";
    Linhas.push_front(Nota);
    // A view away from the end keeps showing the same lines.
    QScrollBar* barra = verticalScrollBar();
    if (barra->value() < barra->maximum())
        barra->setValue(std::max(0, barra->value() - static_cast<int>(nota + excesso - 1)));
}

void MemoLinhas::DefineLimite(std::size_t linhas) {
    LimiteLinhas = std::max<std::size_t>(1, linhas);
    Poda();
    PedeAtualizacao();
}

void MemoLinhas::AdicionaLinha(std::string_view utf8) {
    Acrescenta(utf8);
    Poda();
    PedeAtualizacao();
}

void MemoLinhas::AdicionaLinha(const QString& linha) {
    Acrescenta(Visao(linha.toUtf8()));
    Poda();
    PedeAtualizacao();
}

void MemoLinhas::AdicionaLinhas(const QStringList& linhas) {
    for (const QString& linha : linhas)
        Acrescenta(Visao(linha.toUtf8()));
    Poda();
    PedeAtualizacao();
}

// One posted call per run of appends, however many lines it brings.
void MemoLinhas::PedeAtualizacao() {
    if (AtualizacaoPedida)
        return;
    AtualizacaoPedida = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!AtualizacaoPedida)
                return;
            AtualizaRolagem();
            viewport()->update();
        },
        Qt::QueuedConnection);
}

void MemoLinhas::Atualiza() {
    AtualizaRolagem();
    viewport()->repaint();
}

void MemoLinhas::AtualizaRolagem() {
    AtualizacaoPedida = false;
    QScrollBar* barra = verticalScrollBar();
    const bool noFim = barra->value() >= barra->maximum();
    const int linhasPorPagina =
        static_cast<int>(AlturaTexto() / std::max(1, fontMetrics().lineSpacing()));
    barra->setPageStep(std::max(1, linhasPorPagina));
    // Showing or hiding the bar resizes the viewport, which sets the range
    // again for the new width: follow the range in force afterwards.
    barra->setRange(0, PrimeiraLinhaDoFim());
    if (noFim)
        barra->setValue(barra->maximum());
}

qreal MemoLinhas::LarguraTexto() const {
    return std::max(1, viewport()->width() - 2 * Margem);
}

qreal MemoLinhas::AlturaTexto() const {
    return std::max(0, viewport()->height() - 2 * Margem);
}

qreal MemoLinhas::AlturaLinha(std::size_t indice) const {
    QTextLayout diagrama(Linha(static_cast<qsizetype>(indice)), font(), viewport());
    return DispoeLinha(diagrama, LarguraTexto());
}

// The first line of the last page: from it on, every line fits in the view
// (the last line alone when even it does not fit).
int MemoLinhas::PrimeiraLinhaDoFim() const {
    const qreal disponivel = AlturaTexto();
    qreal usada = 0;
    std::size_t primeira = Linhas.size();
    while (primeira > 0) {
        usada += AlturaLinha(primeira - 1);
        if (usada > disponivel && primeira < Linhas.size())
            break;
        --primeira;
    }
    return static_cast<int>(std::min(primeira, Linhas.empty() ? 0 : Linhas.size() - 1));
}

void MemoLinhas::SelecionaTudo() {
    Selecionado = !Linhas.empty();
    viewport()->update();
}

void MemoLinhas::Copia() const {
    if (Selecionado)
        QGuiApplication::clipboard()->setText(Texto());
}

void MemoLinhas::Limpa() {
    DefineTexto(QString());
}

QMenu* MemoLinhas::CriaMenuPadrao(QWidget* pai) {
    auto* menu = new QMenu(pai);
    QAction* copiar = menu->addAction(QStringLiteral("Copiar"), this, [this] { Copia(); });
    copiar->setShortcut(QKeySequence::Copy);
    copiar->setEnabled(Selecionado);
    QAction* tudo =
        menu->addAction(QStringLiteral("Selecionar tudo"), this, [this] { SelecionaTudo(); });
    tudo->setShortcut(QKeySequence::SelectAll);
    tudo->setEnabled(!Linhas.empty());
    menu->addSeparator();
    QAction* limpar = menu->addAction(QStringLiteral("Limpar"), this, [this] { Limpa(); });
    limpar->setEnabled(!Linhas.empty());
    return menu;
}

namespace {

bool ECopia(const QKeyEvent* tecla) {
    return tecla->matches(QKeySequence::Copy) ||
           (tecla->key() == Qt::Key_Insert &&
            (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier);
}

} // namespace

// The window's shortcuts do not take the memo's own keys.
bool MemoLinhas::event(QEvent* evento) {
    if (evento->type() == QEvent::ShortcutOverride) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (ECopia(tecla) || tecla->matches(QKeySequence::SelectAll)) {
            tecla->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(evento);
}

void MemoLinhas::changeEvent(QEvent* evento) {
    QAbstractScrollArea::changeEvent(evento);
    if (evento->type() == QEvent::FontChange) {
        AtualizaRolagem();
        viewport()->update();
    }
}

void MemoLinhas::keyPressEvent(QKeyEvent* evento) {
    const Qt::KeyboardModifiers modificadores = evento->modifiers() & ~Qt::KeypadModifier;
    if (evento->matches(QKeySequence::SelectAll))
        return SelecionaTudo();
    if (ECopia(evento))
        return Copia();
    if ((evento->key() == Qt::Key_Delete || evento->key() == Qt::Key_Backspace) &&
        modificadores == Qt::NoModifier) {
        if (Selecionado)
            Limpa();
        return;
    }
    if (Rola(evento->key()))
        return;
    // Typing (Enter included) goes nowhere, as into a memo that keeps its text.
    const QString texto = evento->text();
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter ||
        (!texto.isEmpty() && texto.front().isPrint()))
        return;
    evento->ignore();
}

bool MemoLinhas::Rola(int tecla) {
    QAbstractSlider::SliderAction acao;
    switch (tecla) {
    case Qt::Key_Up:
        acao = QAbstractSlider::SliderSingleStepSub;
        break;
    case Qt::Key_Down:
        acao = QAbstractSlider::SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        acao = QAbstractSlider::SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        acao = QAbstractSlider::SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        acao = QAbstractSlider::SliderToMinimum;
        break;
    case Qt::Key_End:
        acao = QAbstractSlider::SliderToMaximum;
        break;
    default:
        return false;
    }
    verticalScrollBar()->triggerAction(acao);
    return true;
}

// A left press takes the selection away, as it places the caret in a text
// box; the window's click handler may select everything again on release.
void MemoLinhas::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton && Selecionado) {
        Selecionado = false;
        viewport()->update();
    }
    evento->accept();
}

void MemoLinhas::contextMenuEvent(QContextMenuEvent* evento) {
    QMenu* menu = CriaMenuPadrao(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(evento->globalPos());
}

void MemoLinhas::resizeEvent(QResizeEvent*) {
    AtualizaRolagem();
}

void MemoLinhas::scrollContentsBy(int, int) {
    viewport()->update();
}

// From the first line shown down to the bottom of the view, each line wrapped
// to the view's width; the selection in the palette's highlight.
void MemoLinhas::paintEvent(QPaintEvent* evento) {
    QPainter pintor(viewport());
    const QPalette::ColorGroup grupo = !isEnabled()       ? QPalette::Disabled
                                       : isActiveWindow() ? QPalette::Active
                                                          : QPalette::Inactive;
    pintor.setPen(palette().color(grupo, QPalette::Text));
    QTextLayout::FormatRange selecao;
    selecao.format.setBackground(palette().brush(grupo, QPalette::Highlight));
    selecao.format.setForeground(palette().brush(grupo, QPalette::HighlightedText));

    const qreal largura = LarguraTexto();
    const int fundo = evento->rect().bottom();
    qreal topo = Margem;
    for (auto indice = static_cast<std::size_t>(verticalScrollBar()->value());
         indice < Linhas.size() && topo <= fundo; ++indice) {
        QTextLayout diagrama(Linha(static_cast<qsizetype>(indice)), font(), viewport());
        const qreal altura = DispoeLinha(diagrama, largura);
        if (topo + altura >= evento->rect().top()) {
            QList<QTextLayout::FormatRange> selecoes;
            if (Selecionado) {
                // One more character stands for the line break between lines.
                selecao.start = 0;
                selecao.length =
                    static_cast<int>(diagrama.text().size()) + (indice + 1 < Linhas.size() ? 1 : 0);
                selecoes.append(selecao);
            }
            diagrama.draw(&pintor, QPointF(Margem, topo), selecoes);
        }
        topo += altura;
    }
}

} // namespace pexal
