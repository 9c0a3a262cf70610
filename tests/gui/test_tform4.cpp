// SPDX-License-Identifier: GPL-3.0-or-later
// The chart identification window driven as a user drives it: the point
// handed over by the main window, typing, Enter, clicks and Esc.

#include "gui/janelas/TForm4.h"
#include "ControlesDeTeste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Drives a TForm4 with synthesized clicks and key presses and checks its coordinate boxes,
// raw-text boxes, seven name boxes, keyboard focus and reported errors. Each test builds its own
// window, so no state passes from one test or table row to the next. Most tests hand over a point
// with RecebePonto, make the window active so that entering and leaving a box has its effect, and
// then compute with Button1 or Enter. RelataErro and PedeDiagrama are replaced by lambdas where a
// test needs what the window sends out.
QLineEdit* Caixa(TForm4& janela, const char* nome) {
    return teste::Caixa(&janela, nome);
}

// The boxes are read from the coarsest sheet to the finest, so first() is a name like SG-22 and
// last() the longest one. The list has seven entries even when nothing is computed, which is why
// tests compare a cleared window with QStringList(7), seven empty strings.
QStringList Nomes(TForm4& janela) {
    QStringList nomes;
    for (const char* nome : {"Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9"})
        nomes.append(Caixa(janela, nome)->text());
    return nomes;
}

QPushButton* Botao(TForm4& janela, const char* nome) {
    return teste::Controle<QPushButton>(&janela, nome);
}

void Mostra(TForm4& janela) {
    teste::MostraAtiva(janela);
}

// Click into a coordinate box (which selects its raw text) and type over it.
void Digita(QLineEdit* caixa, const QString& texto) {
    teste::Digita(caixa, texto);
}

// The main window's hand-over for latitude -27.5041666667, longitude -50.6033333333.
void RecebeExemplo(TForm4& janela) {
    // The raw texts pack degrees, minutes and seconds: -27,3015 is 27 + 30/60 + 15/3600 =
    // 27.5041667 degrees south, and -50,3612 is 50 + 36/60 + 12/3600 = 50.6033333 degrees west.
    // The display pair comes first and the raw pair second, latitude before longitude in both.
    janela.RecebePonto(QString::fromUtf8(" -27°30'15"), QString::fromUtf8(" -50°36'12"),
                       QStringLiteral("-27,3015"), QStringLiteral("-50,3612"));
}

const QStringList NomesDoExemplo = {
    "SG-22",          "SG-22-Z",           "SG-22-Z-C",          "SG-22-Z-C-IV",
    "SG-22-Z-C-IV-2", "SG-22-Z-C-IV-2-NE", "SG-22-Z-C-IV-2-NE-A"};

} // namespace

class TesteTForm4 : public QObject {
    Q_OBJECT

private slots:
    void PontoRecebidoECalcular() {
        TForm4 janela;
        RecebeExemplo(janela);
        QCOMPARE(Caixa(janela, "Edit1")->text(), QString::fromUtf8(" -27°30'15"));
        QCOMPARE(Caixa(janela, "Edit2")->text(), QString::fromUtf8(" -50°36'12"));
        QCOMPARE(Caixa(janela, "Edit10")->text(), QStringLiteral("-27,3015"));
        QCOMPARE(Caixa(janela, "Edit11")->text(), QStringLiteral("-50,3612"));

        Mostra(janela);
        QTest::mouseClick(Botao(janela, "Button1"), Qt::LeftButton);
        QCOMPARE(Nomes(janela), NomesDoExemplo);
        // Leaving the latitude box for the button showed its display text.
        QCOMPARE(Caixa(janela, "Edit1")->text(), QString::fromUtf8(" -27°30'15,00"));
        QCOMPARE(Caixa(janela, "Edit10")->text(), QStringLiteral("-27,3015"));
    }

    void EnterNaLatitudeCalculaNaHora() {
        TForm4 janela;
        janela.RecebePonto(QString(), QString::fromUtf8(" -43°12'00"), QString(),
                           QStringLiteral("-43,1200"));
        Mostra(janela);
        Digita(Caixa(janela, "Edit1"), QStringLiteral("-22,5430"));
        QTest::keyClick(Caixa(janela, "Edit1"), Qt::Key_Return);

        QCOMPARE(Caixa(janela, "Edit10")->text(), QStringLiteral("-22,5430"));
        QCOMPARE(Caixa(janela, "Edit1")->text(), QString::fromUtf8(" -22°54'30,00"));
        QVERIFY(Caixa(janela, "Edit2")->hasFocus());
        // The box that has the focus shows its raw text, not the display text it was given; a
        // comparison with the degree form would hold only after leaving it.
        QCOMPARE(Caixa(janela, "Edit2")->text(), QStringLiteral("-43,1200"));
        // Latitude -22,5430 is 22.908 degrees south, in band F (20 to 24), and longitude -43,1200
        // is 43.2 west, in zone 23 (48 to 42), hence SF-23.
        QCOMPARE(Nomes(janela).first(), QStringLiteral("SF-23"));
        QCOMPARE(Nomes(janela).last(), QStringLiteral("SF-23-Z-B-IV-4-SO-A"));

        // Enter in the longitude box computes again and moves on to "Calcular".
        QTest::keyClick(Caixa(janela, "Edit2"), Qt::Key_Return);
        QVERIFY(Botao(janela, "Button1")->hasFocus());
        QCOMPARE(Nomes(janela).last(), QStringLiteral("SF-23-Z-B-IV-4-SO-A"));
    }

    // caminho lists where the focus must be after each press, one press per entry, and calcula
    // tells whether the names must be filled at the end.
    void SetasEEnterPercorremAsCaixas_data() {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QStringList>("caminho");
        QTest::addColumn<bool>("calcula");
        // The name boxes are no tab stops.
        QTest::newRow("Down") << "Edit1" << int(Qt::Key_Down) << QStringList{"Edit2", "Button1"}
                              << false;
        QTest::newRow("Up, round the window")
            << "Edit2" << int(Qt::Key_Up) << QStringList{"Edit1", "Button3"} << false;
        QTest::newRow("keypad Enter")
            << "Edit1" << int(Qt::Key_Enter) << QStringList{"Edit2", "Button1"} << true;
        QTest::newRow("other key") << "Edit2" << int(Qt::Key_Left) << QStringList{"Edit2"} << false;
    }

    // Up and Down only move the focus; Enter also identifies the sheets.
    void SetasEEnterPercorremAsCaixas() {
        QFETCH(QString, inicio);
        QFETCH(int, tecla);
        QFETCH(QStringList, caminho);
        QFETCH(bool, calcula);
        TForm4 janela;
        RecebeExemplo(janela);
        Mostra(janela);
        QWidget* atual = Caixa(janela, qPrintable(inicio));
        atual->setFocus(Qt::MouseFocusReason);
        for (const QString& proximo : caminho) {
            QTest::keyClick(atual, static_cast<Qt::Key>(tecla));
            // The next press goes to the widget that now has the focus, so one wrong step fails at
            // once instead of sending the key to the wrong box. The null check must come before
            // objectName() is read.
            atual = janela.focusWidget();
            QVERIFY(atual);
            QCOMPARE(atual->objectName(), proximo);
        }
        // Handing over a point computes nothing by itself, so without Enter the seven names are
        // still empty.
        QCOMPARE(Nomes(janela), calcula ? NomesDoExemplo : QStringList(7));
    }

    void VoltarAUmaCaixaApagaOsNomes() {
        TForm4 janela;
        RecebeExemplo(janela);
        Mostra(janela);
        QTest::mouseClick(Botao(janela, "Button1"), Qt::LeftButton);
        QCOMPARE(Nomes(janela), NomesDoExemplo);

        // Entering the box is enough: the names vanish before any character changes, and the raw
        // text comes up selected, ready to be typed over.
        QTest::mouseClick(Caixa(janela, "Edit2"), Qt::LeftButton);
        QCOMPARE(Caixa(janela, "Edit2")->text(), QStringLiteral("-50,3612"));
        QCOMPARE(Caixa(janela, "Edit2")->selectedText(), QStringLiteral("-50,3612"));
        QCOMPARE(Nomes(janela), QStringList(7));
    }

    // exibida is what Edit1 shows once left; an empty inicio means that all seven names must stay
    // empty. Degrees with their sign are padded to four characters, so -3 gets two spaces in front
    // and 0 gets three.
    void PontosDigitados_data() {
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<QString>("exibida");
        QTest::addColumn<QString>("inicio");
        QTest::newRow("latitude apagada") << ""
                                          << "-50,3612"
                                          << ""
                                          << "";
        // Minus zero loses its sign on display and falls in the northern sheets.
        QTest::newRow("menos zero") << "-0"
                                    << "-50,3612"
                                    << "   0°00'00,00"
                                    << "N";
        // 3°07' south lies in band A (0 to 4), and 60°01' west is one minute inside zone 20, which
        // ends at 60 west.
        QTest::newRow("sul") << "-3,0700"
                             << "-60,0100"
                             << "  -3°07'00,00"
                             << "SA-20";
        QTest::newRow("fora da serie") << "89"
                                       << "-50,3612"
                                       << "  89°00'00,00"
                                       << "";
    }

    // Latitude typed and Enter, longitude typed and Enter.
    void PontosDigitados() {
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(QString, exibida);
        QFETCH(QString, inicio);
        TForm4 janela;
        RecebeExemplo(janela);
        Mostra(janela);
        Digita(Caixa(janela, "Edit1"), latitude);
        QTest::keyClick(Caixa(janela, "Edit1"), Qt::Key_Return);
        Digita(Caixa(janela, "Edit2"), longitude);
        QTest::keyClick(Caixa(janela, "Edit2"), Qt::Key_Return);

        QCOMPARE(Caixa(janela, "Edit10")->text(), latitude);
        QCOMPARE(Caixa(janela, "Edit1")->text(), exibida);
        const QStringList nomes = Nomes(janela);
        if (inicio.isEmpty()) {
            QCOMPARE(nomes, QStringList(7));
        } else {
            QVERIFY2(nomes.first().startsWith(inicio), qPrintable(nomes.first()));
            // Checks that the finest name grew out of the coarsest: with SA-20 first, the last
            // must start with SA-20-.
            QVERIFY(nomes.last().startsWith(nomes.first() + u'-'));
        }
    }

    void CoordenadaRecusadaApagaOsNomesEDizQual_data() {
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<QString>("inicio"); // of the message
        QTest::newRow("latitude vazia") << "" << "-50,3612" << "Digite a latitude (ex.: -15,4730";
        QTest::newRow("letras") << "-27,30x" << "-50,3612" << "Latitude: '-27,30x'";
        QTest::newRow("latitude 95") << "95" << "-50,3612" << "Latitude: ";
        QTest::newRow("61 segundos")
            << "-27,3061" << "-50,3612" << "Latitude: '-27,3061' tem mais de 60 segundos";
        QTest::newRow("longitude 200") << "-27,3015" << "200" << "Longitude: ";
        QTest::newRow("longitude infinita") << "-27,3015" << "-1e999" << "Longitude: ";
    }

    // Calcular with a refused coordinate: one error naming it, no names of
    // the previous point left.
    void CoordenadaRecusadaApagaOsNomesEDizQual() {
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(QString, inicio);
        TForm4 janela;
        QStringList erros;
        janela.RelataErro = [&](const QString& mensagem) { erros << mensagem; };
        RecebeExemplo(janela);
        Mostra(janela);
        QTest::mouseClick(Botao(janela, "Button1"), Qt::LeftButton);
        QCOMPARE(Nomes(janela), NomesDoExemplo);

        Digita(Caixa(janela, "Edit1"), latitude);
        Digita(Caixa(janela, "Edit2"), longitude);
        QTest::mouseClick(Botao(janela, "Button1"), Qt::LeftButton);
        // Leaving a box with bad text must stay silent: only the click on Button1 reports, so the
        // count is one. The size check also guards erros[0].
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros[0].startsWith(inicio), qPrintable(erros[0]));
        QCOMPARE(Nomes(janela), QStringList(7));
    }

    // A latitude box that was the active control when the window closed
    // shows the new raw text on the next opening, and Enter reads that text.
    void NovoPontoComACaixaAtiva() {
        TForm4 janela;
        Mostra(janela);
        QVERIFY(Caixa(janela, "Edit1")->hasFocus());
        // Esc leaves Edit1 as the focus widget of the hidden window, so showing it again gives the
        // focus back to Edit1 without a click.
        QTest::keyClick(Caixa(janela, "Edit1"), Qt::Key_Escape);
        QVERIFY(!janela.isVisible());

        RecebeExemplo(janela);
        Mostra(janela);
        QCOMPARE(Caixa(janela, "Edit1")->text(), QStringLiteral("-27,3015"));
        QTest::keyClick(Caixa(janela, "Edit1"), Qt::Key_Return);
        QCOMPARE(Caixa(janela, "Edit10")->text(), QStringLiteral("-27,3015"));
        QCOMPARE(Nomes(janela), NomesDoExemplo);
    }

    // The sheet-name panel has no tab stops; its Alt+letters reach each control.
    void PainelDoNomePeloTeclado() {
        TForm4 janela;
        Mostra(janela);
        std::string titulo;
        janela.PedeDiagrama = [&](double, double, const std::string& t) { titulo = t; };
        QTest::keyClick(&janela, Qt::Key_N, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), janela.EditNomeFolha);
        QTest::keyClicks(janela.EditNomeFolha, QStringLiteral("sg-22-z-c"));
        QTest::keyClick(&janela, Qt::Key_T, Qt::AltModifier);
        // A button reached by its shortcut is clicked with a short delay, so the result is polled.
        // 28 south is the lower edge of SG-22-Z-C.
        QTRY_VERIFY2(janela.LabelCantos->text().contains(QString::fromUtf8("-28°00'00,00")),
                     qPrintable(janela.LabelCantos->text()));
        QTest::keyClick(&janela, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), janela.ComboEscala);
        // Index 2 is the scale of a four-part name such as SG-22-Z-C.
        janela.ComboEscala->setCurrentIndex(2);
        QTest::keyClick(&janela, Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(titulo, std::string("Folha SG-22-Z-C"));
    }

    // Esc, Cancelar and Fechar hide this window only, and the buttons' tips say so.
    void EscECancelarEFecharEscondem() {
        TForm4 janela;
        Mostra(janela);
        QTest::keyClick(Caixa(janela, "Edit2"), Qt::Key_Escape);
        QVERIFY(!janela.isVisible());
        for (const char* botao : {"Button2", "Button3"}) {
            // Hiding does not destroy the window, so the same object is shown again for each
            // button.
            Mostra(janela);
            QCOMPARE(Botao(janela, botao)->toolTip(),
                     QStringLiteral("Fecha esta janela; o programa continua aberto"));
            QTest::mouseClick(Botao(janela, botao), Qt::LeftButton);
            QVERIFY2(!janela.isVisible(), botao);
        }
    }
};

QTEST_MAIN(TesteTForm4)
#include "test_tform4.moc"
