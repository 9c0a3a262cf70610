// SPDX-License-Identifier: GPL-3.0-or-later
// The window set of the program: the main window hands its point to the side
// windows, shows them beside it, and ends the program when it closes.

#include "gui/ferramentas/GuiJanelaDiagrama.h"
#include "gui/janelas/GuiJanelas.h"
#include "text/FormatoRegional.h"
#include "ControlesDeTeste.h"
#include "gui/comum/GuiFormato.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

class TesteJanelas : public QObject {
    Q_OBJECT

    std::unique_ptr<JanelasPexal> janelas;

    static QLineEdit* Caixa(QWidget* janela, const char* nome) { return teste::Caixa(janela, nome); }

    void Clica(const char* botao) {
        QTest::mouseClick(teste::Controle<QPushButton>(&janelas->Form1, botao), Qt::LeftButton);
    }

    void DigitaEnter(const char* nome, const QString& texto) {
        teste::DigitaEnter(Caixa(&janelas->Form1, nome), texto);
    }

private slots:
    void initTestCase() { pexal::DefineFormatoJanela({",", ".", "/"}); }

    void init() {
        janelas = std::make_unique<JanelasPexal>();
        janelas->Form1.RelataErro = [](const QString& mensagem) { QFAIL(qPrintable(mensagem)); };
        janelas->Form1.show();
        QVERIFY(QTest::qWaitForWindowActive(&janelas->Form1));
    }

    void cleanup() { janelas.reset(); }

    // The side windows are made by the first click that asks for them, not at
    // start-up, and come hidden.
    void LateraisSoSaoFeitasQuandoPedidas() {
        const auto laterais = [] {
            int n = 0;
            for (const QWidget* janela : QApplication::topLevelWidgets())
                n += janela->inherits("TForm3") || janela->inherits("TForm4") ||
                     janela->inherits("TForm5");
            return n;
        };
        QCOMPARE(laterais(), 0);
        Clica("Button6");
        QCOMPARE(laterais(), 1);
        QVERIFY(!janelas->Form3().isVisible());
        QVERIFY(!janelas->Form4().isVisible());
        QCOMPARE(laterais(), 3);
    }

    void MeridianoCentralRecebeALongitude() {
        DigitaEnter("Edit2", QStringLiteral("-27,3015")); // an empty latitude is refused
        DigitaEnter("Edit3", QStringLiteral("-50,3612"));
        Clica("Button2");
        QVERIFY(janelas->Form3().isVisible());
        QVERIFY(!janelas->Form3().isModal());
        QCOMPARE(Caixa(&janelas->Form3(), "Edit6")->text(), QStringLiteral("-50,3612"));
    }

    void CartaRecebeOPontoEPedeODiagrama() {
        DigitaEnter("Edit2", QStringLiteral("-27,3015"));
        DigitaEnter("Edit3", QStringLiteral("-50,3612"));
        Clica("Button3");
        QVERIFY(janelas->Form4().isVisible());
        QCOMPARE(Caixa(&janelas->Form4(), "Edit10")->text(), QStringLiteral("-27,3015"));
        QCOMPARE(Caixa(&janelas->Form4(), "Edit11")->text(), QStringLiteral("-50,3612"));
        // Its diagram button asks the main window for the sheet's diagram.
        QTest::mouseClick(janelas->Form4().findChild<QPushButton*>(QStringLiteral("Button1")),
                          Qt::LeftButton);
        QVERIFY(!Caixa(&janelas->Form4(), "Edit3")->text().isEmpty());
        QTest::mouseClick(janelas->Form4().ButtonDiagrama, Qt::LeftButton);
        const auto* diagrama = janelas->Form1.findChild<GuiJanelaDiagrama*>();
        QVERIFY(diagrama && diagrama->isVisible());
    }

    void SobreAparece() {
        Clica("Button6");
        QVERIFY(janelas->Form5().isVisible());
    }

    // The message loop returns once "Fechar" closes the main window; the
    // guard would end it with 1 otherwise.
    void FecharAPrincipalTerminaComLateraisAbertas() {
        DigitaEnter("Edit2", QStringLiteral("-27,3015"));
        DigitaEnter("Edit3", QStringLiteral("-50,3612"));
        Clica("Button2");
        Clica("Button6");
        QVERIFY(janelas->Form3().isVisible());
        QTimer::singleShot(0, this, [this] { Clica("Button5"); });
        QTimer::singleShot(5000, this, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!janelas->Form1.isVisible());
    }
};

QTEST_MAIN(TesteJanelas)
#include "test_tform1_janelas.moc"
