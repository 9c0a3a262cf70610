// SPDX-License-Identifier: GPL-3.0-or-later
// The batch run of the main window on a thread of its own: Cancelar and
// closing the window stop it and keep the lines already computed, the status
// bar tells how it ended, and the memo keeps the last lines with a note.
//
// A date beyond the built-in models brings the validity warning at the first
// point: the run waits there for the answer, which lets a test act at a known
// point of the run.

#include "modulos/Modulos.h"
#include "gui/comum/GuiMemoLinhas.h"
#include "gui/janelas/TForm1.h"
#include "text/FormatoRegional.h"
#include "ControlesDeTeste.h"
#include "gui/comum/GuiFormato.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <memory>

namespace {

// Packed-format points with a header line, as the program's files hold them.
QByteArray ArquivoDePontos(int pontos) {
    QByteArray arquivo = "LAT;LON;ALT\r\n";
    arquivo.reserve(pontos * 26 + 16);
    char linha[48];
    for (int i = 0; i < pontos; ++i) {
        std::snprintf(linha, sizeof linha, "-%d,%02d%02d;-%d,%02d;%d\r\n", 1 + i % 32, i % 60,
                      (i / 60) % 60, 35 + i % 37, i % 60, i % 1500);
        arquivo += linha;
    }
    return arquivo;
}

using teste::Grava;
using teste::Le;

// The lines of a result file (Windows-1252, CR LF) as the memo shows them.
QStringList LinhasDoArquivo(const QByteArray& bytes) {
    QStringList linhas = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    linhas.removeLast(); // after the last CR LF
    return linhas;
}

// "12.345" -> 12345
qsizetype Inteiro(QString texto) {
    return texto.remove(QLatin1Char('.')).toLongLong();
}

// The controls that set a run, disabled while it goes on.
const char* const EntradasDoLote[] = {"ComboBox1", "MaskEdit1", "BtCalendar", "ComboBox2",
                                      "ComboBox5", "Edit18",    "Button9",    "Edit19",
                                      "Button10",  "CheckBox1", "CheckBox2",  "CheckBox3",
                                      "ComboBox3", "Button1"};

} // namespace

class TesteLoteJanela : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    QStringList erros;
    QTemporaryDir pasta;
    QString entrada, saida;

    template <class T> T* Controle(const char* nome) {
        T* controle = form->findChild<T*>(QString::fromLatin1(nome));
        if (!controle)
            qFatal("no control %s", nome);
        return controle;
    }
    pexal::MemoLinhas* Memo() { return Controle<pexal::MemoLinhas>("Memo1"); }
    QString Status() { return form->statusBar()->currentMessage(); }

    // The "Arquivo" page set for a run of `pontos` points on the date, over a
    // previous result.
    void Prepara(int pontos, const QString& data) {
        Grava(entrada, ArquivoDePontos(pontos));
        Grava(saida, "antigo\r\n");
        Controle<QLineEdit>("MaskEdit1")->setText(data);
        Controle<QTabWidget>("PageControl1")->setCurrentIndex(1);
        Controle<QComboBox>("ComboBox3")->setCurrentIndex(1); // packed values
        Controle<QLineEdit>("Edit18")->setText(entrada);
        Controle<QLineEdit>("Edit19")->setText(saida);
    }

    void Calcula() { QTest::mouseClick(Controle<QPushButton>("Button1"), Qt::LeftButton); }

private slots:
    void initTestCase() {
        pexal::DefineFormatoJanela({",", ".", "/"});
        QVERIFY(pasta.isValid());
        entrada = pasta.filePath(QStringLiteral("pontos.txt"));
        saida = pasta.filePath(QStringLiteral("pontos-Saida.txt"));
    }

    void init() {
        for (const QString& nome : QDir(pasta.path()).entryList(QDir::Files))
            QFile::remove(pasta.filePath(nome));
        form = std::make_unique<TForm1>();
        // The expected values below are SAD-69's, no longer the first datum.
        teste::Controle<QComboBox>(form.get(), "ComboBox1")->setCurrentIndex(0);
        erros.clear();
        form->RelataErro = [this](const QString& mensagem) { erros << mensagem; };
        form->ConfirmaAviso = [](const std::string&) { return true; };
        form->ConfirmaSubstituicao = [](const QString&) { return true; };
        form->ConfirmaInterrupcao = [] { return true; };
        Controle<QComboBox>("ComboBox5")->setCurrentIndex(0); // "Automático"
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup() { form.reset(); }

    // Cancelar during the run: the window answered the warning on its own
    // thread with the run's inputs disabled; the run stops at its next block,
    // the lines written are in the .parcial file, in the memo and named in the
    // status bar, and the previous result is untouched.
    void CancelarParaOLoteEGuardaAsLinhasFeitas() {
        Prepara(50000, QStringLiteral("01/01/2031"));
        bool naThreadDaJanela = false;
        QStringList habilitadas;
        form->ConfirmaAviso = [&](const std::string&) {
            naThreadDaJanela = QThread::currentThread() == QCoreApplication::instance()->thread();
            for (const char* nome : EntradasDoLote)
                if (Controle<QWidget>(nome)->isEnabled())
                    habilitadas << QString::fromLatin1(nome);
            QTest::mouseClick(Controle<QPushButton>("BtCancelar"), Qt::LeftButton);
            return true;
        };
        const int antes = Memo()->NumeroLinhas();
        QVERIFY(!Controle<QPushButton>("BtCancelar")->isEnabled());
        Calcula();
        QVERIFY(form->CalculandoArquivo()); // the click came back before the run ended
        QTRY_VERIFY_WITH_TIMEOUT(!form->CalculandoArquivo(), 30000);

        QVERIFY(naThreadDaJanela);
        QVERIFY2(habilitadas.isEmpty(), qPrintable(habilitadas.join(QLatin1Char(' '))));
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(QLatin1Char('\n'))));
        QCOMPARE(Le(saida), QByteArray("antigo\r\n"));
        const QStringList parcial = LinhasDoArquivo(Le(saida + QStringLiteral(".parcial")));
        QVERIFY(!parcial.isEmpty());
        QVERIFY(parcial.size() < 50000);

        const QRegularExpressionMatch status =
            QRegularExpression(QStringLiteral(
                                   "^Cálculo interrompido após a linha ([\\d.]+): ([\\d.]+) pontos "
                                   "gravados em pontos-Saida\\.txt\\.parcial; pontos-Saida\\.txt "
                                   "não foi alterado\\.$"))
                .match(Status());
        QVERIFY2(status.hasMatch(), qPrintable(Status()));
        QCOMPARE(Inteiro(status.captured(1)), parcial.size() + 1); // after the header
        QCOMPARE(Inteiro(status.captured(2)), parcial.size());
        QCOMPARE(Memo()->NumeroLinhas(), antes + parcial.size());
        QCOMPARE(Memo()->Linha(Memo()->NumeroLinhas() - 1), parcial.last());
        QCOMPARE(Controle<QProgressBar>("ProgressBar1")->value(), 0); // back to empty: nothing completed

        for (const char* nome : EntradasDoLote)
            QVERIFY2(Controle<QWidget>(nome)->isEnabled(), nome);
        QVERIFY(!Controle<QPushButton>("BtCancelar")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), Controle<QPushButton>("Button1"));

        // The kept lines are the first lines of a complete run.
        form->ConfirmaAviso = [](const std::string&) { return true; };
        Calcula();
        QTRY_VERIFY_WITH_TIMEOUT(!form->CalculandoArquivo(), 30000);
        const QStringList completo = LinhasDoArquivo(Le(saida));
        QCOMPARE(completo.size(), 50000);
        QCOMPARE(completo.mid(0, parcial.size()), parcial);
    }

    // A read-only result is replaced only after the question, which says so.
    void ResultadoSomenteLeituraSoComResposta() {
        Prepara(10, QStringLiteral("01/06/2025"));
        QFile::setPermissions(saida, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        QString pergunta;
        form->ConfirmaSubstituicao = [&](const QString& arquivo) {
            pergunta = arquivo;
            return false;
        };
        Calcula();
        QCOMPARE(pergunta, saida);
        QCOMPARE(Le(saida), QByteArray("antigo\r\n"));

        form->ConfirmaSubstituicao = [](const QString&) { return true; };
        Calcula();
        QTRY_VERIFY_WITH_TIMEOUT(!form->CalculandoArquivo(), 30000);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(QLatin1Char('\n'))));
        QCOMPARE(LinhasDoArquivo(Le(saida)).size(), 10);
        QCOMPARE(QFileInfo(saida).permissions() & QFileDevice::WriteOwner, 0);
    }

    // The result text in UTF-8 when asked for, in Windows-1252 otherwise.
    void ResultadoEmUtf8QuandoPedido() {
        for (const bool utf8 : {false, true}) {
            Prepara(3, QStringLiteral("01/06/2025"));
            Controle<QCheckBox>("CheckBox3")->setChecked(utf8);
            Calcula();
            QTRY_VERIFY_WITH_TIMEOUT(!form->CalculandoArquivo(), 30000);
            const QByteArray bytes = Le(saida);
            QCOMPARE(bytes.contains("\xC2\xB0"), utf8);
            QCOMPARE(bytes.contains('\xB0'), true);
        }
    }

    void AvisoCanceladoDeixaOResultado() {
        Prepara(50000, QStringLiteral("01/01/2031"));
        const int antes = Memo()->NumeroLinhas();
        form->ConfirmaAviso = [](const std::string&) { return false; };
        Calcula();
        QTRY_VERIFY_WITH_TIMEOUT(!form->CalculandoArquivo(), 30000);
        QCOMPARE(Status(), QStringLiteral("Cálculo cancelado no aviso de validade do modelo; "
                                          "pontos-Saida.txt não foi alterado."));
        QCOMPARE(Le(saida), QByteArray("antigo\r\n"));
        QVERIFY(!QFile::exists(saida + QStringLiteral(".parcial")));
        QCOMPARE(Memo()->NumeroLinhas(), antes);
        QVERIFY(erros.isEmpty());
    }

    void FimDoLoteNaBarraDeStatus_data() {
        QTest::addColumn<int>("pontos");
        QTest::addColumn<QString>("inicio");
        QTest::newRow("um ponto") << 1 << QStringLiteral("1 ponto gravado em ");
        QTest::newRow("dois mil") << 2000 << QStringLiteral("2.000 pontos gravados em ");
    }

    // How many points went to which file in how long, decimal comma.
    void FimDoLoteNaBarraDeStatus() {
        QFETCH(int, pontos);
        QFETCH(QString, inicio);
        Prepara(pontos, QStringLiteral("01/01/2010"));
        const int antes = Memo()->NumeroLinhas();
        Calcula();
        QTRY_VERIFY_WITH_TIMEOUT(!form->CalculandoArquivo(), 30000);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(QLatin1Char('\n'))));
        QVERIFY2(Status().startsWith(inicio), qPrintable(Status()));
        QVERIFY2(QRegularExpression(QStringLiteral(" em \\d+,\\d s em pontos-Saida\\.txt, com o "
                                                   "modelo \\S+$"))
                     .match(Status())
                     .hasMatch(),
                 qPrintable(Status()));
        const QStringList linhas = LinhasDoArquivo(Le(saida));
        QCOMPARE(linhas.size(), pontos);
        QCOMPARE(Memo()->NumeroLinhas(), antes + pontos);
        QCOMPARE(Memo()->Linha(Memo()->NumeroLinhas() - 1), linhas.last());
        QCOMPARE(Controle<QProgressBar>("ProgressBar1")->value(), 0);
        QVERIFY(!QFile::exists(saida + QStringLiteral(".parcial")));
    }

    void FormatoPelaExtensaoDoNomeEscolhido_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("inicio"); // of the file
        QTest::newRow("csv") << "r.csv" << QByteArray("\xEF\xBB\xBF" "data;latitude;longitude;");
        if (pexal::ModuloGisPresente())
            QTest::newRow("geojson") << "r.geojson" << QByteArray("{");
        QTest::newRow("texto") << "r.txt" << QByteArray("01/01/2010;");
    }

    // A result name typed with .csv, .geojson, ... gives that format.
    void FormatoPelaExtensaoDoNomeEscolhido() {
        QFETCH(QString, nome);
        QFETCH(QByteArray, inicio);
        Prepara(3, QStringLiteral("01/01/2010"));
        QLineEdit* edit19 = Controle<QLineEdit>("Edit19");
        edit19->clear();
        QTest::keyClicks(edit19, pasta.filePath(nome));
        Calcula();
        QTRY_VERIFY_WITH_TIMEOUT(!form->CalculandoArquivo(), 30000);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(QLatin1Char('\n'))));
        const QByteArray bytes = Le(pasta.filePath(nome));
        QVERIFY2(bytes.startsWith(inicio), bytes.left(80).constData());
        if (nome.endsWith(QStringLiteral(".geojson")))
            QCOMPARE(bytes.count("\"Feature\""), 3);

    }

    // Without the GIS module: a GIS name typed by hand is refused with a
    // message and nothing is written.
    void SemModuloFormatoDeSigRecusado() {
        if (pexal::ModuloGisPresente())
            QSKIP("the GIS module is built here");
        Prepara(3, QStringLiteral("01/01/2010"));
        QLineEdit* edit19 = Controle<QLineEdit>("Edit19");
        edit19->clear();
        const QString nome = pasta.filePath(QStringLiteral("r.gpkg"));
        QTest::keyClicks(edit19, nome);
        Calcula();
        QTRY_VERIFY_WITH_TIMEOUT(!form->CalculandoArquivo(), 30000);
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros[0].contains(QStringLiteral("SIG")), qPrintable(erros[0]));
        QVERIFY(!QFile::exists(nome));
    }

    // A spreadsheet CSV names its columns: the header box does not apply.
    void EntradaCsvComColunasNomeadas() {
        Prepara(1, QStringLiteral("01/01/2010"));
        Grava(entrada, "nome,lon,lat\nA,-47.5,-15.5\nB,-43.2,-22.9\n");
        auto* formato = Controle<QComboBox>("ComboBox3");
        formato->setCurrentIndex(2);
        QVERIFY(!Controle<QCheckBox>("CheckBox1")->isEnabled());
        Calcula();
        QTRY_VERIFY_WITH_TIMEOUT(!form->CalculandoArquivo(), 30000);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(QLatin1Char('\n'))));
        const QStringList linhas = LinhasDoArquivo(Le(saida));
        QCOMPARE(linhas.size(), 2);
        QVERIFY2(linhas[0].contains(QString::fromUtf8("-15°30'00")), qPrintable(linhas[0]));
        QVERIFY(!Controle<QCheckBox>("CheckBox1")->isEnabled());
        formato->setCurrentIndex(0);
        QVERIFY(Controle<QCheckBox>("CheckBox1")->isEnabled());
    }

    // More than 100 000 result lines: the memo keeps the last 100 000 after a
    // note; "Limpar" in its context menu empties it.
    void ListaGuardaAsUltimasLinhasELimpa() {
        Prepara(120000, QStringLiteral("01/01/2010"));
        QCOMPARE(Memo()->NumeroLinhas(), 1); // the header
        Calcula();
        QTRY_VERIFY_WITH_TIMEOUT(!form->CalculandoArquivo(), 60000);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(QLatin1Char('\n'))));
        const QStringList linhas = LinhasDoArquivo(Le(saida));
        QCOMPARE(linhas.size(), 120000);
        QCOMPARE(Memo()->NumeroLinhas(), 100001);
        QCOMPARE(Memo()->Linha(0), QStringLiteral("… 20.001 linhas anteriores omitidas …"));
        QCOMPARE(Memo()->Linha(1), linhas.at(20000));
        QCOMPARE(Memo()->Linha(100000), linhas.last());

        pexal::MemoLinhas* memo = Memo();
        const QPoint ponto(20, 20);
        QContextMenuEvent clique(QContextMenuEvent::Mouse, ponto, memo->viewport()->mapToGlobal(ponto));
        QApplication::sendEvent(memo->viewport(), &clique);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QAction* limpar = nullptr;
        for (QAction* acao : menu->actions())
            if (acao->text() == QLatin1String("Limpar"))
                limpar = acao;
        QVERIFY(limpar);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(limpar).center());
        QCOMPARE(memo->NumeroLinhas(), 0);
    }

    void FecharDuranteOLote_data() {
        QTest::addColumn<bool>("interrompe");
        QTest::newRow("Sim") << true;
        QTest::newRow("Não") << false;
    }

    // Closing during a run asks; Yes stops the run, keeps its lines and closes
    // the window once it stopped; No lets it go on to the end.
    void FecharDuranteOLote() {
        QFETCH(bool, interrompe);
        Prepara(50000, QStringLiteral("01/01/2031"));
        int perguntas = 0;
        form->ConfirmaInterrupcao = [&] {
            ++perguntas;
            return interrompe;
        };
        bool fechouNaHora = true;
        form->ConfirmaAviso = [&](const std::string&) {
            fechouNaHora = form->close();
            return true;
        };
        Calcula();
        QTRY_VERIFY_WITH_TIMEOUT(!form->CalculandoArquivo(), 30000);
        QCOMPARE(perguntas, 1);
        QVERIFY(!fechouNaHora); // not while the run went on
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(QLatin1Char('\n'))));
        QTRY_COMPARE(form->isVisible(), !interrompe);
        const QString parcial = saida + QStringLiteral(".parcial");
        if (interrompe) {
            QCOMPARE(Le(saida), QByteArray("antigo\r\n"));
            const qsizetype linhas = Le(parcial).count("\r\n");
            QVERIFY(linhas > 0 && linhas < 50000);
        } else {
            QCOMPARE(Le(saida).count("\r\n"), 50000);
            QVERIFY(!QFile::exists(parcial));
        }
    }

    // The window destroyed during a run: the run is stopped and waited for,
    // its lines are kept and no temporary file is left.
    void JanelaDestruidaDuranteOLote() {
        Prepara(50000, QStringLiteral("01/01/2031"));
        form->ConfirmaAviso = [&](const std::string&) {
            QTimer::singleShot(0, [&] { form.reset(); });
            return true;
        };
        Calcula();
        QTRY_VERIFY_WITH_TIMEOUT(!form, 30000);
        QCOMPARE(Le(saida), QByteArray("antigo\r\n"));
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("pontos-Saida.txt"),
                              QStringLiteral("pontos-Saida.txt.parcial"),
                              QStringLiteral("pontos.txt")}));
        const qsizetype linhas = Le(saida + QStringLiteral(".parcial")).count("\r\n");
        QVERIFY(linhas > 0 && linhas < 50000);
    }
};

QTEST_MAIN(TesteLoteJanela)
#include "test_tform1_lote.moc"
