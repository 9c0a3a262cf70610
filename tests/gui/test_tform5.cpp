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

// Checks the TForm5 window through its named child widgets: the text of Memo1, the CheckBox1
// choice about separators, and the two ways of hiding it. initTestCase runs first and redirects
// the stored settings, which the separator test then shares with the window through
// GuardaSeparadoresDoSistema and SeparadoresDoSistema. The text test splits the memo into lines
// with LinhasDoMemo and locates blocks by whole-line matches. The tests build their own windows,
// so the stored choice outlives each window but the widgets do not.
class TesteTForm5 : public QObject {
    Q_OBJECT

    static QStringList LinhasDoMemo(TForm5& janela) {
        return janela.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))
            ->toPlainText()
            .split(u'\n');
    }

private slots:
    void initTestCase() {
        // Must run before the stored choice is first read or written, or the user's own settings
        // would be changed.
        QStandardPaths::setTestModeEnabled(true); // settings in a test folder
        QCoreApplication::setOrganizationName(QStringLiteral("PEXAL-teste"));
    }

    // The check box keeps the choice; at start-up the program's separators
    // unless the system's were asked for and fit the result format.
    void SeparadoresDoSistemaGuardadosEUsadosAoAbrir() {
        // The choice may survive from an earlier run, so the test first sets a known value.
        pexal::GuardaSeparadoresDoSistema(false);
        {
            // The inner block destroys this window, so the next one can know the choice only from
            // the settings.
            TForm5 janela;
            auto* caixa = janela.findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
            QVERIFY(caixa && !caixa->isChecked());
            // Reached from the keyboard by its letter.
            janela.show();
            QVERIFY(QTest::qWaitForWindowActive(&janela));
            auto* fechar = janela.findChild<QPushButton*>(QStringLiteral("Button1"));
            // With the focus on the button, a checked box proves that Alt+S found it. The window
            // must be active first, as shortcuts are not delivered otherwise.
            fechar->setFocus();
            QTest::keyClick(fechar, Qt::Key_S, Qt::AltModifier);
            QTRY_VERIFY(caixa->isChecked());
        }
        // The choice is stored although Fechar was never pressed.
        QVERIFY(pexal::SeparadoresDoSistema());
        {
            TForm5 janela;
            QVERIFY(janela.findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->isChecked());
        }
        pexal::GuardaSeparadoresDoSistema(false);
        QVERIFY(!pexal::SeparadoresDoSistema());

        // A fixed locale keeps the result independent of the machine. US separators are the
        // reverse of the program's, 1,234.5 against 1.234,5, so a mix-up cannot pass.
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

        QCOMPARE(linhas.mid(0, 3),
                 (QStringList{QString(),
                              QStringLiteral("                             Programa Pexal, versão " PEXAL_VERSAO),
                              QString()}));
        QCOMPARE(linhas.last(), QString());
        // Joined with spaces, a term broken across two lines is still found.
        const QString todos = linhas.join(u' ');
        // What the program does today, in Portuguese only, no leftovers.
        for (const char* termo : {"1900 a 2030", "SIRGAS 2000 (o padrão)", "PEXAL", "2026", "IAGA",
                                  "V-MOD", "NOAA", "NCEI", "British Geological Survey"})
            QVERIFY2(todos.contains(QString::fromUtf8(termo)), termo);
        for (const char* resto : {"entre os anos de", "Based", "NGDC", "software", "(issues)",
                                  "Fornecedor"})
            QVERIFY2(!todos.contains(QLatin1String(resto)), resto);
        for (const QString& linha : linhas)
            QVERIFY2(linha.trimmed().size() == 0 || linha.trimmed().size() > 3, qPrintable(linha));
        // indexOf matches the whole line and gives -1 when it is absent, which fails the
        // comparison below; the heading takes indices 0 to 2.
        const qsizetype posMeio = linhas.indexOf(QStringLiteral("Autoria: equipe PEXAL, 2026."));
        QVERIFY(posMeio > 3);

        // The models in a block of their own: between empty lines, each model
        // with its producer and the years it serves.
        const qsizetype posModelos = linhas.indexOf(QStringLiteral("Modelos geomagnéticos:"));
        // Also excludes -1, so the index posModelos - 1 below is valid.
        QVERIFY(posModelos > posMeio);
        QCOMPARE(linhas[posModelos - 1], QString());
        // The first empty line from the heading on ends the block; more than 3 lines away means at
        // least three lines under the heading.
        const qsizetype fimModelos = linhas.indexOf(QString(), posModelos);
        QVERIFY(fimModelos > posModelos + 3);
        const QStringList modelos = linhas.mid(posModelos, fimModelos - posModelos);
        const struct {
            const char* modelo;
            QStringList termos;
        } casos[] = {
            {"IGRF-14", {"IAGA", "1900 a 2030"}},
            {"WMM2025", {"NOAA", "NCEI", "British Geological Survey", "2025 a 2030"}},
            {"WMMHR-2025", {"NOAA", "NCEI", "British Geological Survey", "2025 a 2030",
                            "alta resolução"}},
            {"IGRF-10/WMM2010", {"1900 a 2015", "épocas de 5 anos, sem variação anual"}},
        };
        for (const auto& caso : casos) {
            // The filter is a substring search, and one match each is needed: WMM2025 does not
            // occur in WMMHR-2025, so the two stay apart.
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
        // Copying replaces the clipboard; comparing it with the whole text shows that read-only
        // still allows selection.
        QTest::keySequence(memo, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), antes);
    }

    void NaoModalEFecharOuEscEscondem() {
        TForm5 janela;
        QCOMPARE(janela.windowTitle(), QStringLiteral("Sobre PEXAL"));
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QVERIFY(!janela.isModal());
        // Kept before the first hiding, to compare after two hide and show rounds.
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
