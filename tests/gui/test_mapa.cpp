// SPDX-License-Identifier: GPL-3.0-or-later
// The isogonic map: its lines where the single-point calculation has their
// value, painted in the legend's colours over Natural Earth's outlines, the
// exported files, the declination under the mouse, a new date or model drawn
// again, and the main window's menu opening it on its date and point.

#include "FormatosTeste.h"
#include "ponto/Calculo.h"
#include "geomag/EscolhaModelo.h"
#include "geomag/DataParaAno.h"
#include "desenho/DesenhoMapa.h"
#include "desenho/Exportacao.h"
#include "gui/ferramentas/GuiJanelaMapa.h"
#include "gui/janelas/TForm1.h"
#include "text/Datas.h"
#include "text/Erros.h"
#include "text/FormatoRegional.h"
#include "text/Sexagesimal.h"
#include "ControlesDeTeste.h"
#include "gui/comum/GuiFormato.h"

#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#ifndef PEXAL_SEM_SVG
#include <QSvgRenderer>
#endif
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

using namespace pexal;
using std::chrono::year_month_day;

namespace {

// Builds the date without checking it: 31 February would be accepted and only ok() would tell. The
// callers pass real dates.
year_month_day Data(int ano, unsigned mes, unsigned dia) {
    return std::chrono::year{ano} / std::chrono::month{mes} / std::chrono::day{dia};
}

// The single-point calculation at a place, as `pexal-cli ponto` gives it.
ResultadoCalculo Ponto(PontoGeografico lugar, year_month_day data, const ModeloCampo& campo) {
    PedidoPonto pedido;
    pedido.Data = data;
    pedido.Datum = DatumGeodesico::Sirgas2000;
    pedido.Latitude = lugar.Latitude;
    pedido.Longitude = lugar.Longitude;
    ModeloGeomagnetico modelo;
    // The result is dereferenced unchecked, so place, date and model must be ones the calculation
    // accepts.
    return *CalculaPedido(FormatoBrasileiro, pedido, campo, modelo, {});
}

// Every seventh point of every drawn line has the line's value within
// `tolerancia` degrees; returns how many were checked.
int ConfereLinhas(const DadosMapa& mapa, year_month_day data, const ModeloCampo& campo,
                  double tolerancia) {
    int verificados = 0;
    // Counting starts at point 0, so each line that has points is sampled: 15 points give 0, 7 and
    // 14.
    for (const Isolinha& l : mapa.Isogonas)
        for (std::size_t i = 0; i < l.Pontos.size(); i += 7) {
            const double d = Ponto(l.Pontos[i], data, campo).Declinacao;
            if (std::abs(d - l.Valor) > tolerancia) {
                qWarning("isógona %g em %g %g: ponto dá %g", l.Valor, l.Pontos[i].Latitude,
                         l.Pontos[i].Longitude, d);
                // One miss ends the check. -1 fails callers that ask for more than 200 points, and
                // DataOuModeloNovosDesenhamDeNovo expects it for lines of another date.
                return -1;
            }
            ++verificados;
        }
    return verificados;
}

// Exact comparison works because the values are whole degrees, which a double holds exactly.
// Asking for more than 10 points in one line keeps a stray fragment from counting.
bool TemLinha(const DadosMapa& mapa, double valor) {
    return std::any_of(mapa.Isogonas.begin(), mapa.Isogonas.end(),
                       [&](const Isolinha& l) { return l.Valor == valor && l.Pontos.size() > 10; });
}

// Ray casting over a country's rings (even-odd, as the map fills them).
bool Dentro(const ContornoPais& pais, PontoGeografico p) {
    // Casts a ray east and flips the answer at each edge it crosses, across all rings, so a hole
    // turns its inside back to outside. j starts at the last point to close the ring. The latitude
    // test needs the two ends on different sides, so a level edge is skipped and the divisor is
    // never zero. In the square (0,0), (2,0), (2,2), (0,2), the point (1,1) crosses only the edge
    // at longitude 2 and is inside.
    bool dentro = false;
    for (const auto& anel : pais.Aneis)
        for (std::size_t i = 0, j = anel.size() - 1; i < anel.size(); j = i++)
            if ((anel[i].Latitude > p.Latitude) != (anel[j].Latitude > p.Latitude) &&
                p.Longitude < anel[j].Longitude + (anel[i].Longitude - anel[j].Longitude) *
                                                      (p.Latitude - anel[j].Latitude) /
                                                      (anel[i].Latitude - anel[j].Latitude))
                dentro = !dentro;
    return dentro;
}

// Codes are compared as text, so the leading zero of "076" counts. The pointer refers into paises,
// which must outlive it; null means no such code.
const ContornoPais* Pais(const Contornos& paises, const std::string& codigo) {
    for (const ContornoPais& p : paises)
        if (p.Codigo == codigo)
            return &p;
    return nullptr;
}

using teste::Acao;

} // namespace

// init() and cleanup() give each test its own window on 1 January 2025 with a fixed point, so a
// test may change date or model without affecting the next. The tests read the window's drawing
// data through Desenho() and check the lines against Ponto(), which asks the single-point
// calculation and not the map.
class TesteMapa : public QObject {
    Q_OBJECT

    QTemporaryDir pasta;
    CatalogoModelos catalogo; // the built-in models: PEXAL_MODELOS and the data folder are empty
    std::unique_ptr<GuiJanelaMapa> janela;

    // The model the tests expect behind "Automático" for a date, picked from the test's own
    // catalogue rather than asked of the window.
    const ModeloCampo& ModeloAuto(year_month_day data) {
        return ModeloAutomatico(catalogo, AnoDaData(data));
    }

    // Ctrl+A and the date typed over the mask, then Enter.
    void Substitui(QLineEdit* caixa, const QString& texto) {
        caixa->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(caixa, Qt::Key_A, Qt::ControlModifier);
        // Only digits are typed: 01071990 becomes 01/07/1990, the slashes coming from the mask.
        QTest::keyClicks(caixa, texto);
        QTest::keyClick(caixa, Qt::Key_Return);
    }

private slots:
    void initTestCase() {
        // The expected texts below, such as 01/07/1990, need these separators whatever the
        // system's own are.
        DefineFormatoJanela({",", ".", "/"});
        QVERIFY(pasta.isValid());
    }

    void init() {
        janela = std::make_unique<GuiJanelaMapa>();
        janela->CaixaModelo->setCurrentIndex(0); // "Automático", whatever another test saved
        // PontoGeografico takes longitude first: this is 47.8825° west, 15.7942° south.
        janela->DefineOrigem(Data(2025, 1, 1), DatumGeodesico::Sirgas2000,
                             PontoGeografico{-47.8825, -15.7942});
        janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    }

    void cleanup() { janela.reset(); }

    void IsogonasPassamOndeOPontoTemSeuValor() {
        const DadosMapa& mapa = janela->Desenho();
        QVERIFY(TemLinha(mapa, -20));
        QVERIFY(TemLinha(mapa, 0)); // the agonic line crosses Chile and Argentina
        for (const Isolinha& l : mapa.Isogonas)
            QCOMPARE(l.Valor, std::round(l.Valor)); // every 1°
        const int verificados =
            ConfereLinhas(mapa, Data(2025, 1, 1), ModeloAuto(Data(2025, 1, 1)), 0.02);
        // A map with few or no lines would get through the comparison unnoticed; the minimum also
        // catches the -1 of a miss.
        QVERIFY2(verificados > 200, qPrintable(QString::number(verificados)));
        QCOMPARE(mapa.Area.Sul, -35.0);
        QCOMPARE(mapa.Area.Oeste, -75.0);
        QCOMPARE(mapa.Area.Norte, 7.0);
        QCOMPARE(mapa.Area.Leste, -30.0);
    }

    // On the painted image: the -20° line blue, the agonic line green and
    // wider, the point red.
    void DesenhoNasCoresDaLegenda() {
        const DadosMapa& mapa = janela->Desenho();
        QImage imagem(1000, 1000, QImage::Format_RGB32);
        {
            // The block ends the painter before the pixels are read.
            QPainter pintor(&imagem);
            PintaMapa(pintor, mapa, QRectF(imagem.rect()));
        }
        // Built from the same area and rectangle as the painting, so it returns the pixel where a
        // coordinate was drawn.
        const ProjecaoMapa projecao(mapa.Area, QRectF(imagem.rect()));
        // Pixels of the line's colour within `raio` of the point.
        const auto cor = [&](PontoGeografico p, int raio, auto&& eh) {
            const QPoint c = projecao.Ponto(p).toPoint();
            // Counts matches in a square of 2 * raio + 1 pixels a side: 9 pixels for radius 1, 25
            // for radius 2.
            int n = 0;
            for (int dy = -raio; dy <= raio; ++dy)
                for (int dx = -raio; dx <= raio; ++dx)
                    n += eh(QColor(imagem.pixel(c + QPoint(dx, dy))));
            return n;
        };
        // The colour tests are ranges, so paler or darker shades of a line still count.
        const auto azul = [](QColor c) {
            return c.blue() > 120 && c.red() < 90 && c.green() < 120;
        };
        const auto verde = [](QColor c) {
            return c.green() > 100 && c.red() < 60 && c.blue() < 100;
        };
        const auto vermelho = [](QColor c) {
            return c.red() > 180 && c.green() < 60 && c.blue() < 60;
        };
        // The third value is how many of the 9 pixels must match: 1 for the blue line, 4 for the
        // wider green one. std::function gives the two lambdas one type, which the list of tuples
        // needs.
        for (const auto& [valor, eh, minimo] :
             {std::tuple{-20.0, std::function<bool(QColor)>(azul), 1},
              std::tuple{0.0, std::function<bool(QColor)>(verde), 4}}) {
            int pontos = 0, pintados = 0;
            for (const Isolinha& l : mapa.Isogonas)
                if (l.Valor == valor)
                    for (std::size_t i = 3; i < l.Pontos.size(); i += 9, ++pontos)
                        pintados += cor(l.Pontos[i], 1, eh) >= minimo;
            // Too few samples would make the share below meaningless. With the minimum of 6,
            // integer arithmetic asks for 6 * 8 / 10 = 4 painted.
            QVERIFY(pontos > 5);
            // Labels hide a few stretches.
            QVERIFY2(
                pintados >= pontos * 8 / 10,
                qPrintable(
                    QStringLiteral("%1 de %2 na isógona %3").arg(pintados).arg(pontos).arg(valor)));
        }
        QVERIFY(cor(*mapa.Ponto, 2, vermelho) >= 9);
        // Far from any line, inside Brazil: land, neither blue nor green.
        QCOMPARE(cor({-52, -10}, 0, azul) + cor({-52, -10}, 0, verde), 0);
    }

    void ContornosDoBrasilNaCaixaEsperada() {
        // Holds the outlines for the whole test, since brasil and argentina point into them.
        const std::shared_ptr<const Contornos> paises = ContornosAmericaDoSul();
        const ContornoPais* brasil = Pais(*paises, "076");
        QVERIFY(brasil);
        QCOMPARE(brasil->Nome, std::string("Brazil"));
        QVERIFY(brasil->Aneis.size() >= 3); // the mainland and islands
        double sul = 90, norte = -90, oeste = 180, leste = -180;
        std::size_t pontos = 0;
        for (const auto& anel : brasil->Aneis)
            for (const PontoGeografico& p : anel) {
                sul = std::min(sul, p.Latitude);
                norte = std::max(norte, p.Latitude);
                oeste = std::min(oeste, p.Longitude);
                leste = std::max(leste, p.Longitude);
                ++pontos;
            }
        QVERIFY(pontos > 1000);                                               // 1:50m, not a sketch
        QVERIFY2(sul > -34 && sul < -33.5, qPrintable(QString::number(sul))); // Chuí
        QVERIFY2(norte > 5 && norte < 5.5, qPrintable(QString::number(norte))); // Caburaí
        QVERIFY2(oeste > -74.1 && oeste < -73.7,
                 qPrintable(QString::number(oeste))); // Serra do Divisor
        QVERIFY2(leste > -35 && leste < -28.5,
                 qPrintable(QString::number(leste))); // Ponta do Seixas, islands
        const ContornoPais* argentina = Pais(*paises, "032");
        QVERIFY(argentina);
        // Asunción and the ocean lie in neither country, which catches rings that are too wide or
        // joined wrongly.
        const struct {
            PontoGeografico Lugar;
            bool NoBrasil, NaArgentina;
        } casos[] = {{{-47.88, -15.79}, true, false},  // Brasília
                     {{-60.02, -3.10}, true, false},   // Manaus
                     {{-58.38, -34.60}, false, true},  // Buenos Aires
                     {{-57.58, -25.28}, false, false}, // Asunción
                     {{-35.0, -20.0}, false, false}};  // the Atlantic
        for (const auto& c : casos) {
            QCOMPARE(Dentro(*brasil, c.Lugar), c.NoBrasil);
            QCOMPARE(Dentro(*argentina, c.Lugar), c.NaArgentina);
        }
        for (const ContornoPais& p : *paises)
            for (const auto& anel : p.Aneis)
                for (const PontoGeografico& q : anel)
                    QVERIFY(q.Latitude >= -60 && q.Latitude <= 15 && q.Longitude >= -95 &&
                            q.Longitude <= -25);
    }

    void ContornosMalFormadosRecusados() {
        // The accepted form: a # line is a comment, "pais" gives the code and then a name that may
        // hold spaces, each following line of numbers is one ring, and blank lines are skipped.
        // Here that makes a ring of 3 points and one of 4.
        const Contornos lidos =
            LeContornos("# x\npais 076 Terra Nova\n0 0 1 0 1 1\n\n0 0 2 0 2 2 0 2\n");
        QCOMPARE(lidos.size(), std::size_t(1));
        QCOMPARE(lidos[0].Nome, std::string("Terra Nova"));
        QCOMPARE(lidos[0].Aneis.size(), std::size_t(2));
        QCOMPARE(lidos[0].Aneis[1][2].Longitude, 2.0);
        // In order: a ring before any country, an odd count of numbers, fewer than three points, a
        // word that isn't a number, and nan, which number parsers commonly accept.
        for (const char* texto : {"0 0 1 0 1 1\n", "pais 1 A\n0 0 1 0 1\n", "pais 1 A\n0 0 1 0\n",
                                  "pais 1 A\n0 0 1 x 1 1\n", "pais 1 A\n0 0 1 nan 1 1\n"}) {
            bool recusado = false;
            try {
                LeContornos(texto);
            } catch (const ErroPexal&) {
                recusado = true;
            }
            QVERIFY2(recusado, texto);
        }
    }

    void ExportaPngSvgPdf() {
        const DadosMapa& mapa = janela->Desenho();
        // The capitals check that the format is chosen without regard to case.
        const QString png = pasta.filePath(QStringLiteral("m.PNG"));
        ExportaMapa(mapa, png, QSize(900, 650));
        const QImage imagem(png);
        QCOMPARE(imagem.size(), QSize(900, 650));
        QVERIFY(imagem.pixel(450, 325) != imagem.pixel(2, 2)); // the map, not only the background

#ifdef PEXAL_SEM_SVG
        QVERIFY_THROWS_EXCEPTION(ErroPexal, ExportaMapa(mapa, pasta.filePath(QStringLiteral("m.svg"))));
#else
        const QString svg = pasta.filePath(QStringLiteral("m.svg"));
        ExportaMapa(mapa, svg);
        QFile arquivo(svg);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&arquivo);
        QStringList textos;
        bool raiz = false;
        // The name is tested for the root before readElementText, which moves the reader to the
        // element's end. Child elements are included because a label may be split into nested
        // ones, which would otherwise be a read error.
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement) {
                raiz |= xml.name() == QLatin1String("svg");
                if (xml.name() == QLatin1String("text"))
                    textos << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(raiz);
        // The labels must be stored as text, not as outlines, for these to be found.
        QVERIFY(textos.contains(QStringLiteral("-20°")));
        QVERIFY(textos.contains(QStringLiteral("0°")));
        QVERIFY(textos.contains(mapa.Titulo));
        QVERIFY(QSvgRenderer(svg).isValid());
#endif

        const QString pdf = pasta.filePath(QStringLiteral("m.pdf"));
        ExportaMapa(mapa, pdf);
        QFile lido(pdf);
        QVERIFY(lido.open(QIODevice::ReadOnly));
        const QByteArray conteudo = lido.readAll();
        // The start and end markers show the file was written through to its trailer; the size
        // rules out a page with almost nothing on it.
        QVERIFY(conteudo.startsWith("%PDF-"));
        QVERIFY(conteudo.trimmed().endsWith("%%EOF"));
        QVERIFY(conteudo.size() > 20000);

        QVERIFY_THROWS_EXCEPTION(ErroPexal,
                                 ExportaMapa(mapa, pasta.filePath(QStringLiteral("m.txt"))));
        // A missing folder has to be reported as ErroEntradaSaida, so callers can tell a failed
        // write from the unknown extension above.
        QVERIFY_THROWS_EXCEPTION(
            ErroEntradaSaida,
            ExportaMapa(mapa, pasta.filePath(QStringLiteral("nao/existe/m.png"))));
    }

    // The dialog proposes mapa-declinacao-AAAA-MM-DD; the filter picks the format.
    void ExportarPeloDialogo() {
        QString proposto;
        // Set before Exporta(), which returns only after the dialog closes. The zero timer fires
        // from the event loop running meanwhile, reads the proposed name first and then fills in
        // the test's own choice.
        QTimer::singleShot(0, this, [&] {
            QFileDialog* dialogo = janela->SaveDialog;
            proposto = QFileInfo(dialogo->selectedFiles().value(0)).fileName();
            dialogo->setDirectory(pasta.path());
            dialogo->selectNameFilter(ExportaSvg ? QStringLiteral("SVG (*.svg)")
                                                 : QStringLiteral("PDF (*.pdf)"));
            // No suffix is given: the .svg or .pdf found below has to come from the chosen filter.
            dialogo->selectFile(pasta.filePath(QStringLiteral("mapa-declinacao-2025-01-01")));
            // accept() is protected in QFileDialog and public in QDialog; the call is virtual, so
            // QFileDialog's still runs.
            static_cast<QDialog*>(dialogo)->accept();
        });
        janela->Exporta();
        QCOMPARE(proposto, QStringLiteral("mapa-declinacao-2025-01-01"));
#ifdef PEXAL_SEM_SVG
        QVERIFY(!janela->SaveDialog->nameFilters().join(u' ').contains(QStringLiteral("svg")));
        QVERIFY(QFile::exists(pasta.filePath(QStringLiteral("mapa-declinacao-2025-01-01.pdf"))));
#else
        QVERIFY(QSvgRenderer(pasta.filePath(QStringLiteral("mapa-declinacao-2025-01-01.svg")))
                    .isValid());
#endif
        QCOMPARE(NomeArquivoMapa(Data(987, 3, 9)), QStringLiteral("mapa-declinacao-0987-03-09"));
    }

    void MouseMostraADeclinacaoCalculadaNoLugar() {
        GuiQuadroMapa* quadro = janela->Quadro();
        const ProjecaoMapa projecao = quadro->Projecao();
        const QRectF q = projecao.Quadro();
        // Four places: near the point with a fractional offset, two opposite corners just inside
        // the frame, and near the centre.
        const QPointF pixels[] = {projecao.Ponto(-47.8825, -15.7942) + QPointF(0.37, 0.61),
                                  q.topLeft() + QPointF(3, 3), q.center() + QPointF(7.5, -11),
                                  q.bottomRight() - QPointF(2, 2)};
        QVERIFY(quadro->hasMouseTracking()); // moves without a button pressed reach it
        const auto move = [&](QPointF onde) {
            // sendEvent delivers at once, so the handler has run when move returns, and the real
            // cursor plays no part.
            QMouseEvent evento(QEvent::MouseMove, onde, quadro->mapToGlobal(onde), Qt::NoButton,
                               Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(quadro, &evento);
        };
        for (const QPointF pixel : pixels) {
            // The event and the expected place use the same rounded pixel; a fraction left in one
            // could shift the seconds shown.
            move(QPointF(pixel.toPoint()));
            const auto lugar = projecao.Geografico(QPointF(pixel.toPoint()));
            QVERIFY(lugar);
            const ResultadoCalculo r =
                Ponto(*lugar, Data(2025, 1, 1), ModeloAuto(Data(2025, 1, 1)));
            const QString esperado =
                QStringLiteral("Latitude ") +
                QString::fromStdString(FormataGms(4, lugar->Latitude)).trimmed() +
                QStringLiteral("   Longitude ") +
                QString::fromStdString(FormataGms(4, lugar->Longitude)).trimmed() +
                QStringLiteral("   Declinação ") +
                QString::fromStdString(r.TextoDeclinacao).trimmed();
            QCOMPARE(janela->Barra->currentMessage(), esperado);
        }
        // Off the map (the title above it): nothing.
        move(q.topLeft() + QPointF(q.width() / 2, -20));
        QCOMPARE(janela->Barra->currentMessage(), QString());
        // Brings a message back, so the Leave event below has something to clear.
        move(q.center());
        QVERIFY(!janela->Barra->currentMessage().isEmpty());
        QEvent saida(QEvent::Leave);
        QCoreApplication::sendEvent(quadro, &saida);
        QCOMPARE(janela->Barra->currentMessage(), QString());
    }

    void DataOuModeloNovosDesenhamDeNovo() {
        // A copy, because the window's drawing changes with the new date and the old lines are
        // needed for the comparison with 1990 below.
        const DadosMapa antes = janela->Desenho();
        Substitui(janela->CaixaData, QStringLiteral("01071990"));
        QVERIFY(janela->Data() == Data(1990, 7, 1));
        QCOMPARE(janela->Desenho().Titulo, QStringLiteral("Declinação magnética em 01/07/1990"));
        const ModeloCampo& campo1990 = ModeloAuto(Data(1990, 7, 1));
        QVERIFY(ConfereLinhas(janela->Desenho(), Data(1990, 7, 1), campo1990, 0.02) > 200);
        QCOMPARE(ConfereLinhas(antes, Data(1990, 7, 1), campo1990, 0.02), -1); // 2025's are not

        // An invalid date is named and the map stays; the box is framed in
        // red until the date is valid, in its font both ways.
        const std::size_t linhas = janela->Desenho().Isogonas.size();
        const QFont fonte = janela->CaixaData->font();
        Substitui(janela->CaixaData, QStringLiteral("31022025"));
        QVERIFY(janela->Data() == Data(1990, 7, 1));
        QVERIFY(janela->Barra->currentMessage().contains(QStringLiteral("31/02/2025")));
        QCOMPARE(janela->Desenho().Isogonas.size(), linhas);
        QVERIFY(!janela->CaixaData->styleSheet().isEmpty());
        QCOMPARE(janela->CaixaData->font(), fonte);
        // A valid date lifts the frame, and stays in force for the models below: each is drawn for
        // 15/06/2010.
        Substitui(janela->CaixaData, QStringLiteral("15062010"));
        QVERIFY(janela->CaixaData->styleSheet().isEmpty());
        QCOMPARE(janela->CaixaData->font(), fonte);

        // A model chosen by name.
        const std::vector<const ModeloCampo*> modelos = ModelosDisponiveis(catalogo);
        for (std::size_t i = 0; i < modelos.size(); ++i) {
            // Entry 0 is "Automático", so model i is entry i + 1; the box has to list the models
            // in the order ModelosDisponiveis gives.
            janela->CaixaModelo->setCurrentIndex(static_cast<int>(i + 1));
            QVERIFY(janela->Desenho().Subtitulo.contains(QString::fromStdString(modelos[i]->Nome)));
            QVERIFY(ConfereLinhas(janela->Desenho(), Data(2010, 6, 15), *modelos[i], 0.02) > 200);
        }
    }

    void MenuDaPrincipalAbreOMapaNaDataENoPonto() {
        TForm1 form;
        QStringList erros;
        form.RelataErro = [&](const QString& m) { erros << m; };
        form.ConfirmaAviso = [](const std::string&) { return true; };
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const auto digita = [&](const char* nome, const QString& texto) {
            auto* caixa = form.findChild<QLineEdit*>(QLatin1String(nome));
            QTest::mouseClick(caixa, Qt::LeftButton);
            QTest::keyClick(caixa, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(caixa, texto);
            QTest::keyClick(caixa, Qt::Key_Return);
        };
        digita("MaskEdit1", QStringLiteral("16122026"));
        digita("Edit2", QStringLiteral("-27,3015"));
        digita("Edit3", QStringLiteral("-50,3612"));
        // Drops anything reported while typing, so only errors from opening the map count.
        erros.clear();
        QAction* acao =
            Acao(form, QStringLiteral("Ferramentas"), QStringLiteral("Mapa de declinação"));
        QVERIFY(acao);
        acao->trigger();
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join('\n')));
        auto* mapa = form.findChild<GuiJanelaMapa*>();
        QVERIFY(mapa && mapa->isVisible());
        QVERIFY(mapa->Data() == Data(2026, 12, 16));
        QCOMPARE(mapa->CaixaData->text(), QStringLiteral("16/12/2026"));
        QVERIFY(mapa->Desenho().Ponto);
        QCOMPARE(mapa->Desenho().Ponto->Latitude, form.Estado().Latitude);
        QCOMPARE(mapa->Desenho().Ponto->Longitude, form.Estado().Longitude);
        // -27,3015 is 27°30'15" south: 27 + 30/60 + 15/3600 = 27.5042 when rounded.
        QVERIFY(std::abs(form.Estado().Latitude - (-27.5042)) < 1e-3);
        QVERIFY(!mapa->Desenho().Isogonas.empty());
        // A second trigger has to reuse the window: the count stays at 1.
        acao->trigger();
        QCOMPARE(form.findChildren<GuiJanelaMapa*>().size(), 1);
    }
};

QTEST_MAIN(TesteMapa)
#include "test_mapa.moc"
