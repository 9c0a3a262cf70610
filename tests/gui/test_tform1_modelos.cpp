// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's model box: its items, the choice kept between runs, the
// model and uncertainty shown after a calculation, the batch with the same
// choice, and model files from PEXAL_MODELOS. Settings and model folders are
// temporary.

#include "FormatosTeste.h"
#include "geomag/EscolhaModelo.h"
#include "gui/estado/CalculoJanela.h"
#include "gui/ferramentas/GuiJanelaAzimutes.h"
#include "gui/ferramentas/GuiJanelaDiagrama.h"
#include "mapas/DiagramaDeclinacao.h"
#include "ponto/Azimutes.h"
#include "ponto/Calculo.h"
#include "gui/estado/RotulosModelos.h"
#include "geomag/ModelosEmbutidos.h"
#include "gui/comum/GuiMemoLinhas.h"
#include "gui/janelas/TForm1.h"
#include "text/FormatoRegional.h"
#include "ControlesDeTeste.h"
#include "gui/comum/GuiFormato.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>

using namespace pexal;

using teste::DigitaEnter;
using teste::Grava;
using teste::Substitui;
using teste::Visivel;

class TesteModelos : public QObject {
    Q_OBJECT

    QTemporaryDir configuracoes, pastaModelos, dadosUsuario;
    std::unique_ptr<TForm1> form;
    QStringList erros;
    int avisos = 0;

    template <class T> T* Controle(const char* nome) { return teste::Controle<T>(form.get(), nome); }
    QLineEdit* Caixa(const char* nome) { return Controle<QLineEdit>(nome); }
    QComboBox* CaixaModelo() { return Controle<QComboBox>("ComboBox5"); }

    void NovaJanela() {
        form = std::make_unique<TForm1>();
        // The expected values below are SAD-69's, no longer the first datum.
        teste::Controle<QComboBox>(form.get(), "ComboBox1")->setCurrentIndex(0);
        erros.clear();
        avisos = 0;
        form->RelataErro = [this](const QString& mensagem) { erros << mensagem; };
        // A run again into the same result file replaces it.
        form->ConfirmaSubstituicao = [](const QString&) { return true; };
        form->ConfirmaAviso = [this](const std::string&) {
            ++avisos;
            return true;
        };
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // 27°30' S, 48°30' W, altitude 0, on the date typed as ddmmyyyy.
    void DigitaPonto(const QString& data) {
        DigitaEnter(Caixa("MaskEdit1"), data);
        DigitaEnter(Caixa("Edit2"), QStringLiteral("-27,30"));
        DigitaEnter(Caixa("Edit3"), QStringLiteral("-48,30"));
        DigitaEnter(Caixa("Edit4"), QStringLiteral("0"));
        erros.clear();
    }

    // The model box's item, chosen with the arrow keys as a user does after a
    // click into the box.
    void EscolheModelo(int indice) {
        QComboBox* caixa = CaixaModelo();
        caixa->setFocus(Qt::MouseFocusReason);
        while (caixa->currentIndex() != indice)
            QTest::keyClick(caixa, caixa->currentIndex() < indice ? Qt::Key_Down : Qt::Key_Up);
    }

    int IndiceDoModelo(const QString& nome) {
        for (int i = 1; i < CaixaModelo()->count(); ++i)
            if (CaixaModelo()->itemText(i).startsWith(nome + QStringLiteral(" (")))
                return i;
        qFatal("no model %s", qPrintable(nome));
    }

    void Calcula() { QTest::mouseClick(Controle<QPushButton>("Button1"), Qt::LeftButton); }

    QString UltimaLinha() {
        return Controle<MemoLinhas>("Memo1")->Texto().split(QLatin1Char('\n')).last();
    }

    // What the core gives for the window's point with `campo` (warning accepted).
    ResultadoCalculo Esperado(const ModeloCampo& campo) {
        ModeloGeomagnetico modelo;
        const auto resultado = CalculaPedido(FormatoBrasileiro,
            PedidoDoEstado(form->Estado(), TipoCoordenada::Geodesica, Hemisferio::Sul), campo,
            modelo, {});
        if (!resultado)
            qFatal("no result");
        return *resultado;
    }

private slots:
    void initTestCase() {
        DefineFormatoJanela({",", ".", "/"});
        QVERIFY(configuracoes.isValid() && pastaModelos.isValid() && dadosUsuario.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configuracoes.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configuracoes.path());

        // WMM2025's coefficients with the epoch moved to 2030, and a file cut short.
        QFile wmm(QStringLiteral(PEXAL_SOURCE_DIR "/core/geomag/dados/WMM2025.COF"));
        QVERIFY(wmm.open(QIODevice::ReadOnly));
        QByteArray texto = wmm.readAll();
        const qsizetype epoca = texto.indexOf("2025.0");
        QVERIFY(epoca >= 0);
        texto.replace(epoca, 6, "2030.0");
        Grava(pastaModelos.filePath(QStringLiteral("WMM2030.COF")), texto);
        Grava(pastaModelos.filePath(QStringLiteral("Cortado.COF")),
              texto.left(texto.indexOf("\n  3  0")));
        qputenv("PEXAL_MODELOS", pastaModelos.path().toUtf8());
        qputenv("XDG_DATA_HOME", dadosUsuario.path().toUtf8());
    }

    void init() {
        QSettings(QStringLiteral("PEXAL"), QStringLiteral("PEXAL")).clear();
        NovaJanela();
    }

    void cleanup() { form.reset(); }

    // "Automático" first and chosen on a first run, then the built-in models
    // and the model files with their spans; the file that cannot be read is
    // named with its line in the status bar.
    void ListaOsModelosComVigencia() {
        QStringList itens;
        for (int i = 0; i < CaixaModelo()->count(); ++i)
            itens << CaixaModelo()->itemText(i);
        QCOMPARE(itens, (QStringList{QStringLiteral("Automático"),
                                     QStringLiteral("igrf10-wmm2010 (1900–2015)"),
                                     QStringLiteral("igrf14 (1900–2030)"),
                                     QStringLiteral("wmm2025 (2025–2030)"),
                                     QStringLiteral("WMMHR-2025 (alta resolução)"),
                                     QStringLiteral("WMM2030 (2030–2035)")}));
        QCOMPARE(CaixaModelo()->currentIndex(), 0);
        const QString barra = form->statusBar()->currentMessage();
        QVERIFY2(barra.contains(QStringLiteral("Cortado.COF, linha")), qPrintable(barra));
        QVERIFY(!barra.contains(QStringLiteral("WMM2030")));
    }

    void EscolhaMudaOResultado_data() {
        QTest::addColumn<QString>("modelo");
        QTest::newRow("igrf14") << QStringLiteral("igrf14");
        QTest::newRow("wmm2025, outside its span") << QStringLiteral("wmm2025");
        QTest::newRow("model file") << QStringLiteral("WMM2030");
    }

    // In 2010 the automatic choice is igrf10-wmm2010; a chosen model gives its
    // own line, that of the core's calculation with it, and its name.
    void EscolhaMudaOResultado() {
        QFETCH(QString, modelo);
        DigitaPonto(QStringLiteral("01012010"));
        Calcula();
        const QString automatico = UltimaLinha();
        QCOMPARE(automatico, QString::fromStdString(Esperado(ModeloIgrf10Wmm2010()).Linha));
        QCOMPARE(Caixa("Edit8")->text(), QStringLiteral("igrf10-wmm2010"));

        const int indice = IndiceDoModelo(modelo);
        EscolheModelo(indice);
        Calcula();
        QVERIFY(erros.isEmpty());
        QCOMPARE(avisos, modelo == u"igrf14" ? 0 : 1);
        // The name, then the uncertainty where the model publishes one.
        QCOMPARE(Caixa("Edit8")->text().section(QStringLiteral(" — "), 0, 0).section(QStringLiteral("  "), 0, 0), modelo);
        CatalogoModelos catalogo = CarregaCatalogo({pastaModelos.path().toStdString()});
        const ModeloCampo& campo = ResolveModelo(catalogo, modelo.toStdString(), 2010);
        QCOMPARE(UltimaLinha(), QString::fromStdString(Esperado(campo).Linha));
        QVERIFY(UltimaLinha() != automatico);
    }

    // The tools fed by the point calculate with the model chosen in the box,
    // as Calcular does: the azimuths, the diagram of the point and the diagram
    // the chart window asks for. In 2010 the automatic choice would be
    // igrf10-wmm2010, whose declination there differs.
    void FerramentasUsamOModeloEscolhido() {
        DigitaPonto(QStringLiteral("01012010"));
        EscolheModelo(IndiceDoModelo(QStringLiteral("igrf14")));
        CatalogoModelos catalogo = CarregaCatalogo({pastaModelos.path().toStdString()});
        const ResultadoCalculo r = Esperado(ResolveModelo(catalogo, "igrf14", 2010));
        const ResultadoCalculo automatico = Esperado(ModeloIgrf10Wmm2010());
        QVERIFY(TextoAzimute(r.Declinacao) != TextoAzimute(automatico.Declinacao));

        teste::Acao(*form, QStringLiteral("Ferramentas"), QStringLiteral("Azimutes"))->trigger();
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
        GuiJanelaAzimutes* azimutes = form->JanelaAzimutes();
        azimutes->CaixaNorte->setCurrentIndex(static_cast<int>(NorteAzimute::Verdadeiro));
        azimutes->CaixaAzimute->setText(QStringLiteral("0"));
        QTest::keyClick(azimutes->CaixaAzimute, Qt::Key_Return);
        const TresAzimutes t =
            ConverteAzimute(NorteAzimute::Verdadeiro, 0, r.Declinacao, r.ConvergenciaQuadricula);
        QCOMPARE(azimutes->CaixaMagnetico->text(), QString::fromStdString(TextoAzimute(t.Magnetico)));

        teste::Acao(*form, QStringLiteral("Ferramentas"), QString::fromUtf8("Diagrama de declinação"))
            ->trigger();
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
        const std::string legenda = "Declinação magnética em 01/01/2010 (igrf14)";
        const std::string declinacao = "D = " + TextoGrausMinutos(r.Declinacao);
        for (const std::string& texto : {legenda, declinacao}) {
            const auto& textos = form->JanelaDiagrama()->Desenho().Textos;
            QVERIFY2(std::any_of(textos.begin(), textos.end(),
                                 [&](const TextoDiagrama& t) { return t.Texto == texto; }),
                     texto.c_str());
        }

        const auto pedido = form->CalculoEm(r.Latitude, r.Longitude);
        QVERIFY(pedido);
        QCOMPARE(QString::fromStdString(pedido->Modelo), QStringLiteral("igrf14"));
    }

    // The choice is saved as it is made and read back by the next window; a
    // saved model that is no longer there gives "Automático".
    void EscolhaSobreviveANovaJanela() {
        const int igrf14 = IndiceDoModelo(QStringLiteral("igrf14"));
        EscolheModelo(igrf14);
        NovaJanela();
        QCOMPARE(CaixaModelo()->currentIndex(), igrf14);
        DigitaPonto(QStringLiteral("01012010"));
        Calcula();
        QCOMPARE(Caixa("Edit8")->text(), QStringLiteral("igrf14"));

        EscolheModelo(0);
        NovaJanela();
        QCOMPARE(CaixaModelo()->currentIndex(), 0);

        QSettings(QStringLiteral("PEXAL"), QStringLiteral("PEXAL"))
            .setValue(QStringLiteral("Modelo"), QStringLiteral("WMM2040"));
        NovaJanela();
        QCOMPARE(CaixaModelo()->currentIndex(), 0);
        DigitaPonto(QStringLiteral("01012010"));
        Calcula();
        QCOMPARE(Caixa("Edit8")->text(), QStringLiteral("igrf10-wmm2010"));
    }

    void AutomaticoPelaData_data() {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<bool>("comIncerteza");
        QTest::newRow("1987") << "01061987"
                              << "igrf14" << false;
        QTest::newRow("2010") << "01062010"
                              << "igrf10-wmm2010" << false;
        QTest::newRow("2020") << "01062020"
                              << "igrf14" << false;
        QTest::newRow("2026") << "01062026"
                              << "wmm2025" << true;
        QTest::newRow("2031, model file") << "01062031"
                                          << "WMM2030" << false;
    }

    // The automatic choice by date, its name, and the uncertainty where the
    // model publishes one: the core's value for the point's H, "± 0°mm'".
    void AutomaticoPelaData() {
        QFETCH(QString, data);
        QFETCH(QString, modelo);
        QFETCH(bool, comIncerteza);
        DigitaPonto(data);
        Calcula();
        QVERIFY(erros.isEmpty());
        QCOMPARE(avisos, 0);
        if (!comIncerteza) {
            QCOMPARE(Caixa("Edit8")->text(), modelo);
            return;
        }
        const ResultadoCalculo esperado = Esperado(ModeloWmm2025());
        QCOMPARE(UltimaLinha(), QString::fromStdString(esperado.Linha));
        const auto incerteza = IncertezaDeclinacao(ModeloWmm2025(), esperado.IntensidadeHorizontal);
        QVERIFY(incerteza);
        QCOMPARE(Caixa("Edit8")->text(),
                 modelo + QStringLiteral("  ") + QString::fromStdString(TextoIncerteza(*incerteza)));
        QVERIFY2(QRegularExpression(QStringLiteral("^wmm2025  ± 0°[0-5]\\d'$"))
                     .match(Caixa("Edit8")->text())
                     .hasMatch(),
                 qPrintable(Caixa("Edit8")->text()));
    }

    // The batch on the "Arquivo" page uses the model of the box.
    void LoteUsaOModeloEscolhido() {
        QTemporaryDir pasta;
        const QString entrada = pasta.filePath(QStringLiteral("pontos.txt"));
        Grava(entrada, "LAT;LON;ALT\r\n-27,30;-48,30;0\r\n");
        DigitaPonto(QStringLiteral("01012010"));
        EscolheModelo(IndiceDoModelo(QStringLiteral("igrf14")));
        Calcula();
        const QString manual = UltimaLinha();

        Controle<QTabWidget>("PageControl1")->setCurrentIndex(1);
        Controle<QComboBox>("ComboBox3")->setCurrentIndex(1); // packed values
        DigitaEnter(Caixa("Edit18"), entrada);
        Substitui(Caixa("Edit19"), pasta.filePath(QStringLiteral("saida.txt")));
        Calcula();
        QTRY_VERIFY(!form->CalculandoArquivo());
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(QLatin1Char('\n'))));
        QCOMPARE(UltimaLinha(), manual);
        const QString mensagem = form->statusBar()->currentMessage();
        QVERIFY2(mensagem.startsWith(QStringLiteral("1 ponto gravado em ")), qPrintable(mensagem));
        QVERIFY2(mensagem.endsWith(QStringLiteral(" s em saida.txt, com o modelo igrf14")),
                 qPrintable(mensagem));

        EscolheModelo(0);
        Calcula();
        QTRY_VERIFY(!form->CalculandoArquivo());
        QVERIFY(UltimaLinha() != manual);
        QVERIFY2(form->statusBar()->currentMessage().endsWith(
                     QStringLiteral(", com o modelo igrf10-wmm2010")),
                 qPrintable(form->statusBar()->currentMessage()));
    }

    // The added controls fit their texts and overlap no other control, the
    // hidden ones and the calendar included.
    void ControlesNovosNaoCortadosNemSobrepostos() {
        DigitaPonto(QStringLiteral("01062026"));
        Calcula();
        for (const char* nome : {"Label5", "ComboBox5", "Label6", "Edit8", "LabelDeclQuadricula",
                                 "EditDeclQuadricula"}) {
            const QWidget* controle = form->findChild<QWidget*>(QString::fromLatin1(nome));
            QVERIFY2(controle, nome);
            const QWidget* pai = controle->parentWidget();
            QVERIFY2(pai->rect().contains(controle->geometry()), nome);
            for (const QWidget* vizinho : pai->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (vizinho != controle && !vizinho->isWindow())
                    QVERIFY2(!vizinho->geometry().intersects(controle->geometry()),
                             qPrintable(QString::fromLatin1(nome) + QStringLiteral(" / ") +
                                        vizinho->objectName()));
            if (const auto* rotulo = qobject_cast<const QLabel*>(controle))
                QVERIFY2(rotulo->fontMetrics().horizontalAdvance(Visivel(rotulo->text())) <=
                             rotulo->contentsRect().width(),
                         nome);
            if (const auto* caixa = qobject_cast<const QLineEdit*>(controle))
                QVERIFY2(caixa->fontMetrics().horizontalAdvance(caixa->text()) < caixa->width() - 8,
                         nome);
        }
        QVERIFY(Caixa("Edit8")->text().contains(QStringLiteral("±")));
    }
};

QTEST_MAIN(TesteModelos)
#include "test_tform1_modelos.moc"
