// SPDX-License-Identifier: GPL-3.0-or-later
// The three norths in the windows: the grid declination box, the Ferramentas
// menu's azimuth and diagram windows, and the chart window's typed sheet name.

#include "FormatosTeste.h"
#include "ponto/Azimutes.h"
#include "gui/estado/CalculoJanela.h"
#include "ponto/Calculo.h"
#include "mapas/DiagramaDeclinacao.h"
#include "geomag/EscolhaModelo.h"
#include "geomag/DataParaAno.h"
#include "gui/ferramentas/GuiJanelaAzimutes.h"
#include "gui/ferramentas/GuiJanelaDiagrama.h"
#include "gui/janelas/TForm1.h"
#include "gui/janelas/TForm4.h"
#include "text/Datas.h"
#include "text/FormatoRegional.h"
#include "text/Sexagesimal.h"
#include "ControlesDeTeste.h"
#include "gui/comum/GuiFormato.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>

using namespace pexal;

namespace {

using teste::Acao;

// Compares what the windows show with values computed directly by the core functions for the same
// point. Before each test, init builds a fresh TForm1, sets the datum, then enters date, latitude
// and longitude; Esperado reads that state back and computes the expected result. The azimuth and
// diagram tests open their windows through the menu and rebuild the expected texts from this
// result, TemTexto looking for an exact text in the drawing. The last test uses a TForm4 of its
// own and checks sheet corners and the diagram request against fixed numbers.
bool TemTexto(const Diagrama& d, const std::string& texto) {
    for (const TextoDiagrama& t : d.Textos)
        if (t.Texto == texto)
            return true;
    return false;
}

} // namespace

class TesteTresNortes : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    QStringList erros;

    QLineEdit* Caixa(const char* nome) { return teste::Caixa(form.get(), nome); }
    static void DigitaEnter(QLineEdit* caixa, const QString& texto) { teste::DigitaEnter(caixa, texto); }

    // The window's point calculated by the core, as the window asks for it.
    ResultadoCalculo Esperado() {
        // The coordinate type and the southern hemisphere are fixed here to suit the point typed
        // in init; a point of another kind would need other arguments.
        const PedidoPonto pedido =
            PedidoDoEstado(form->Estado(), TipoCoordenada::Geodesica, Hemisferio::Sul);
        CatalogoModelos catalogo;
        ModeloGeomagnetico modelo;
        // The model follows from the year of the typed date, so changing the date in init can
        // change the expected values too.
        return *CalculaPedido(FormatoBrasileiro, pedido,
                              ModeloAutomatico(catalogo, AnoDaData(pedido.Data)),
                              modelo, {});
    }

private slots:
    // Fixes comma, point and slash for the whole run, so texts such as -27,3015 are read alike on
    // each machine.
    void initTestCase() { DefineFormatoJanela({",", ".", "/"}); }

    void init() {
        form = std::make_unique<TForm1>();
        // The expected values below are SAD-69's, no longer the first datum.
        teste::Controle<QComboBox>(form.get(), "ComboBox1")->setCurrentIndex(0);
        erros.clear();
        form->RelataErro = [this](const QString& mensagem) { erros << mensagem; };
        form->ConfirmaAviso = [](const std::string&) { return true; };
        form->show();
        // Typing clicks into the boxes and checks the focus, which needs an active window.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Digits only: they stand for 16/12/2026, the date the diagram title shows.
        DigitaEnter(Caixa("MaskEdit1"), QStringLiteral("16122026"));
        DigitaEnter(Caixa("Edit2"), QStringLiteral("-27,3015"));
        DigitaEnter(Caixa("Edit3"), QStringLiteral("-50,3612"));
        erros.clear(); // the date box complains while its digits come in
    }

    void cleanup() { form.reset(); }

    void CaixaDaDeclinacaoDeQuadriculaAoLadoDosResultados() {
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
        const ResultadoCalculo r = Esperado();
        QLineEdit* caixa = Caixa("EditDeclQuadricula");
        // Grid declination is declination minus convergence: -20 with a convergence of 1 gives
        // -21.
        QCOMPARE(caixa->text(), QString::fromStdString(FormataGms(6, r.Declinacao - r.ConvergenciaQuadricula)));
        QVERIFY(caixa->isReadOnly());
        // Beside the three result boxes, which keep their places, overlapping none.
        QCOMPARE(Caixa("Edit7")->geometry(), QRect(382, 77, 185, 24));
        QCOMPARE(caixa->geometry().left(), Caixa("Edit7")->geometry().left());
        // Geometries are relative to the parent, so only siblings can be compared; labels are left
        // out of the overlap check.
        for (QWidget* outro : caixa->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (outro != caixa && !qobject_cast<QLabel*>(outro))
                QVERIFY2(!outro->geometry().intersects(caixa->geometry()), qPrintable(outro->objectName()));
    }

    void AzimutesDoPontoDaJanela() {
        QAction* acao = Acao(*form, QStringLiteral("Ferramentas"), QStringLiteral("Azimutes"));
        QVERIFY(acao);
        acao->trigger();
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
        GuiJanelaAzimutes* janela = form->JanelaAzimutes();
        QVERIFY(janela->isVisible());
        const ResultadoCalculo r = Esperado();
        // graus is the typed text in decimal degrees: 45,3015 is 45 + 30/60 + 15/3600 =
        // 45.5041667. norte serves as list index and as NorteAzimute value, so both orders must
        // agree. 0 and 359,59 lie at the ends of the circle, where a correction can cross 360.
        const struct {
            int norte;
            const char* digitado;
            double graus;
        } casos[] = {{0, "45,3015", 45.5041666666667}, {1, "0", 0}, {2, "359,59", 359.0 + 59.0 / 60}};
        for (const auto& c : casos) {
            janela->CaixaNorte->setCurrentIndex(c.norte);
            janela->CaixaAzimute->setText(QString::fromLatin1(c.digitado));
            QTest::keyClick(janela->CaixaAzimute, Qt::Key_Return);
            const TresAzimutes t = ConverteAzimute(static_cast<NorteAzimute>(c.norte), c.graus,
                                                   r.Declinacao, r.ConvergenciaQuadricula);
            QCOMPARE(janela->CaixaMagnetico->text(), QString::fromStdString(TextoAzimute(t.Magnetico)));
            QCOMPARE(janela->CaixaVerdadeiro->text(), QString::fromStdString(TextoAzimute(t.Verdadeiro)));
            QCOMPARE(janela->CaixaQuadricula->text(), QString::fromStdString(TextoAzimute(t.Quadricula)));
        }
        // 400 is beyond a full circle; the results of the previous case must be emptied, not left
        // standing.
        janela->CaixaAzimute->setText(QStringLiteral("400"));
        janela->Converte();
        QVERIFY(janela->CaixaMagnetico->text().isEmpty());
    }

    void DiagramaDoPontoDaJanela() {
        QAction* acao =
            Acao(*form, QStringLiteral("Ferramentas"), QString::fromUtf8("Diagrama de declinação"));
        QVERIFY(acao);
        acao->trigger();
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
        QVERIFY(form->JanelaDiagrama()->isVisible());
        const ResultadoCalculo r = Esperado();
        const Diagrama& d = form->JanelaDiagrama()->Desenho();
        // The drawing must contain each text character for character, so the expected ones are
        // built with the same formatting functions.
        QVERIFY(TemTexto(d, "D = " + TextoGrausMinutos(r.Declinacao)));
        QVERIFY(TemTexto(d, "\u03B3 = " + TextoGrausMinutos(r.ConvergenciaQuadricula)));
        QVERIFY(TemTexto(d, FraseVariacao(r.Declinacao, r.Variacao)));
        QVERIFY(TemTexto(d, "Declinação magnética em 16/12/2026 (" + r.Modelo + ")"));
    }

    void FolhaDigitadaMostraCantosEDiagramaPedeOCentro() {
        TForm4 janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        janela.EditNomeFolha->setText(QStringLiteral("sg-22-z-c"));
        QTest::mouseClick(janela.ButtonCantos, Qt::LeftButton);
        const QString cantos = janela.LabelCantos->text();
        QVERIFY2(cantos.contains(QString::fromUtf8("-28°00'00,00  -51°00'00,00")), qPrintable(cantos));
        QVERIFY2(cantos.contains(QString::fromUtf8("-27°00'00,00  -49°30'00,00")), qPrintable(cantos));
        // The third pair is the centre: (-28 - 27) / 2 = -27.5, or 27°30' south, and (-51 - 49.5)
        // / 2 = -50.25, or 50°15' west.
        QVERIFY2(cantos.contains(QString::fromUtf8("-27°30'00,00  -50°15'00,00")), qPrintable(cantos));

        double latitude = 0, longitude = 0;
        std::string titulo;
        janela.PedeDiagrama = [&](double lat, double lon, const std::string& t) {
            latitude = lat;
            longitude = lon;
            titulo = t;
        };
        // The scale follows the typed name (1:250.000).
        QCOMPARE(janela.ComboEscala->currentIndex(), 2);
        QTest::mouseClick(janela.ButtonDiagrama, Qt::LeftButton);
        // The callback receives the centre in decimal degrees, with south and west negative.
        QCOMPARE(latitude, -27.5);
        QCOMPARE(longitude, -50.25);
        QCOMPARE(titulo, std::string("Folha SG-22-Z-C"));

        // No point calculated and another scale chosen: still the typed
        // sheet, at its own scale.
        janela.ComboEscala->setCurrentIndex(0);
        // Emptied so that the title of the first request cannot pass for the second.
        titulo.clear();
        QTest::mouseClick(janela.ButtonDiagrama, Qt::LeftButton);
        QCOMPARE(titulo, std::string("Folha SG-22-Z-C"));
        QCOMPARE(janela.ComboEscala->currentIndex(), 2);

        janela.EditNomeFolha->setText(QStringLiteral("SG-22-Z-CC"));
        QTest::mouseClick(janela.ButtonCantos, Qt::LeftButton);
        // Parts are counted from 1: SG, 22, Z, CC, so CC is the fourth. The message appears in the
        // label that otherwise shows the corners.
        QVERIFY2(janela.LabelCantos->text().contains(QStringLiteral("parte 4 ('CC')")),
                 qPrintable(janela.LabelCantos->text()));
    }
};

QTEST_MAIN(TesteTresNortes)
#include "test_tres_nortes.moc"
