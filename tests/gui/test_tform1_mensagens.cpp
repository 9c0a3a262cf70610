// SPDX-License-Identifier: GPL-3.0-or-later
// The program's message boxes: the default error handler's critical box and
// the validity warning, answered from a timer as the user would.

#include "gui/comum/GuiErros.h"
#include "gui/comum/GuiTraducao.h"
#include "text/Erros.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <functional>

// Opens the real message boxes and answers them from inside. A modal box blocks its caller, so a
// test first queues the answer with Responde and then makes the call that opens the box; the
// queued lambda runs in the box's own event loop, copies out what the test wants and clicks. The
// checks follow once the call has returned. One test passes ExecutaTratador a plain lambda instead
// and needs no answer.
class TesteMensagens : public QObject {
    Q_OBJECT

    // Answers the next modal message box with `botao` after `olha` has seen it.
    static void Responde(QMessageBox::StandardButton botao,
                         std::function<void(QMessageBox*)> olha) {
        // The zero timeout fires only when an event loop runs, which here is the box's own. Queued
        // after the blocking call, it would come too late.
        QTimer::singleShot(0, [botao, olha] {
            auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(caixa);
            olha(caixa);
            // The click comes last because it ends the box's loop; `olha` must have copied what it
            // needs by then.
            caixa->button(botao)->click();
        });
    }

private slots:
    // Qt's standard buttons in Portuguese, as the program loads them.
    void initTestCase() { QVERIFY(pexal::InstalaTraducaoQt(*QCoreApplication::instance())); }

    void ErroVaiParaACaixaCriticaComOTituloDaAplicacao() {
        pexal::DefineTituloAplicacao(QStringLiteral("PEXAL - Cálculo da declinação magnética"));
        QMessageBox* vista = nullptr;
        QString titulo, texto;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        Responde(QMessageBox::Ok, [&](QMessageBox* caixa) {
            vista = caixa;
            titulo = caixa->windowTitle();
            texto = caixa->text();
            icone = caixa->icon();
        });
        const bool concluiu = pexal::ExecutaTratador(
            [](const QString& mensagem) { pexal::MostraErro(nullptr, mensagem); },
            [] { throw pexal::ErroData("31/02/2006"); });
        // Only tells that a box was seen. The pointer is not followed, since the box may be gone
        // by now.
        QVERIFY(vista);
        QVERIFY(!concluiu);
        QCOMPARE(titulo, QStringLiteral("PEXAL - Cálculo da declinação magnética"));
        QCOMPARE(texto, QStringLiteral("A data '31/02/2006' não é válida."));
        QCOMPARE(icone, QMessageBox::Critical);
    }

    void OutrosErrosDaBibliotecaTambem() {
        QString recebida;
        // An exception from outside the program's own error types also gives false, with its
        // what() text passed on unchanged.
        QVERIFY(!pexal::ExecutaTratador([&](const QString& m) { recebida = m; },
                                        [] { throw std::runtime_error("Disk full"); }));
        QCOMPARE(recebida, QStringLiteral("Disk full"));
    }

    void AvisoResponde_data() {
        QTest::addColumn<int>("botao");
        QTest::addColumn<bool>("segue");
        QTest::newRow("OK") << int(QMessageBox::Ok) << true;
        QTest::newRow("Cancelar") << int(QMessageBox::Cancel) << false;
    }

    void AvisoResponde() {
        QFETCH(int, botao);
        QFETCH(bool, segue);
        QString titulo, cancelar;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        Responde(QMessageBox::StandardButton(botao), [&](QMessageBox* caixa) {
            titulo = caixa->windowTitle();
            icone = caixa->icon();
            // The Portuguese label depends on the translation installed in initTestCase.
            cancelar = caixa->button(QMessageBox::Cancel)->text();
        });
        QCOMPARE(pexal::MostraAviso(nullptr, QStringLiteral("texto")), segue);
        QCOMPARE(titulo, QStringLiteral("Aviso"));
        QCOMPARE(icone, QMessageBox::Warning);
        QCOMPARE(cancelar, QStringLiteral("Cancelar"));
    }
};

QTEST_MAIN(TesteMensagens)
#include "test_tform1_mensagens.moc"
