// SPDX-License-Identifier: GPL-3.0-or-later
// Every action of the main window takes the point its boxes show when it
// runs, typed or not left yet; boxes start empty, an empty coordinate is
// refused and an empty altitude is 0 m. The keyboard reaches every control.

#include "ControlesDeTeste.h"
#include "gui/comum/GuiFormato.h"
#include "gui/ferramentas/GuiJanelaAzimutes.h"
#include "gui/ferramentas/GuiJanelaCampo.h"
#include "gui/ferramentas/GuiJanelaDiagrama.h"
#include "gui/janelas/TForm1.h"
#include "gui/janelas/TForm3.h"
#include "gui/janelas/TForm4.h"
#include "text/FormatoRegional.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>
#include <functional>
#include <memory>

using teste::Caixa;
using teste::Controle;
using teste::Digita;
using teste::DigitaEnter;

namespace {

// How a test sets an action off, and what shows the point the action took.
using Acao = std::function<void(TForm1&)>;
using Mostrado = std::function<QString(TForm1&)>;

QString Resultado(TForm1& form) {
    return Caixa(&form, "Edit5")->text() + QLatin1Char('|') + Caixa(&form, "Edit8")->text();
}

QString TextoDaAzimutes(TForm1& form) {
    QStringList textos;
    for (const QLabel* rotulo : form.JanelaAzimutes()->findChildren<QLabel*>())
        textos << rotulo->text();
    return textos.join(QLatin1Char('|'));
}

QString TituloDoDiagrama(TForm1& form) {
    QStringList textos;
    for (const auto& texto : form.JanelaDiagrama()->Desenho().Textos)
        textos << QString::fromStdString(texto.Texto);
    return textos.join(QLatin1Char('|'));
}

QString TextoDoCampo(TForm1& form) {
    return form.JanelaCampo()->Texto();
}

} // namespace

class TesteLeituraDasCaixas : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm4> form4;
    QStringList erros;

    void Calcula() {
        QTest::mouseClick(Controle<QPushButton>(form.get(), "Button1"), Qt::LeftButton);
    }

private slots:
    void initTestCase() { pexal::DefineFormatoJanela({",", ".", "/"}); }

    void init() {
        QSettings(QStringLiteral("PEXAL"), QStringLiteral("PEXAL")).remove(QStringLiteral("Datum"));
        form = std::make_unique<TForm1>();
        form3 = std::make_unique<TForm3>();
        form4 = std::make_unique<TForm4>();
        form->DefineJanelas([this] { return form3.get(); }, [this] { return form4.get(); },
                            [] { return nullptr; });
        erros.clear();
        form->RelataErro = [this](const QString& mensagem) { erros << mensagem; };
        form->ConfirmaAviso = [](const std::string&) { return true; };
        Controle<QComboBox>(form.get(), "ComboBox5")->setCurrentIndex(0);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        DigitaEnter(Caixa(form.get(), "MaskEdit1"), QStringLiteral("01012020"));
    }

    void cleanup() {
        form.reset();
        form3.reset();
        form4.reset();
    }

    // A first point calculated, a second latitude typed without leaving the
    // box: the old results go at the first key, and each action takes the
    // typed latitude.
    void CadaAcaoTomaOTextoDigitado_data() {
        QTest::addColumn<Acao>("acao");
        QTest::addColumn<Mostrado>("mostrado");
        QTest::addColumn<QString>("esperado");
        const Mostrado resultado = Resultado;
        QTest::newRow("clique em Calcular") << Acao([](TForm1& f) {
            QTest::mouseClick(Controle<QPushButton>(&f, "Button1"), Qt::LeftButton);
        }) << resultado << QString();
        QTest::newRow("Alt+C") << Acao([](TForm1& f) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
            Q_UNUSED(f);
        }) << resultado << QString();
        QTest::newRow("menu Arquivo, Calcular") << Acao([](TForm1& f) {
            teste::Acao(f, QStringLiteral("Arquivo"), QStringLiteral("Calcular"))->trigger();
        }) << resultado << QString();
        QTest::newRow("Azimutes") << Acao([](TForm1& f) {
            teste::Acao(f, QStringLiteral("Ferramentas"), QStringLiteral("Azimutes"))->trigger();
        }) << Mostrado(TextoDaAzimutes)
                                  << QStringLiteral("-12°30'00");
        QTest::newRow("Diagrama") << Acao([](TForm1& f) {
            teste::Acao(f, QStringLiteral("Ferramentas"), QStringLiteral("Diagrama de declinação"))
                ->trigger();
        }) << Mostrado(TituloDoDiagrama)
                                  << QStringLiteral("-12°30'00");
        QTest::newRow("Campo magnético") << Acao([](TForm1& f) {
            teste::Acao(f, QStringLiteral("Ferramentas"), QStringLiteral("Campo magnético"))
                ->trigger();
        }) << Mostrado(TextoDoCampo) << QStringLiteral("-12°30'00");
    }
    void CadaAcaoTomaOTextoDigitado() {
        QFETCH(Acao, acao);
        QFETCH(Mostrado, mostrado);
        QFETCH(QString, esperado);
        QLineEdit* latitude = Caixa(form.get(), "Edit2");
        DigitaEnter(latitude, QStringLiteral("-27,30"));
        DigitaEnter(Caixa(form.get(), "Edit3"), QStringLiteral("-48,30"));
        Calcula();
        const QString primeiro = Resultado(*form);
        QVERIFY(!Caixa(form.get(), "Edit5")->text().isEmpty());

        Digita(latitude, QStringLiteral("-12,30"));
        QVERIFY2(Caixa(form.get(), "Edit5")->text().isEmpty(), "results of the old point kept");
        QCOMPARE(QApplication::focusWidget(), latitude);
        acao(*form);
        // A mnemonic clicks its button after a short delay: wait for the
        // window to show something new, however busy the machine.
        if (!esperado.isEmpty()) {
            QTRY_VERIFY2(mostrado(*form).contains(esperado),
                         qPrintable(mostrado(*form) + erros.join(QLatin1Char('\n'))));
            QVERIFY2(erros.isEmpty(), qPrintable(erros.join(QLatin1Char('\n'))));
            return;
        }
        QTRY_VERIFY2(!Caixa(form.get(), "Edit5")->text().isEmpty() && Resultado(*form) != primeiro,
                     qPrintable(Resultado(*form) + erros.join(QLatin1Char('\n'))));
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(QLatin1Char('\n'))));
        // The declination of the typed point on the window's date and datum.
        const auto calculado = form->CalculoEm(-12.5, -48.5);
        QVERIFY(calculado);
        const QString obtido = Resultado(*form);
        QVERIFY2(obtido.startsWith(QString::fromStdString(calculado->TextoDeclinacao)),
                 qPrintable(obtido + QStringLiteral(" / ") +
                            QString::fromStdString(calculado->TextoDeclinacao)));
    }

    // The side windows get the longitude and the point typed, not left.
    void JanelasLateraisTomamOTextoDigitado() {
        DigitaEnter(Caixa(form.get(), "Edit2"), QStringLiteral("-27,30"));
        DigitaEnter(Caixa(form.get(), "Edit3"), QStringLiteral("-48,30"));
        Digita(Caixa(form.get(), "Edit3"), QStringLiteral("-39,15"));
        QTest::mouseClick(Controle<QPushButton>(form.get(), "Button2"), Qt::LeftButton);
        QCOMPARE(Caixa(form3.get(), "Edit1")->text(), QStringLiteral("-39,1500"));

        Digita(Caixa(form.get(), "Edit2"), QStringLiteral("-5,45"));
        QTest::keyClick(Caixa(form.get(), "Edit2"), Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(form4->isVisible()); // the mnemonic clicks after a short delay
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(QLatin1Char('\n'))));
        QCOMPARE(Caixa(form4.get(), "Edit10")->text(), QStringLiteral("-5,4500"));
        QCOMPARE(Caixa(form4.get(), "Edit11")->text(), QStringLiteral("-39,1500"));
    }

    // A date typed halfway stops the tools too: they never fall back to the
    // last valid date the box held.
    void FerramentasRecusamDataIncompleta() {
        DigitaEnter(Caixa(form.get(), "Edit2"), QStringLiteral("-27,30"));
        DigitaEnter(Caixa(form.get(), "Edit3"), QStringLiteral("-48,30"));
        QLineEdit* data = Caixa(form.get(), "MaskEdit1");
        data->setFocus();
        data->selectAll();
        QTest::keyClicks(data, QStringLiteral("3102"));
        teste::Acao(*form, QStringLiteral("Ferramentas"), QStringLiteral("Campo magnético"))
            ->trigger();
        QCOMPARE(erros.size(), 1);
        QVERIFY(!form->JanelaCampo()->isVisible());
        QVERIFY(form->JanelaCampo()->Texto().isEmpty());
    }

    // The sheet window's Diagrama takes the main window's date as its box
    // shows it: half typed, it stops with the date's message.
    void DiagramaDaFolhaRecusaDataIncompleta() {
        DigitaEnter(Caixa(form.get(), "Edit2"), QStringLiteral("-27,30"));
        DigitaEnter(Caixa(form.get(), "Edit3"), QStringLiteral("-48,30"));
        QTest::mouseClick(Controle<QPushButton>(form.get(), "Button3"), Qt::LeftButton);
        QTRY_VERIFY(form4->isVisible());
        QLineEdit* data = Caixa(form.get(), "MaskEdit1");
        data->setFocus();
        data->selectAll();
        QTest::keyClicks(data, QStringLiteral("3102"));
        form4->EditNomeFolha->setText(QStringLiteral("SG-22-Z-C"));
        QTest::mouseClick(form4->ButtonDiagrama, Qt::LeftButton);
        QCOMPARE(erros.size(), 1);
        QVERIFY(!form->JanelaDiagrama()->isVisible());
    }

    // A new window: empty boxes, SIRGAS 2000; Calcular names what is missing.
    void CaixasVaziasPedemOValor() {
        for (const char* nome : {"Edit2", "Edit3", "Edit4"})
            QCOMPARE(Caixa(form.get(), nome)->text(), QString());
        QCOMPARE(Controle<QComboBox>(form.get(), "ComboBox1")->currentText(),
                 QStringLiteral("SIRGAS-2000"));
        QVERIFY(Caixa(form.get(), "Edit4")->toolTip().contains(QStringLiteral("0 m")));
        Calcula();
        QCOMPARE(erros,
                 QStringList{QStringLiteral("Digite a latitude (ex.: -15,4730 ou -15°47'30\")")});
        QVERIFY(Caixa(form.get(), "Edit5")->text().isEmpty());
        QCOMPARE(Caixa(form.get(), "Edit2")->text(), QString()); // no 0 put in

        erros.clear();
        DigitaEnter(Caixa(form.get(), "Edit2"), QStringLiteral("-15,4730"));
        Calcula();
        QCOMPARE(erros,
                 QStringList{QStringLiteral("Digite a longitude (ex.: -47,5545 ou -47°55'45\")")});

        // The altitude left empty is 0 m: the same result as typing 0.
        erros.clear();
        DigitaEnter(Caixa(form.get(), "Edit3"), QStringLiteral("-47,5545"));
        Calcula();
        QVERIFY(erros.isEmpty());
        const QString vazia = Resultado(*form);
        DigitaEnter(Caixa(form.get(), "Edit4"), QStringLiteral("0"));
        Calcula();
        QCOMPARE(Resultado(*form), vazia);
        DigitaEnter(Caixa(form.get(), "Edit4"), QStringLiteral("9000"));
        Calcula();
        QVERIFY(Resultado(*form) != vazia);
    }

    // The text a box shows after leaving it (degrees, minutes, seconds) is
    // read back as the same angle.
    void TextoExibidoEhLidoDeVolta() {
        DigitaEnter(Caixa(form.get(), "Edit2"), QStringLiteral("-15,4730"));
        DigitaEnter(Caixa(form.get(), "Edit3"), QStringLiteral("-47,5545"));
        Calcula();
        const QString porCompacto = Resultado(*form);
        Caixa(form.get(), "Edit2")->setText(QStringLiteral("-15°47'30\""));
        Calcula();
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(QLatin1Char('\n'))));
        QCOMPARE(Resultado(*form), porCompacto);
    }

    // Tab from the first control visits every control of the page shown, in
    // reading order, and comes back; the "..." buttons of "Arquivo" included.
    void TabVisitaCadaControleNaOrdem_data() {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QStringList>("ordem");
        const QStringList topo = {"ComboBox5",  "ComboBox1", "MaskEdit1",
                                  "BtCalendar", "ComboBox2", "qt_tabwidget_tabbar"};
        const QStringList baixo = {"Memo1",   "Button1", "Button2", "Button3",
                                   "Button6", "Button4", "Button5", "ComboBox5"};
        QTest::newRow("Manual") << 0
                                << topo + QStringList{"Edit2", "Edit3",
                                                      "Edit4", "Edit8",
                                                      "Edit5", "Edit6",
                                                      "Edit7", "EditDeclQuadricula"} +
                                       baixo;
        QTest::newRow("Arquivo") << 1
                                 << topo + QStringList{"Edit18",    "Button9",   "CheckBox1",
                                                       "ComboBox3", "CheckBox2", "CheckBox3",
                                                       "Edit19",    "Button10"} +
                                        baixo;
    }
    void TabVisitaCadaControleNaOrdem() {
        QFETCH(int, pagina);
        QFETCH(QStringList, ordem);
        Controle<QTabWidget>(form.get(), "PageControl1")->setCurrentIndex(pagina);
        Controle<QComboBox>(form.get(), "ComboBox5")->setFocus(Qt::TabFocusReason);
        QStringList visitados{QApplication::focusWidget()->objectName()};
        while (visitados.size() < ordem.size()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visitados << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visitados, ordem);
    }

    // F10 opens the first menu; every menu and item has its letter.
    void F10AbreOMenuEMenusTemLetra() {
        QTest::keyClick(Caixa(form.get(), "Edit2"), Qt::Key_F10);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(qobject_cast<QMenu*>(QApplication::activePopupWidget())->title(),
                 QStringLiteral("&Arquivo"));
        QApplication::activePopupWidget()->close();
        for (const QAction* menu : form->menuBar()->actions()) {
            QVERIFY2(menu->text().contains(QLatin1Char('&')), qPrintable(menu->text()));
            for (const QAction* item : menu->menu()->actions())
                QVERIFY2(item->isSeparator() || item->text().contains(QLatin1Char('&')),
                         qPrintable(item->text()));
        }
    }

    // A model used out of its span after the warning says so in the model box
    // instead of an uncertainty; in its span the uncertainty stays. The date
    // tip follows the model chosen.
    void ForaDoPeriodoAparece() {
        auto* modelos = Controle<QComboBox>(form.get(), "ComboBox5");
        const int wmm = modelos->findText(QStringLiteral("wmm2025"), Qt::MatchStartsWith);
        QVERIFY(wmm > 0);
        modelos->setCurrentIndex(wmm);
        QVERIFY2(
            Caixa(form.get(), "MaskEdit1")->toolTip().contains(QStringLiteral("de 2025 a 2030")),
            qPrintable(Caixa(form.get(), "MaskEdit1")->toolTip()));
        DigitaEnter(Caixa(form.get(), "Edit2"), QStringLiteral("-15,4730"));
        DigitaEnter(Caixa(form.get(), "Edit3"), QStringLiteral("-47,5545"));
        DigitaEnter(Caixa(form.get(), "MaskEdit1"), QStringLiteral("01012026"));
        Calcula();
        QVERIFY(Caixa(form.get(), "Edit8")->text().startsWith(QStringLiteral("wmm2025  ± ")));
        DigitaEnter(Caixa(form.get(), "MaskEdit1"), QStringLiteral("01011990"));
        Calcula();
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(QLatin1Char('\n'))));
        QCOMPARE(Caixa(form.get(), "Edit8")->text(),
                 QStringLiteral("wmm2025 — fora do período, precisão degradada"));
        modelos->setCurrentIndex(0);
        QVERIFY(
            Caixa(form.get(), "MaskEdit1")->toolTip().contains(QStringLiteral("de 1900 a 2030")));
    }

    // The datum chosen is the next window's.
    void DatumEscolhidoFicaGuardado() {
        Controle<QComboBox>(form.get(), "ComboBox1")->setCurrentIndex(0);
        TForm1 outra;
        QCOMPARE(Controle<QComboBox>(&outra, "ComboBox1")->currentText(), QStringLiteral("SAD-69"));
        QCOMPARE(outra.Estado().Datum, pexal::DatumGeodesico::Sad69);
    }
};

QTEST_MAIN(TesteLeituraDasCaixas)
#include "test_tform1_leitura.moc"
