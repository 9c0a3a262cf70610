// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a user drives it: typing into boxes, Enter and
// the arrow keys, clicks, the combo boxes, the date box and the calendar.

#include "gui/comum/GuiMemoLinhas.h"
#include "gui/janelas/TForm1.h"
#include "text/FormatoRegional.h"
#include "ControlesDeTeste.h"
#include "gui/comum/GuiFormato.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <memory>

using namespace std::chrono;

using teste::DigitaEnter;
using teste::Digita;
using teste::Substitui;
using teste::Visivel;

// Drives a real TForm1 with simulated keys and clicks, then compares the boxes' texts, the values
// in Estado(), the memo's lines and the messages. Qt Test runs init before and cleanup after each
// test function and each of its data rows, so every case gets a window of its own. init puts
// lambdas in the window's RelataErro, ConfirmaAviso and ConfirmaSubstituicao: they record what was
// reported or asked and answer with values a test can set beforehand. A test usually types its
// input, clears erros, acts, and then compares the whole list, which also shows that nothing else
// was reported.
class TesteTForm1 : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    // The messages given to RelataErro, in order. Tests clear the list after their preparations,
    // so that a comparison covers just the step under test.
    QStringList erros;
    // Counts the calls of ConfirmaAviso, the question asked before results outside a model's
    // validity are shown.
    int avisos = 0;
    // The answer ConfirmaAviso gives: true goes on with the calculation, false abandons it. It
    // must be set before the click that calculates.
    bool respostaAviso = true;
    QStringList perguntas; // the files asked about before being replaced
    // False by default, so a test whose run has to replace an existing result file must set it to
    // true first.
    bool respostaSubstituir = false;

    // Finds a control by its object name in the current window, so it can be used just between
    // init and cleanup.
    template <class T> T* Controle(const char* nome) { return teste::Controle<T>(form.get(), nome); }
    QLineEdit* Caixa(const char* nome) { return Controle<QLineEdit>(nome); }
    // The calendar is made by the first ">>" click.
    bool CalendarioVisivel() {
        // findChild gives null until the calendar has been made, and that counts as not visible.
        const auto* calendario = form->findChild<QCalendarWidget*>();
        return calendario && calendario->isVisible();
    }

    // Chooses an item of a combo box from the keyboard, as the user does with
    // the arrow keys (which also move the focus on).
    void Escolhe(QComboBox* caixa, int indice) {
        // When the item wanted is already the current one, the loop below sends no key and setting
        // the focus is the whole effect.
        caixa->setFocus(Qt::MouseFocusReason);
        // Each key moves one item: from 0 to 2 takes two Downs, from 2 back to 0 two Ups. The
        // index must be that of an existing item, or the loop would have no end.
        while (caixa->currentIndex() != indice) {
            const bool desce = caixa->currentIndex() < indice;
            // The key before this one took the focus to the next control, so the box gets it back
            // before each further step.
            caixa->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(caixa, desce ? Qt::Key_Down : Qt::Key_Up);
        }
    }

    // The point of the model tests: 27°30' S, 48°30' W, on 1 January 2010.
    void DigitaPontoDeTeste() {
        // The digits fill the date mask: 01012010 becomes 01/01/2010. Angles are typed packed,
        // with the minutes after the comma, so -27,30 is 27°30' south and not 27.3 degrees.
        DigitaEnter(Caixa("MaskEdit1"), QStringLiteral("01012010"));
        DigitaEnter(Caixa("Edit2"), QStringLiteral("-27,30"));
        DigitaEnter(Caixa("Edit3"), QStringLiteral("-48,30"));
        DigitaEnter(Caixa("Edit4"), QStringLiteral("0"));
        // Messages caused by this typing don't count: the test that follows starts with an empty
        // list.
        erros.clear();
    }

    // The memo begins with its header line, so a new window already gives one line. The tests
    // therefore compare the growth of the list: a calculated point adds one line.
    QStringList LinhasDoMemo() {
        return Controle<pexal::MemoLinhas>("Memo1")->Texto().split(QLatin1Char('\n'));
    }

    // One button serves both pages: the page shown decides whether the typed point or the file is
    // calculated. On the "Manual" page the results are there when the click returns.
    void Calcula() { QTest::mouseClick(Controle<QPushButton>("Button1"), Qt::LeftButton); }
    // Calcular on the "Arquivo" page, until the run on its own thread ended.
    void CalculaArquivo() {
        Calcula();
        // The macro goes on processing events while it waits, up to 30 seconds, so the window
        // stays alive during the run. A plain blocking wait would hold up the window's own thread.
        QTRY_VERIFY_WITH_TIMEOUT(!form->CalculandoArquivo(), 30000);
    }

private slots:
    void initTestCase() {
        // Decimal comma, dot between thousands and slash in dates. The expected texts, such as
        // "7.000.000,0000" and "08/03/2006", depend on these, so they are fixed here instead of
        // following the machine's regional settings.
        pexal::DefineFormatoJanela({",", ".", "/"});
        // Windows's own file dialogs run a loop Qt Test cannot drive: the
        // tests choose files through Qt's dialog on every system.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }

    void init() {
        // Made before anything else in init, because the lookups of controls below work on this
        // window.
        form = std::make_unique<TForm1>();
        // The expected values below are SAD-69's, no longer the first datum.
        teste::Controle<QComboBox>(form.get(), "ComboBox1")->setCurrentIndex(0);
        // One test object serves all the tests, so its records and answers are put back here.
        // Otherwise a false respostaAviso left by one case would cancel the calculations of the
        // next.
        erros.clear();
        avisos = 0;
        respostaAviso = true;
        // The lambdas capture the test object, which outlives the window. An error is just
        // recorded, so the test goes on and can inspect it.
        form->RelataErro = [this](const QString& mensagem) { erros << mensagem; };
        // The text of the warning is ignored: the tests check how often it comes and what the
        // answer does.
        form->ConfirmaAviso = [this](const std::string&) {
            ++avisos;
            return respostaAviso;
        };
        perguntas.clear();
        respostaSubstituir = false;
        // Records the file name before answering, so a test can check which file was asked about
        // and that it was asked once.
        form->ConfirmaSubstituicao = [this](const QString& arquivo) {
            perguntas << arquivo;
            return respostaSubstituir;
        };
        // The model chosen last is saved: every test starts from "Automático".
        Controle<QComboBox>("ComboBox5")->setCurrentIndex(0);
        form->show();
        // QApplication::focusWidget() gives a widget just while a window of the program is active.
        // Without this wait the checks of the focus would depend on how fast the system shows the
        // window.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // Qt Test calls this after a failed test too, so the next init does not meet a window left
    // from the case before.
    void cleanup() { form.reset(); }

    void CriacaoDeixaOsValoresIniciais() {
        const auto hoje = QDate::currentDate();
        QCOMPARE(Caixa("MaskEdit1")->text(), hoje.toString(QStringLiteral("dd/MM/yyyy")));
        // The state keeps a chrono date while the box works with text, so today's QDate is rebuilt
        // part by part for the comparison. chrono's month and day take unsigned values, hence the
        // casts.
        QCOMPARE(form->Estado().DataCalculo, year{hoje.year()} /
                                                 month{static_cast<unsigned>(hoje.month())} /
                                                 day{static_cast<unsigned>(hoje.day())});
        // The coordinate-type tests build on this starting meridian: UTM keeps -51, LTM moves it
        // to -51.5.
        QCOMPARE(form->Estado().MeridianoCentral, -51.0);
        QCOMPARE(Controle<QComboBox>("ComboBox4")->currentText(), QStringLiteral("SUL"));
        QVERIFY(Controle<QCheckBox>("CheckBox1")->isChecked());
        QVERIFY(!CalendarioVisivel());
        // Edit1 is the central meridian's box, which is shown for the plane coordinate types and
        // not for the geodesic one chosen at the start.
        QVERIFY(!Caixa("Edit1")->isVisible());
        QVERIFY(erros.isEmpty());
    }

    void LatitudeDigitadaViraCampoETextoDeExibicao() {
        QLineEdit* edit2 = Caixa("Edit2");
        // Packed degrees, minutes and seconds: -27,3015 is 27°30'15" south.
        DigitaEnter(edit2, QStringLiteral("-27,3015"));
        QCOMPARE(QApplication::focusWidget(), Caixa("Edit3"));
        // 27 + 30/60 + 15/3600 = 27.5041666..., with the sign kept. The constant is rounded at its
        // twelfth decimal, about 3e-13 away from the exact value, which the tolerance allows.
        QVERIFY(qAbs(form->Estado().Latitude - -27.504166666667) < 1e-12);
        QCOMPARE(edit2->text(), QStringLiteral(" -27°30'15,0000"));

        QTest::mouseClick(edit2, Qt::LeftButton);
        // A click changes the display text back to the packed one, now with all its digits: 30
        // minutes, 15 seconds and four decimals of a second.
        QCOMPARE(edit2->text(), QStringLiteral("-27,30150000"));
        // With the whole text selected, the next key typed replaces the old value instead of
        // adding to it.
        QCOMPARE(edit2->selectedText(), edit2->text());
        QVERIFY(erros.isEmpty());
    }

    void CaixaGeodesicaRecusadaMostraErroEGuardaOValor() {
        // A good value goes in first: 50°36'12" west, about -50.6033. The refused values below
        // must leave it as it is.
        DigitaEnter(Caixa("Edit3"), QStringLiteral("-50,3612"));
        const double longitude = form->Estado().Longitude;
        // Makes sure the good value was really stored. Without this, the comparisons in the loop
        // would also pass if the box had never changed the field.
        QVERIFY(longitude < -50);
        const struct {
            QString digitado, erro;
        } casos[] = {
            {QStringLiteral("200"),
             QStringLiteral("Longitude: 200° está fora do intervalo de -180° a 180°.")},
            {QStringLiteral("-50,3672"), QStringLiteral("Longitude: '-50,3672' tem mais de 60 segundos.")},
        };
        // The two cases fail for different reasons: 200 exceeds the range of a longitude, while
        // -50,3672 is within it but reads as 36 minutes and 72 seconds.
        for (const auto& caso : casos) {
            erros.clear();
            DigitaEnter(Caixa("Edit3"), caso.digitado);
            // Comparing the whole list shows that leaving the box reports the error once, not
            // twice.
            QCOMPARE(erros, QStringList{caso.erro});
            QCOMPARE(form->Estado().Longitude, longitude);
        }
        erros.clear();
        // Latitude has a range of its own: -95 would be a valid longitude.
        DigitaEnter(Caixa("Edit2"), QStringLiteral("-95"));
        QCOMPARE(erros, QStringList{QStringLiteral("Latitude: -95° está fora do intervalo de -90° a 90°.")});
    }

    void TipoDeCoordenadaTrocaRotulosCaixasEMeridiano() {
        auto* combo = Controle<QComboBox>("ComboBox2");
        // One Down from item 0. The rest of the test depends on the type and on the focus this
        // leaves.
        Escolhe(combo, 1); // UTM
        // Down chose the item first, then moved on to the box it shows.
        QCOMPARE(QApplication::focusWidget(), Caixa("Edit1"));
        // The same two boxes serve both kinds of coordinates: Edit2 holds latitude or northing,
        // Edit3 longitude or easting. Their captions, with the underlined letters, change with the
        // type.
        QCOMPARE(Controle<QLabel>("Label13")->text(), QStringLiteral("Norte (&Y):"));
        QCOMPARE(Controle<QLabel>("Label14")->text(), QStringLiteral("Este (&X):"));
        // The plane boxes have tips of their own.
        QVERIFY2(Caixa("Edit2")->toolTip().startsWith(QStringLiteral("Coordenada Norte (Y)")),
                 qPrintable(Caixa("Edit2")->toolTip()));
        QVERIFY2(Caixa("Edit3")->toolTip().startsWith(QStringLiteral("Coordenada Este (X)")),
                 qPrintable(Caixa("Edit3")->toolTip()));
        QCOMPARE(Caixa("Edit2")->statusTip(), Caixa("Edit2")->toolTip());
        // Every caption beside a box of the window's top ends with a colon.
        for (const char* nome : {"Label1", "Label2", "Label9", "Label10", "Label4", "Label5"})
            QVERIFY2(Visivel(Controle<QLabel>(nome)->text()).endsWith(u':'), nome);
        for (const char* nome : {"Label10", "Edit1", "Label4", "ComboBox4"})
            QVERIFY2(form->findChild<QWidget*>(QString::fromLatin1(nome))->isVisible(), nome);
        // -51 is already the centre of a 6-degree UTM zone, the one from -54 to -48, so choosing
        // UTM leaves it unchanged.
        QCOMPARE(form->Estado().MeridianoCentral, -51.0);
        QCOMPARE(Caixa("Edit2")->text(), QString()); // no plane point typed yet

        Escolhe(combo, 2); // LTM: a zone of 1 degree around the box's -51
        // -51 lies on the edge between two 1-degree zones; the one from -52 to -51 is taken, and
        // its centre is -51.5.
        QCOMPARE(form->Estado().MeridianoCentral, -51.5);
        // The arrow key moved on to the meridian box, which shows its editing text.
        Substitui(Caixa("Edit1"), QStringLiteral("-51"));
        // The typed -51 is not kept as it stands: leaving the box puts the centre of its zone
        // there again.
        QCOMPARE(Caixa("Edit1")->text(), QStringLiteral(" -51°30'"));
        QCOMPARE(form->Estado().MeridianoCentral, -51.5);
        QTest::mouseClick(Caixa("Edit1"), Qt::LeftButton);
        // The editing text is packed like the other angles: -51,30 means 51°30', the same as -51.5
        // degrees.
        QCOMPARE(Caixa("Edit1")->text(), QStringLiteral("-51,30"));

        Escolhe(combo, 0);
        QCOMPARE(Controle<QLabel>("Label13")->text(), QStringLiteral("&Latitude:"));
        QVERIFY(!Caixa("Edit1")->isVisible());
        QVERIFY(!Controle<QComboBox>("ComboBox4")->isVisible());
        QCOMPARE(Caixa("Edit2")->text(), QString()); // still empty, no 0 put in
        QVERIFY(erros.isEmpty());

        // A typed point survives the trip through UTM.
        DigitaEnter(Caixa("Edit2"), QStringLiteral("-15,4730"));
        DigitaEnter(Caixa("Edit3"), QStringLiteral("-47,5545"));
        // Read after Enter has moved on, so this is the display text and not the packed one being
        // edited.
        const QString latitude = Caixa("Edit2")->text();
        Escolhe(combo, 1);
        Escolhe(combo, 0);
        // Compares the displayed texts, which end at four decimals of a second, so tiny rounding
        // differences in the stored number from the way to the plane and back don't matter.
        QCOMPARE(Caixa("Edit2")->text(), latitude);
        QVERIFY(erros.isEmpty());
    }

    void CoordenadasPlanasComSeparadores() {
        Escolhe(Controle<QComboBox>("ComboBox2"), 1);
        DigitaEnter(Caixa("Edit2"), QStringLiteral("7000000"));
        // The number itself is checked apart from the text, since the box shows it in two
        // different forms.
        QCOMPARE(form->Estado().Norte, 7000000.0);
        QCOMPARE(Caixa("Edit2")->text(), QStringLiteral("7.000.000,0000"));
        QTest::mouseClick(Caixa("Edit2"), Qt::LeftButton);
        // For editing, the dots between thousands go away and the four decimals stay.
        QCOMPARE(Caixa("Edit2")->text(), QStringLiteral("7000000,0000"));
    }

    void TextoSemNumeroNaAltitudeMostraErroEGuardaOValor() {
        // A valid altitude first, so there is a known value to keep when the next one is refused.
        DigitaEnter(Caixa("Edit4"), QStringLiteral("303,259"));
        QCOMPARE(form->Estado().Altitude, 303.259);
        QCOMPARE(Caixa("Edit4")->text(), QStringLiteral("303,2590"));

        DigitaEnter(Caixa("Edit4"), QStringLiteral("abc"));
        QCOMPARE(erros, QStringList{QStringLiteral("Altitude: 'abc' não é um número válido.")});
        // The refused text changes nothing in the state, yet it stays in the box, where the user
        // can correct it.
        QCOMPARE(form->Estado().Altitude, 303.259);
        QCOMPARE(Caixa("Edit4")->text(), QStringLiteral("abc"));
    }

    void EnterEFlechasPercorremAsParadasDaPagina_data() {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<int>("tecla");
        // The object names expected to have the focus, one for each press of the key. The start
        // itself is not in the list.
        QTest::addColumn<QStringList>("caminho");
        // After the last box the results and the list are passed over: Calcular.
        const QStringList manual{"Edit3", "Edit4", "Button1"};
        QTest::newRow("Manual, Enter") << 0 << "Edit2" << int(Qt::Key_Return) << manual;
        QTest::newRow("Manual, Down") << 0 << "Edit2" << int(Qt::Key_Down) << manual;
        QTest::newRow("Manual, keypad Enter") << 0 << "Edit2" << int(Qt::Key_Enter) << manual;
        // The rows at the top, past the calendar button and the page's tabs.
        QTest::newRow("top, Enter")
            << 0 << "ComboBox5" << int(Qt::Key_Return)
            << QStringList{"ComboBox1", "MaskEdit1", "ComboBox2", "Edit2", "Edit3"};
        QTest::newRow("Manual, Up")
            << 0 << "Edit3" << int(Qt::Key_Up) << QStringList{"Edit2", "ComboBox2"};
        // The calendar button lies after the date box in the Tab order, but the arrows go straight
        // to the next row's box.
        QTest::newRow("date box, Down")
            << 0 << "MaskEdit1" << int(Qt::Key_Down) << QStringList{"ComboBox2"};
        QTest::newRow("result box, Up") << 0 << "Edit7" << int(Qt::Key_Up) << QStringList{"Edit4"};
        QTest::newRow("last result box, Down")
            << 0 << "EditDeclQuadricula" << int(Qt::Key_Down) << QStringList{"Button1"};
        // The "..." buttons are passed over.
        QTest::newRow("Arquivo, Enter")
            << 1 << "Edit18" << int(Qt::Key_Return) << QStringList{"CheckBox1"};
        QTest::newRow("Arquivo, last box")
            << 1 << "Edit19" << int(Qt::Key_Return) << QStringList{"Button1"};
        QTest::newRow("Arquivo, Up") << 1 << "Edit19" << int(Qt::Key_Up) << QStringList{"CheckBox3"};
    }

    // Each key goes to the control that has the focus; the path stops at a
    // control without the key handler (a button, the check box).
    void EnterEFlechasPercorremAsParadasDaPagina() {
        QFETCH(int, pagina);
        QFETCH(QString, inicio);
        QFETCH(int, tecla);
        QFETCH(QStringList, caminho);
        // The page comes first, because a control on a hidden page cannot take the focus.
        Controle<QTabWidget>("PageControl1")->setCurrentIndex(pagina);
        // Looked up as a plain QWidget, since the starting point may be a line edit or a combo
        // box.
        auto* atual = form->findChild<QWidget*>(inicio);
        atual->setFocus(Qt::MouseFocusReason);
        for (const QString& proximo : caminho) {
            // For "Manual, Enter" the loop goes Edit2, Edit3, Edit4, Button1, sending each key to
            // the control the last one reached.
            QTest::keyClick(atual, static_cast<Qt::Key>(tecla));
            atual = QApplication::focusWidget();
            // focusWidget() may be null, and the next line reads its name.
            QVERIFY(atual);
            QCOMPARE(atual->objectName(), proximo);
            // Ends at a button or a check box, where a further key would do something else: Enter
            // on Button1 calculates.
            if (!atual->inherits("QLineEdit") && !atual->inherits("QComboBox"))
                break;
        }
    }

    void AltLetraLevaACaixa_data() {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<int>("tipo"); // the coordinate-type item
        QTest::addColumn<char>("letra");
        QTest::addColumn<QString>("destino");
        QTest::newRow("Datum") << 0 << 0 << 'd' << "ComboBox1";
        QTest::newRow("Data") << 0 << 0 << 't' << "MaskEdit1";
        QTest::newRow("Tipo") << 0 << 0 << 'p' << "ComboBox2";
        QTest::newRow("Modelo") << 0 << 0 << 'm' << "ComboBox5";
        QTest::newRow("Latitude") << 0 << 0 << 'l' << "Edit2";
        QTest::newRow("Longitude") << 0 << 0 << 'g' << "Edit3";
        QTest::newRow("Altitude") << 0 << 0 << 'e' << "Edit4";
        QTest::newRow("Convergência") << 0 << 0 << 'o' << "Edit7";
        // The letter L is free here because the latitude caption is not shown with UTM; on the
        // "Arquivo" page it belongs to the header check box. A letter has to be unique just among
        // the controls visible together.
        QTest::newRow("Meridiano Central (UTM)") << 0 << 1 << 'l' << "Edit1";
        QTest::newRow("Hemisfério (UTM)") << 0 << 1 << 'h' << "ComboBox4";
        QTest::newRow("Norte (UTM)") << 0 << 1 << 'y' << "Edit2";
        QTest::newRow("Este (UTM)") << 0 << 1 << 'x' << "Edit3";
        QTest::newRow("Entrada") << 1 << 0 << 'q' << "Edit18";
        QTest::newRow("Saída") << 1 << 0 << 'v' << "Edit19";
        QTest::newRow("Formato") << 1 << 0 << 'g' << "ComboBox3";
        QTest::newRow("Com Cabeçalho") << 1 << 0 << 'l' << "CheckBox1";
    }

    // Every underlined letter is unique among the controls shown, and Alt with
    // it brings the focus to the labelled box.
    void AltLetraLevaACaixa() {
        QFETCH(int, pagina);
        QFETCH(int, tipo);
        QFETCH(char, letra);
        QFETCH(QString, destino);
        // Type and page are set before the letters are collected, because they decide which
        // captions are visible.
        Escolhe(Controle<QComboBox>("ComboBox2"), tipo);
        Controle<QTabWidget>("PageControl1")->setCurrentIndex(pagina);
        // Maps each underlined letter, in lower case, to the text that uses it. The menus go in
        // first, so a caption that clashes with a menu is found as well.
        QMap<QChar, QString> letras;
        for (QAction* menu : form->menuBar()->actions())
            letras[menu->text().at(menu->text().indexOf(u'&') + 1).toLower()] = menu->text();
        for (QWidget* controle : form->findChildren<QWidget*>()) {
            // Hidden controls may share a letter with visible ones, as Latitude and the central
            // meridian do.
            if (!controle->isVisible())
                continue;
            // Reading the Qt property covers labels, buttons and check boxes with one piece of
            // code; a widget without a text gives an invalid QVariant and is passed over.
            const QVariant texto = controle->property("text");
            const QString rotulo = texto.toString();
            const qsizetype e = rotulo.indexOf(u'&');
            // Passes over widgets without a text, without an "&", or with nothing after it. Line
            // edits are left out because their text is the user's value, where "&" underlines
            // nothing.
            if (!texto.isValid() || e < 0 || e + 1 >= rotulo.size() || controle->inherits("QLineEdit"))
                continue;
            const QChar letraDoControle = rotulo.at(e + 1).toLower();
            // A failure names both texts that want the same letter.
            QVERIFY2(!letras.contains(letraDoControle),
                     qPrintable(rotulo + QStringLiteral(" / ") + letras.value(letraDoControle)));
            letras[letraDoControle] = rotulo;
        }
        Caixa("Edit4")->setFocus(Qt::MouseFocusReason);
        // Edit4 is on the other page and not visible now, so the key has to start from a box of
        // the "Arquivo" page.
        if (pagina == 1)
            Caixa("Edit19")->setFocus(Qt::MouseFocusReason);
        // The key goes to the control with the focus, as from a keyboard, and the window has to
        // turn it into a change of focus.
        QTest::keyClick(QApplication::focusWidget(), letra, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), destino);
    }

    void TeclasDosBotoesEF1() {
        DigitaPontoDeTeste();
        const int linhas = LinhasDoMemo().size();
        QTest::keyClick(Caixa("Edit2"), 'c', Qt::AltModifier); // Calcular
        // The click comes after the key event returns, so a plain comparison here could run before
        // the line is added.
        QTRY_COMPARE(LinhasDoMemo().size(), linhas + 1); // the button animates its click
        QVERIFY(erros.isEmpty());
#ifdef PEXAL_JANELA_AJUDA // else F1 starts the system's viewer
        QTest::keyClick(Caixa("Edit2"), Qt::Key_F1);
        QWidget* ajuda = form->findChild<QWidget*>(QStringLiteral("JanelaAjuda"));
        QVERIFY(ajuda);
        QTRY_VERIFY(ajuda->isVisible());
        // The help must be active before it gets Escape, which closes it again.
        QVERIFY(QTest::qWaitForWindowActive(ajuda));
        QTest::keyClick(ajuda, Qt::Key_Escape);
        QVERIFY(!ajuda->isVisible());
#endif
        // None of the keys above may have pressed the calendar button by accident.
        QVERIFY(!CalendarioVisivel());
    }

    void ComboBoxMudaDeItemEPassaOFoco() {
        auto* combo = Controle<QComboBox>("ComboBox1");
        combo->setFocus(Qt::MouseFocusReason);
        // Sent to whatever has the focus rather than to the combo box, so the test also shows that
        // the box had taken it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(combo->currentText(), QStringLiteral("CÓRREGO ALEGRE"));
        // The semi-major axis shows that the datum's ellipsoid reached the state, and not just
        // that the box shows another name.
        QCOMPARE(form->Estado().SemiEixoA, 6378388.0);
        QCOMPARE(QApplication::focusWidget(), Caixa("MaskEdit1")); // the next row's box
    }

    // The datum, coordinate-type, hemisphere and angle-format boxes hold only
    // their items: no text can be typed into them, and keys choose an item.
    void CombosSoTemSeusItens() {
        for (const char* nome : {"ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"}) {
            auto* combo = Controle<QComboBox>(nome);
            // A combo box that is not editable has no line edit, so both conditions are checked
            // together.
            QVERIFY2(!combo->isEditable() && !combo->lineEdit(), nome);
        }
        auto* datum = Controle<QComboBox>("ComboBox1");
        datum->setFocus(Qt::MouseFocusReason);
        // A letter chooses an item that begins with it: W leads to WGS-84.
        QTest::keyClicks(datum, QStringLiteral("W"));
        QCOMPARE(datum->currentText(), QStringLiteral("WGS-84"));
        QCOMPARE(form->Estado().SemiEixoA, 6378137.0);
        datum->setFocus(Qt::MouseFocusReason);
        // Text that matches no item as a whole. Wherever the keys lead, the box must end at one of
        // its own items.
        QTest::keyClicks(datum, QStringLiteral("SAD-69XYZ"));
        const QStringList itens = {QStringLiteral("SAD-69"), QStringLiteral("CÓRREGO ALEGRE"),
                                   QStringLiteral("WGS-84"), QStringLiteral("SIRGAS-2000")};
        QVERIFY2(itens.contains(datum->currentText()), qPrintable(datum->currentText()));
        // Text and index must agree, which also fixes the order of the items in the list above.
        QCOMPARE(datum->currentText(), itens[datum->currentIndex()]);
    }

    void DataDigitadaSoEChecadaAoSair_data() {
        QTest::addColumn<QString>("digitos");
        // The message expected on leaving the box; the same text is expected in the status bar
        // before that.
        QTest::addColumn<QString>("erroAoSair"); // empty: a valid date
        QTest::newRow("31 February") << "31022010" << "A data '31/02/2010' não é válida.";
        QTest::newRow("valid") << "08032006" << "";
        // The mask fills the places not typed with blanks, which is why the message shows them
        // between the slashes.
        QTest::newRow("incomplete") << "1" << "A data '1 /  /    ' não é válida.";
    }

    // Typing digit by digit opens no box: an invalid text shows as a red frame
    // and its reason in the status bar. Leaving the box checks the date once.
    void DataDigitadaSoEChecadaAoSair() {
        QFETCH(QString, digitos);
        QFETCH(QString, erroAoSair);
        QLineEdit* data = Caixa("MaskEdit1");
        // Stores a known date first, so the check below can tell whether the state was touched by
        // invalid typing.
        DigitaEnter(data, QStringLiteral("08032006"));
        erros.clear();
        QTest::mouseClick(data, Qt::LeftButton);
        // After each digit no error may be reported and no dialog may be open, although nearly
        // every text on the way is not yet a date.
        for (const QChar digito : digitos) {
            QTest::keyClick(data, digito.toLatin1());
            QCOMPARE(erros, QStringList{});
            QVERIFY(!QApplication::activeModalWidget());
        }
        const bool valida = erroAoSair.isEmpty();
        // The property "invalida" goes with the red frame. It is read while the box still has the
        // focus, before the check made on leaving.
        QCOMPARE(data->property("invalida").toBool(), !valida);
        if (!valida)
            QCOMPARE(form->statusBar()->currentMessage(), erroAoSair);
        // Holds for all the rows: the valid row types the same 08/03/2006 that was stored before,
        // and the other two must not replace it.
        QCOMPARE(form->Estado().DataCalculo, 2006y / March / 8); // the last valid date

        // Tab goes to the calendar button even when the date is refused: the error does not trap
        // the focus in the box.
        QTest::keyClick(data, Qt::Key_Tab);
        QCOMPARE(erros, valida ? QStringList{} : QStringList{erroAoSair});
        QCOMPARE(QApplication::focusWidget(), Controle<QPushButton>("BtCalendar"));
    }

    void DataIncompletaEscapeDesfaz() {
        QLineEdit* data = Caixa("MaskEdit1");
        const QString original = data->text();
        // One digit is enough to make the date incomplete and bring up the frame.
        Digita(data, QStringLiteral("1"));
        QVERIFY(data->property("invalida").toBool());
        QTest::keyClick(data, Qt::Key_Escape);
        // Escape brings back the text the box had before the typing, and the frame and the message
        // go with it.
        QCOMPARE(data->text(), original);
        QVERIFY(!data->property("invalida").toBool());
        QVERIFY(form->statusBar()->currentMessage().isEmpty());
        erros.clear();
        // With the old date restored, leaving the box has nothing to report.
        QTest::keyClick(data, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Controle<QPushButton>("BtCalendar"));
        QVERIFY(erros.isEmpty());
    }

    // Calcular with an invalid date in the box: the error, and nothing calculated
    // with the last valid date, on either page.
    void CalcularComDataInvalidaNaoCalcula() {
        DigitaEnter(Caixa("MaskEdit1"), QStringLiteral("08032006"));
        // Both ways of calculating are tried with the same bad date. On the "Arquivo" page too,
        // the date must be the one thing reported.
        for (const int pagina : {0, 1}) {
            Controle<QTabWidget>("PageControl1")->setCurrentIndex(pagina);
            Digita(Caixa("MaskEdit1"), QStringLiteral("31022006"));
            erros.clear();
            const int linhas = LinhasDoMemo().size();
            // Called directly because a mouse click would take the focus from the date box first,
            // and leaving that box makes a check of its own. This way the check made by the
            // calculation itself is tested.
            form->Button1Click(); // the box keeps the text and the focus
            QCOMPARE(erros, QStringList{QStringLiteral("A data '31/02/2006' não é válida.")});
            QCOMPARE(LinhasDoMemo().size(), linhas);
        }
    }

    void CalendarioAbreComADataEFechaEscrevendoA() {
        auto* botao = Controle<QPushButton>("BtCalendar");
        DigitaEnter(Caixa("MaskEdit1"), QStringLiteral("08032006"));
        erros.clear();

        // The first click makes the calendar and opens it; the same button, now "<<", closes it
        // later.
        QTest::mouseClick(botao, Qt::LeftButton);
        QCOMPARE(botao->text(), QStringLiteral("<<"));
        QCOMPARE(botao->toolTip(), QStringLiteral("Um clique no Botão << desativa o calendário"));
        auto* calendario = Controle<QCalendarWidget>("MonthCalendar1");
        QVERIFY(calendario->isVisible());
        // The calendar opens on the date typed in the box, not on today.
        QCOMPARE(calendario->selectedDate(), QDate(2006, 3, 8));

        calendario->setSelectedDate(QDate(2007, 4, 9));
        // setSelectedDate changes the selection without emitting clicked, so the signal is sent by
        // hand to stand for the user's click on a day.
        emit calendario->clicked(QDate(2007, 4, 9));
        QCOMPARE(Caixa("MaskEdit1")->text(), QStringLiteral("09/04/2007"));
        QCOMPARE(form->Estado().DataCalculo, 2007y / April / 9);

        // No clicked signal this time: closing the calendar with "<<" must by itself write the
        // selected date to the box and the state.
        calendario->setSelectedDate(QDate(2008, 5, 10));
        QTest::mouseClick(botao, Qt::LeftButton);
        QCOMPARE(botao->text(), QStringLiteral(">>"));
        QCOMPARE(botao->statusTip(), QStringLiteral("Um clique no botão >> Ativa o Calendário."));
        QVERIFY(!calendario->isVisible());
        QCOMPARE(Caixa("MaskEdit1")->text(), QStringLiteral("10/05/2008"));
        QCOMPARE(form->Estado().DataCalculo, 2008y / May / 10);
        QVERIFY(erros.isEmpty());
    }

    void CalendarioComDataInvalidaFicaFechado() {
        auto* botao = Controle<QPushButton>("BtCalendar");
        Digita(Caixa("MaskEdit1"), QStringLiteral("31022006"));
        erros.clear();
        QTest::mouseClick(botao, Qt::LeftButton);
        // Looks at the last message alone, so the test does not depend on how many times the click
        // made the date be checked.
        QCOMPARE(erros.last(), QStringLiteral("A data '31/02/2006' não é válida."));
        QCOMPARE(botao->text(), QStringLiteral("<<"));
        QVERIFY(!CalendarioVisivel());
    }

    void DicaApareceNaBarraDeStatus() {
        QTest::mouseMove(Controle<QPushButton>("Button1"));
        // The tip reaches the status bar through events that follow the mouse's move, so the
        // comparison is retried.
        QTRY_COMPARE(form->statusBar()->currentMessage(), QStringLiteral("Processa os cálculos"));
    }

    // Every caption fits its control at the designed size and fonts.
    void NenhumTextoCortado() {
        for (const QLabel* rotulo :
             form->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Label")))) {
            // contentsRect leaves out the label's frame and margins: what counts is the width left
            // for the text, measured in the label's own font.
            QVERIFY2(rotulo->fontMetrics().horizontalAdvance(Visivel(rotulo->text())) <=
                         rotulo->contentsRect().width(),
                     qPrintable(rotulo->objectName()));
        }
        // The pattern keeps to the window's own buttons and leaves out those Qt makes inside its
        // widgets.
        const QRegularExpression nossos(QStringLiteral("^(Button|BtCalendar|CheckBox)"));
        for (const QAbstractButton* botao : form->findChildren<QAbstractButton*>(nossos)) {
            QStyleOptionButton opcao;
            opcao.initFrom(botao);
            opcao.text = botao->text();
            // The style tells how much room the text really has: a check box loses the width of
            // its indicator, a push button that of its border. Each kind needs its own
            // sub-element.
            const QRect conteudo = botao->style()->subElementRect(
                botao->inherits("QCheckBox") ? QStyle::SE_CheckBoxContents
                                             : QStyle::SE_PushButtonContents,
                &opcao, botao);
            QVERIFY2(botao->fontMetrics().horizontalAdvance(Visivel(botao->text())) <= conteudo.width(),
                     qPrintable(botao->objectName()));
        }
        for (const QComboBox* combo :
             form->findChildren<QComboBox*>(QRegularExpression(QStringLiteral("^ComboBox")))) {
            QStyleOptionComboBox opcao;
            opcao.initFrom(combo);
            // An editable combo box shows its text in a line edit, whose width is taken directly;
            // for the others the style gives the field beside the arrow.
            const int campo = combo->lineEdit()
                                  ? combo->lineEdit()->width()
                                  : combo->style()
                                        ->subControlRect(QStyle::CC_ComboBox, &opcao,
                                                         QStyle::SC_ComboBoxEditField, combo)
                                        .width();
            // Every item is measured, not just the current one, because any of them may be chosen.
            for (int i = 0; i < combo->count(); ++i)
                QVERIFY2(combo->fontMetrics().horizontalAdvance(combo->itemText(i)) <= campo,
                         qPrintable(combo->itemText(i)));
        }
        // Direct children alone, because geometry() is relative to the parent and could not be
        // compared with the page's rectangle for deeper ones.
        for (const QWidget* pagina : {Controle<QWidget>("Manual"), Controle<QWidget>("Arquivo")})
            for (const QWidget* filho : pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(pagina->rect().contains(filho->geometry()),
                         qPrintable(filho->objectName()));
    }

    // An invalid date frames the box in red, and only the box: its context
    // menu keeps its size.
    void MolduraVermelhaSoNaCaixa() {
        QLineEdit* data = Caixa("MaskEdit1");
        // Opens a new context menu each time and gives its size. createStandardContextMenu leaves
        // the menu to the caller, hence the unique_ptr, and popup returns at once where exec would
        // block.
        const auto tamanhoDoMenu = [data] {
            const std::unique_ptr<QMenu> menu(data->createStandardContextMenu());
            menu->popup(data->mapToGlobal(QPoint(0, 0)));
            // A menu that does not appear gives an invalid size, which the isValid check below
            // turns into a failure.
            if (!QTest::qWaitForWindowExposed(menu.get()))
                return QSize();
            return menu->size();
        };
        const QImage semMoldura = data->grab().toImage();
        const QSize menuSemMoldura = tamanhoDoMenu();
        QVERIFY(menuSemMoldura.isValid());
        Digita(data, QStringLiteral("31022006"));
        QVERIFY(data->property("invalida").toBool());
        // The property alone would not prove that something is drawn, so the box's picture is
        // compared with the one taken before.
        QVERIFY(data->grab().toImage() != semMoldura);
        // In Qt a style sheet set on a widget also reaches its children, and the menu is a child
        // of the box. A rule not limited to the box would change the menu's size here.
        QCOMPARE(tamanhoDoMenu(), menuSemMoldura);
    }

    // The design's fonts, control by control: the boxes and labels Arial 13 px,
    // the large buttons MS Sans Serif 16 px, the list 10 px, the rest the
    // window's MS Sans Serif 11 px (the calendar once opened, the bars). The
    // combo boxes' lists, made when first opened, take their box's font; the
    // date box keeps its font through its red frame for an invalid date.
    void FontesDoDesenho() {
        // A date typed wrong and then right: the box's red frame comes and goes.
        Digita(Caixa("MaskEdit1"), QStringLiteral("31022006"));
        // The frame is a style sheet, present just while the date is invalid.
        QVERIFY(!Caixa("MaskEdit1")->styleSheet().isEmpty());
        DigitaEnter(Caixa("MaskEdit1"), QStringLiteral("01012010"));
        QVERIFY(Caixa("MaskEdit1")->styleSheet().isEmpty());
        // The calendar has to be opened first, or the lookups of MonthCalendar1 below would find
        // nothing.
        QTest::mouseClick(Controle<QPushButton>("BtCalendar"), Qt::LeftButton);
        QList<QWidget*> arial;
        for (const char* nome : {"Label1", "ComboBox1", "Label2", "MaskEdit1", "Label9",
                                 "ComboBox2", "Label10", "Edit1", "Label4", "ComboBox4",
                                 "PageControl1", "Label5", "ComboBox5"})
            arial << Controle<QWidget>(nome);
        // Takes in everything on both pages at any depth, including the parts Qt makes inside the
        // controls.
        arial << Controle<QWidget>("PageControl1")->findChildren<QWidget*>();
        for (QComboBox* caixa : form->findChildren<QComboBox*>()) { // and their lists
            // Opening the list once makes Qt build it, so that its font can be checked; it is
            // closed again at once.
            caixa->showPopup();
            arial << caixa->view();
            caixa->hidePopup();
        }
        QList<QWidget*> janela{Controle<QWidget>("BtCalendar"), Controle<QWidget>("MonthCalendar1"),
                               form->statusBar(), form->menuBar()};
        // WA_SetFont marks the widgets with a font set on themselves. These don't simply take the
        // calendar's, so they are checked one by one.
        for (QWidget* parte : Controle<QWidget>("MonthCalendar1")->findChildren<QWidget*>())
            if (parte->testAttribute(Qt::WA_SetFont)) // the bold month and year
                janela << parte;
        QList<QWidget*> botoes;
        for (const char* nome : {"Button1", "Button2", "Button3", "Button6", "Button4", "Button5"})
            botoes << Controle<QWidget>(nome);
        const struct {
            QList<QWidget*> controles;
            QString familia;
            int pixels;
        } grupos[] = {{arial, QStringLiteral("Arial"), 13},
                      {janela, QStringLiteral("MS Sans Serif"), 11},
                      {botoes, QStringLiteral("MS Sans Serif"), 16},
                      {{Controle<QWidget>("Memo1")}, QStringLiteral("MS Sans Serif"), 10}};
        // Each group is compared against one family and one size, and a failure shows the
        // control's name with the font it really has.
        for (const auto& grupo : grupos)
            for (const QWidget* controle : grupo.controles) {
                const QFont fonte = controle->font();
                const QString onde = controle->objectName() + QLatin1Char(' ') +
                                     fonte.families().join(QLatin1Char(',')) + QLatin1Char(' ') +
                                     QString::number(fonte.pixelSize());
                QVERIFY2(fonte.families().value(0) == grupo.familia, qPrintable(onde));
                // The second family is the substitute where the first is not installed. value(1)
                // gives an empty string when there is no second, so a missing one fails the check
                // without an index error.
                QVERIFY2(fonte.families().value(1) == QLatin1String("Liberation Sans"),
                         qPrintable(onde));
                // pixelSize() is -1 for a font set in points, so this also catches a size given in
                // the wrong unit.
                QVERIFY2(fonte.pixelSize() == grupo.pixels, qPrintable(onde));
            }
    }

    // The memo starts with the header line; a click focuses it and selects
    // its whole text, which Ctrl+C copies. (Tab reaches it too, Enter and the
    // arrows pass it over: the tests of the stops.)
    void MemoComCabecalhoUmCliqueSelecionaTudo() {
        auto* memo = Controle<pexal::MemoLinhas>("Memo1");
        QCOMPARE(memo->Texto(),
                 QStringLiteral("DATA; LATITUDE; LONGITUDE; ALTITUDE; DECLINAÇÃO "
                                "MAGNÉTICA; VARIAÇÃO ANUAL; CONVERGÊNCIA MERIDIANA"));
        // The focus is put elsewhere first, so that the check after the click proves the click
        // brought it to the memo.
        Caixa("Edit2")->setFocus(Qt::OtherFocusReason);
        // In a scrolling widget the mouse events belong to the viewport, not to the widget around
        // it.
        QTest::mouseClick(memo->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), memo);
        QVERIFY(memo->TudoSelecionado());
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        // Compares the clipboard with the whole text, so a partial selection would fail here.
        QCOMPARE(QGuiApplication::clipboard()->text(), memo->Texto());
    }

    void CalcularNaPaginaManual() {
        DigitaPontoDeTeste();
        const int linhas = LinhasDoMemo().size();
        Calcula();
        // The declination for the test point; EnterNoBotaoCalcula expects the same value.
        QCOMPARE(Caixa("Edit5")->text(), QStringLiteral(" -18°20'12  (Oeste)"));
        QVERIFY2(Caixa("Edit6")->text().endsWith(QStringLiteral("/ano")),
                 qPrintable(Caixa("Edit6")->text()));
        QVERIFY(!Caixa("Edit7")->text().isEmpty());
        const QStringList memo = LinhasDoMemo();
        QCOMPARE(memo.size(), linhas + 1);
        // One line carries the point and its results, in the order of the header. The comparison
        // stops at the opening bracket and leaves the rest of the line open.
        QVERIFY2(memo.last().startsWith(QStringLiteral(
                     "01/01/2010;  -27°30'00,0000 ; -48°30'00,0000; 0,0000;  -18°20'12 ou (")),
                 qPrintable(memo.last()));
        // After the calculation the focus returns to the first coordinate, ready for the next
        // point, which is why the box shows its packed editing text.
        QCOMPARE(QApplication::focusWidget(), Caixa("Edit2"));
        QCOMPARE(Caixa("Edit2")->text(), QStringLiteral("-27,30000000"));
        QCOMPARE(avisos, 0);
        QVERIFY(erros.isEmpty());

        Calcula(); // the same point again: the same line again
        QCOMPARE(LinhasDoMemo().last(), memo.last());
        // Equal lines are not merged: each calculation adds one, so two clicks give two more lines
        // than before.
        QCOMPARE(LinhasDoMemo().size(), linhas + 2);
    }

    // Enter on the focused "Calcular" button calculates, as a click does.
    void EnterNoBotaoCalcula() {
        DigitaPontoDeTeste();
        Caixa("Edit4")->setFocus(Qt::MouseFocusReason);
        // Enter in the last input box just moves on to the button; it takes a second Enter to
        // calculate.
        QTest::keyClick(Caixa("Edit4"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Caixa("Edit5")->text(), QStringLiteral(" -18°20'12  (Oeste)"));
    }

    void CoordenadasPlanasCalculadasVoltamComoGeodesicas() {
        Escolhe(Controle<QComboBox>("ComboBox2"), 1); // UTM, central meridian -51, south
        DigitaEnter(Caixa("Edit2"), QStringLiteral("7000000"));
        DigitaEnter(Caixa("Edit3"), QStringLiteral("500000"));
        Calcula();
        QVERIFY(erros.isEmpty());
        // The calculation stores the geodesic coordinates in the state, while the boxes go on
        // showing the plane ones that were typed.
        QCOMPARE(Caixa("Edit3")->text(), QStringLiteral("500.000,0000")); // still the easting
        // In the southern hemisphere northings count down from 10,000,000 m at the equator, so
        // 7,000,000 is some 3,000 km south of it. At roughly 110.7 km a degree that is about 27.1
        // degrees.
        QVERIFY(form->Estado().Latitude > -27.2 && form->Estado().Latitude < -27.0);
        // An easting of 500,000 m lies on the central meridian itself, so the longitude must come
        // back as -51 but for rounding.
        QVERIFY(qAbs(form->Estado().Longitude - -51.0) < 1e-9);

        // Changing back to the geodesic type shows the calculated latitude and longitude in the
        // same two boxes.
        Escolhe(Controle<QComboBox>("ComboBox2"), 0);
        QVERIFY(Caixa("Edit2")->text().startsWith(QStringLiteral(" -27°")));
        QCOMPARE(Caixa("Edit3")->text(), QStringLiteral(" -51°00'00,0000"));
    }

    void AvisoDeValidade_data() {
        QTest::addColumn<bool>("resposta");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    // 2031 lies beyond the span of the newest built-in model: the warning
    // comes; OK shows the results, Cancel abandons the calculation and leaves
    // everything as it was.
    void AvisoDeValidade() {
        QFETCH(bool, resposta);
        respostaAviso = resposta;
        // Types the point with its 2010 date; the next line replaces just the date.
        DigitaPontoDeTeste();
        DigitaEnter(Caixa("MaskEdit1"), QStringLiteral("01012031"));
        erros.clear();
        const QString memo = Controle<pexal::MemoLinhas>("Memo1")->Texto();
        Calcula();
        QCOMPARE(avisos, 1);
        QVERIFY(erros.isEmpty());
        // One comparison covers both rows: with OK the box must have a text, with Cancel it must
        // be empty. The memo is compared in the same way.
        QCOMPARE(Caixa("Edit5")->text().isEmpty(), !resposta);
        QCOMPARE(Controle<pexal::MemoLinhas>("Memo1")->Texto() == memo, !resposta);
    }

    void ResultadosSomemQuandoOPontoMuda_data() {
        QTest::addColumn<QString>("mudanca");
        // The name of each row is also the value the test uses to choose the change; "aviso
        // cancelado" is the one its last branch handles.
        for (const char* mudanca : {"datum", "tipo", "hemisferio", "modelo", "data",
                                    "calendario", "latitude", "altitude", "aviso cancelado"})
            QTest::newRow(mudanca) << QString::fromLatin1(mudanca);
    }

    // After a calculation, any change of an input (or a calculation abandoned
    // at the validity warning) leaves every result box empty.
    void ResultadosSomemQuandoOPontoMuda() {
        QFETCH(QString, mudanca);
        DigitaPontoDeTeste();
        if (mudanca == QLatin1String("aviso cancelado"))
            DigitaEnter(Caixa("MaskEdit1"), QStringLiteral("01012031"));
        // In the cancelled row this first calculation also meets the warning, but respostaAviso is
        // still true, so there are results to lose.
        Calcula();
        const char* resultados[] = {"Edit5", "Edit6", "Edit7", "EditDeclQuadricula", "Edit8"};
        // Every result box must hold something first, or finding them empty at the end would prove
        // nothing.
        for (const char* nome : resultados)
            QVERIFY2(!Caixa(nome)->text().isEmpty(), nome);

        if (mudanca == QLatin1String("datum"))
            Escolhe(Controle<QComboBox>("ComboBox1"), 2);
        else if (mudanca == QLatin1String("tipo"))
            Escolhe(Controle<QComboBox>("ComboBox2"), 1);
        else if (mudanca == QLatin1String("hemisferio"))
            Controle<QComboBox>("ComboBox4")->setCurrentIndex(0);
        else if (mudanca == QLatin1String("modelo"))
        {
            auto* modelo = Controle<QComboBox>("ComboBox5");
            // Goes to the next model and wraps from the last to the first, so the index changes
            // wherever it stands, given at least two models.
            modelo->setCurrentIndex((modelo->currentIndex() + 1) % modelo->count());
        }
        else if (mudanca == QLatin1String("data"))
            Digita(Caixa("MaskEdit1"), QStringLiteral("0"));
        else if (mudanca == QLatin1String("calendario"))
            emit form->Calendario()->clicked(QDate(2011, 1, 1));
        else if (mudanca == QLatin1String("latitude"))
            Digita(Caixa("Edit2"), QStringLiteral("-2"));
        else if (mudanca == QLatin1String("altitude"))
            Digita(Caixa("Edit4"), QStringLiteral("5"));
        else {
            // The second calculation is refused at the warning, and the results of the first must
            // not stay behind as if they belonged to it.
            respostaAviso = false;
            Calcula();
        }
        for (const char* nome : resultados)
            QVERIFY2(Caixa(nome)->text().isEmpty(), nome);
    }

    void CalcularNaPaginaArquivo() {
        // The folder and everything in it are removed when the test function ends.
        QTemporaryDir pasta;
        QVERIFY(pasta.isValid());
        // A name outside ASCII, as Windows users have them.
        const QString entrada = pasta.filePath(QStringLiteral("São Paulo.txt"));
        const QString saida = pasta.filePath(QStringLiteral("São Paulo-Saida.txt"));
        // A header line and the same point twice. The header check box is ticked from the start,
        // so two results are expected.
        teste::Grava(entrada, "LAT;LON;ALT\r\n-27,30;-48,30;0\r\n-27,30;-48,30;0\r\n");

        DigitaEnter(Caixa("MaskEdit1"), QStringLiteral("01012010"));
        Controle<QTabWidget>("PageControl1")->setCurrentIndex(1);
        Escolhe(Controle<QComboBox>("ComboBox3"), 1); // packed values
        DigitaEnter(Caixa("Edit18"), entrada);
        // "-Saida" goes before the extension, and the name outside ASCII comes through unchanged.
        QCOMPARE(Caixa("Edit19")->text(), saida); // named after the input
        erros.clear();
        const int linhas = LinhasDoMemo().size();
        CalculaArquivo();
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(QLatin1Char('\n'))));

        QFile gerado(saida);
        QVERIFY(gerado.open(QIODevice::ReadOnly));
        const QByteArray bytes = gerado.readAll();
        // One line for each point: the header of the input gives no line in the result.
        QCOMPARE(bytes.count("\r\n"), 2);
        const QStringList memo = LinhasDoMemo();
        QCOMPARE(memo.size(), linhas + 2);
        QVERIFY(memo.last().startsWith(
            QStringLiteral("01/01/2010;  -27°30'00,0000 ; -48°30'00,0000; ")));
        // The two points are equal, so the file's first line can be compared with the memo's last.
        // Latin-1 decodes it because it agrees with Windows-1252 on the degree sign.
        QCOMPARE(QString::fromLatin1(bytes.split('\r').first()), memo.last()); // Windows-1252 file
        // The bar is empty again once the run is over.
        QCOMPARE(Controle<QProgressBar>("ProgressBar1")->value(), 0);
        QCOMPARE(QApplication::focusWidget(), Controle<QPushButton>("Button1"));
    }

    // A line that stops the run: the lines before it stay in the memo, the
    // error is shown; the bar showed how far the run read and is back to
    // empty, nothing being completed.
    void LoteInterrompidoGuardaAsLinhasFeitas() {
        respostaSubstituir = true; // the second run goes into the same result file
        QTemporaryDir pasta;
        const QString entrada = pasta.filePath(QStringLiteral("pontos.txt"));
        // The string is cut after \xB0 because a hexadecimal escape takes in all the hex digits
        // that follow: joined to "30" it would be read as one larger number.
        const QByteArray ponto = "-27\xB0"
                                 "30'00,00;-48\xB0"
                                 "30'00,00;0\r\n"; // Windows-1252
        // Seven lines: points on 1, 2, 5 and 7, a blank on 3, no longitude on 4 and a latitude
        // that is not a number on 6.
        teste::Grava(entrada, ponto + ponto + "\r\n-27\xB0" "30'00,00\r\n" + ponto + "x;1;0\r\n" + ponto);
        DigitaEnter(Caixa("MaskEdit1"), QStringLiteral("01012010"));
        Controle<QTabWidget>("PageControl1")->setCurrentIndex(1);
        // The file has no header, so its first line must be calculated as a point.
        Controle<QCheckBox>("CheckBox1")->setChecked(false);
        DigitaEnter(Caixa("Edit18"), entrada);
        const QString saida = pasta.filePath(QStringLiteral("saida.txt"));
        Substitui(Caixa("Edit19"), saida);
        erros.clear();
        const int linhas = LinhasDoMemo().size();
        auto* barra = Controle<QProgressBar>("ProgressBar1");
        int maiorValor = 0;
        // The bar is back at 0 when the run ends, so its highest value is caught on the way,
        // through the signal.
        const auto ligacao = connect(barra, &QProgressBar::valueChanged, this,
                                     [&](int valor) { maiorValor = std::max(maiorValor, valor); });
        CalculaArquivo();
        // The lambda holds a reference to a local variable, and the second run below must not go
        // on changing it.
        disconnect(ligacao);
        // The blank line 3 gives nothing; line 4 has no longitude. The two
        // lines written are kept beside the result, which is not created.
        QCOMPARE(erros, QStringList{entrada + QStringLiteral(
                                                  ", linha 4, longitude: '' não é um número válido."
                                                  " As linhas já calculadas foram gravadas em ") +
                                    saida + QStringLiteral(".parcial; o arquivo ") + saida +
                                    QStringLiteral(" não foi alterado.")});
        QCOMPARE(LinhasDoMemo().size(), linhas + 2);
        QVERIFY(!QFile::exists(saida));
        QFile parcial(saida + QStringLiteral(".parcial"));
        QVERIFY(parcial.open(QIODevice::ReadOnly));
        QCOMPARE(parcial.readAll().count("\r\n"), 2);
        QVERIFY(maiorValor > 0);
        QCOMPARE(barra->value(), 0);

        // "Continuar após erros": the other points are calculated, one summary box at the end.
        Controle<QCheckBox>("CheckBox2")->setChecked(true);
        erros.clear();
        CalculaArquivo();
        // Four good points join the two lines that the stopped run left in the memo, which is not
        // cleared between runs.
        QCOMPARE(LinhasDoMemo().size(), linhas + 2 + 4);
        // Both refused lines come in a single message, with their count first and then one reason
        // for each.
        QCOMPARE(erros.size(), 1);
        QCOMPARE(erros.first(),
                 QStringLiteral("2 linhas recusadas:\n\n") + entrada +
                     QStringLiteral(", linha 4, longitude: '' não é um número válido.\n") + entrada +
                     QStringLiteral(", linha 6, latitude: 'x' não é um número válido."));
        Controle<QCheckBox>("CheckBox2")->setChecked(false);
    }

    void LoteComArquivoInexistenteMostraOErro() {
        QTemporaryDir pasta;
        Controle<QTabWidget>("PageControl1")->setCurrentIndex(1);
        DigitaEnter(Caixa("Edit18"), pasta.filePath(QStringLiteral("nada.txt")));
        Substitui(Caixa("Edit19"), pasta.filePath(QStringLiteral("nada-Saida.txt")));
        CalculaArquivo();
        // The list was not cleared after the names were typed, so this also shows that typing the
        // name of a missing file reports nothing until the run.
        QCOMPARE(erros, QStringList{QStringLiteral("Arquivo não encontrado: ") +
                                    pasta.filePath(QStringLiteral("nada.txt"))});
        QVERIFY(!QFile::exists(pasta.filePath(QStringLiteral("nada-Saida.txt"))));
    }

    // Typing the input name gives the result name until the result box is edited.
    void NomeDaSaidaSegueAEntradaAteSerEditado() {
        Controle<QTabWidget>("PageControl1")->setCurrentIndex(1);
        Substitui(Caixa("Edit18"), QStringLiteral("pontos.txt"));
        // The suffix goes before the extension, whatever that is: .txt here, .csv in the next
        // step.
        QCOMPARE(Caixa("Edit19")->text(), QStringLiteral("pontos-Saida.txt"));
        Substitui(Caixa("Edit18"), QStringLiteral("serra.csv"));
        QCOMPARE(Caixa("Edit19")->text(), QStringLiteral("serra-Saida.csv"));
        Substitui(Caixa("Edit19"), QStringLiteral("meu.txt"));
        // Once the user has edited the result name, a new input name no longer changes it.
        Substitui(Caixa("Edit18"), QStringLiteral("outro.txt"));
        QCOMPARE(Caixa("Edit19")->text(), QStringLiteral("meu.txt"));
    }

    void SaidaExistenteSoESubstituidaSeConfirmada_data() {
        QTest::addColumn<bool>("resposta");
        QTest::newRow("Sim") << true;
        QTest::newRow("Não") << false;
    }

    void SaidaExistenteSoESubstituidaSeConfirmada() {
        QFETCH(bool, resposta);
        respostaSubstituir = resposta;
        QTemporaryDir pasta;
        const QString entrada = pasta.filePath(QStringLiteral("pontos.txt"));
        const QString saida = pasta.filePath(QStringLiteral("pontos-Saida.txt"));
        // The old result file holds a text that no calculation writes, so the end of the test can
        // tell whether it was replaced.
        for (const auto& [nome, conteudo] :
             {std::pair{entrada, QByteArray("LAT;LON;ALT\r\n-27,30;-48,30;0\r\n")},
              std::pair{saida, QByteArray("antigo\r\n")}})
            teste::Grava(nome, conteudo);
        DigitaEnter(Caixa("MaskEdit1"), QStringLiteral("01012010"));
        Controle<QTabWidget>("PageControl1")->setCurrentIndex(1);
        Escolhe(Controle<QComboBox>("ComboBox3"), 1); // packed values
        DigitaEnter(Caixa("Edit18"), entrada);
        QCOMPARE(Caixa("Edit19")->text(), saida);
        erros.clear();
        CalculaArquivo();
        // Refusing to replace the file is the user's choice and not an error, so nothing is
        // reported in either row.
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(QLatin1Char('\n'))));
        // Asked once, and about the file the result name points to.
        QCOMPARE(perguntas, QStringList{saida});
        QFile gerado(saida);
        QVERIFY(gerado.open(QIODevice::ReadOnly));
        // Covers both rows: the old content must be gone after "Sim" and still be there after
        // "Não".
        QCOMPARE(gerado.readAll() == "antigo\r\n", !resposta);
    }

    void EscolhaDaEntradaDaONomeDaSaida() {
        QTemporaryDir pasta;
        const QString entrada = pasta.filePath(QStringLiteral("a.b.txt"));
        // Posted before the click because the dialog keeps the click from returning; the timer
        // fires inside the dialog's own event loop. With the window as its context it cannot fire
        // after the window is gone.
        QTimer::singleShot(0, form.get(), [&] {
            form->OpenDialog1->selectFile(entrada);
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(form->OpenDialog1, "accept");
        });
        Controle<QTabWidget>("PageControl1")->setCurrentIndex(1);
        QTest::mouseClick(Controle<QPushButton>("Button9"), Qt::LeftButton);
        QCOMPARE(Caixa("Edit18")->text(), QDir::toNativeSeparators(entrada));
        // Just the last dot starts the extension: a.b.txt gives a.b-Saida.txt. The boxes show the
        // path with the system's own separators.
        QCOMPARE(Caixa("Edit19")->text(),
                 QDir::toNativeSeparators(pasta.filePath(QStringLiteral("a.b-Saida.txt"))));
    }

    void FecharTerminaAJanela() {
        QTest::mouseClick(Controle<QPushButton>("Button5"), Qt::LeftButton);
        // Closing hides the window but does not delete it: form owns it until cleanup, so it can
        // still be asked here.
        QVERIFY(!form->isVisible());
    }
};

// Makes a main with a QApplication that runs the private slots as tests. The .moc file included
// after it is needed because a class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(TesteTForm1)
#include "test_tform1.moc"
