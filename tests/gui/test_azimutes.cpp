// SPDX-License-Identifier: GPL-3.0-or-later
// The "Azimutes" window reads the typed azimuth as the command line reads
// --azimute: both angle forms converted, an empty or unreadable text or one
// beyond 0..360 refused with the results cleared (never taken as 0°).
#include "gui/comum/GuiFormato.h"
#include "gui/ferramentas/GuiJanelaAzimutes.h"
#include "ponto/Azimutes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace {

// Types azimuths into the window row by row and compares its boxes with what ConverteAzimute gives
// for the same angles. The data rows pair a text with its value in degrees or with the reason for
// refusal. A good azimuth is converted before the text under test, so results left over from it
// would show. The fixed declination and convergence serve both the window and the expected values.
constexpr double Declinacao = -20.5, Convergencia = 0.75; // degrees

// Matching without the first letter finds both "Azimute" and "azimute". The texts of the matching
// labels are joined, so the test need not know which one shows the refusal.
QString Mensagem(const GuiJanelaAzimutes& janela) {
    QString texto;
    for (const QLabel* rotulo : janela.findChildren<QLabel*>())
        if (rotulo->text().contains(QStringLiteral("zimute")))
            texto += rotulo->text();
    return texto;
}

} // namespace

class TesteAzimutes : public QObject {
    Q_OBJECT

private slots:
    // Fixes the separators, so that "45,3015" reads the same under another system locale.
    void initTestCase() { pexal::DefineFormatoJanela({",", ".", "/"}); }

    void AzimuteDigitado_data() {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<double>("graus"); // negative: refused
        QTest::addColumn<QString>("motivo");
        // The compact form packs minutes and seconds after the comma: 45 + 30/60 + 15/3600 =
        // 45.504167. The next row must give the same value.
        QTest::newRow("compacto") << "45,3015" << 45.50416666666667 << "";
        QTest::newRow("graus, minutos e segundos") << "45°30'15\"" << 45.50416666666667 << "";
        QTest::newRow("zero") << "0" << 0.0 << "";
        QTest::newRow("360") << "360" << 360.0 << "";
        QTest::newRow("vazio") << "" << -1.0 << "Digite o azimute";
        QTest::newRow("letras") << "abc" << -1.0 << "não é um ângulo";
        QTest::newRow("número e letras") << "45abc" << -1.0 << "não é um ângulo";
        QTest::newRow("acima de 360") << "361" << -1.0 << "fora de 0 a 360";
        QTest::newRow("negativo") << "-10" << -1.0 << "fora de 0 a 360";
    }

    void AzimuteDigitado() {
        QFETCH(QString, digitado);
        QFETCH(double, graus);
        QFETCH(QString, motivo);
        GuiJanelaAzimutes janela;
        janela.DefinePonto(Declinacao, Convergencia, QStringLiteral("Ponto"));
        janela.CaixaNorte->setCurrentIndex(static_cast<int>(pexal::NorteAzimute::Verdadeiro));
        // A valid azimuth first, so that a refusal must clear its results.
        janela.CaixaAzimute->setText(QStringLiteral("10"));
        janela.Converte();
        QVERIFY(!janela.CaixaMagnetico->text().isEmpty());

        janela.CaixaAzimute->setText(digitado);
        janela.Converte();
        // The three result boxes must be empty, though the 10 converted above had filled them.
        if (graus < 0) {
            for (const QLineEdit* caixa :
                 {janela.CaixaMagnetico, janela.CaixaVerdadeiro, janela.CaixaQuadricula})
                QVERIFY(caixa->text().isEmpty());
            QVERIFY2(Mensagem(janela).contains(motivo), qPrintable(Mensagem(janela)));
            return;
        }
        // Zero and 360 take this path too, being the accepted ends of the range. The comparison is
        // on formatted text, so rounding matches the window's.
        const pexal::TresAzimutes tres = pexal::ConverteAzimute(
            pexal::NorteAzimute::Verdadeiro, graus, Declinacao, Convergencia);
        QCOMPARE(janela.CaixaMagnetico->text(),
                 QString::fromStdString(pexal::TextoAzimute(tres.Magnetico)));
        QCOMPARE(janela.CaixaQuadricula->text(),
                 QString::fromStdString(pexal::TextoAzimute(tres.Quadricula)));
    }
};

QTEST_MAIN(TesteAzimutes)
#include "test_azimutes.moc"
