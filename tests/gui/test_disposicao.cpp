// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' layout at the scale in QT_SCALE_FACTOR: every caption and box
// text fits its control, no control covers a sibling or leaves its parent, a
// label's text keeps a gap before the control to its right, the window opens
// inside the screen's available area and cannot be made smaller than it opens.
// The tool windows, laid out by layouts, open inside that area too and, made
// as small as their layouts allow, still fit it with every control whole.
// With PEXAL_CAPTURAS=<folder> each window, and the screen with it, is also
// saved there as PNG.

#include "gui/comum/GuiDisposicao.h"
#include "gui/ferramentas/GuiJanelaAzimutes.h"
#include "gui/ferramentas/GuiJanelaCampo.h"
#include "gui/ferramentas/GuiJanelaDiagrama.h"
#include "gui/ferramentas/GuiJanelaMapa.h"
#include "gui/ferramentas/GuiJanelaPoligonal.h"
#include "gui/ferramentas/GuiTabelaLados.h"
#include "gui/janelas/GuiJanelas.h"
#include "gui/comum/GuiMemoLinhas.h"
#include "text/FormatoRegional.h"
#include "ControlesDeTeste.h"
#include "gui/comum/GuiFormato.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QSplitter>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#ifdef PEXAL_JANELA_AJUDA
#include "gui/ajuda/GuiArquivoChm.h"
#include "gui/ajuda/GuiJanelaAjuda.h"
#endif

namespace {

// Pixels between a label's text and the control to its right.
constexpr int FolgaRotulo = 3;

using teste::Visivel;

// Names a control in the failure messages. An unnamed one is described by class, text and parent,
// so a label "Norte" in a box named Grupo1 reads "QLabel 'Norte' em Grupo1". The climb stops at
// the first ancestor with a name, so there must be one.
QString Nome(const QWidget* controle) {
    const QString nome = controle->objectName();
    return nome.isEmpty() ? QString::fromLatin1(controle->metaObject()->className()) +
                                QStringLiteral(" '") + controle->property("text").toString() +
                                QStringLiteral("' em ") + Nome(controle->parentWidget())
                          : nome;
}

// Where a line edit draws its text, as QLineEdit works it out.
QRect AreaDoTexto(const QLineEdit* caixa) {
    QStyleOptionFrame opcao;
    opcao.initFrom(caixa);
    opcao.rect = caixa->rect();
    // A box without a frame has no border to take from its text area, so its line width is 0.
    opcao.lineWidth = caixa->hasFrame()
                          ? caixa->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, caixa)
                          : 0;
    opcao.midLineWidth = 0;
    opcao.state |= QStyle::State_Sunken;
    opcao.features = QStyleOptionFrame::None;
    // The style knows nothing of the margins set on the box itself, so they are taken off after
    // its answer.
    const QRect area = caixa->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &opcao, caixa)
                           .marginsRemoved(caixa->textMargins());
    return area.adjusted(2, 1, -2, -1); // QLineEdit's own margins
}

// The text area of a combo box: its line edit, else the style's edit field.
int LarguraDoCampo(const QComboBox* combo) {
    // An editable combo draws its text through its inner line edit, which has margins of its own.
    if (combo->lineEdit())
        return AreaDoTexto(combo->lineEdit()).width();
    QStyleOptionComboBox opcao;
    opcao.initFrom(combo);
    // For a list that cannot be typed into, the style's edit field already leaves out the arrow.
    opcao.editable = false;
    opcao.frame = combo->hasFrame();
    return combo->style()
        ->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, combo)
        .width();
}

QRect AreaDoBotao(const QAbstractButton* botao) {
    QStyleOptionButton opcao;
    opcao.initFrom(botao);
    opcao.text = botao->text();
    // A check box draws its text beside the mark and a push button inside its border, so the style
    // is asked for a different rectangle.
    const bool marcar = botao->inherits("QCheckBox");
    // A style may reserve a wider border for a default or auto-default button, which leaves less
    // room for the caption. Leaving this out could pass a caption that is cut on screen.
    if (const auto* pressionar = qobject_cast<const QPushButton*>(botao);
        pressionar && (pressionar->isDefault() || pressionar->autoDefault()))
        opcao.features |= QStyleOptionButton::AutoDefaultButton;
    return botao->style()->subElementRect(
        marcar ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &opcao, botao);
}

// Where a label's text ends on its horizontal axis, in its parent's coordinates.
int FimDoTexto(const QLabel* rotulo) {
    // contentsRect is in the label's own coordinates; moving it by the label's position lets the
    // result be compared with a sibling's x.
    const QRect conteudo = rotulo->contentsRect().translated(rotulo->pos());
    const int largura = rotulo->fontMetrics().horizontalAdvance(Visivel(rotulo->text()));
    // QRect's right() is the last pixel inside, so one is added to give the first pixel after the
    // text, as the other two cases do.
    if (rotulo->alignment() & Qt::AlignRight)
        return conteudo.right() + 1;
    // Half the width is rounded up: with the centre at 50 and a text of 21 pixels the end is 50 +
    // 11 = 61.
    if (rotulo->alignment() & Qt::AlignHCenter)
        return conteudo.center().x() + (largura + 1) / 2;
    return conteudo.left() + largura;
}

} // namespace

// A test brings a window to some state through its real controls and hands it to Confere, which
// walks it with ConfereFilhos and ConfereTexto. Defects found on the way go into falhas and are
// reported together at the end. init gives the next test new windows with the main one shown, and
// cleanup destroys them, so no typed value or size passes from one test to another.
class TesteDisposicao : public QObject {
    Q_OBJECT

    std::unique_ptr<JanelasPexal> janelas;
    // Belongs to the Confere call in progress, which clears it first and joins it into one message
    // last. Collecting lets one run list several defects, where a QVERIFY in the walk would stop
    // at the first.
    QStringList falhas;

    void Falha(const QString& texto) { falhas << texto; }

    template <class T> T* Controle(QWidget* janela, const char* nome) {
        return teste::Controle<T>(janela, nome);
    }

    void Mostra(QWidget* janela) {
        janela->show();
        janela->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(janela));
    }

    // The caption or text of every visible control fits its drawing area.
    void ConfereTexto(QWidget* controle) {
        const QFontMetrics metrica = controle->fontMetrics();
        // The needed size depends on the label. Wrapped text is laid out within the label's width,
        // so excess shows mainly as height; text with line breaks is measured over its lines;
        // other text is one line, as wide as its advance.
        if (const auto* rotulo = qobject_cast<QLabel*>(controle)) {
            const QRect area = rotulo->contentsRect();
            const QRect texto =
                rotulo->wordWrap()
                    ? metrica.boundingRect(area, Qt::TextWordWrap | int(rotulo->alignment()),
                                           rotulo->text())
                : rotulo->text().contains(QLatin1Char('\n'))
                    ? QRect(QPoint(0, 0), metrica.size(0, Visivel(rotulo->text())))
                    : QRect(0, 0, metrica.horizontalAdvance(Visivel(rotulo->text())),
                            metrica.height());
            if (texto.width() > area.width() || texto.height() > area.height())
                Falha(QStringLiteral("texto cortado: %1 (%2x%3 em %4x%5)")
                          .arg(Nome(controle))
                          .arg(texto.width())
                          .arg(texto.height())
                          .arg(area.width())
                          .arg(area.height()));
        } else if (const auto* botao = qobject_cast<QAbstractButton*>(controle)) {
            const QRect area = AreaDoBotao(botao);
            // A push button must have two pixels to spare and a check box none: a caption of 60
            // pixels needs an area of 62 in the first and 60 in the second.
            const int largura = metrica.horizontalAdvance(Visivel(botao->text())) +
                                (botao->inherits("QCheckBox") ? 0 : 2);
            if (largura > area.width() || metrica.height() > area.height())
                Falha(QStringLiteral("texto cortado: %1 (%2x%3 em %4x%5)")
                          .arg(Nome(controle))
                          .arg(largura)
                          .arg(metrica.height())
                          .arg(area.width())
                          .arg(area.height()));
        } else if (const auto* combo = qobject_cast<QComboBox*>(controle)) {
            const int campo = LarguraDoCampo(combo);
            // The items not selected are measured too, since a longer one may be chosen later.
            for (int i = 0; i < combo->count(); ++i)
                if (metrica.horizontalAdvance(combo->itemText(i)) > campo)
                    Falha(QStringLiteral("item cortado: %1 '%2' (%3 em %4)")
                              .arg(Nome(controle), combo->itemText(i))
                              .arg(metrica.horizontalAdvance(combo->itemText(i)))
                              .arg(campo));
        } else if (const auto* caixa = qobject_cast<QLineEdit*>(controle)) {
            const QRect area = AreaDoTexto(caixa);
            // An empty box is judged by its placeholder, because that is what it then shows.
            // displayText gives the characters as drawn, which may differ from the stored text.
            const QString texto =
                caixa->text().isEmpty() ? caixa->placeholderText() : caixa->displayText();
            if (metrica.horizontalAdvance(texto) > area.width() || metrica.height() > area.height())
                Falha(QStringLiteral("texto cortado: %1 '%2' (%3x%4 em %5x%6)")
                          .arg(Nome(controle), texto)
                          .arg(metrica.horizontalAdvance(texto))
                          .arg(metrica.height())
                          .arg(area.width())
                          .arg(area.height()));
        } else if (const auto* grupo = qobject_cast<QGroupBox*>(controle)) {
            // The title alone is measured here; the controls inside the group are reached by
            // ConfereFilhos.
            if (metrica.horizontalAdvance(grupo->title()) > grupo->contentsRect().width())
                Falha(QStringLiteral("título cortado: %1").arg(Nome(controle)));
        } else if (const auto* memo = qobject_cast<pexal::MemoLinhas*>(controle)) {
            // The header line is not wrapped (4 pixels of margin on each side).
            if (memo->NumeroLinhas() > 0 &&
                metrica.horizontalAdvance(memo->Linha(0)) > memo->viewport()->width() - 8)
                Falha(QStringLiteral("cabeçalho quebrado: %1 (%2 em %3)")
                          .arg(Nome(controle))
                          .arg(metrica.horizontalAdvance(memo->Linha(0)))
                          .arg(memo->viewport()->width() - 8));
        }
    }

    // The visible controls of a container: none leaves it or covers another,
    // and a label's text keeps a gap before the next control on its row.
    // Containers of the design (plain widgets, group boxes, tab pages) are
    // walked into; Qt's compound controls are taken whole.
    void ConfereFilhos(QWidget* pai) {
        QList<QWidget*> filhos;
        // A dialog is also a child of its parent window, but its geometry is in screen
        // coordinates, so windows are left out. Hidden controls are too, as they may share a place
        // with visible ones.
        for (QWidget* filho : pai->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!filho->isWindow() && filho->isVisible())
                filhos << filho;
        for (QWidget* filho : filhos) {
            // A child's geometry is relative to its parent, so it is compared with the parent's
            // rect, which starts at 0,0.
            if (!pai->rect().contains(filho->geometry()))
                Falha(QStringLiteral("fora de %1: %2").arg(Nome(pai), Nome(filho)));
            // Comparing the two pointers keeps one of the two orders of a pair, so an overlap is
            // reported once.
            for (QWidget* outro : filhos)
                if (outro != filho && outro->geometry().intersects(filho->geometry()) &&
                    filho < outro)
                    Falha(QStringLiteral("sobrepostos: %1 e %2").arg(Nome(filho), Nome(outro)));
            if (const auto* rotulo = qobject_cast<QLabel*>(filho)) {
                const QRect linha = rotulo->geometry();
                const QWidget* vizinho = nullptr;
                // Finds the nearest control to the right that shares at least one pixel row with
                // the label. A label at x 10 and 50 wide has right() 59, so controls from x 58 on
                // are considered and a slight overlap does not hide the neighbour.
                for (QWidget* outro : filhos)
                    if (outro != filho && outro->x() >= linha.right() - 1 &&
                        outro->geometry().top() <= linha.bottom() &&
                        outro->geometry().bottom() >= linha.top() &&
                        (!vizinho || outro->x() < vizinho->x()))
                        vizinho = outro;
                // The gap runs from the end of the text, not from the label's edge. Text ending at
                // 55 with a neighbour at 57 leaves 2 pixels, less than FolgaRotulo, and is
                // reported. A label with nothing to its right has no gap to keep.
                if (vizinho && vizinho->x() - FimDoTexto(rotulo) < FolgaRotulo)
                    Falha(QStringLiteral("rótulo encostado: %1 (%2 px antes de %3)")
                              .arg(Nome(filho))
                              .arg(vizinho->x() - FimDoTexto(rotulo))
                              .arg(Nome(vizinho)));
            }
            ConfereTexto(filho);
            // Just the current page is walked, because the others are hidden; a caller that wants
            // them must select them and call Confere again. The comparison of meta-objects below
            // matches plain QWidgets and not their subclasses, which keeps Qt's own compound
            // controls whole.
            if (auto* abas = qobject_cast<QTabWidget*>(filho))
                ConfereFilhos(abas->currentWidget());
            else if (filho->metaObject() == &QWidget::staticMetaObject ||
                     qobject_cast<QGroupBox*>(filho) || qobject_cast<QSplitter*>(filho))
                ConfereFilhos(filho);
        }
    }

    // The whole window: on the screen, no smaller than it opened, its controls.
    void Confere(QWidget* janela, const QString& estado) {
        falhas.clear();
        // The available area leaves out taskbars and panels, and frameGeometry counts the title
        // bar and borders, so a window that fits by its contents alone can still fail.
        const QRect disponivel = janela->screen()->availableGeometry();
        if (!disponivel.contains(janela->frameGeometry()))
            Falha(QStringLiteral("fora da tela: janela em (%1,%2) %3x%4, tela (%5,%6) %7x%8")
                      .arg(janela->frameGeometry().x())
                      .arg(janela->frameGeometry().y())
                      .arg(janela->frameGeometry().width())
                      .arg(janela->frameGeometry().height())
                      .arg(disponivel.x())
                      .arg(disponivel.y())
                      .arg(disponivel.width())
                      .arg(disponivel.height()));
        ConfereFilhos(janela);
        // The pictures are taken before the resizing below and before the failures are reported,
        // so they show the window as it was checked, even in a failing run.
        if (const QString pasta = qEnvironmentVariable("PEXAL_CAPTURAS"); !pasta.isEmpty()) {
            QDir().mkpath(pasta);
            const QPixmap imagem = janela->grab();
            imagem.save(QDir(pasta).filePath(estado + QStringLiteral(".png")));
            // The screen in grey, its available area framed, the window where it
            // opened (without the frame a window manager would add).
            const QScreen* tela = janela->screen();
            // Screen geometry is in logical pixels and the captured window in device pixels. At a
            // ratio of 1.5 a 1280x720 screen needs an image of 1920x1080; giving the image the
            // same ratio lets the painter go on in logical units.
            const qreal escala = imagem.devicePixelRatio();
            QImage retrato(tela->geometry().size() * escala, QImage::Format_RGB32);
            retrato.setDevicePixelRatio(escala);
            retrato.fill(Qt::darkGray);
            QPainter pintor(&retrato);
            // Drawing uses global coordinates. For a screen that starts at x 1920 this shift
            // brings its corner to the image's 0,0.
            pintor.translate(-tela->geometry().topLeft());
            pintor.setPen(Qt::yellow);
            // drawRect with a thin pen paints one pixel beyond the given width and height, so the
            // rectangle is reduced by one to keep the right and bottom lines inside.
            pintor.drawRect(tela->availableGeometry().adjusted(0, 0, -1, -1));
            pintor.drawPixmap(janela->mapToGlobal(QPoint(0, 0)), imagem);
            pintor.end();
            retrato.save(QDir(pasta).filePath(estado + QStringLiteral("-tela.png")));
        }
        // Kept so the window can be given its size back, since a test may check the same window
        // again.
        const QSize aberta = janela->size();
        if (janela->layout()) {
            // Laid out: as small as the layouts allow, still on the screen and whole.
            janela->resize(1, 1);
            QCoreApplication::processEvents();
            if (janela->frameGeometry().width() > disponivel.width() ||
                janela->frameGeometry().height() > disponivel.height())
                Falha(QStringLiteral("mínimo maior que a tela: %1x%2")
                          .arg(janela->frameGeometry().width())
                          .arg(janela->frameGeometry().height()));
            // Adds to the failures of the first walk, so a defect present at both sizes is listed
            // twice.
            ConfereFilhos(janela);
            // The size is restored before QVERIFY2, which returns from here on failure.
            janela->resize(aberta);
            QCoreApplication::processEvents();
            QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QStringLiteral("\n"))));
            return;
        }
        // No window shrinks below what its controls need: the main window
        // only gives up height of its result list (PrincipalCresceEEncolhe
        // checks it there), the others nothing.
        const QSize limite = janela == Principal() ? janela->minimumSize() : aberta;
        // Asks for a third of the size, for instance 213x200 from 640x600, and expects the
        // window's minimum to refuse it.
        janela->resize(aberta / 3);
        QCoreApplication::processEvents();
        // Width and height are tested apart: keeping one does not make up for losing the other.
        if (janela->width() < limite.width() || janela->height() < limite.height())
            Falha(QStringLiteral("encolheu: %1x%2, abriu com %3x%4")
                      .arg(janela->width())
                      .arg(janela->height())
                      .arg(aberta.width())
                      .arg(aberta.height()));
        janela->resize(aberta);
        QCoreApplication::processEvents();
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(QStringLiteral("\n"))));
    }

    // The main window lives inside janelas, so this pointer is good until cleanup.
    QWidget* Principal() { return &janelas->Form1; }

    // A point typed into the boxes (geodetic, or UTM north and east), then Calcular.
    void DigitaPonto(const char* norte = "-27,3015", const char* este = "-50,3612") {
        // The first entry spells out std::pair so the compiler can deduce the list's type; the
        // braces after it rely on that.
        for (const auto& [nome, texto] :
             {std::pair{"MaskEdit1", "08032010"}, {"Edit2", norte}, {"Edit3", este},
              {"Edit4", "1234,5"}}) {
            auto* caixa = Controle<QLineEdit>(Principal(), nome);
            // The click gives the box the focus before the keys arrive, as a user would, and
            // Return ends the entry. Setting the text directly would skip the box's own handling
            // of keys.
            QTest::mouseClick(caixa, Qt::LeftButton);
            QTest::keyClicks(caixa, QString::fromLatin1(texto));
            QTest::keyClick(caixa, Qt::Key_Return);
        }
        QTest::mouseClick(Controle<QPushButton>(Principal(), "Button1"), Qt::LeftButton);
        // A filled Edit5 shows that the calculation ran, so the layout is not judged with empty
        // results.
        QVERIFY(!Controle<QLineEdit>(Principal(), "Edit5")->text().isEmpty());
    }

private slots:
    // Must run before the windows are built and fed, because the points below are typed with a
    // decimal comma, as in "1234,5".
    void initTestCase() { pexal::DefineFormatoJanela({",", ".", "/"}); }

    void init() {
        janelas = std::make_unique<JanelasPexal>();
        // An error the window reports becomes a test failure, and a warning is accepted without
        // asking, so no question waits for a user who is not there. Both are set before the window
        // is shown or used.
        janelas->Form1.RelataErro = [](const QString& mensagem) { QFAIL(qPrintable(mensagem)); };
        janelas->Form1.ConfirmaAviso = [](const std::string&) { return true; };
        Mostra(Principal());
    }

    void cleanup() { janelas.reset(); }

    void PrincipalPontoGeodesico() {
        DigitaPonto();
        Confere(Principal(), QStringLiteral("principal-ponto"));
    }

    // Plane coordinates: other captions, and the central meridian and
    // hemisphere boxes come into view.
    void PrincipalPontoUtm() {
        // The kind of coordinates is chosen before typing, since the same boxes Edit2 and Edit3
        // then take north and east in place of the geodetic pair.
        Controle<QComboBox>(Principal(), "ComboBox2")->setCurrentIndex(1);
        DigitaPonto("6957123,456", "740123,456");
        QVERIFY(Controle<QLineEdit>(Principal(), "Edit1")->isVisible());
        Confere(Principal(), QStringLiteral("principal-ponto-utm"));
    }

    void PrincipalCalendario() {
        QTest::mouseClick(Controle<QPushButton>(Principal(), "BtCalendar"), Qt::LeftButton);
        // Confirms that the calendar is open, without which Confere would merely repeat the check
        // of the plain window.
        QVERIFY(janelas->Form1.Calendario()->isVisible());
        Confere(Principal(), QStringLiteral("principal-calendario"));
    }

    void PrincipalArquivo() {
        Controle<QTabWidget>(Principal(), "PageControl1")->setCurrentIndex(1);
        Confere(Principal(), QStringLiteral("principal-arquivo"));
    }

    // Enlarged, the result list takes the extra width and height and the
    // buttons stay below it, centred; made lower than designed, the list
    // gives its height back down to a few lines. Nothing overlaps either way.
    void PrincipalCresceEEncolhe() {
        QWidget* janela = Principal();
        auto* lista = Controle<QWidget>(janela, "Memo1");
        auto* calcular = Controle<QWidget>(janela, "Button1");
        // The sizes and places as the window opened; the later checks are differences from these.
        const QSize projetada = janela->size();
        const QRect listaAntes = lista->geometry();
        const QPoint calcularAntes = calcular->pos();

        // As much larger as the screen allows, up to 200 x 150.
        const QRect disponivel = janela->screen()->availableGeometry();
        // Moved to the corner first, so the whole available area is there for growing.
        janela->move(disponivel.topLeft());
        QCoreApplication::processEvents();
        const QSize moldura = janela->frameGeometry().size() - janela->size();
        // The frame is taken off the room left. For a 640x600 window without a frame on a 1280x720
        // area this gives 200x120. The width is made even, so that half of it, the shift of the
        // centred buttons, is a whole pixel.
        const QSize mais(std::min(200, disponivel.width() - projetada.width() - moldura.width()) / 2 * 2,
                         std::min(150, disponivel.height() - projetada.height() - moldura.height()));
        QVERIFY2(mais.width() > 20 && mais.height() > 20, "screen too small for the test");
        janela->resize(projetada + mais);
        // Resizing takes effect through events, so the comparison is retried until it holds or
        // time runs out.
        QTRY_COMPARE(lista->size(), listaAntes.size() + mais);
        // The button moves by half the added width, which keeps it centred, and by the full added
        // height, which keeps it below the list.
        QCOMPARE(calcular->pos(), calcularAntes + QPoint(mais.width() / 2, mais.height()));
        Confere(janela, QStringLiteral("principal-grande"));

        // The width goes back to the original and the height to the least the window allows, so
        // what follows shows the loss of height alone.
        janela->resize(projetada.width(), janela->minimumHeight());
        QTRY_VERIFY(lista->height() < listaAntes.height());
        QVERIFY(lista->height() >= 40);
        // The distance from the list to the button must not change, so the height is lost by the
        // list and not by the space under it.
        QCOMPARE(calcular->y() - lista->geometry().bottom(),
                 calcularAntes.y() - listaAntes.bottom());
        Confere(janela, QStringLiteral("principal-baixa"));

        janela->resize(projetada);
        // Returning to the first size must give the exact first geometry; a rounding error kept by
        // the resizing would show here.
        QTRY_COMPARE(lista->geometry(), listaAntes);
    }

    // The point is calculated first because the second window is opened from the main one with it.
    // "Button1" is looked up inside the window passed in, so the same name is a different button
    // on each side.
    void MeridianoCentral() {
        DigitaPonto();
        QTest::mouseClick(Controle<QPushButton>(Principal(), "Button2"), Qt::LeftButton);
        QWidget* janela = &janelas->Form3();
        QVERIFY(QTest::qWaitForWindowExposed(janela));
        QTest::mouseClick(Controle<QPushButton>(janela, "Button1"), Qt::LeftButton);
        QVERIFY(!Controle<QLineEdit>(janela, "Edit5")->text().isEmpty());
        Confere(janela, QStringLiteral("meridiano"));
    }

    void Carta() {
        DigitaPonto();
        QTest::mouseClick(Controle<QPushButton>(Principal(), "Button3"), Qt::LeftButton);
        TForm4* janela = &janelas->Form4();
        QVERIFY(QTest::qWaitForWindowExposed(janela));
        QTest::mouseClick(Controle<QPushButton>(janela, "Button1"), Qt::LeftButton);
        QVERIFY(!Controle<QLineEdit>(janela, "Edit9")->text().isEmpty());
        // The sheet name comes from the window's own result for the typed point, so the corners
        // are asked for a name that the program produced. Both results must be filled before the
        // layout is checked.
        janela->EditNomeFolha->setText(Controle<QLineEdit>(janela, "Edit9")->text());
        QTest::mouseClick(janela->ButtonCantos, Qt::LeftButton);
        QVERIFY(!janela->LabelCantos->text().isEmpty());
        Confere(janela, QStringLiteral("carta"));
    }

    void Sobre() {
        QTest::mouseClick(Controle<QPushButton>(Principal(), "Button6"), Qt::LeftButton);
        QWidget* janela = &janelas->Form5();
        QVERIFY(QTest::qWaitForWindowExposed(janela));
        Confere(janela, QStringLiteral("sobre"));
    }

    // The tools of the menu Ferramentas on the main window's point.
    void Ferramentas_data() {
        QTest::addColumn<QString>("item");
        // The text serves three uses: the menu entry to trigger, the title of the window it must
        // open and the name of the captures. Renaming a tool means changing it here as well.
        for (const char* item : {"Azimutes", "Diagrama de declinação", "Campo magnético",
                                 "Mapa de declinação", "Poligonal de escritura"})
            QTest::newRow(item) << QString::fromUtf8(item);
    }

    void Ferramentas() {
        QFETCH(QString, item);
        DigitaPonto();
        QAction* acao = teste::Acao(janelas->Form1, QStringLiteral("Ferramentas"), item);
        QVERIFY(acao);
        acao->trigger();
        QWidget* janela = nullptr;
        // The menu action returns no window, so it is found among the main window's own dialogs by
        // title. Hidden ones are skipped, as a dialog may exist without having been opened.
        for (QWidget* w : Principal()->findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && w->windowTitle() == item)
                janela = w;
        QVERIFY(janela && janela->windowTitle() == item);
        QVERIFY(QTest::qWaitForWindowExposed(janela));
        Confere(janela, item);
    }

    // The traverse window with the deed of the help calculated: its tables
    // and drawing filled.
    void PoligonalCalculada() {
        // A local window with the main one as parent: it is destroyed on leaving the test, before
        // cleanup destroys its parent.
        GuiJanelaPoligonal janela(Principal());
        janela.TabelaLados->setFocus();
        janela.TabelaLados->setCurrentCell(0, 0);
        // Twelve sides as they would come from a spreadsheet, with tabs between columns and a line
        // break after each row: bearing, distance and next vertex. The last row names no vertex.
        // The current cell is set first to fix where the paste begins.
        janela.TabelaLados->Cola(QString::fromUtf8(
            "89°00' NE\t184,5\tMarco 2\n68°30' SE\t172,5\tMarco 3\n76°15' NE\t188,0\tMarco 4\n"
            "39°30' NE\t192,5\tMarco 5\n1°30' NE\t172,5\tMarco 6\n28°45' NO\t170,5\tMarco 7\n"
            "65°15' NO\t174,5\tMarco 8\n79°45' SO\t161,5\tMarco 9\n56°30' SO\t155,5\tMarco 10\n"
            "39°30' SO\t170,0\tMarco 11\n18°45' SO\t161,0\tMarco 12\n15°00' SE\t134,0\n"));
        janela.CaixaVerticeInicial->setText(QStringLiteral("Marco 1"));
        janela.CaixaY->setText(QStringLiteral("7530000"));
        janela.CaixaX->setText(QStringLiteral("695000"));
        // The sum gives index 5, counting from 18 at index 1.
        janela.CaixaFuso->setCurrentIndex(22 - 18 + 1);
        janela.CaixaDataEscritura->setText(QStringLiteral("12/05/1958"));
        janela.MarcaCompensar->setChecked(true);
        Mostra(&janela);
        // The spy must exist before the click, or a calculation that ends at once would go unseen.
        QSignalSpy calculado(&janela, &GuiJanelaPoligonal::Calculado);
        QTest::mouseClick(janela.BotaoCalcular, Qt::LeftButton);
        // A signal already received is accepted first, because wait looks for a new one and would
        // then run out its 30 seconds for nothing.
        QVERIFY(calculado.count() == 1 || calculado.wait(30000));
        // The signal tells that the calculation ended, not that it succeeded. On failure the
        // status bar's message is shown as the reason.
        QVERIFY2(janela.Resultado(), qPrintable(janela.Barra->currentMessage()));
        // Confere sees the current tab alone, so the tabs are selected in turn, and the tab's
        // caption keeps their captures in separate files.
        for (int aba = 0; aba < janela.Abas->count(); ++aba) {
            janela.Abas->setCurrentIndex(aba);
            Confere(&janela, QStringLiteral("poligonal-") + teste::Visivel(janela.Abas->tabText(aba)));
        }
    }

#ifdef PEXAL_JANELA_AJUDA
    void Ajuda() {
        auto arquivo = GuiArquivoChm::Abre(QStringLiteral(PEXAL_BINARY_DIR "/Pexal_2010.chm"));
        if (!arquivo)
            QSKIP("the help file is built by the target pexal_ajuda");
        // The opened file passes to the window, which then serves its pages from it; arquivo is
        // not to be used again.
        GuiJanelaAjuda janela(std::move(arquivo), Principal());
        Mostra(&janela);
        Confere(&janela, QStringLiteral("ajuda"));
    }
#endif

    // Where a window opens: at its designed place when its frame fits the
    // screen's available area there, else centred on each side that fits and
    // against the area's top or left on a side that does not.
    void PosicaoNaTela_data() {
        QTest::addColumn<QPoint>("projetada");
        QTest::addColumn<QSize>("tamanho");
        QTest::addColumn<QRect>("disponivel");
        QTest::addColumn<QPoint>("esperada");
        const QRect tela(0, 0, 1280, 720);
        QTest::newRow("cabe no lugar") << QPoint(247, 112) << QSize(640, 600) << tela
                                       << QPoint(247, 112);
        // The right edge falls at 640 + 640 = 1280 and the bottom at 120 + 600 = 720, exactly the
        // limits, which still count as inside.
        QTest::newRow("cabe junto à borda") << QPoint(640, 120) << QSize(640, 600) << tela
                                            << QPoint(640, 120);
        // The right edge would be at 887, beyond 800. The window is then centred on both sides,
        // even though its height fitted: x = (800 - 640) / 2 = 80 and y = (720 - 600) / 2 = 60.
        QTest::newRow("passa da direita") << QPoint(247, 112) << QSize(640, 600)
                                          << QRect(0, 0, 800, 720) << QPoint(80, 60);
        // The bottom would be at 712, beyond 650, so the place becomes (1280 - 640) / 2 = 320 and
        // (650 - 600) / 2 = 25.
        QTest::newRow("passa de baixo") << QPoint(247, 112) << QSize(640, 600)
                                        << QRect(0, 0, 1280, 650) << QPoint(320, 25);
        // The designed place lies above and left of the area. Centring counts from the area's
        // corner: 60 + (1220 - 640) / 2 = 350 and 30 + (690 - 600) / 2 = 75.
        QTest::newRow("barra à esquerda e em cima")
            << QPoint(10, 10) << QSize(640, 600) << QRect(60, 30, 1220, 690) << QPoint(350, 75);
        // An area that starts at x 1920 keeps that offset: 1920 + (1280 - 640) / 2 = 2240.
        QTest::newRow("segunda tela") << QPoint(247, 112) << QSize(640, 600)
                                      << QRect(1920, 0, 1280, 1000) << QPoint(2240, 200);
        // A height of 600 does not fit in 500, so y is the area's top, while the width still fits
        // and is centred: (1000 - 640) / 2 = 180.
        QTest::newRow("mais alta que a tela") << QPoint(247, 112) << QSize(640, 600)
                                              << QRect(0, 0, 1000, 500) << QPoint(180, 0);
        // Neither side fits, so the window takes the area's corner and its title bar stays within
        // reach.
        QTest::newRow("maior que a tela") << QPoint(247, 112) << QSize(640, 600)
                                          << QRect(100, 50, 600, 500) << QPoint(100, 50);
    }

    void PosicaoNaTela() {
        QFETCH(QPoint, projetada);
        QFETCH(QSize, tamanho);
        QFETCH(QRect, disponivel);
        QFETCH(QPoint, esperada);
        // The function works on plain numbers, so screens other than the one running the test can
        // be tried.
        QCOMPARE(pexal::PosicaoNaTela(projetada, tamanho, disponivel), esperada);
    }
};

// Qt reads QT_SCALE_FACTOR as the application starts, so trying another scale takes another run of
// the program.
QTEST_MAIN(TesteDisposicao)
#include "test_disposicao.moc"
