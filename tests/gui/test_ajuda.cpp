// SPDX-License-Identifier: GPL-3.0-or-later
// The help file built beside the executable and the help window that reads it.

#include "gui/ajuda/GuiAjuda.h"
#include "gui/ajuda/GuiArquivoChm.h"
#include "gui/ajuda/GuiJanelaAjuda.h"
#include "gui/ajuda/GuiNavegadorAjuda.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Tests the compiled help file at three levels: the reader that opens it, the window that shows
// its pages, and the functions that find its path and open it. LinksDaPagina turns a loaded page
// into a list of targets and text positions; one test resolves the targets, another clicks at a
// position. JanelaDe finds the window AbreAjuda made by looking among the children of the parent
// widget the test passed in. The path given here must hold the built help file, or the tests that
// open it fail at their first check.
const QString ArquivoDeAjuda = QStringLiteral(PEXAL_BINARY_DIR "/Pexal_2010.chm");

// Destino is the target as written in the page, so a relative one must be resolved against that
// page before loading. Posicao is a character position in the document, not a pixel.
struct Link {
    QString Destino;
    int Posicao;
};

// Walks the blocks and, within them, the fragments, which are runs of text with one character
// format. A link whose text changes format midway therefore gives several entries with the same
// Destino.
QList<Link> LinksDaPagina(const QTextDocument& documento) {
    QList<Link> links;
    for (QTextBlock bloco = documento.begin(); bloco.isValid(); bloco = bloco.next())
        for (auto it = bloco.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragmento = it.fragment();
            // An anchor may merely name a place in the page and have no target, so an empty href
            // is left out. The stored position is the middle of the run: a link at position 100
            // with 9 characters gives 104, well inside its text.
            if (fragmento.charFormat().isAnchor() && !fragmento.charFormat().anchorHref().isEmpty())
                links.append({fragmento.charFormat().anchorHref(),
                              fragmento.position() + fragmento.length() / 2});
        }
    return links;
}

// The empty name matches a child whatever its object name. The result is null when the parent has
// no help window, which the missing-file test relies on.
GuiJanelaAjuda* JanelaDe(QWidget& pai) {
    return pai.findChild<GuiJanelaAjuda*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class TesteAjuda : public QObject {
    Q_OBJECT

private slots:
    void ArquivoCompiladoComTopicoInicial() {
        const auto arquivo = GuiArquivoChm::Abre(ArquivoDeAjuda);
        QVERIFY2(arquivo, qPrintable(ArquivoDeAjuda));
        QCOMPARE(arquivo->TopicoInicial(), QStringLiteral("index.html"));
        QVERIFY(arquivo->Le(arquivo->Sumario()).has_value());
        // An absent topic must give an empty optional, which keeps it distinct from a topic with
        // no bytes.
        QVERIFY(!arquivo->Le(QStringLiteral("/nao-existe.html")).has_value());
        // A plain HTML page is not a compiled help file, so opening it must give a null result.
        QVERIFY(!GuiArquivoChm::Abre(QStringLiteral(PEXAL_SOURCE_DIR "/help/index.html")));
    }

    // Every page of the contents opens, and every link of every page leads to
    // a page or file inside the help.
    void TodasAsPaginasEOsLinksExistem() {
        auto arquivo = GuiArquivoChm::Abre(ArquivoDeAjuda);
        QVERIFY(arquivo);
        // The move hands the opened file to the window, so arquivo must not be used after this.
        GuiJanelaAjuda janela(std::move(arquivo));
        QTreeWidget* sumario = janela.Sumario();
        // The count and titles pin the order of the contents. Index 5 is used again below to reach
        // the models page, so a topic inserted before it means changing both places.
        QCOMPARE(sumario->topLevelItemCount(), 12);
        QCOMPARE(sumario->topLevelItem(5)->text(0), QStringLiteral("Os modelos geomagnéticos"));
        QCOMPARE(sumario->topLevelItem(7)->text(0),
                 QStringLiteral("Identificação da carta (IBGE)"));
        QCOMPARE(sumario->topLevelItem(8)->text(0), QStringLiteral("Os três nortes"));
        QCOMPARE(sumario->topLevelItem(9)->text(0),
                 QStringLiteral("Saídas: planilha, SIG, grade e mapa"));
        QCOMPARE(sumario->topLevelItem(10)->text(0), QStringLiteral("Poligonal de escritura"));
        QCOMPARE(sumario->topLevelItem(11)->text(0), QStringLiteral("PEXAL no QGIS"));

        GuiNavegadorAjuda* navegador = janela.Navegador();
        for (int i = 0; i < sumario->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = sumario->topLevelItem(i);
            // Emitting the signal by hand runs the window's click handling without showing it or
            // finding the item's pixels. The next line reads the source at once, so the page must
            // load within this call.
            emit sumario->itemClicked(item, 0);
            const QString pagina = navegador->source().path();
            QVERIFY2(!navegador->documentTitle().isEmpty(), qPrintable(pagina));
            QVERIFY2(!navegador->toPlainText().contains(QStringLiteral("Página não encontrada")),
                     qPrintable(pagina));
            // Asked of the browser directly, since a page still opens when its style sheet is
            // missing. Looking for a property inside it also rejects an empty answer.
            const QByteArray estilo = navegador
                                          ->loadResource(QTextDocument::StyleSheetResource,
                                                         QUrl(QStringLiteral("estilo.css")))
                                          .toByteArray();
            QVERIFY(estilo.contains("font-family"));
            for (const Link& link : LinksDaPagina(*navegador->document())) {
                // The target is resolved against the page on show, as a click would do, so the
                // loop must finish with one page before the next is opened.
                const QUrl alvo = navegador->source().resolved(QUrl(link.Destino));
                const QVariant dados = navegador->loadResource(QTextDocument::HtmlResource, alvo);
                // The type tells a found file from a failed one: an invalid QVariant is not a
                // QByteArray. The message gives the page and the target, enough to find the broken
                // link.
                QVERIFY2(dados.userType() == QMetaType::QByteArray,
                         qPrintable(pagina + QStringLiteral(" -> ") + link.Destino));
            }
        }

        // The models page: the automatic choice, the warning and the error model.
        emit sumario->itemClicked(sumario->topLevelItem(5), 0);
        const QString modelos = navegador->toPlainText();
        for (const char* termo : {"Automático", "igrf10-wmm2010", "igrf14", "wmm2025", "Aviso",
                                  "5417 / H", "PEXAL_MODELOS"})
            QVERIFY2(modelos.contains(QString::fromUtf8(termo)), termo);
    }

    void AbreNaPrimeiraPaginaEUmLinkNavega() {
        QWidget pai;
        AbreAjuda(&pai);
        GuiJanelaAjuda* janela = JanelaDe(pai);
        QVERIFY(janela);
        // The click below needs a laid out viewport, which exists once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(janela));
        GuiNavegadorAjuda* navegador = janela->Navegador();
        QCOMPARE(navegador->source().path(), QStringLiteral("index.html"));
        QCOMPARE(navegador->documentTitle(), QStringLiteral("Ajuda do PEXAL"));
        QVERIFY(navegador->toPlainText().contains(QStringLiteral("declinação magnética")));
        QCOMPARE(janela->windowTitle(), QStringLiteral("Ajuda do PEXAL"));

        const QList<Link> links = LinksDaPagina(*navegador->document());
        const auto carta = std::find_if(links.begin(), links.end(),
                                        [](const Link& l) { return l.Destino == u"carta.html"; });
        QVERIFY(carta != links.end());
        QTextCursor cursor(navegador->document());
        // The cursor goes to the middle of the link's text and is then scrolled into view.
        // cursorRect answers in viewport coordinates, so it must be read after the scroll or the
        // click would miss.
        cursor.setPosition(carta->Posicao);
        navegador->setTextCursor(cursor);
        navegador->ensureCursorVisible();
        QTest::mouseClick(navegador->viewport(), Qt::LeftButton, {},
                          navegador->cursorRect(cursor).center());
        QCOMPARE(navegador->source().path(), QStringLiteral("carta.html"));
        QCOMPARE(navegador->documentTitle(), QStringLiteral("Identificação da carta (IBGE)"));
        QVERIFY(janela->windowTitle().endsWith(QStringLiteral("Identificação da carta (IBGE)")));

        // The browsers' keys: Alt+Left back, Alt+Right forward, Alt+Home the first page.
        QTest::keyClick(navegador, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(navegador->source().path(), QStringLiteral("index.html"));
        QTest::keyClick(navegador, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(navegador->source().path(), QStringLiteral("carta.html"));
        QTest::keyClick(navegador, Qt::Key_Home, Qt::AltModifier);
        QCOMPARE(navegador->source().path(), QStringLiteral("index.html"));

        // A second request shows the same window again.
        janela->hide();
        AbreAjuda(&pai);
        // One child after two requests proves that the hidden window was reused and not replaced,
        // so the pointer taken earlier still stands for it.
        QCOMPARE(pai.findChildren<GuiJanelaAjuda*>().size(), 1);
        QVERIFY(janela->isVisible());
    }

    // Beside the program wins; ../share/pexal is the installed place.
    void CaminhoDaAjudaProcuraAoLadoEDepoisEmShare() {
        QTemporaryDir raiz;
        QVERIFY(raiz.isValid());
        const QDir dir(raiz.path());
        QVERIFY(dir.mkpath(QStringLiteral("bin")) && dir.mkpath(QStringLiteral("share/pexal")));
        const QString bin = dir.filePath(QStringLiteral("bin"));
        const QString aoLado = dir.filePath(QStringLiteral("bin/Pexal_2010.chm"));
        const QString share = dir.filePath(QStringLiteral("share/pexal/Pexal_2010.chm"));
        // Creates an empty file, closed when the QFile goes out of scope. Empty files are enough
        // because the search is expected to look at existence, not content.
        const auto cria = [](const QString& nome) {
            QFile arquivo(nome);
            return arquivo.open(QIODevice::WriteOnly);
        };

        QCOMPARE(CaminhoDaAjuda(bin), aoLado); // neither: the message names bin/
        QVERIFY(cria(share));
        // The order of creation matters: with share alone the answer moves there, and once the
        // file beside the program exists too it moves back to bin.
        QCOMPARE(CaminhoDaAjuda(bin), share);
        QVERIFY(cria(aoLado));
        QCOMPARE(CaminhoDaAjuda(bin), aoLado);
    }

    void ArquivoAusenteDaUmaMensagem() {
        QWidget pai;
        QString mensagem;
        // The message box runs its own event loop and would hold the test until closed. The timer
        // is armed first, fires inside that loop, copies the text and closes the box. Without a
        // message box mensagem stays empty and the checks fail.
        QTimer::singleShot(0, [&mensagem] {
            if (auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                mensagem = caixa->text();
                caixa->close();
            }
        });
        AbreArquivoDeAjuda(QStringLiteral(PEXAL_BINARY_DIR "/nao-existe/Pexal_2010.chm"), &pai);
        QVERIFY(mensagem.contains(QStringLiteral("não foi encontrado")));
        QVERIFY(mensagem.contains(QStringLiteral("Pexal_2010.chm")));
        QVERIFY(!JanelaDe(pai));
    }
};

// Creates the QApplication that the widgets need and runs the private slots as tests. The moc
// output is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TesteAjuda)
#include "test_ajuda.moc"
