// SPDX-License-Identifier: GPL-3.0-or-later
// The application's style draws what the system's style draws: the menu bar's
// overflow icon, made on first use, has the base style's pixels at every size
// and scale, and a main window narrower than its menus shows it.

#include "gui/comum/GuiEstilo.h"
#include "gui/janelas/TForm1.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>
#include <memory>

// Renders an icon from the application's style and from the bare style beneath it, and compares
// the two images pixel by pixel. One test builds both styles by hand and runs through the table of
// sizes and scales; the other goes through the installed style and a real main window, reading the
// icon off the menu bar's own button.
class TesteEstilo : public QObject {
    Q_OBJECT

    static QImage Imagem(const QIcon& icone, int lado, qreal escala) {
        // The second argument is the device pixel ratio: a side of 16 at 2.0 asks for 32 by 32
        // device pixels.
        return icone.pixmap(QSize(lado, lado), escala).toImage();
    }

private slots:
    void IconesIguaisAosDoEstiloBase_data() {
        QTest::addColumn<int>("icone");
        QTest::addColumn<int>("lado");
        QTest::addColumn<qreal>("escala");
        const int excesso = QStyle::SP_ToolBarHorizontalExtensionButton;
        QTest::newRow("excesso 8") << excesso << 8 << 1.0;
        QTest::newRow("excesso 16") << excesso << 16 << 1.0;
        QTest::newRow("excesso 16 a 2x") << excesso << 16 << 2.0;
        QTest::newRow("excesso 32 a 1,5x") << excesso << 32 << 1.5;
        QTest::newRow("outro ícone") << static_cast<int>(QStyle::SP_DialogOkButton) << 16 << 1.0;
    }
    void IconesIguaisAosDoEstiloBase() {
        QFETCH(int, icone);
        QFETCH(int, lado);
        QFETCH(qreal, escala);
        const auto qual = static_cast<QStyle::StandardPixmap>(icone);
        std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
        pexal::EstiloPexal estilo(QStyleFactory::create(QStringLiteral("Fusion")));
        const QIcon esperado = base->standardIcon(qual);
        const QIcon nosso = estilo.standardIcon(qual);
        QVERIFY(!nosso.isNull());
        QCOMPARE(nosso.availableSizes(), esperado.availableSizes());
        QCOMPARE(nosso.actualSize(QSize(lado, lado)), esperado.actualSize(QSize(lado, lado)));
        const QImage imagem = Imagem(nosso, lado, escala);
        // Two null images compare equal, so without this the next check would pass with nothing
        // drawn.
        QVERIFY(!imagem.isNull());
        QCOMPARE(imagem, Imagem(esperado, lado, escala));
        // A detached copy (a clone of the engine) draws the same.
        QIcon copia(nosso);
        // nosso still holds the shared engine, so detaching forces a clone.
        copia.detach();
        QCOMPARE(Imagem(copia, lado, escala), imagem);
    }

    void JanelaEstreitaMostraOExcessoDoMenu() {
        pexal::InstalaEstilo();
        TForm1 janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        // A window can't be resized below its minimum width; without this the 90 pixels would be
        // raised to that minimum and the menus might fit.
        janela.setMinimumWidth(0);
        janela.resize(90, janela.height());
        auto* excesso =
            janela.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(excesso);
        // Polls, because the new layout may still be waiting in the event loop.
        QTRY_VERIFY(excesso->isVisible());
        auto* estilo = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(estilo);
        const QIcon esperado =
            estilo->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QCOMPARE(Imagem(excesso->icon(), 16, 1.0), Imagem(esperado, 16, 1.0));
    }
};

QTEST_MAIN(TesteEstilo)
#include "test_estilo.moc"
