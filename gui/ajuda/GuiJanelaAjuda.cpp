// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ajuda/GuiJanelaAjuda.h"

#include "gui/ajuda/GuiArquivoChm.h"
#include "gui/ajuda/GuiNavegadorAjuda.h"
#include "gui/ajuda/GuiSumarioAjuda.h"
#include "gui/comum/GuiDisposicao.h"
#include "gui/comum/GuiFontes.h"

#include <QHeaderView>
#include <QSplitter>
#include <QKeyEvent>
#include <QAction>
#include <QKeySequence>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const QString PaginaPadrao = QStringLiteral("index.html");
}

// The archive passes from sole to shared ownership here, and the browser gets its own share. The
// browser and the tree are created without a parent; the splitter adopts them below.
GuiJanelaAjuda::GuiJanelaAjuda(std::unique_ptr<GuiArquivoChm> arquivo, QWidget* parent)
    : QWidget(parent, Qt::Window), arquivo_(std::move(arquivo)),
      navegador_(new GuiNavegadorAjuda(arquivo_)), sumario_(new QTreeWidget) {
    AplicaFontesJanelaFerramenta(this);
    setObjectName(QStringLiteral("JanelaAjuda"));

    // The browsers' keys: Alt+Left, Alt+Right and Alt+Home.
    auto* barra = new QToolBar;
    // Makes a toolbar action whose key works wherever the focus is in this window, and shows that
    // key in the tooltip.
    const auto botao = [barra](const QString& texto, const QKeySequence& tecla) {
        QAction* acao = barra->addAction(texto);
        acao->setShortcut(tecla);
        acao->setShortcutContext(Qt::WindowShortcut);
        acao->setToolTip(texto + QStringLiteral(" (") + tecla.toString(QKeySequence::NativeText) +
                         QStringLiteral(")"));
        return acao;
    };
    connect(botao(QStringLiteral("Voltar"), QKeySequence(QKeySequence::Back)), &QAction::triggered,
            navegador_, &QTextBrowser::backward);
    connect(botao(QStringLiteral("Avançar"), QKeySequence(QKeySequence::Forward)),
            &QAction::triggered, navegador_, &QTextBrowser::forward);
    connect(botao(QStringLiteral("Início"), QKeySequence(Qt::ALT | Qt::Key_Home)),
            &QAction::triggered, this, &GuiJanelaAjuda::MostraInicio);

    sumario_->setHeaderLabel(QStringLiteral("Conteúdo"));
    sumario_->header()->setStretchLastSection(true);
    MontaSumario();

    auto* divisor = new QSplitter;
    divisor->addWidget(sumario_);
    divisor->addWidget(navegador_);
    // Extra width goes to the pages; the contents tree keeps its own when the window grows.
    divisor->setStretchFactor(1, 1);
    divisor->setSizes({280, 580});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(barra);
    layout->addWidget(divisor, 1);

    // Activation serves the keyboard and the click signal a single click. Where the platform
    // activates on a click both arrive, and the second asks for the page already set.
    connect(sumario_, &QTreeWidget::itemActivated, this, &GuiJanelaAjuda::AbreItemDoSumario);
    connect(sumario_, &QTreeWidget::itemClicked, this, &GuiJanelaAjuda::AbreItemDoSumario);
    // Connected before the first page is loaded below, so that page already sets the window title.
    connect(navegador_, &QTextBrowser::sourceChanged, this, &GuiJanelaAjuda::AtualizaTitulo);

    MostraInicio();
    pexal::TamanhoNaTela(this, QSize(860, 620));
}

void GuiJanelaAjuda::MostraInicio() {
    const QString inicio = arquivo_->TopicoInicial();
    // A file that names no start topic opens at the default page.
    navegador_->setSource(QUrl(inicio.isEmpty() ? PaginaPadrao : inicio));
}

void GuiJanelaAjuda::AbreItemDoSumario(QTreeWidgetItem* item) {
    // A heading with no page of its own leaves the shown page alone.
    const QString local = item->data(0, Qt::UserRole).toString();
    if (!local.isEmpty())
        navegador_->setSource(QUrl(local));
}

void GuiJanelaAjuda::AtualizaTitulo() {
    const QString titulo =
        arquivo_->Titulo().isEmpty() ? QStringLiteral("Ajuda") : arquivo_->Titulo();
    const QString pagina = navegador_->documentTitle();
    // Help titled "Pexal" with a page titled "Cartas" gives "Pexal - Cartas". A page without a
    // title, or with the same title as the help, gives just "Pexal".
    setWindowTitle(pagina.isEmpty() || pagina == titulo ? titulo
                                                        : titulo + QStringLiteral(" - ") + pagina);
}

// Items hang under the last item of the level above.
void GuiJanelaAjuda::MontaSumario() {
    // Without a contents object the tree stays empty and the pages still work.
    if (arquivo_->Sumario().isEmpty())
        return;
    const auto dados = arquivo_->Le(arquivo_->Sumario());
    if (!dados)
        return;
    // Position n holds the latest item of level n on the branch being filled, so its size is the
    // deepest level the next item may take.
    QList<QTreeWidgetItem*> ultimos;
    for (const GuiItemSumario& item : LeSumarioAjuda(*dados)) {
        // A level that skips a step is pulled up: after a single item of level 0, one of level 2
        // becomes level 1. This also keeps the index nivel - 1 inside the list.
        const int nivel = qMin<int>(item.Nivel, ultimos.size());
        auto* no =
            nivel == 0 ? new QTreeWidgetItem(sumario_) : new QTreeWidgetItem(ultimos[nivel - 1]);
        no->setText(0, item.Nome);
        no->setData(0, Qt::UserRole, item.Local);
        // Cutting to the item's level first forgets deeper branches and puts the item at its own
        // position. For levels 0, 1, 0, 1 the list shrinks to one entry at the third item, so the
        // fourth hangs under the third and not under the first.
        ultimos.resize(nivel);
        ultimos.append(no);
    }
    sumario_->expandAll();
}

// Esc closes the window, as it does a dialog.
void GuiJanelaAjuda::keyPressEvent(QKeyEvent* evento) {
    // Only a plain Esc closes; with a modifier the key goes on to the base class.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(evento);
}
