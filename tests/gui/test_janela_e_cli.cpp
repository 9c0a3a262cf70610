// SPDX-License-Identifier: GPL-3.0-or-later
// A point typed in the main window gives the very result line that
// `pexal-cli ponto` prints for it, and its "Campo magnético" window the
// elements that `ponto --detalhes` prints: the two programs share the core,
// and this holds them to it on every platform they are built for (Windows
// under wine).

#include "ControlesDeTeste.h"
#include "gui/comum/GuiFormato.h"
#include "gui/comum/GuiMemoLinhas.h"
#include "gui/ferramentas/GuiJanelaCampo.h"
#include "gui/janelas/TForm1.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>
#include <memory>

using teste::DigitaEnter;

namespace {

// "-39°25'57,0" (also with "/ano") in decimal degrees.
double Angulo(const QString& texto) {
    // The pattern isn't anchored at the end, so the seconds mark and "/ano" are ignored. The
    // example above gives 39 + 25/60 + 57/3600 = 39.4325, then the sign.
    static const QRegularExpression gms(QStringLiteral("^(-?)(\\d+)°(\\d+)'(\\d+,\\d+)"));
    const auto partes = gms.match(texto);
    // NaN makes the tolerance check in the test fail, since an ordered comparison with it is
    // false.
    if (!partes.hasMatch())
        return qQNaN();
    const double graus = partes.captured(2).toDouble() + partes.captured(3).toDouble() / 60 +
                         QString(partes.captured(4)).replace(u',', u'.').toDouble() / 3600;
    // The sign is kept apart from the degrees because "-0" would lose it in the sum: -0°30'00,0"
    // has to give -0.5, not 0.5.
    return partes.captured(1).isEmpty() ? graus : -graus;
}

// "-6.803,1 nT" (also with "/ano") in nT.
double Intensidade(QString texto) {
    // The longer unit goes first; removing " nT" first would leave "/ano" behind and the number
    // wouldn't parse. The thousands dots go before the comma becomes a point, so "-6.803,1 nT"
    // ends as -6803.1.
    texto.remove(QStringLiteral(" nT/ano")).remove(QStringLiteral(" nT")).remove(u'.');
    bool ok = false;
    const double valor = texto.replace(u',', u'.').toDouble(&ok);
    return ok ? valor : qQNaN();
}

// The "chave: valor" lines of `ponto --detalhes`, values in decimal.
QMap<QString, double> Detalhes(const QString& saida) {
    QMap<QString, double> valores;
    for (const QString& linha : saida.split(u'\n', Qt::SkipEmptyParts)) {
        // Splits at the last ": ", so a key may itself contain one. Lines without the separator,
        // or with nothing before it, are skipped; a repeated key keeps its last value.
        const qsizetype dois = linha.lastIndexOf(QStringLiteral(": "));
        if (dois > 0)
            valores[linha.left(dois)] = QString(linha.mid(dois + 2)).replace(u',', u'.').toDouble();
    }
    return valores;
}

} // namespace

// Types each row's point into a TForm1, runs pexal-cli with the same strings and compares, first
// the result line as text, then the field table as numbers within rounding. Both halves share one
// form and one point, so the second depends on what the first typed.
class TesteJanelaECli : public QObject {
    Q_OBJECT

    // pexal-cli is built beside the test programs.
    static QString ProgramaCli() {
        return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pexal-cli"));
    }

private slots:
    // Runs once before the rows. Angulo and Intensidade read a decimal comma and thousands dots,
    // so the windows have to write numbers that way on every machine.
    void initTestCase() { pexal::DefineFormatoJanela({",", ".", "/"}); }

    void PontoDigitadoDaALinhaDaLinhaDeComando_data() {
        QTest::addColumn<QString>("data");     // as typed: ddmmaaaa
        QTest::addColumn<QString>("latitude"); // ggg,mmss
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<QString>("altitude"); // metres
        // Angles are packed as degrees, minutes and seconds: "-27,30" is 27°30' south, and
        // "2,4930" is 2°49'30" north, or 2.825°.
        QTest::newRow("sul-oeste 2010") << "01012010"
                                        << "-27,30"
                                        << "-48,30"
                                        << "0";
        QTest::newRow("norte, altitude, 2027") << "15062027"
                                               << "2,4930"
                                               << "-60,4115"
                                               << "1250,5";
        QTest::newRow("1995") << "31121995"
                              << "-33,4512"
                              << "-53,2233"
                              << "12";
    }

    void PontoDigitadoDaALinhaDaLinhaDeComando() {
        QFETCH(QString, data);
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(QString, altitude);

        TForm1 form;
        QStringList erros;
        // Errors are collected for the checks below and warnings are answered yes, so neither
        // needs a person at the screen.
        form.RelataErro = [&](const QString& mensagem) { erros << mensagem; };
        form.ConfirmaAviso = [](const std::string&) { return true; };
        // These two choices have to match the command line below, which names SAD-69 and passes no
        // model.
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
        // The newest result is taken as the memo's last line. A trailing line break there would
        // give an empty string and fail the comparison.
        const QString janela =
            teste::Controle<pexal::MemoLinhas>(&form, "Memo1")->Texto().split(u'\n').last();

        QProcess cli;
        const QString dataCli = data.left(2) + u'/' + data.mid(2, 2) + u'/' + data.mid(4);
        cli.start(ProgramaCli(),
                  {QStringLiteral("ponto"), QStringLiteral("--datum"), QStringLiteral("SAD-69"),
                   QStringLiteral("--data"), dataCli, QStringLiteral("--lat"), latitude,
                   QStringLiteral("--lon"), longitude, QStringLiteral("--altitude"), altitude});
        QVERIFY2(cli.waitForFinished(60000), qPrintable(cli.errorString()));
        QCOMPARE(cli.exitCode(), 0);
        const QString linha = QString::fromUtf8(cli.readAllStandardOutput()).trimmed();
        QVERIFY(!linha.isEmpty());
        QCOMPARE(janela, linha);

        // The field window of the same point against `ponto --detalhes`:
        // the window rounds to 0,1" and 0,1 nT, the command line to 1e-6° and 0,1 nT.
        teste::Acao(form, QStringLiteral("Ferramentas"), QStringLiteral("Campo magnético"))
            ->trigger();
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'\n')));
        const QTableWidget* tabela = form.JanelaCampo()->Tabela;
        QCOMPARE(tabela->rowCount(), 7);
        cli.start(ProgramaCli(),
                  {QStringLiteral("ponto"), QStringLiteral("--detalhes"), QStringLiteral("--datum"),
                   QStringLiteral("SAD-69"), QStringLiteral("--data"), dataCli,
                   QStringLiteral("--lat"), latitude, QStringLiteral("--lon"), longitude,
                   QStringLiteral("--altitude"), altitude});
        QVERIFY2(cli.waitForFinished(60000), qPrintable(cli.errorString()));
        QCOMPARE(cli.exitCode(), 0);
        const QMap<QString, double> detalhes =
            Detalhes(QString::fromUtf8(cli.readAllStandardOutput()));
        // Pairs a table cell with the key the command line prints for it. Column 1 holds the value
        // and column 2 its yearly change.
        const struct {
            int linha, coluna;
            const char* chave;
            bool angulo;
        } pares[] = {
            {0, 1, "declinação (graus)", true},
            {1, 1, "inclinação (graus)", true},
            {1, 2, "variação da inclinação (graus/ano)", true},
            {2, 1, "intensidade horizontal (nT)", false},
            {3, 1, "componente norte (X) (nT)", false},
            {3, 2, "variação da componente norte (X) (nT/ano)", false},
            {4, 1, "componente leste (Y) (nT)", false},
            {4, 2, "variação da componente leste (Y) (nT/ano)", false},
            {5, 1, "componente vertical (Z) (nT)", false},
            {5, 2, "variação da componente vertical (Z) (nT/ano)", false},
            {6, 1, "intensidade total (nT)", false},
            {6, 2, "variação da intensidade total (nT/ano)", false},
        };
        for (const auto& par : pares) {
            const QString chave = QString::fromUtf8(par.chave);
            // Looking up an absent key yields 0, which a small component could match within the
            // tolerance.
            QVERIFY2(detalhes.contains(chave), par.chave);
            const QString celula = tabela->item(par.linha, par.coluna)->text();
            const double valor = par.angulo ? Angulo(celula) : Intensidade(celula);
            // Rounding to 0,1" is off by up to 0.05", so 0.06" plus 1e-6° leaves a little room. In
            // nT both sides round to 0.1, at most 0.05 off each, hence 0.1, with 1e-9 for
            // floating-point error.
            const double tolerancia = par.angulo ? 0.06 / 3600 + 1e-6 : 0.1 + 1e-9;
            QVERIFY2(std::abs(valor - detalhes[chave]) <= tolerancia,
                     qPrintable(chave + QStringLiteral(": janela ") + celula +
                                QStringLiteral(", linha de comando ") +
                                QString::number(detalhes[chave], 'f', 6)));
        }
        // Copiar puts the table on the clipboard, one tab-separated line per element.
        QApplication::clipboard()->clear();
        // The button is found by its label, mnemonic included. If none matches, nothing is clicked
        // and the cleared clipboard makes the comparison below fail.
        for (QPushButton* botao : form.JanelaCampo()->findChildren<QPushButton*>())
            if (botao->text() == QStringLiteral("&Copiar"))
                botao->click();
        const QStringList copiadas = QApplication::clipboard()->text().split(u'\n');
        QCOMPARE(copiadas.value(8), tabela->item(6, 0)->text() + u'\t' +
                                        tabela->item(6, 1)->text() + u'\t' +
                                        tabela->item(6, 2)->text());
    }
};

QTEST_MAIN(TesteJanelaECli)
#include "test_janela_e_cli.moc"
