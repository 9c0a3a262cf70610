// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: its text line by line, read-only, non-modal, hidden by "Fechar".

#include "gui/comum/GuiFormato.h"
#include "gui/janelas/TForm5.h"
#include "Versao.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLocale>
#include <QStandardPaths>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

class TesteTForm5 : public QObject {
    Q_OBJECT

    static QStringList LinhasDoMemo(TForm5& janela) {
        return janela.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))
            ->toPlainText()
            .split(u'\n');
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true); // settings in a test folder
        QCoreApplication::setOrganizationName(QStringLiteral("PEXAL-teste"));
    }

    // The check box keeps the choice; at start-up the program's separators
    // unless the system's were asked for and fit the result format.
    void SeparadoresDoSistemaGuardadosEUsadosAoAbrir() {
        pexal::GuardaSeparadoresDoSistema(false);
        {
            TForm5 janela;
            auto* caixa = janela.findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
            QVERIFY(caixa && !caixa->isChecked());
            caixa->setChecked(true);
        }
        QVERIFY(pexal::SeparadoresDoSistema());
        {
            TForm5 janela;
            QVERIFY(janela.findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->isChecked());
        }
        pexal::GuardaSeparadoresDoSistema(false);
        QVERIFY(!pexal::SeparadoresDoSistema());

        const QLocale eua(QLocale::English, QLocale::UnitedStates);
        const pexal::FormatoRegional proprio = pexal::FormatoInicial(false, eua);
        QCOMPARE(QString::fromStdString(proprio.SeparadorDecimal), QStringLiteral(","));
        QCOMPARE(QString::fromStdString(proprio.SeparadorMilhar), QStringLiteral("."));
        QCOMPARE(QString::fromStdString(proprio.SeparadorData), QStringLiteral("/"));
        const pexal::FormatoRegional sistema = pexal::FormatoInicial(true, eua);
        QCOMPARE(QString::fromStdString(sistema.SeparadorDecimal), QStringLiteral("."));
        QCOMPARE(QString::fromStdString(sistema.SeparadorMilhar), QStringLiteral(","));
    }

    void TextoLinhaPorLinha() {
        TForm5 janela;
        const QStringList linhas = LinhasDoMemo(janela);

        const QStringList inicio = {
            QString(),
            QStringLiteral("                             Programa Pexal, versão " PEXAL_VERSAO),
            QString(),
            QStringLiteral(
                "Programa para calcular a declinação magnética de um lugar entre os anos de "),
            QStringLiteral("1900 a 2015"),
            QStringLiteral(
                "Baseado em: NGDC's Geomagnetic Field Modeling software for the IGRF and "),
            QStringLiteral("WMM. "),
            QStringLiteral("Permite a entrada de coordenadas planas ou geodésica."),
            QStringLiteral(
                "Programas adicionais: Identificação da carta ao milionésimo (Carta do IBGE) "),
            QStringLiteral("e "),
            QStringLiteral("Cálculo do meridiano central (sistemas: UTM, LTM, RTM)"),
            QString(),
        };
        const QStringList meio = {QString(), QStringLiteral(" "), QStringLiteral("de "),
                                  QStringLiteral("qualquer natureza. "), QString()};

        QCOMPARE(linhas.mid(0, inicio.size()), inicio);
        QCOMPARE(linhas.last(), QString());

        // Authorship block: written lines, an empty line, sponsor lines.
        const qsizetype posMeio = linhas.indexOf(QStringLiteral("de ")) - 2;
        QVERIFY(posMeio > inicio.size());
        QCOMPARE(linhas.mid(posMeio, meio.size()), meio);
        const QStringList autoria = linhas.mid(inicio.size(), posMeio - inicio.size());
        QVERIFY(autoria.size() >= 3);
        QVERIFY(!autoria.first().isEmpty() && !autoria.last().isEmpty());
        QVERIFY(autoria.contains(QString()));
        QVERIFY(autoria.join(u' ').contains(QStringLiteral("PEXAL")));
        QVERIFY(autoria.join(u' ').contains(QStringLiteral("2026")));

        // Contact and credits block, then the final empty line.
        const QStringList creditos =
            linhas.mid(posMeio + meio.size(), linhas.size() - 1 - posMeio - meio.size());
        QVERIFY(!creditos.isEmpty() && !creditos.first().isEmpty());
        const QString todos = creditos.join(u' ');
        for (const char* termo :
             {"issues", "IAGA", "V-MOD", "NOAA", "NCEI", "British Geological Survey"})
            QVERIFY2(todos.contains(QLatin1String(termo)), termo);

        // The models in a block of their own: between empty lines, each model
        // with its producer and the years it serves.
        const qsizetype posModelos = linhas.indexOf(QStringLiteral("Modelos geomagnéticos:"));
        QVERIFY(posModelos > posMeio + meio.size());
        QCOMPARE(linhas[posModelos - 1], QString());
        const qsizetype fimModelos = linhas.indexOf(QString(), posModelos);
        QVERIFY(fimModelos > posModelos + 3);
        const QStringList modelos = linhas.mid(posModelos, fimModelos - posModelos);
        const struct {
            const char* modelo;
            QStringList termos;
        } casos[] = {
            {"IGRF-14", {"IAGA", "1900 a 2030"}},
            {"WMM2025", {"NOAA", "NCEI", "British Geological Survey", "2025 a 2030"}},
            {"IGRF-10/WMM2010", {"2005 a 2015"}},
        };
        for (const auto& caso : casos) {
            const QStringList linha = modelos.filter(QLatin1String(caso.modelo));
            QCOMPARE(linha.size(), 1);
            for (const QString& termo : caso.termos)
                QVERIFY2(linha.first().contains(termo), qPrintable(linha.first()));
        }
    }

    void SomenteLeituraMasSelecionavel() {
        TForm5 janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        auto* memo = janela.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        const QString antes = memo->toPlainText();
        memo->setFocus();
        QTest::keyClicks(memo, QStringLiteral("xyz"));
        QTest::keyClick(memo, Qt::Key_Delete);
        QCOMPARE(memo->toPlainText(), antes);
        QTest::keySequence(memo, QKeySequence::SelectAll);
        QTest::keySequence(memo, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), antes);
    }

    void NaoModalEFecharOuEscEscondem() {
        TForm5 janela;
        QCOMPARE(janela.windowTitle(), QStringLiteral("Sobre PEXAL"));
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QVERIFY(!janela.isModal());
        const QString texto =
            janela.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();

        QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("Button1")),
                          Qt::LeftButton);
        QVERIFY(!janela.isVisible());

        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QTest::keyClick(&janela, Qt::Key_Escape);
        QVERIFY(!janela.isVisible());

        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QCOMPARE(janela.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText(), texto);
    }
};

QTEST_MAIN(TesteTForm5)
#include "test_tform5.moc"
