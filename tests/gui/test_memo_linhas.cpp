// SPDX-License-Identifier: GPL-3.0-or-later
// The line memo: lines in and the whole text out, the view following the end,
// selecting, copying and clearing from the keyboard and the context menu, the
// last lines kept with a note of the dropped ones, and long lines wrapped when
// painted.

#include "gui/comum/GuiFontes.h"
#include "gui/comum/GuiMemoLinhas.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QScrollBar>
#include <QtTest>
#include <memory>
#include <string>
#include <string_view>

using pexal::MemoLinhas;

namespace {

const QString Cabecalho =
    QStringLiteral("DATA; LATITUDE; LONGITUDE; ALTITUDE; DECLINAÇÃO MAGNÉTICA; "
                   "VARIAÇÃO ANUAL; CONVERGÊNCIA MERIDIANA");

// The pixel rows of the memo's view that hold anything but its background.
QList<int> LinhasComTinta(const MemoLinhas& memo) {
    const QImage imagem = memo.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb fundo = memo.viewport()->palette().color(QPalette::Base).rgb();
    QList<int> linhas;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            if (imagem.pixel(x, y) != fundo) {
                linhas << y;
                break;
            }
    return linhas;
}

bool TemTintaEntre(const QList<int>& linhas, int de, int ate) {
    return std::any_of(linhas.begin(), linhas.end(), [&](int y) { return y >= de && y < ate; });
}

} // namespace

class TesteMemoLinhas : public QObject {
    Q_OBJECT

    std::unique_ptr<MemoLinhas> memo;

    QScrollBar* Barra() { return memo->verticalScrollBar(); }

    void Adiciona(int linhas) {
        for (int i = 0; i < linhas; ++i)
            memo->AdicionaLinha(QStringLiteral("linha %1").arg(memo->NumeroLinhas()));
    }

private slots:
    // The main window's memo: 617 x 89 in its font, shown.
    void init() {
        memo = std::make_unique<MemoLinhas>();
        memo->setFont(FonteMsSansSerif(10));
        memo->resize(617, 89);
        memo->show();
        QVERIFY(QTest::qWaitForWindowExposed(memo.get()));
    }

    void cleanup() { memo.reset(); }

    void LinhasEntramETextoSaiInteiro() {
        memo->DefineTexto(Cabecalho);
        QCOMPARE(memo->NumeroLinhas(), 1);
        memo->AdicionaLinha(std::string("08/03/2006;  -27°30'15,0000 ; 100,0000"));
        memo->AdicionaLinha(QStringLiteral("a\nb")); // two lines
        memo->AdicionaLinhas({QStringLiteral("c"), QString()});
        QCOMPARE(memo->Texto(), Cabecalho + QStringLiteral("\n08/03/2006;  -27°30'15,0000 ; "
                                                           "100,0000\na\nb\nc\n"));
        QCOMPARE(memo->NumeroLinhas(), 6);
        QCOMPARE(memo->Linha(0), Cabecalho);
        QCOMPARE(memo->Linha(3), QStringLiteral("b"));
        QCOMPARE(memo->Linha(5), QString());

        // Past the memo's blocks of storage: many lines, and one longer than a block.
        QStringList esperado = memo->Texto().split(QLatin1Char('\n'));
        for (int i = 0; i < 2000; ++i) {
            esperado << QStringLiteral("%1 %2").arg(i).arg(QString(100, QChar(u'é')));
            memo->AdicionaLinha(esperado.last());
            if (i == 1000) {
                esperado << QString(300000, QLatin1Char('y'));
                memo->AdicionaLinha(esperado.last().toStdString());
            }
        }
        QCOMPARE(memo->NumeroLinhas(), esperado.size());
        QCOMPARE(memo->Texto(), esperado.join(QLatin1Char('\n')));
        for (qsizetype i = 0; i < esperado.size(); ++i)
            QCOMPARE(memo->Linha(i), esperado.at(i));

        memo->Limpa();
        QCOMPARE(memo->NumeroLinhas(), 0);
        QCOMPARE(memo->Texto(), QString());
        memo->AdicionaLinha(QStringLiteral("x"));
        QCOMPARE(memo->Texto(), QStringLiteral("x"));
    }

    // At the end the view follows new lines (once the event loop runs, or at
    // once through Atualiza); scrolled up (keys, wheel) it stays where it is.
    void VistaSegueOFimSoQuandoEstavaNele() {
        Adiciona(100);
        QCoreApplication::processEvents();
        QVERIFY(Barra()->maximum() > 90 && Barra()->maximum() < 100);
        QCOMPARE(Barra()->value(), Barra()->maximum());
        // The last page is full: its last line is painted near the bottom.
        const int entrelinha = memo->fontMetrics().lineSpacing();
        QVERIFY(TemTintaEntre(LinhasComTinta(*memo), memo->viewport()->height() - 2 * entrelinha,
                              memo->viewport()->height()));

        const QPoint meio = memo->viewport()->rect().center();
        QWheelEvent roda(meio, memo->viewport()->mapToGlobal(meio), QPoint(), QPoint(0, 120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(memo->viewport(), &roda);
        // How many lines a wheel step scrolls is the platform's own setting.
        QVERIFY(Barra()->value() < Barra()->maximum());
        QVERIFY(Barra()->value() >= Barra()->maximum() - QApplication::wheelScrollLines());

        memo->setFocus();
        QTest::keyClick(memo.get(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(Barra()->value(), 0);
        QTest::keyClick(memo.get(), Qt::Key_PageDown);
        QCOMPARE(Barra()->value(), Barra()->pageStep());
        QVERIFY2(Barra()->pageStep() > 1,
                 qPrintable(QStringLiteral("linha de %1 px, área de %2 px, fonte %3")
                                .arg(memo->fontMetrics().lineSpacing())
                                .arg(memo->viewport()->height())
                                .arg(memo->font().family())));
        QTest::keyClick(memo.get(), Qt::Key_Down);
        QTest::keyClick(memo.get(), Qt::Key_Down);
        QTest::keyClick(memo.get(), Qt::Key_Up);
        QCOMPARE(Barra()->value(), Barra()->pageStep() + 1);

        const int maximo = Barra()->maximum();
        const int antes = Barra()->value();
        Adiciona(10);
        memo->Atualiza();
        QCOMPARE(Barra()->maximum(), maximo + 10);
        QCOMPARE(Barra()->value(), antes);

        QTest::keyClick(memo.get(), Qt::Key_End);
        QCOMPARE(Barra()->value(), Barra()->maximum());
        Adiciona(10);
        QCoreApplication::processEvents();
        QCOMPARE(Barra()->maximum(), maximo + 20);
        QCOMPARE(Barra()->value(), Barra()->maximum());
    }

    void TecladoSelecionaCopiaEApaga() {
        memo->DefineTexto(Cabecalho + QStringLiteral("\nlinha 1\nlinha 2"));
        const QString texto = memo->Texto();
        memo->setFocus();
        QTest::keyClicks(memo.get(), QStringLiteral("xyz"));
        QTest::keyClick(memo.get(), Qt::Key_Return);
        QTest::keyClick(memo.get(), Qt::Key_Delete); // nothing selected
        QCOMPARE(memo->Texto(), texto);
        QVERIFY(!memo->TudoSelecionado());

        QTest::keySequence(memo.get(), QKeySequence::SelectAll);
        QVERIFY(memo->TudoSelecionado());
        QTest::keyClick(memo.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), texto);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(memo.get(), Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), texto);

        // A click takes the selection away (the main window selects all again on release).
        QTest::mousePress(memo->viewport(), Qt::LeftButton);
        QVERIFY(!memo->TudoSelecionado());
        QTest::mouseRelease(memo->viewport(), Qt::LeftButton);
        // So does a new line.
        memo->SelecionaTudo();
        memo->AdicionaLinha(QStringLiteral("linha 3"));
        QVERIFY(!memo->TudoSelecionado());

        for (const Qt::Key tecla : {Qt::Key_Delete, Qt::Key_Backspace}) {
            memo->DefineTexto(texto);
            memo->SelecionaTudo();
            QTest::keyClick(memo.get(), tecla);
            QCOMPARE(memo->NumeroLinhas(), 0);
            QVERIFY(!memo->TudoSelecionado());
        }
    }

    void MenuDeContextoCopiaSelecionaTudoELimpa() {
        std::unique_ptr<QMenu> vazio(memo->CriaMenuPadrao(nullptr));
        QStringList entradas;
        for (const QAction* acao : vazio->actions())
            if (!acao->isSeparator())
                entradas << acao->text();
        QCOMPARE(entradas, (QStringList{QStringLiteral("Copiar"), QStringLiteral("Selecionar tudo"),
                                        QStringLiteral("Limpar")}));
        QVERIFY(!vazio->actions().at(1)->isEnabled()); // nothing to select
        QVERIFY(!vazio->actions().last()->isEnabled()); // nor to clear

        memo->DefineTexto(Cabecalho + QStringLiteral("\nlinha 1"));
        std::unique_ptr<QMenu> menu(memo->CriaMenuPadrao(nullptr));
        QAction* copiar = menu->actions().at(0);
        QAction* tudo = menu->actions().at(1);
        QCOMPARE(copiar->text(), QStringLiteral("Copiar"));
        QCOMPARE(tudo->text(), QStringLiteral("Selecionar tudo"));
        QVERIFY(!copiar->isEnabled());
        tudo->trigger();
        QVERIFY(memo->TudoSelecionado());

        menu.reset(memo->CriaMenuPadrao(nullptr));
        QVERIFY(menu->actions().at(0)->isEnabled());
        QGuiApplication::clipboard()->clear();
        menu->actions().at(0)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), memo->Texto());

        // "Limpar" empties the memo, the note of dropped lines included.
        memo->DefineLimite(1);
        QCOMPARE(memo->Omitidas(), 1u);
        menu.reset(memo->CriaMenuPadrao(nullptr));
        QAction* limpar = menu->actions().last();
        QCOMPARE(limpar->text(), QStringLiteral("Limpar"));
        QVERIFY(limpar->isEnabled());
        limpar->trigger();
        QCOMPARE(memo->NumeroLinhas(), 0);
        QCOMPARE(memo->Omitidas(), 0u);
        memo->AdicionaLinha(QStringLiteral("nova"));
        QCOMPARE(memo->Texto(), QStringLiteral("nova"));
    }

    // Beyond the limit the oldest lines go and a first line counts them, whether
    // the lines come one by one or many in one piece (as a batch hands them).
    void GuardaAsUltimasLinhasComANota() {
        memo->DefineLimite(1000);
        for (int i = 0; i < 2500; ++i)
            memo->AdicionaLinha(QStringLiteral("linha %1").arg(i));
        QCOMPARE(memo->NumeroLinhas(), 1001);
        QCOMPARE(memo->Omitidas(), 1500u);
        QCOMPARE(memo->Linha(0), QStringLiteral("… 1.500 linhas anteriores omitidas …"));
        QCOMPARE(memo->Linha(1), QStringLiteral("linha 1500"));
        QCOMPARE(memo->Linha(1000), QStringLiteral("linha 2499"));
        QVERIFY(memo->Texto().startsWith(memo->Linha(0) + QStringLiteral("\nlinha 1500\n")));

        std::string pedaco;
        for (int i = 2500; i < 6000; ++i)
            pedaco += "linha " + std::to_string(i) + (i + 1 < 6000 ? "\n" : "");
        memo->AdicionaLinha(std::string_view(pedaco));
        QCOMPARE(memo->NumeroLinhas(), 1001);
        QCOMPARE(memo->Linha(0), QStringLiteral("… 5.000 linhas anteriores omitidas …"));
        QCOMPARE(memo->Linha(1), QStringLiteral("linha 5000"));
        QCOMPARE(memo->Linha(1000), QStringLiteral("linha 5999"));

        // A lower limit drops at once.
        memo->DefineLimite(10);
        QCOMPARE(memo->NumeroLinhas(), 11);
        QCOMPARE(memo->Linha(0), QStringLiteral("… 5.990 linhas anteriores omitidas …"));
        QCOMPARE(memo->Linha(1), QStringLiteral("linha 5990"));
    }

    // The view away from the end keeps showing the same line while older ones
    // go; at the end it follows the new lines.
    void LinhasQueSaemNaoMovemAVista() {
        memo->DefineLimite(100);
        for (int i = 0; i < 100; ++i)
            memo->AdicionaLinha(QStringLiteral("linha %1").arg(i));
        memo->Atualiza();
        Barra()->setValue(60);
        QCOMPARE(memo->Linha(Barra()->value()), QStringLiteral("linha 60"));
        for (int i = 100; i < 130; ++i)
            memo->AdicionaLinha(QStringLiteral("linha %1").arg(i));
        memo->Atualiza();
        QCOMPARE(memo->Linha(Barra()->value()), QStringLiteral("linha 60"));

        Barra()->setValue(Barra()->maximum());
        for (int i = 130; i < 200; ++i)
            memo->AdicionaLinha(QStringLiteral("linha %1").arg(i));
        memo->Atualiza();
        QCOMPARE(Barra()->value(), Barra()->maximum());
        QCOMPARE(memo->Linha(memo->NumeroLinhas() - 1), QStringLiteral("linha 199"));
    }

    // The header, wider than the view, goes on in a second row of text, below
    // where it ends in a view wide enough. Lines without blanks break anywhere.
    void LinhasLongasQuebramNaLargura() {
        memo->DefineTexto(Cabecalho);
        const int largura = memo->fontMetrics().horizontalAdvance(Cabecalho);
        const int entrelinha = memo->fontMetrics().lineSpacing();
        memo->resize(largura + 50, 89);
        const QList<int> umaFileira = LinhasComTinta(*memo);
        QVERIFY(!umaFileira.isEmpty());
        memo->resize(largura * 2 / 3, 89);
        const QList<int> duasFileiras = LinhasComTinta(*memo);
        QCOMPARE(duasFileiras.first(), umaFileira.first());
        QVERIFY(duasFileiras.last() > umaFileira.last() + entrelinha / 2);

        memo->DefineTexto(QString(20000, QLatin1Char('x'))); // fills the view with rows
        memo->Atualiza();
        const QList<int> tinta = LinhasComTinta(*memo);
        QVERIFY(TemTintaEntre(tinta, memo->viewport()->height() - 2 * entrelinha,
                              memo->viewport()->height()));
    }

    void SelecaoPintadaNoRealce() {
        memo->DefineTexto(Cabecalho);
        const QRgb realce = memo->palette().color(QPalette::Active, QPalette::Highlight).rgb();
        const auto temRealce = [&] {
            const QImage imagem =
                memo->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < imagem.height(); ++y)
                for (int x = 0; x < imagem.width(); ++x)
                    if (imagem.pixel(x, y) == realce)
                        return true;
            return false;
        };
        memo->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(memo.get()));
        QVERIFY(!temRealce());
        memo->SelecionaTudo();
        QVERIFY(temRealce());
    }
};

QTEST_MAIN(TesteMemoLinhas)
#include "test_memo_linhas.moc"
