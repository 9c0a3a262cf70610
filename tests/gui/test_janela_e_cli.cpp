// SPDX-License-Identifier: GPL-3.0-or-later
// A point typed in the main window gives the very result line that
// `pexal-cli ponto` prints for it: the two programs share the core, and this
// holds them to it on every platform they are built for (Windows under wine).

#include "gui/comum/GuiMemoLinhas.h"
#include "gui/janelas/TForm1.h"
#include "gui/comum/GuiFormato.h"
#include "ControlesDeTeste.h"

#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QtTest>
#include <memory>

using teste::DigitaEnter;

class TesteJanelaECli : public QObject {
    Q_OBJECT

    // pexal-cli is built beside the test programs.
    static QString ProgramaCli() {
        return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pexal-cli"));
    }

private slots:
    void initTestCase() { pexal::DefineFormatoJanela({",", ".", "/"}); }

    void PontoDigitadoDaALinhaDaLinhaDeComando_data() {
        QTest::addColumn<QString>("data");     // as typed: ddmmaaaa
        QTest::addColumn<QString>("latitude"); // ggg,mmss
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<QString>("altitude"); // metres
        QTest::newRow("sul-oeste 2010") << "01012010" << "-27,30" << "-48,30" << "0";
        QTest::newRow("norte, altitude, 2027") << "15062027" << "2,4930" << "-60,4115" << "1250,5";
        QTest::newRow("1995") << "31121995" << "-33,4512" << "-53,2233" << "12";
    }

    void PontoDigitadoDaALinhaDaLinhaDeComando() {
        QFETCH(QString, data);
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(QString, altitude);

        TForm1 form;
        QStringList erros;
        form.RelataErro = [&](const QString& mensagem) { erros << mensagem; };
        form.ConfirmaAviso = [](const std::string&) { return true; };
        teste::Controle<QComboBox>(&form, "ComboBox1")->setCurrentIndex(0); // SAD-69
        teste::Controle<QComboBox>(&form, "ComboBox5")->setCurrentIndex(0); // "Automático"
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        DigitaEnter(teste::Caixa(&form, "MaskEdit1"), data);
        DigitaEnter(teste::Caixa(&form, "Edit2"), latitude);
        DigitaEnter(teste::Caixa(&form, "Edit3"), longitude);
        DigitaEnter(teste::Caixa(&form, "Edit4"), altitude);
        QTest::mouseClick(teste::Controle<QPushButton>(&form, "Button1"), Qt::LeftButton);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
        const QString janela =
            teste::Controle<pexal::MemoLinhas>(&form, "Memo1")->Texto().split(u'\n').last();

        QProcess cli;
        const QString dataCli = data.left(2) + u'/' + data.mid(2, 2) + u'/' + data.mid(4);
        cli.start(ProgramaCli(), {QStringLiteral("ponto"), QStringLiteral("--datum"),
                                  QStringLiteral("SAD-69"), QStringLiteral("--data"), dataCli,
                                  QStringLiteral("--lat"), latitude, QStringLiteral("--lon"),
                                  longitude, QStringLiteral("--altitude"), altitude});
        QVERIFY2(cli.waitForFinished(60000), qPrintable(cli.errorString()));
        QCOMPARE(cli.exitCode(), 0);
        const QString linha = QString::fromUtf8(cli.readAllStandardOutput()).trimmed();
        QVERIFY(!linha.isEmpty());
        QCOMPARE(janela, linha);
    }
};

QTEST_MAIN(TesteJanelaECli)
#include "test_janela_e_cli.moc"
