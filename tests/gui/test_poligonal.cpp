// SPDX-License-Identifier: GPL-3.0-or-later
// The deed's traverse window driven through its widgets: the figure typed
// into the table and boxes gives the report, tables and files of pexal-cli
// poligonal run on the same input; a pasted spreadsheet block fills the
// table; a refused row is named and selected; the menu opens the window.
// The drawing: vertex names off the figure's lines and outside it, the
// adjusted figure seen as dashes beside the computed one.

#include "gui/ajuda/GuiAjuda.h"
#ifndef Q_OS_WIN
#include "gui/ajuda/GuiJanelaAjuda.h"
#endif
#include "gui/ajuda/GuiNavegadorAjuda.h"
#include "gui/ferramentas/GuiJanelaPoligonal.h"
#include "gui/ferramentas/GuiTabelaLados.h"
#include "gui/janelas/TForm1.h"
#include "gui/comum/GuiFormato.h"
#include "ControlesDeTeste.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace pexal;

namespace {

// Twelve sides of a 1958 deed near Bauru (the help's example), as a
// spreadsheet gives them: bearing, distance, vertex.
const QStringList Escritura = {
    QString::fromUtf8("89°00' NE\t184,5\tMarco 2"),  QString::fromUtf8("68°30' SE\t172,5\tMarco 3"),
    QString::fromUtf8("76°15' NE\t188,0\tMarco 4"),  QString::fromUtf8("39°30' NE\t192,5\tMarco 5"),
    QString::fromUtf8("1°30' NE\t172,5\tMarco 6"),   QString::fromUtf8("28°45' NO\t170,5\tMarco 7"),
    QString::fromUtf8("65°15' NO\t174,5\tMarco 8"),  QString::fromUtf8("79°45' SO\t161,5\tMarco 9"),
    QString::fromUtf8("56°30' SO\t155,5\tMarco 10"), QString::fromUtf8("39°30' SO\t170,0\tMarco 11"),
    QString::fromUtf8("18°45' SO\t161,0\tMarco 12"), QString::fromUtf8("15°00' SE\t134,0")};

// One way of giving the figure: what is typed in the window, and the same
// as pexal-cli options.
struct Figura {
    bool Geodesica = false;
    QString Y, X;  // N and E (m), or latitude and longitude as typed
    int Fuso = 22; // 0: the vertex's
    int Datum = 3; // the combo's index (SIRGAS-2000)
    int Norte = 0; // magnético, verdadeiro, quadrícula, desconhecido
    bool Compensar = true;
    QStringList Opcoes; // of pexal-cli, after the input file
};

// The rows of a text table of the report that starts with `cabecalho`:
// cells two or more blanks apart.
QList<QStringList> TabelaDoRelatorio(const QString& relatorio, const QString& cabecalho,
                                     int ocorrencia = 0) {
    const QStringList linhas = relatorio.split(QLatin1Char('\n'));
    int vistas = 0;
    QList<QStringList> tabela;
    for (int i = 0; i < linhas.size(); ++i) {
        if (!linhas[i].startsWith(cabecalho) || vistas++ != ocorrencia)
            continue;
        for (int j = i; j < linhas.size() && !linhas[j].isEmpty(); ++j)
            tabela << linhas[j].split(QRegularExpression(QStringLiteral(" {2,}")));
        break;
    }
    return tabela;
}

QList<QStringList> TabelaDaJanela(const QTableWidget* tabela) {
    QList<QStringList> linhas;
    QStringList cabecalho;
    for (int c = 0; c < tabela->columnCount(); ++c)
        cabecalho << tabela->horizontalHeaderItem(c)->text();
    linhas << cabecalho;
    for (int r = 0; r < tabela->rowCount(); ++r) {
        QStringList celulas;
        for (int c = 0; c < tabela->columnCount(); ++c)
            celulas << (tabela->item(r, c) ? tabela->item(r, c)->text() : QString());
        linhas << celulas;
    }
    return linhas;
}

// A reading of a figure given by its vertices (grid E and N, metres), the
// last side ending 0,4 m off the start; the adjusted figure closes.
LeituraPoligonal LeituraDe(const std::vector<std::pair<double, double>>& pontos) {
    LeituraPoligonal l;
    for (std::size_t i = 0; i < pontos.size(); ++i) {
        VerticeCalculado v;
        v.Nome = std::string(i % 2 ? "Marco " : "V") + std::to_string(i + 1);
        v.Este = v.EsteCompensado = pontos[i].first;
        v.Norte = v.NorteCompensado = pontos[i].second;
        l.Vertices.push_back(v);
    }
    VerticeCalculado volta = l.Vertices.front();
    volta.Este += 0.3;
    volta.Norte += 0.25;
    l.Vertices.push_back(volta);
    LadoCalculado lado;
    lado.Convergencia = -0.7;
    lado.DeclinacaoOrigem = -12;
    lado.DeclinacaoAtual = -21;
    l.Lados.push_back(lado);
    l.Fecho.Erro = 0.39;
    l.Compensada = true;
    return l;
}

// Whether a segment touches a box (its border included).
bool Toca(const QLineF& linha, const QRectF& caixa) {
    if (caixa.contains(linha.p1()) || caixa.contains(linha.p2()))
        return true;
    const QLineF bordas[] = {{caixa.topLeft(), caixa.topRight()},
                             {caixa.topRight(), caixa.bottomRight()},
                             {caixa.bottomRight(), caixa.bottomLeft()},
                             {caixa.bottomLeft(), caixa.topLeft()}};
    for (const QLineF& borda : bordas)
        if (linha.intersects(borda, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

// Every name inside the drawing, apart from the others and from every line;
// with `fora`, also outside the figure.
void ConfereNomes(const DisposicaoPoligonal& d, const QRectF& alvo, bool fora) {
    std::vector<QLineF> linhas = d.Lados;
    linhas.push_back(d.Fecho);
    linhas.insert(linhas.end(), d.Compensados.begin(), d.Compensados.end());
    const QPolygonF figura(d.Vertices.begin(), d.Vertices.end());
    QCOMPARE(d.Rotulos.size(), d.Vertices.size());
    for (std::size_t i = 0; i < d.Rotulos.size(); ++i) {
        const QRectF& nome = d.Rotulos[i];
        const QString qual = QStringLiteral("vértice %1 em %2,%3 de %4x%5")
                                 .arg(i + 1)
                                 .arg(d.Vertices[i].x())
                                 .arg(d.Vertices[i].y())
                                 .arg(alvo.width())
                                 .arg(alvo.height());
        QVERIFY2(alvo.contains(nome), qPrintable(qual + QStringLiteral(": fora do desenho")));
        for (const QLineF& linha : linhas)
            QVERIFY2(!Toca(linha, nome), qPrintable(qual + QStringLiteral(": sobre uma linha")));
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY2(!nome.intersects(d.Rotulos[j]),
                     qPrintable(qual + QStringLiteral(": sobre outro nome")));
        QVERIFY2(!nome.intersects(d.CaixaFecho),
                 qPrintable(qual + QStringLiteral(": sobre o erro de fechamento")));
        if (fora)
            QVERIFY2(!figura.containsPoint(nome.center(), Qt::OddEvenFill),
                     qPrintable(qual + QStringLiteral(": dentro da figura")));
    }
}

// Drawn pixels: the adjusted band's blue, the background's white.
bool Azul(QRgb cor) {
    return qBlue(cor) > 170 && qBlue(cor) - qRed(cor) > 80;
}
bool Branco(QRgb cor) {
    return qRed(cor) > 225 && qGreen(cor) > 225 && qBlue(cor) > 225;
}

} // namespace

Q_DECLARE_METATYPE(Figura)
Q_DECLARE_METATYPE(LeituraPoligonal)

class TestePoligonal : public QObject {
    Q_OBJECT

    std::unique_ptr<GuiJanelaPoligonal> janela;
    QTemporaryDir pasta;

    // Types into a cell as the user does: the first key opens the editor,
    // Enter closes it.
    static void DigitaCelula(QTableWidget* tabela, int linha, int coluna, const QString& texto) {
        tabela->setFocus(Qt::MouseFocusReason);
        tabela->setCurrentCell(linha, coluna);
        QTest::keyClicks(tabela, texto.left(1));
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor && editor->parentWidget() == tabela->viewport());
        QTest::keyClicks(editor, texto.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(tabela->item(linha, coluna));
        QCOMPARE(tabela->item(linha, coluna)->text(), texto);
    }

    // Tab into a box, all of it selected, and type over it.
    static void Digita(QLineEdit* caixa, const QString& texto) {
        caixa->setFocus(Qt::TabFocusReason);
        QTest::keyClick(caixa, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(caixa, texto);
    }

    static void Escolhe(QComboBox* caixa, int indice) {
        caixa->setFocus(Qt::TabFocusReason);
        caixa->setCurrentIndex(indice);
    }

    void Calcula() {
        QSignalSpy calculado(janela.get(), &GuiJanelaPoligonal::Calculado);
        QTest::mouseClick(janela->BotaoCalcular, Qt::LeftButton);
        QVERIFY(calculado.count() == 1 || calculado.wait(30000));
    }

    // The figure typed in the window; the sides typed cell by cell.
    void DigitaFigura(const Figura& f) {
        for (int i = 0; i < Escritura.size(); ++i) {
            const QStringList celulas = Escritura[i].split(QLatin1Char('\t'));
            for (int c = 0; c < celulas.size(); ++c) {
                DigitaCelula(janela->TabelaLados, i, c, celulas[c]);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        // Enter in a cell ends it; it does not press Calcular.
        QVERIFY(janela->Barra->currentMessage().startsWith(QStringLiteral("Digite ou cole")));
        Digita(janela->CaixaVerticeInicial, QStringLiteral("Marco 1"));
        Escolhe(janela->CaixaPartida, f.Geodesica ? 1 : 0);
        Digita(janela->CaixaY, f.Y);
        Digita(janela->CaixaX, f.X);
        Escolhe(janela->CaixaDatum, f.Datum);
        Escolhe(janela->CaixaFuso, f.Fuso == 0 ? 0 : f.Fuso - 17);
        Digita(janela->CaixaAltitude, QStringLiteral("520"));
        Escolhe(janela->CaixaNorteRumos, f.Norte);
        Digita(janela->CaixaDataEscritura, QStringLiteral("12051958"));
        Digita(janela->CaixaDataAtual, QStringLiteral("17122026"));
        if (janela->MarcaCompensar->isChecked() != f.Compensar)
            QTest::mouseClick(janela->MarcaCompensar, Qt::LeftButton);
    }

    // pexal-cli poligonal on the deed's sides with `opcoes`; its standard output.
    QByteArray Cli(const QStringList& opcoes) {
        const QString entrada = pasta.filePath(QStringLiteral("sitio.txt"));
        teste::Grava(entrada, Escritura.join(QLatin1Char('\n')).toUtf8() + '\n');
        QProcess cli;
        cli.setWorkingDirectory(pasta.path());
        cli.start(QStringLiteral(PEXAL_CLI),
                  QStringList{QStringLiteral("poligonal"), entrada,
                              QStringLiteral("--vertice-inicial"), QStringLiteral("Marco 1"),
                              QStringLiteral("--altitude"), QStringLiteral("520"),
                              QStringLiteral("--data-origem"), QStringLiteral("12/05/1958"),
                              QStringLiteral("--data"), QStringLiteral("17/12/2026")} +
                      opcoes);
        if (!cli.waitForFinished(60000) || cli.exitCode() != 0)
            qWarning("pexal-cli: %s", cli.readAllStandardError().constData());
        return cli.readAllStandardOutput();
    }

private slots:
    void initTestCase() {
        DefineFormatoJanela({",", ".", "/"});
        QVERIFY(pasta.isValid());
    }

    void init() {
        janela = std::make_unique<GuiJanelaPoligonal>();
        janela->CaixaModelo->setCurrentIndex(0); // "Automático", whatever another test saved
        teste::MostraAtiva(*janela);
    }

    void cleanup() { janela.reset(); }

    void MesmaFiguraQueALinhaDeComando_data() {
        QTest::addColumn<Figura>("figura");
        Figura plana;
        plana.Y = QStringLiteral("7.530.000,00");
        plana.X = QStringLiteral("695000");
        plana.Opcoes = {QStringLiteral("--norte"), QStringLiteral("7530000"),
                        QStringLiteral("--este"), QStringLiteral("695000"),
                        QStringLiteral("--meridiano-central"), QStringLiteral("-51"),
                        QStringLiteral("--compensar")};
        QTest::newRow("E/N no fuso 22, rumos magnéticos, compensada") << plana;
        Figura geodesica;
        geodesica.Geodesica = true;
        geodesica.Y = QStringLiteral("-22,1830");
        geodesica.X = QString::fromUtf8("49°04'10\" W");
        geodesica.Fuso = 0;
        geodesica.Datum = 0;
        geodesica.Norte = 3;
        geodesica.Compensar = false;
        geodesica.Opcoes = {QStringLiteral("--coordenadas"), QString::fromUtf8("GEODÉSICAS"),
                            QStringLiteral("--lat"), QStringLiteral("-22,1830"),
                            QStringLiteral("--lon"), QStringLiteral("-49,0410"),
                            QStringLiteral("--datum"), QStringLiteral("SAD-69"),
                            QStringLiteral("--de"), QStringLiteral("desconhecido")};
        QTest::newRow("lat/lon em SAD-69, norte desconhecido") << geodesica;
    }

    // The window's tables hold the report's cells, reading by reading, and its
    // report is the command line's byte for byte.
    void MesmaFiguraQueALinhaDeComando() {
        QFETCH(Figura, figura);
        DigitaFigura(figura);
        if (QTest::currentTestFailed())
            return;
        Calcula();
        QVERIFY2(janela->Resultado(), qPrintable(janela->Barra->currentMessage()));
        const QString cli = QString::fromUtf8(Cli(figura.Opcoes));
        QVERIFY(!cli.isEmpty());
        QCOMPARE(janela->TextoRelatorio->toPlainText().split(u'\n'), cli.split(u'\n'));
        const int leituras = figura.Norte == 3 ? 2 : 1;
        QCOMPARE(janela->CaixaLeitura->isEnabled(), leituras == 2);
        for (int leitura = 0; leitura < leituras; ++leitura) {
            Escolhe(janela->CaixaLeitura, leitura);
            const QList<QStringList> lados = TabelaDoRelatorio(cli, QStringLiteral("Lado "), leitura);
            QCOMPARE(lados.size(), 13);
            QCOMPARE(TabelaDaJanela(janela->TabelaResultado), lados);
            QCOMPARE(TabelaDaJanela(janela->TabelaVertices),
                     TabelaDoRelatorio(cli, QString::fromUtf8("Vértice "), leitura));
            QVERIFY(cli.contains(janela->RotuloFechamento->text()));
        }
        QCOMPARE(janela->TabelaResultado->item(0, 0)->text(), QStringLiteral("Marco 1-Marco 2"));
    }

    // A block copied from a spreadsheet fills the table from the current
    // cell, rows added as needed; a text file's ";" rows too; rows added and
    // removed by the buttons.
    void ColarBlocoDaPlanilha() {
        GuiTabelaLados* tabela = janela->TabelaLados;
        tabela->setRowCount(2);
        QApplication::clipboard()->setText(Escritura.mid(0, 3).join(QStringLiteral("\r\n")) +
                                           QStringLiteral("\r\n"));
        tabela->setFocus();
        tabela->setCurrentCell(1, 0);
        QTest::keyClick(tabela, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(tabela->rowCount(), 4);
        QVERIFY(!tabela->item(0, 0) || tabela->item(0, 0)->text().isEmpty());
        QCOMPARE(tabela->item(1, 0)->text(), QString::fromUtf8("89°00' NE"));
        QCOMPARE(tabela->item(2, 1)->text(), QStringLiteral("172,5"));
        QCOMPARE(tabela->item(3, 2)->text(), QStringLiteral("Marco 4"));

        QApplication::clipboard()->setText(QString::fromUtf8("N 12°10' E; 100,0\nS 5° W;50"));
        tabela->setCurrentCell(3, 0);
        QTest::keyClick(tabela, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(tabela->rowCount(), 5);
        QCOMPARE(tabela->item(3, 0)->text(), QString::fromUtf8("N 12°10' E"));
        QCOMPARE(tabela->item(3, 1)->text(), QStringLiteral("100,0"));
        QCOMPARE(tabela->item(3, 2)->text(), QStringLiteral("Marco 4")); // not in the block
        QCOMPARE(tabela->item(4, 1)->text(), QStringLiteral("50"));
        QCOMPARE(QString::fromStdString(tabela->TextoDosLados()).split(QLatin1Char('\n')).value(4),
                 QString::fromUtf8("S 5° W\t50"));

        // A row added below the current one; the selected rows removed.
        const auto botao = [&](const QString& texto) {
            for (QPushButton* b : janela->findChildren<QPushButton*>())
                if (teste::Visivel(b->text()) == texto)
                    return b;
            return static_cast<QPushButton*>(nullptr);
        };
        tabela->setCurrentCell(1, 0);
        QTest::mouseClick(botao(QStringLiteral("Acrescentar linha")), Qt::LeftButton);
        QCOMPARE(tabela->rowCount(), 6);
        QVERIFY(!tabela->item(2, 0));
        QCOMPARE(tabela->item(3, 0)->text(), QString::fromUtf8("68°30' SE"));
        tabela->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 2), true);
        QTest::mouseClick(botao(QStringLiteral("Remover linhas")), Qt::LeftButton);
        QCOMPARE(tabela->rowCount(), 4);
        QCOMPARE(tabela->item(1, 0)->text(), QString::fromUtf8("68°30' SE"));
    }

    void LinhaRecusadaENomeada_data() {
        QTest::addColumn<int>("linha");
        QTest::addColumn<QString>("rumo");
        QTest::addColumn<QString>("distancia");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("quadrante") << 3 << QStringLiteral("45 NN") << QStringLiteral("10")
                                   << QString::fromUtf8("linha 3, rumo: .*quadrante 'NN' não existe");
        // The first row is a side, never a header, even when nothing in it reads.
        QTest::newRow("primeira linha") << 1 << QString::fromUtf8("95°00' NE") << QString()
                                        << QString::fromUtf8("linha 1, rumo:");
        QTest::newRow("distância") << 2 << QString::fromUtf8("10° NE") << QStringLiteral("dez")
                                   << QString::fromUtf8("linha 2, distância: 'dez'");
    }

    // The status bar names the row and what is wrong, the row is selected and
    // nothing is calculated.
    void LinhaRecusadaENomeada() {
        QFETCH(int, linha);
        QFETCH(QString, rumo);
        QFETCH(QString, distancia);
        QFETCH(QString, mensagem);
        janela->TabelaLados->DefineLados(Escritura.mid(0, 4));
        Digita(janela->CaixaY, QStringLiteral("7530000"));
        Digita(janela->CaixaX, QStringLiteral("695000"));
        Digita(janela->CaixaDataEscritura, QStringLiteral("12051958"));
        janela->TabelaLados->setItem(linha - 1, 0, new QTableWidgetItem(rumo));
        janela->TabelaLados->setItem(linha - 1, 1, new QTableWidgetItem(distancia));
        QSignalSpy calculado(janela.get(), &GuiJanelaPoligonal::Calculado);
        QTest::mouseClick(janela->BotaoCalcular, Qt::LeftButton);
        QVERIFY2(janela->Barra->currentMessage().contains(QRegularExpression(mensagem)),
                 qPrintable(janela->Barra->currentMessage()));
        QVERIFY(janela->Barra->currentMessage().startsWith(QStringLiteral("Tabela de lados")));
        QCOMPARE(janela->TabelaLados->currentRow(), linha - 1);
        QCOMPARE(calculado.count(), 0);
        QVERIFY(!janela->Resultado());
        QVERIFY(!janela->BotaoExportar->isEnabled());
    }

    // A refused box is framed in red until a Calcular reads it well, and keeps
    // the window's font both ways.
    void CaixaRecusadaMarcadaAteSerCorrigida() {
        janela->TabelaLados->DefineLados(Escritura.mid(0, 4));
        Digita(janela->CaixaY, QStringLiteral("7530000"));
        Digita(janela->CaixaX, QStringLiteral("695000"));
        QLineEdit* data = janela->CaixaDataEscritura;
        const QFont fonte = data->font();
        Digita(data, QStringLiteral("31021958"));
        QTest::mouseClick(janela->BotaoCalcular, Qt::LeftButton);
        QVERIFY2(janela->Barra->currentMessage().contains(QStringLiteral("31/02/1958")),
                 qPrintable(janela->Barra->currentMessage()));
        QVERIFY(!data->styleSheet().isEmpty());
        QCOMPARE(data->font(), fonte);

        QSignalSpy calculado(janela.get(), &GuiJanelaPoligonal::Calculado);
        Digita(data, QStringLiteral("12051958"));
        QTest::mouseClick(janela->BotaoCalcular, Qt::LeftButton);
        QVERIFY(data->styleSheet().isEmpty());
        QCOMPARE(data->font(), fonte);
        QTRY_COMPARE(calculado.count(), 1);
    }

    void ExportaOsArquivosDaLinhaDeComando_data() {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QStringList>("opcoes"); // of pexal-cli writing the same file
        QTest::newRow("relatório") << QString::fromUtf8("Relatório (*.txt)")
                                   << QStringLiteral("relatorio")
                                   << QStringList{QStringLiteral("--saida"), QStringLiteral("cli")};
        QTest::newRow("CSV") << QStringLiteral("CSV para planilha (*.csv)")
                             << QStringLiteral("sitio")
                             << QStringList{QStringLiteral("--saida"), QStringLiteral("cli.csv")};
        QTest::newRow("memorial") << QStringLiteral("Memorial descritivo (*.txt)")
                                  << QStringLiteral("memorial")
                                  << QStringList{QStringLiteral("--memorial"), QStringLiteral("cli"),
                                                 QStringLiteral("--norte-memorial"),
                                                 QStringLiteral("verdadeiro")};
    }

    // Through the dialog: the filter gives the extension and what is written,
    // and the file is the one pexal-cli writes for the same figure.
    void ExportaOsArquivosDaLinhaDeComando() {
        QFETCH(QString, filtro);
        QFETCH(QString, arquivo);
        QFETCH(QStringList, opcoes);
        janela->TabelaLados->DefineLados(Escritura);
        Digita(janela->CaixaVerticeInicial, QStringLiteral("Marco 1"));
        Digita(janela->CaixaY, QStringLiteral("7530000"));
        Digita(janela->CaixaX, QStringLiteral("695000"));
        Escolhe(janela->CaixaFuso, 22 - 17);
        Digita(janela->CaixaAltitude, QStringLiteral("520"));
        Digita(janela->CaixaDataEscritura, QStringLiteral("12051958"));
        Digita(janela->CaixaDataAtual, QStringLiteral("17122026"));
        Escolhe(janela->CaixaNorteMemorial, 1);
        Calcula();
        QVERIFY(janela->BotaoExportar->isEnabled());
        QTimer::singleShot(0, this, [&] {
            QFileDialog* dialogo = janela->SaveDialog;
            dialogo->setDirectory(pasta.path());
            dialogo->selectNameFilter(filtro);
            dialogo->selectFile(pasta.filePath(arquivo));
            static_cast<QDialog*>(dialogo)->accept();
        });
        QTest::mouseClick(janela->BotaoExportar, Qt::LeftButton);
        const QString extensao = filtro.section(QStringLiteral("(*"), 1).chopped(1);
        const QByteArray gravado = teste::Le(pasta.filePath(arquivo + extensao));
        QVERIFY(gravado.size() > 100);
        opcoes << QStringLiteral("--meridiano-central") << QStringLiteral("-51")
               << QStringLiteral("--norte") << QStringLiteral("7530000") << QStringLiteral("--este")
               << QStringLiteral("695000");
        Cli(opcoes);
        QCOMPARE(gravado, teste::Le(pasta.filePath(opcoes.value(1))));
    }

    // GIS formats are offered only where they are written, and then written.
    void SigSoQuandoGrava() {
        const QStringList filtros = janela->SaveDialog->nameFilters();
        QCOMPARE(filtros.contains(QStringLiteral("GeoPackage (*.gpkg)")),
                 GuiJanelaPoligonal::GravaSig());
        if (!GuiJanelaPoligonal::GravaSig())
            return;
        janela->TabelaLados->DefineLados(Escritura);
        Digita(janela->CaixaY, QStringLiteral("7530000"));
        Digita(janela->CaixaX, QStringLiteral("695000"));
        Escolhe(janela->CaixaNorteRumos, 1);
        Calcula();
        const QString nome = pasta.filePath(QStringLiteral("sitio.gpkg"));
        janela->Grava(nome, false);
        QVERIFY(teste::Le(nome).startsWith("SQLite format 3"));
    }

    // Every Alt+letter of the window reaches one control.
    void AtalhosUnicos() {
        for (const int partida : {0, 1}) {
            janela->CaixaPartida->setCurrentIndex(partida);
            QMap<QChar, QString> letras;
            QStringList textos;
            for (const QLabel* r : janela->findChildren<QLabel*>())
                if (r->window() == janela.get())
                    textos << r->text();
            for (const QAbstractButton* b : janela->findChildren<QAbstractButton*>())
                if (b->window() == janela.get())
                    textos << b->text();
            for (const QString& texto : textos) {
                const qsizetype e = texto.indexOf(u'&');
                if (e < 0 || e + 1 >= texto.size())
                    continue;
                const QChar letra = texto.at(e + 1).toLower();
                QVERIFY2(!letras.contains(letra),
                         qPrintable(texto + QStringLiteral(" e ") + letras.value(letra)));
                letras.insert(letra, texto);
            }
            QVERIFY(letras.size() > 20);
        }
    }

    // F1 opens the help on the deed's page (on Windows the system's viewer
    // shows it; the program's own help window is not built there).
    void AjudaAbreAPaginaDaEscritura() {
#ifdef Q_OS_WIN
        QSKIP("Windows shows the help in its own viewer");
#else
        if (!QFileInfo::exists(CaminhoDaAjuda(QCoreApplication::applicationDirPath())))
            QSKIP("the help file is built by the target pexal_ajuda");
        QTest::keyClick(janela.get(), Qt::Key_F1);
        auto* ajuda = janela->findChild<GuiJanelaAjuda*>();
        QVERIFY(ajuda && ajuda->isVisible());
        QCOMPARE(ajuda->Navegador()->source().path(), QStringLiteral("escritura.html"));
        QVERIFY(ajuda->Navegador()->toPlainText().contains(QStringLiteral("Poligonal de escritura")));
#endif
    }

    // The deed as the window draws it: no vertex name on a line, all
    // outside the figure ("Marco 1" once crossed the closing side).
    void NomesDaEscrituraForaDasLinhas() {
        Figura plana;
        plana.Y = QStringLiteral("7530000");
        plana.X = QStringLiteral("695000");
        DigitaFigura(plana);
        Calcula();
        QVERIFY(janela->Resultado());
        janela->Abas->setCurrentWidget(janela->Quadro);
        for (const QSize tamanho : {janela->Quadro->size(), QSize(420, 300), QSize(1100, 520)}) {
            const QRectF alvo(QPointF(0, 0), tamanho);
            ConfereNomes(DispoePoligonal(janela->Resultado()->Leituras.front(), true, alvo,
                                         QFontMetricsF(janela->Quadro->font())),
                         alvo, true);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Other shapes: concave corners, sharp angles, either sense of travel.
    void NomesForaDasLinhas_data() {
        QTest::addColumn<LeituraPoligonal>("leitura");
        QTest::addColumn<bool>("fora");
        const std::vector<std::pair<double, double>> ele = {
            {0, 0}, {200, 0}, {200, 60}, {60, 60}, {60, 200}, {0, 200}};
        QTest::newRow("L anti-horário") << LeituraDe(ele) << true;
        QTest::newRow("L horário") << LeituraDe({ele.rbegin(), ele.rend()}) << true;
        QTest::newRow("triângulo agudo") << LeituraDe({{0, 0}, {300, 25}, {0, 60}}) << true;
        QTest::newRow("lados quase alinhados")
            << LeituraDe({{0, 0}, {100, 2}, {200, 0}, {200, 80}, {100, 82}, {0, 80}}) << true;
        // A notch narrower than a name: off the lines, wherever it finds room.
        QTest::newRow("entalhe estreito")
            << LeituraDe({{0, 0}, {200, 0}, {200, 150}, {106, 150}, {100, 30}, {94, 150},
                          {0, 150}})
            << false;
    }

    void NomesForaDasLinhas() {
        QFETCH(LeituraPoligonal, leitura);
        QFETCH(bool, fora);
        for (const QRectF alvo : {QRectF(0, 0, 420, 300), QRectF(0, 0, 900, 520)}) {
            ConfereNomes(DispoePoligonal(leitura, true, alvo, QFontMetricsF(QFont())), alvo, fora);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The adjusted figure of the deed differs from the computed one by less
    // than a pixel; ticked, it still shows as dashes beside the computed
    // sides, and unticked nothing of it is drawn.
    void FiguraCompensadaAparece() {
        ResultadoPoligonal resultado;
        resultado.Leituras.push_back(
            LeituraDe({{0, 0}, {180, 10}, {260, -60}, {420, 40}, {300, 230}, {40, 200}}));
        const QRectF alvo(0, 0, 640, 420);
        const auto pinta = [&](bool compensada) {
            QImage imagem(alvo.size().toSize(), QImage::Format_RGB32);
            QPainter pintor(&imagem);
            PintaPoligonal(pintor, resultado, {0, compensada}, alvo);
            return imagem;
        };
        const QImage com = pinta(true), sem = pinta(false);
        const DisposicaoPoligonal d = DispoePoligonal(resultado.Leituras.front(), true, alvo,
                                                      QFontMetricsF(QFont()));
        QVERIFY(!d.Compensados.empty());
        for (const QLineF& lado : d.Compensados) {
            // Across the side, 1 to 2.5 pixels off its line, at each pixel along
            // its middle part: blue where sem shows white, in dashes and gaps.
            const QPointF normal = QPointF(-lado.dy(), lado.dx()) / lado.length();
            bool traco = false, intervalo = false, semAzul = true;
            for (double t = 0.25; t <= 0.75; t += 1 / lado.length()) {
                bool azul = false;
                for (const double lateral : {-2.5, -2.0, -1.5, -1.0, 1.0, 1.5, 2.0, 2.5}) {
                    const QPoint p = (lado.pointAt(t) + normal * lateral).toPoint();
                    azul = azul || (Azul(com.pixel(p)) && Branco(sem.pixel(p)));
                    semAzul = semAzul && !Azul(sem.pixel(p));
                }
                (azul ? traco : intervalo) = true;
            }
            QVERIFY2(traco, "figura compensada não aparece ao lado dos lados calculados");
            QVERIFY2(intervalo, "figura compensada sem tracejado");
            QVERIFY2(semAzul, "figura compensada desenhada sem ser pedida");
        }
    }

    void MenuFerramentasAbreAJanela() {
        TForm1 form;
        QStringList erros;
        form.RelataErro = [&](const QString& m) { erros << m; };
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QAction* acao = teste::Acao(form, QStringLiteral("Ferramentas"),
                                    QStringLiteral("Poligonal de escritura"));
        QVERIFY(acao);
        acao->trigger();
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
        auto* aberta = form.findChild<GuiJanelaPoligonal*>();
        QVERIFY(aberta && aberta->isVisible());
        acao->trigger();
        QCOMPARE(form.findChildren<GuiJanelaPoligonal*>().size(), 1);
    }
};

QTEST_MAIN(TestePoligonal)
#include "test_poligonal.moc"
