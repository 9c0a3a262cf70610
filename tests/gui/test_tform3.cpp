// SPDX-License-Identifier: GPL-3.0-or-later
// The central-meridian window driven as a user drives it: typing, Enter, the
// arrow keys, clicks and Esc.

#include "gui/janelas/TForm3.h"
#include "ControlesDeTeste.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace {

// Drives the window through its widgets and reads the answers back as text. A longitude goes into
// Edit1, Enter, Button1 or leaving the box computes, and four result boxes are compared with fixed
// strings that include the padding spaces. Edit6 is checked for the text as typed, while Edit1
// changes between the typed and the formatted form as focus moves. Tests that expect errors
// replace RelataErro with a lambda that collects the messages, and this has to happen before the
// typing starts.
QLineEdit* Caixa(TForm3& janela, const char* nome) {
    return teste::Caixa(&janela, nome);
}

// The order matters to the tables below: central meridian of the 6° zone, of the 2° zone, of the
// 1° zone, then the UTM zone number, which the tests read with last().
QStringList Resultados(TForm3& janela) {
    return {Caixa(janela, "Edit2")->text(), Caixa(janela, "Edit3")->text(),
            Caixa(janela, "Edit4")->text(), Caixa(janela, "Edit5")->text()};
}

void Mostra(TForm3& janela) {
    teste::MostraAtiva(janela);
}

// Click into the longitude box (which selects its text) and type over it.
void Digita(TForm3& janela, const QString& texto) {
    teste::Digita(Caixa(janela, "Edit1"), texto);
}

} // namespace

// Each test builds its own TForm3 on the stack, so no typed text or result passes from one to the
// next.
class TesteTForm3 : public QObject {
    Q_OBJECT

private slots:
    void TabelaDigitadaComEnter_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QStringList>("esperado");
        // The digits after the comma are packed minutes and seconds: 50°33'45" W lies between 54°
        // and 48° (centre 51°), between 52° and 50° (centre 51°) and between 51° and 50° (centre
        // 50°30').
        QTest::newRow("-50,3345") << "-50,3345"
                                  << QStringList{" 51° Oeste", " 51° Oeste", " 50°30' Oeste",
                                                 " 22"};
        QTest::newRow("-50.3345") << "-50.3345"
                                  << QStringList{" 51° Oeste", " 51° Oeste", " 50°30' Oeste",
                                                 " 22"};
        QTest::newRow("50,3345 O")
            << "50,3345 O" << QStringList{" 51° Oeste", " 51° Oeste", " 50°30' Oeste", " 22"};
        // A longitude on a zone limit goes to the zone farther from Greenwich: -48 gives zone 22,
        // centred on 51° W, and not zone 23, centred on 45° W.
        QTest::newRow("-48") << "-48"
                             << QStringList{" 51° Oeste", " 49° Oeste", " 48°30' Oeste", " 22"};
        // The sign must survive a zero degree part: this is zone 30, west of Greenwich, while
        // plain 0 in the next row counts as east and gives zone 31.
        QTest::newRow("-0,3") << "-0,3"
                              << QStringList{"  3° Oeste", "  1° Oeste", "  0°30' Oeste", " 30"};
        QTest::newRow("0") << "0"
                           << QStringList{"  3° Leste", "  1° Leste", "  0°30' Leste", " 31"};
        // The limit rule again on the east side: 6 belongs to zone 32 (6° to 12°, centre 9°), not
        // to zone 31.
        QTest::newRow("6") << "6"
                           << QStringList{"  9° Leste", "  7° Leste", "  6°30' Leste", " 32"};
        QTest::newRow("-179") << "-179"
                              << QStringList{"177° Oeste", "179° Oeste", "179°30' Oeste", "  1"};
        QTest::newRow("179") << "179"
                             << QStringList{"177° Leste", "179° Leste", "179°30' Leste", " 60"};
    }

    // Enter computes, moves to "Calcular" and so leaves the box, which shows
    // the formatted longitude and computes again with the same results.
    void TabelaDigitadaComEnter() {
        QFETCH(QString, digitado);
        QFETCH(QStringList, esperado);
        TForm3 janela;
        Mostra(janela);
        Digita(janela, digitado);
        QTest::keyClick(Caixa(janela, "Edit1"), Qt::Key_Return);

        QCOMPARE(Resultados(janela), esperado);
        QVERIFY(janela.findChild<QPushButton*>(QStringLiteral("Button1"))->hasFocus());
        // Edit6 keeps the text as typed even though Edit1 has been reformatted by now.
        QCOMPARE(Caixa(janela, "Edit6")->text(), digitado);
    }

    void SaidaFormataEEntradaRestauraODigitado() {
        TForm3 janela;
        QStringList erros;
        janela.RelataErro = [&](const QString& mensagem) { erros << mensagem; };
        Mostra(janela);
        Digita(janela, QStringLiteral("-50,3345"));
        QLineEdit* edit1 = Caixa(janela, "Edit1");
        QTest::keyClick(edit1, Qt::Key_Tab);
        // Leaving the box unpacks -50,3345 into 50 degrees, 33 minutes and 45 seconds.
        QCOMPARE(edit1->text(), QString::fromUtf8(" -50°33'45,00"));
        QCOMPARE(Resultados(janela).last(), QStringLiteral(" 22"));

        QTest::mouseClick(edit1, Qt::LeftButton);
        QCOMPARE(edit1->text(), QStringLiteral("-50,3345"));
        // The restored text is selected whole, so the next typing replaces it.
        QCOMPARE(edit1->selectedText(), QStringLiteral("-50,3345"));

        Digita(janela, QString());
        QTest::keyClick(edit1, Qt::Key_Return);
        QCOMPARE(edit1->text(), QString());
        // The list covers the whole test, so this also shows that the Tab and the click above
        // reported nothing.
        QCOMPARE(erros.size(), 1);
    }

    void LongitudeRecusadaApagaAsZonasEDizOQue_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("letras") << "abc" << "'abc' não é um ângulo";
        QTest::newRow("vazia") << "" << "Digite a longitude";
        // The reason is matched as a fragment, so this row only asks that the message mention the
        // lower limit.
        QTest::newRow("fora da faixa") << "200" << "-180";
        QTest::newRow("61 minutos") << "-50,6100" << "'-50,6100' tem mais de 60 minutos";
        QTest::newRow("hemisfério de latitude") << "50,3345 S" << "não é um ângulo";
        QTest::newRow("expoente") << "1e400" << "'1e400' não é um ângulo";
    }

    // Enter reports the error once (leaving the box repeats it in the status
    // bar only), the zones of the last longitude go, the typed text is kept.
    void LongitudeRecusadaApagaAsZonasEDizOQue() {
        QFETCH(QString, digitado);
        QFETCH(QString, motivo);
        TForm3 janela;
        QStringList erros;
        janela.RelataErro = [&](const QString& mensagem) { erros << mensagem; };
        Mostra(janela);
        // A valid longitude first, so that there are zones to clear; without it the empty results
        // below would prove nothing.
        Digita(janela, QStringLiteral("-48"));
        QTest::keyClick(Caixa(janela, "Edit1"), Qt::Key_Return);
        QCOMPARE(Resultados(janela).last(), QStringLiteral(" 22"));

        Digita(janela, digitado);
        QTest::keyClick(Caixa(janela, "Edit1"), Qt::Key_Return);
        QCOMPARE(erros.size(), 1);
        // Named after the box, or, when empty, asking for it.
        QVERIFY2(erros[0].startsWith(QStringLiteral("Longitude: ")) ||
                     erros[0].startsWith(QStringLiteral("Digite a longitude")),
                 qPrintable(erros[0]));
        QVERIFY2(erros[0].contains(motivo), qPrintable(erros[0]));
        // QStringList(4) is four null strings, which compare equal to the empty texts of the
        // boxes.
        QCOMPARE(Resultados(janela), QStringList(4));
        QCOMPARE(Caixa(janela, "Edit6")->text(), digitado);
        QCOMPARE(janela.findChild<QStatusBar*>()->currentMessage(), erros[0]);
    }

    void SetasComVoltaETab() {
        TForm3 janela;
        Mostra(janela);
        QLineEdit* edit1 = Caixa(janela, "Edit1");
        // hasFocus() is true only in the active window, so Mostra has to come first.
        QVERIFY(edit1->hasFocus());
        // Up from the first control wraps round to Button3, and Tab from there wraps forward to
        // the box.
        QTest::keyClick(edit1, Qt::Key_Up);
        QVERIFY(janela.findChild<QPushButton*>(QStringLiteral("Button3"))->hasFocus());
        QTest::keyClick(janela.focusWidget(), Qt::Key_Tab);
        QVERIFY(edit1->hasFocus());
        QTest::keyClick(edit1, Qt::Key_Down);
        QVERIFY(janela.findChild<QPushButton*>(QStringLiteral("Button1"))->hasFocus());
        QTest::keyClick(janela.focusWidget(), Qt::Key_Tab);
        QVERIFY(janela.findChild<QPushButton*>(QStringLiteral("Button2"))->hasFocus());
    }

    void AberturaNaoRecalculaEApagaOutraLongitude() {
        TForm3 janela;
        janela.RecebeLongitude(QStringLiteral("-50,3345"));
        Mostra(janela);
        QCOMPARE(Caixa(janela, "Edit1")->text(), QStringLiteral("-50,3345"));
        // Receiving a longitude fills the box but computes nothing; the zones wait for Button1.
        QCOMPARE(Resultados(janela), QStringList(4));

        QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("Button1")),
                          Qt::LeftButton);
        const QStringList calculados = Resultados(janela);
        QCOMPARE(calculados.last(), QStringLiteral(" 22"));

        // Reopened at the same longitude the zones stay; at another they go.
        janela.hide();
        janela.RecebeLongitude(QStringLiteral("-50,3345"));
        Mostra(janela);
        QCOMPARE(Resultados(janela), calculados);
        janela.hide();
        janela.RecebeLongitude(QStringLiteral("6"));
        Mostra(janela);
        QCOMPARE(Caixa(janela, "Edit1")->text(), QStringLiteral("6"));
        QCOMPARE(Resultados(janela), QStringList(4));
    }

    void EscFechaComoCancelar() {
        TForm3 janela;
        Mostra(janela);
        QTest::keyClick(Caixa(janela, "Edit1"), Qt::Key_Escape);
        QVERIFY(!janela.isVisible());

        // The same object is shown again, since Esc only hides it; the second round presses Esc
        // from a button instead of the box.
        Mostra(janela);
        QTest::keyClick(janela.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::Key_Escape);
        QVERIFY(!janela.isVisible());
    }

    // Cancelar and Fechar close this window only, and their tips say so.
    void CancelarEFecharFechamSoEstaJanela_data() {
        QTest::addColumn<QString>("botao");
        QTest::newRow("Cancelar") << "Button2";
        QTest::newRow("Fechar") << "Button3";
    }
    void CancelarEFecharFechamSoEstaJanela() {
        QFETCH(QString, botao);
        TForm3 janela;
        Mostra(janela);
        auto* pressionado = janela.findChild<QPushButton*>(botao);
        QCOMPARE(pressionado->toolTip(),
                 QStringLiteral("Fecha esta janela; o programa continua aberto"));
        // Compared with the tooltip so that the two texts cannot drift apart.
        QCOMPARE(pressionado->statusTip(), pressionado->toolTip());
        QTest::mouseClick(pressionado, Qt::LeftButton);
        QVERIFY(!janela.isVisible());
    }

    void DicaNaBarraDeStatus() {
        TForm3 janela;
        Mostra(janela);
        QTest::mouseMove(Caixa(janela, "Edit5"));
        // Retried because the status text follows from mouse events that may still be waiting in
        // the event loop.
        QTRY_VERIFY(janela.findChild<QStatusBar*>()->currentMessage().startsWith(
            QStringLiteral("Apresenta o valor da Zona (Fuso) UTM")));
    }
};

QTEST_MAIN(TesteTForm3)
#include "test_tform3.moc"
