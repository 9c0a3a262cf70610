// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ferramentas/GuiJanelaPoligonal.h"

#include "gis/FormatoSaida.h"
#include "gui/ajuda/GuiAjuda.h"
#include "gui/comum/GuiCaixaModelo.h"
#include "gui/comum/GuiComportamentoJanelas.h"
#include "gui/comum/GuiDisposicao.h"
#include "gui/comum/GuiErros.h"
#include "gui/comum/GuiFontes.h"
#include "gui/comum/GuiFormato.h"
#include "gui/comum/GuiMarcaInvalida.h"
#include "gui/ferramentas/GuiCalculoPoligonal.h"
#include "gui/ferramentas/GuiDialogoExportar.h"
#include "gui/ferramentas/GuiTabelaLados.h"
#include "gui/janelas/TForm1.h"
#include "modulos/Modulos.h"
#include "ponto/LeituraLados.h"
#include "ponto/Memorial.h"
#include "ponto/RelatorioPoligonal.h"
#include "ponto/TextosPoligonal.h"
#include "text/Datas.h"
#include "text/Erros.h"
#include "text/LeituraAngulo.h"
#include "text/LeituraCampos.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace pexal;

namespace {

// The table's rows in messages: "Tabela de lados, linha 3, rumo: ...".
const std::string NomeDaTabela = "Tabela de lados";

// Zones of Brazil's UTM grid, west to east.
constexpr int PrimeiroFuso = 18, UltimoFuso = 25;

const char* const PaginaAjuda = "escritura.html";

// The code below keeps std::string for the calculation and file side and QString for the widgets.
// This function and Utf8 are the crossing points, so accented text such as "Não" keeps its bytes
// both ways.
QString Texto(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

std::string Utf8(const QString& texto) {
    return texto.toStdString();
}

// A refused box or row of the table: the message, and what to mark.
struct ErroNaCaixa : ErroPexal {
    // Linha stays at -1 when the refusal concerns a whole box. Calcula selects a table row only
    // when it is 0 or more. The widget is only pointed to, not owned, and the window's boxes
    // outlive the exception.
    ErroNaCaixa(const std::string& mensagem, QWidget* caixa, int linha = -1)
        : ErroPexal(mensagem), Caixa(caixa), Linha(linha) {}
    QWidget* Caixa;
    int Linha; // of the table, from 0
};

// What `ler` makes of the box's text; its error names the box.
template <class Leitura> auto LeCaixa(QLineEdit* caixa, Leitura ler) {
    // The reader gets the trimmed text in UTF-8. An ErroPexal thrown by it keeps its message and
    // gains the widget, which Calcula needs to mark and focus the box; exceptions of other types
    // pass through unchanged.
    try {
        return ler(Utf8(caixa->text().trimmed()));
    } catch (const ErroPexal& erro) {
        throw ErroNaCaixa(erro.what(), caixa);
    }
}

// The computer's local date, not UTC, turned from Qt's type into the one the calculation takes.
std::chrono::year_month_day Hoje() {
    const QDate hoje = QDate::currentDate();
    return std::chrono::year{hoje.year()} /
           std::chrono::month{static_cast<unsigned>(hoje.month())} /
           std::chrono::day{static_cast<unsigned>(hoje.day())};
}

// The text of a date box; empty when nothing was typed.
QString TextoDaData(const QLineEdit* caixa) {
    // Under an input mask text() drops the blanks while displayText() keeps them, so digits stay
    // in their places. Underscores become spaces here and only the ends are trimmed, which means
    // the mask's slashes remain even when no digit was typed.
    return caixa->displayText().replace(QLatin1Char('_'), QLatin1Char(' ')).trimmed();
}

QLineEdit* CaixaDeData(QWidget* pai) {
    auto* caixa = new QLineEdit(pai);
    caixa->setInputMask(MascaraData());
    // The sample has one digit more than dd/mm/aaaa, and the 16 pixels leave room for the frame
    // and margins, so a full date shows without scrolling.
    caixa->setFixedWidth(caixa->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) +
                         16);
    return caixa;
}

// The first inner vector holds the column titles and the others the data, so 5 vectors make 4
// table rows and vector i lands in row i - 1. An empty list leaves a table with no rows or
// columns. The table takes ownership of the items created here.
void PreencheTabela(QTableWidget* tabela, const std::vector<std::vector<std::string>>& linhas) {
    tabela->clear();
    // The counts have to be set before the loop, because QTableWidget does not place an item or a
    // title outside its current size. The column count comes from the title row, so the data rows
    // should not be longer than it.
    tabela->setRowCount(linhas.empty() ? 0 : static_cast<int>(linhas.size()) - 1);
    tabela->setColumnCount(linhas.empty() ? 0 : static_cast<int>(linhas.front().size()));
    for (std::size_t i = 0; i < linhas.size(); ++i)
        for (std::size_t j = 0; j < linhas[i].size(); ++j) {
            if (i == 0) {
                tabela->setHorizontalHeaderItem(static_cast<int>(j),
                                                new QTableWidgetItem(Texto(linhas[i][j])));
                continue;
            }
            auto* celula = new QTableWidgetItem(Texto(linhas[i][j]));
            // The first column, which names the row, goes to the left; the rest go to the right so
            // that figures line up.
            celula->setTextAlignment(j == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                            : Qt::AlignRight | Qt::AlignVCenter);
            tabela->setItem(static_cast<int>(i) - 1, static_cast<int>(j), celula);
        }
    tabela->resizeColumnsToContents();
}

QTableWidget* TabelaSoLeitura(QWidget* pai) {
    auto* tabela = new QTableWidget(pai);
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With key navigation off, Tab leaves the table for the next widget instead of walking through
    // its cells, which the window's tab order counts on.
    tabela->setTabKeyNavigation(false);
    tabela->verticalHeader()->hide();
    tabela->setAlternatingRowColors(true);
    tabela->verticalHeader()->setDefaultSectionSize(tabela->fontMetrics().height() + 6);
    return tabela;
}

void GravaArquivo(const QString& nome, const std::string& texto) {
    // QSaveFile writes to a temporary file and puts it in place of the target only at commit().
    // When opening, writing or committing fails, the throw destroys the object without a commit
    // and a file already under that name stays as it was. Without the Text flag, line ends are
    // written exactly as they come in the string.
    QSaveFile arquivo(nome);
    if (!arquivo.open(QIODevice::WriteOnly) ||
        arquivo.write(texto.data(), static_cast<qint64>(texto.size())) !=
            static_cast<qint64>(texto.size()) ||
        !arquivo.commit())
        throw ErroEntradaSaida("Não foi possível gravar '" +
                               Utf8(QDir::toNativeSeparators(nome)) + "'.");
}

// The two groups of what is typed side by side where the scroll area is wide
// enough for both, else one above the other.
class LadoALado : public QObject {
public:
    // The scroll area is the parent, so it deletes this filter with itself and the creator keeps
    // no pointer. The viewport is watched rather than the scroll area because its width is what
    // remains for the contents once a vertical scroll bar is showing.
    LadoALado(QScrollArea* rolagem, QBoxLayout* grupos)
        : QObject(rolagem), rolagem_(rolagem), grupos_(grupos) {
        rolagem->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Resize)
            Ajusta();
        return QObject::eventFilter(objeto, evento);
    }

private:
    void Ajusta() {
        // The width needed is the sum of the groups' minimum widths plus the gaps between them.
        // With groups of 420 and 380 and a gap of 6 that is 806, so a viewport of 800 stacks them
        // and one of 806 puts them side by side.
        int largura = grupos_->spacing() * (grupos_->count() - 1);
        for (int i = 0; i < grupos_->count(); ++i)
            if (QWidget* grupo = grupos_->itemAt(i)->widget())
                largura += grupo->minimumSizeHint().width();
        const auto direcao = rolagem_->viewport()->width() >= largura ? QBoxLayout::LeftToRight
                                                                      : QBoxLayout::TopToBottom;
        // Set only on a change, so that resizing within the same arrangement does not start
        // another layout pass.
        if (grupos_->direction() != direcao)
            grupos_->setDirection(direcao);
    }

    QScrollArea* rolagem_;
    QBoxLayout* grupos_;
};

// At the window's first show: the typed part as tall as its contents, as far
// as the results keep the height they need.
class PrimeiraDivisao : public QObject {
public:
    // The window is the parent, so a window destroyed without ever being shown still frees this
    // object.
    PrimeiraDivisao(QWidget* janela, QSplitter* divisor, QScrollArea* rolagem)
        : QObject(janela), divisor_(divisor), rolagem_(rolagem) {
        janela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Show) {
            // Removed at the first Show, so that hiding and showing the window again keeps the
            // division the user dragged.
            objeto->removeEventFilter(this);
            // After the layouts have placed everything.
            QTimer::singleShot(0, this, [this] {
                // The object has done its work after one division and deletes itself. Being also
                // the timer's context, it would cancel the call if the window were destroyed
                // first.
                Divide();
                deleteLater();
            });
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    // Works on the height left after the handle. With 595 pixels to share, results needing 250 and
    // contents wanting 400, the top gets min(400, 345) = 345 and the results 250. If the contents
    // want only 300, the results get the remaining 295.
    void Divide() {
        const int total = divisor_->height() - divisor_->handleWidth();
        const int resultados = divisor_->widget(1)->minimumSizeHint().height();
        const QSize conteudo = rolagem_->widget()->sizeHint();
        int desejada = conteudo.height() + 2 * rolagem_->frameWidth();
        // Contents wider than the viewport bring up the horizontal scroll bar, which would cover
        // the last lines unless its height were added.
        if (conteudo.width() > rolagem_->viewport()->width())
            desejada += rolagem_->horizontalScrollBar()->sizeHint().height();
        // The outer max keeps the top from going negative when the window is lower than the
        // results need.
        const int topo = std::max(0, std::min(desejada, total - resultados));
        divisor_->setSizes({topo, total - topo});
    }

    QSplitter* divisor_;
    QScrollArea* rolagem_;
};

} // namespace

GuiQuadroPoligonal::GuiQuadroPoligonal(QWidget* parent) : QWidget(parent) {
    setMinimumSize(240, 160);
}

void GuiQuadroPoligonal::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    // Until a calculation succeeds there is no result and a hint is painted in place of the
    // figure. Afterwards the figure is drawn from Resultado and Opcoes, so whoever changes either
    // must call update(), as MostraLeitura does.
    if (!Resultado) {
        pintor.fillRect(rect(), palette().base());
        pintor.drawText(rect(), Qt::AlignCenter,
                        QStringLiteral("Digite os lados e clique em Calcular para ver a figura."));
        return;
    }
    PintaPoligonal(pintor, *Resultado, Opcoes, QRectF(rect()));
}

// Builds the widgets, then the helpers, then the connections. In use, Calcula turns the boxes into
// a request with Pedido and hands it to calculo_; its signal brings Terminado, which stores the
// result in Quadro and calls MostraLeitura to fill the tables and the drawing. Exporta then writes
// that stored result through Grava, without reading the sides again.
GuiJanelaPoligonal::GuiJanelaPoligonal(QWidget* parent) : QDialog(parent) {
    AplicaFontesJanelaFerramenta(this);
    setWindowTitle(QStringLiteral("Poligonal de escritura"));
    setObjectName(QStringLiteral("JanelaPoligonal"));
    auto* layout = new QVBoxLayout(this);
    // What is typed above, the results below; the divider between them moves.
    auto* divisor = new QSplitter(Qt::Vertical, this);
    // Keeps the user from dragging either half down to nothing.
    divisor->setChildrenCollapsible(false);
    layout->addWidget(divisor, 1);
    // What is typed scrolls where the window is too small for it.
    auto* rolagem = new QScrollArea(divisor);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    auto* grupoTopo = new QWidget;
    auto* topo = new QBoxLayout(QBoxLayout::LeftToRight, grupoTopo);
    topo->setContentsMargins(0, 0, 0, 0);

    // The sides.
    auto* grupoLados = new QGroupBox(QStringLiteral("Lados da escritura"), grupoTopo);
    auto* ladosLayout = new QVBoxLayout(grupoLados);
    auto* rotuloLados = new QLabel(
        QStringLiteral("&Lados: rumo ou azimute, distância horizontal e vértice de chegada; o "
                       "último fecha no vértice inicial."),
        grupoLados);
    rotuloLados->setWordWrap(true);
    TabelaLados = new GuiTabelaLados(grupoLados);
    TabelaLados->setObjectName(QStringLiteral("TabelaLados"));
    TabelaLados->setRowCount(12);
    rotuloLados->setBuddy(TabelaLados);
    auto* botoesLados = new QHBoxLayout;
    auto* acrescentar = new QPushButton(QStringLiteral("&Acrescentar linha"), grupoLados);
    auto* remover = new QPushButton(QStringLiteral("Remo&ver linhas"), grupoLados);
    auto* colar = new QPushButton(QStringLiteral("C&olar da planilha"), grupoLados);
    colar->setToolTip(QStringLiteral("Cola linhas copiadas de uma planilha (colunas separadas por "
                                     "tabulação) a partir da célula atual"));
    // Push buttons in a dialog are auto-default, so the focused one would take over the Enter key.
    // Turning it off leaves Enter to Calcular.
    for (QPushButton* botao : {acrescentar, remover, colar}) {
        botao->setAutoDefault(false);
        botoesLados->addWidget(botao);
    }
    botoesLados->addStretch();
    ladosLayout->addWidget(rotuloLados);
    ladosLayout->addWidget(TabelaLados, 1);
    ladosLayout->addLayout(botoesLados);
    topo->addWidget(grupoLados, 2);

    // The start vertex, the norths and the options, two pairs of label and
    // box a row.
    auto* grupoDados = new QGroupBox(QStringLiteral("Vértice inicial, datas e nortes"), grupoTopo);
    auto* grade = new QGridLayout(grupoDados);
    int posicao = 0;
    // Places a label and its box in the next free half of a row and advances the counter: position
    // 5 goes to row 2, columns 2 and 3. The buddy link makes the label's Alt+letter focus the box.
    // The label is returned for callers that change its text later.
    const auto linha = [&](const QString& rotulo, QWidget* caixa) {
        auto* texto = new QLabel(rotulo, grupoDados);
        texto->setBuddy(caixa);
        grade->addWidget(texto, posicao / 2, (posicao % 2) * 2);
        grade->addWidget(caixa, posicao / 2, (posicao % 2) * 2 + 1);
        ++posicao;
        return texto;
    };
    const auto combo = [&](const QStringList& itens) {
        auto* caixa = new QComboBox(grupoDados);
        caixa->addItems(itens);
        caixa->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        caixa->setMinimumContentsLength(12);
        return caixa;
    };
    CaixaVerticeInicial = new QLineEdit(QStringLiteral("V1"), grupoDados);
    linha(QStringLiteral("Vértice &inicial:"), CaixaVerticeInicial);
    // The order matters: AjustaPartida and Pedido take index 1 as latitude and longitude.
    CaixaPartida = combo({QStringLiteral("E, N no fuso"), QStringLiteral("Latitude, longitude")});
    CaixaPartida->setToolTip(QStringLiteral("Como o vértice inicial é dado: coordenadas UTM E e N "
                                            "no fuso escolhido, ou latitude e longitude"));
    linha(QStringLiteral("&Partida em:"), CaixaPartida);
    CaixaY = new QLineEdit(grupoDados);
    CaixaX = new QLineEdit(grupoDados);
    // These two labels start empty because AjustaPartida, called at the end of the constructor,
    // writes them according to the kind of start.
    rotuloY_ = linha(QString(), CaixaY);
    rotuloX_ = linha(QString(), CaixaX);
    CaixaDatum = combo({});
    // Pedido casts the chosen index straight to DatumGeodesico, so the items must follow the order
    // of that enumeration and none may be put before them.
    for (const Datum& datum : Datums)
        CaixaDatum->addItem(Texto(std::string(datum.Nome)));
    CaixaDatum->setCurrentIndex(static_cast<int>(DatumGeodesico::Sirgas2000));
    linha(QStringLiteral("&Datum:"), CaixaDatum);
    // Item 0 takes the zone from the vertex's longitude; the zones follow from item 1, so item k
    // stands for zone 17 + k. Pedido undoes this same arithmetic.
    CaixaFuso = combo({QStringLiteral("Do vértice")});
    // The central meridian of a zone is zone * 6 - 183 degrees: -75 for zone 18 and -33 for zone
    // 25.
    for (int fuso = PrimeiroFuso; fuso <= UltimoFuso; ++fuso)
        CaixaFuso->addItem(QStringLiteral("%1 (MC %2)").arg(fuso).arg(
            Texto(TextoMeridiano(fuso * 6.0 - 183))));
    // Zone 23 is the starting choice: 23 - 18 + 1 = 6, the 1 being for the "Do vértice" item.
    CaixaFuso->setCurrentIndex(23 - PrimeiroFuso + 1);
    CaixaFuso->setToolTip(QStringLiteral("Fuso UTM do cálculo e do vértice; \"Do vértice\": o "
                                         "fuso da longitude do vértice inicial"));
    linha(QStringLiteral("Fu&so UTM:"), CaixaFuso);
    CaixaHemisferio = combo({QStringLiteral("Sul"), QStringLiteral("Norte")});
    linha(QStringLiteral("&Hemisfério:"), CaixaHemisferio);
    CaixaAltitude = new QLineEdit(QStringLiteral("0"), grupoDados);
    CaixaAltitude->setToolTip(QStringLiteral("Altitude média da área, em metros"));
    linha(QStringLiteral("Altit&ude (m):"), CaixaAltitude);
    // Pedido casts the index to NorteRumos, so these items must stay in the order of its
    // enumerators.
    CaixaNorteRumos = combo({QStringLiteral("Magnético"), QStringLiteral("Verdadeiro"),
                             QStringLiteral("Quadrícula"), QStringLiteral("Desconhecido")});
    CaixaNorteRumos->setToolTip(
        QStringLiteral("O norte dos rumos da escritura; desconhecido: calcula como magnético na "
                       "data da escritura e como verdadeiro, lado a lado"));
    linha(QStringLiteral("&Norte dos rumos:"), CaixaNorteRumos);
    CaixaModelo = new QComboBox(grupoDados);
    // The models' names whole.
    CaixaModelo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    linha(QStringLiteral("&Modelo:"), CaixaModelo);
    CaixaDataEscritura = CaixaDeData(grupoDados);
    CaixaDataEscritura->setToolTip(
        QStringLiteral("Data em que os rumos foram medidos (dd/mm/aaaa)"));
    linha(QStringLiteral("Data da esc&ritura:"), CaixaDataEscritura);
    CaixaDataAtual = CaixaDeData(grupoDados);
    CaixaDataAtual->setText(Texto(DataParaTexto(FormatoJanela(), Hoje())));
    CaixaDataAtual->setToolTip(QStringLiteral("Data dos rumos magnéticos de hoje"));
    linha(QStringLiteral("Ma&gnético atual em:"), CaixaDataAtual);
    // Grava reads this box by index: 1 is true north, 2 the present magnetic north, and anything
    // else the grid.
    CaixaNorteMemorial = combo({QStringLiteral("Quadrícula"), QStringLiteral("Verdadeiro"),
                                QStringLiteral("Magnético atual")});
    CaixaNorteMemorial->setToolTip(QStringLiteral("O norte dos azimutes do memorial exportado"));
    linha(QStringLiteral("A&zimutes do memorial:"), CaixaNorteMemorial);
    MarcaCompensar =
        new QCheckBox(QStringLiteral("Compensar o erro (regra da &bússola)"), grupoDados);
    // A check box has no separate label, so it spans both columns of its half row and does not go
    // through linha; the counter is advanced by hand. Here the position is 13, row 6 on the right,
    // and the next box gets 14, row 7 on the left.
    grade->addWidget(MarcaCompensar, posicao / 2, (posicao % 2) * 2, 1, 2);
    ++posicao;
    MarcaDistanciasQuadricula =
        new QCheckBox(QStringLiteral("Distâncias já na &quadrícula"), grupoDados);
    grade->addWidget(MarcaDistanciasQuadricula, posicao / 2, (posicao % 2) * 2, 1, 2);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
    // An empty row below the last one takes the spare height, so the filled rows stay together at
    // the top.
    grade->setRowStretch(posicao / 2 + 1, 1);
    topo->addWidget(grupoDados, 3);
    // grupoTopo was created without a parent; the scroll area becomes its owner here.
    rolagem->setWidget(grupoTopo);
    new LadoALado(rolagem, topo);
    new PrimeiraDivisao(this, divisor, rolagem);
    // A box reached by its Alt+letter scrolls into sight too (Tab already does).
    connect(qApp, &QApplication::focusChanged, rolagem, [rolagem](QWidget*, QWidget* nova) {
        // The new widget is null when focus leaves the application. The signal covers the whole
        // application, so widgets outside the scrolled part are passed over. The scroll area is
        // the connection's context, which ends the connection when it is destroyed.
        if (nova && rolagem->widget()->isAncestorOf(nova))
            rolagem->ensureWidgetVisible(nova);
    });

    auto* grupoResultado = new QWidget(divisor);
    auto* resultado = new QVBoxLayout(grupoResultado);
    resultado->setContentsMargins(0, 0, 0, 0);
    aviso_ = new QLabel(grupoResultado);
    aviso_->setWordWrap(true);
    aviso_->setStyleSheet(QStringLiteral("color: #a00000;"));
    aviso_->hide();
    resultado->addWidget(aviso_);

    // The results.
    auto* escolhas = new QHBoxLayout;
    CaixaLeitura = new QComboBox(grupoResultado);
    CaixaLeitura->addItems({QStringLiteral("Rumos lidos como magnéticos"),
                            QStringLiteral("Rumos lidos como verdadeiros")});
    CaixaLeitura->setToolTip(QStringLiteral("Com o norte desconhecido, a figura em cada leitura"));
    // Stays off until a result with two readings arrives; Terminado decides that after each
    // calculation.
    CaixaLeitura->setEnabled(false);
    auto* rotuloLeitura = new QLabel(QStringLiteral("Leitura:"), grupoResultado);
    rotuloLeitura->setBuddy(CaixaLeitura);
    MarcaFiguraCompensada =
        new QCheckBox(QStringLiteral("Desenhar a figura compensada (tracejada)"), grupoResultado);
    MarcaFiguraCompensada->setChecked(true);
    escolhas->addWidget(rotuloLeitura);
    escolhas->addWidget(CaixaLeitura);
    escolhas->addSpacing(12);
    escolhas->addWidget(MarcaFiguraCompensada);
    escolhas->addStretch();
    resultado->addLayout(escolhas);

    Abas = new QTabWidget(grupoResultado);
    TabelaResultado = TabelaSoLeitura(Abas);
    TabelaResultado->setObjectName(QStringLiteral("TabelaResultado"));
    TabelaVertices = TabelaSoLeitura(Abas);
    Quadro = new GuiQuadroPoligonal(Abas);
    TextoRelatorio = new QPlainTextEdit(Abas);
    TextoRelatorio->setReadOnly(true);
    TextoRelatorio->setLineWrapMode(QPlainTextEdit::NoWrap);
    TextoRelatorio->setFont(FonteFixa(13));
    Abas->addTab(TabelaResultado, QStringLiteral("Lados"));
    Abas->addTab(TabelaVertices, QStringLiteral("Vértices"));
    Abas->addTab(Quadro, QStringLiteral("Desenho"));
    Abas->addTab(TextoRelatorio, QStringLiteral("Relatório"));
    // The closure beside the tables.
    auto* grupoFecho = new QGroupBox(QStringLiteral("Fechamento e área"), grupoResultado);
    auto* fecho = new QVBoxLayout(grupoFecho);
    // The text scrolls where the group is too low for it.
    auto* rolagemFecho = new QScrollArea(grupoFecho);
    rolagemFecho->setFrameShape(QFrame::NoFrame);
    rolagemFecho->setWidgetResizable(true);
    rolagemFecho->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RotuloFechamento = new QLabel;
    RotuloFechamento->setWordWrap(true);
    RotuloFechamento->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    RotuloFechamento->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The width is measured on a sample of a long closure line, so that such a line fits without
    // wrapping in whatever font is in use.
    RotuloFechamento->setMinimumWidth(RotuloFechamento->fontMetrics().horizontalAdvance(
        QStringLiteral("Erro linear de fechamento: 0,616 m, azimute")));
    rolagemFecho->setWidget(RotuloFechamento);
    // The horizontal scroll bar is off, so the vertical bar's width is added here; without it, the
    // bar would take its space from the text.
    rolagemFecho->setMinimumWidth(RotuloFechamento->minimumWidth() +
                                  rolagemFecho->verticalScrollBar()->sizeHint().width());
    fecho->addWidget(rolagemFecho, 1);
    auto* tabelas = new QHBoxLayout;
    tabelas->addWidget(Abas, 1);
    tabelas->addWidget(grupoFecho);
    resultado->addLayout(tabelas, 1);
    // When the window grows, the extra height goes to the results and the typed part keeps its
    // own.
    divisor->setStretchFactor(0, 0);
    divisor->setStretchFactor(1, 1);

    auto* botoes = new QHBoxLayout;
    auto* ajuda = new QPushButton(QStringLiteral("A&juda"), this);
    BotaoCalcular = new QPushButton(QStringLiteral("&Calcular"), this);
    BotaoExportar = new QPushButton(QStringLiteral("E&xportar..."), this);
    BotaoExportar->setToolTip(
        GravaSig() ? QStringLiteral("Grava o relatório, o CSV, o memorial ou arquivos SIG "
                                    "(GeoPackage, GeoJSON, KML, Shapefile)")
                   : QStringLiteral("Grava o relatório, o CSV ou o memorial (arquivos SIG: ") +
                         QString::fromUtf8(MotivoSemSig()) + QStringLiteral(")"));
    BotaoExportar->setEnabled(false);
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    for (QPushButton* botao : {ajuda, BotaoExportar, fechar})
        botao->setAutoDefault(false);
    BotaoCalcular->setDefault(true);
    botoes->addWidget(ajuda);
    botoes->addStretch();
    botoes->addWidget(BotaoCalcular);
    botoes->addWidget(BotaoExportar);
    botoes->addWidget(fechar);
    layout->addLayout(botoes);
    Barra = new QStatusBar(this);
    Barra->setSizeGripEnabled(false);
    layout->addWidget(Barra);

    modelos_ = std::make_unique<GuiCaixaModelo>(CaixaModelo);
    calculo_ = new GuiCalculoPoligonal(this);

    SaveDialog = new QFileDialog(this, QStringLiteral("Exportar poligonal"));
    SaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog->setOption(QFileDialog::DontUseNativeDialog);
    QStringList filtros{QStringLiteral("Relatório (*.txt)"),
                        QStringLiteral("Memorial descritivo (*.txt)"),
                        QStringLiteral("CSV para planilha (*.csv)")};
    // The GIS formats are offered only where GravaSig says they can be written, the same test that
    // picks the export button's tooltip.
    if (GravaSig())
        filtros << QStringLiteral("GeoPackage (*.gpkg)") << QStringLiteral("GeoJSON (*.geojson)")
                << QStringLiteral("KML (*.kml)") << QStringLiteral("Shapefile (*.shp)");
    SaveDialog->setNameFilters(filtros);
    SaveDialog->selectFile(QStringLiteral("poligonal.txt"));

    // Connected after the boxes were filled, so filling them ran no slot on a half-built window.
    connect(CaixaPartida, &QComboBox::currentIndexChanged, this, &GuiJanelaPoligonal::AjustaPartida);
    connect(acrescentar, &QPushButton::clicked, TabelaLados, &GuiTabelaLados::AcrescentaLinha);
    connect(remover, &QPushButton::clicked, TabelaLados, &GuiTabelaLados::RemoveLinhas);
    connect(colar, &QPushButton::clicked, this, [this] {
        TabelaLados->setFocus();
        TabelaLados->Cola(QGuiApplication::clipboard()->text());
    });
    connect(BotaoCalcular, &QPushButton::clicked, this, &GuiJanelaPoligonal::Calcula);
    connect(BotaoExportar, &QPushButton::clicked, this, &GuiJanelaPoligonal::Exporta);
    connect(fechar, &QPushButton::clicked, this, &QDialog::close);
    connect(ajuda, &QPushButton::clicked, this, [this] { AbreAjuda(this, QLatin1String(PaginaAjuda)); });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { AbreAjuda(this, QLatin1String(PaginaAjuda)); });
    connect(calculo_, &GuiCalculoPoligonal::Terminado, this, &GuiJanelaPoligonal::Terminado);
    connect(CaixaLeitura, &QComboBox::currentIndexChanged, this, &GuiJanelaPoligonal::MostraLeitura);
    connect(MarcaFiguraCompensada, &QCheckBox::toggled, this, &GuiJanelaPoligonal::MostraLeitura);

    // Tab goes down the sides, then down the boxes, then to the results.
    QWidget* const ordem[] = {TabelaLados, acrescentar, remover, colar, CaixaVerticeInicial, CaixaPartida,
                 CaixaY, CaixaX, CaixaDatum, CaixaFuso, CaixaHemisferio, CaixaAltitude,
                 CaixaNorteRumos, CaixaDataEscritura, CaixaDataAtual, CaixaModelo, MarcaCompensar,
                 MarcaDistanciasQuadricula, CaixaNorteMemorial, BotaoCalcular, CaixaLeitura,
                 MarcaFiguraCompensada, Abas, TabelaResultado, BotaoExportar, fechar, ajuda};
    // setTabOrder links one pair at a time, so the pairs must be set from first to last to form a
    // single chain.
    for (std::size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
    // No signal has set the start's labels and tooltips yet, so the first adjustment is made by a
    // direct call.
    AjustaPartida();
    Barra->showMessage(QStringLiteral("Digite ou cole os lados, o vértice inicial e a data da "
                                      "escritura; depois, Calcular."));
    TamanhoNaTela(this, QSize(1180, 760));
}

GuiJanelaPoligonal::~GuiJanelaPoligonal() {
    // The child widgets are deleted by QWidget's destructor, after this class's own members are
    // gone. A change signalled by one of them during that time would run a slot on a partly
    // destroyed window, so the three whose signals lead to AjustaPartida or MostraLeitura are cut
    // off first.
    CaixaPartida->disconnect(this);
    CaixaLeitura->disconnect(this);
    MarcaFiguraCompensada->disconnect(this);
}

bool GuiJanelaPoligonal::GravaSig() {
    return ModuloGisPresente();
}

// E and N on a zone, or latitude and longitude: the boxes' labels, and the
// zone's first item only for a geodetic start.
void GuiJanelaPoligonal::AjustaPartida() {
    const bool geodesica = CaixaPartida->currentIndex() == 1;
    rotuloY_->setText(geodesica ? QStringLiteral("La&titude:") : QStringLiteral("Nor&te (m):"));
    rotuloX_->setText(geodesica ? QStringLiteral("Longitud&e:") : QStringLiteral("&Este (m):"));
    CaixaY->setToolTip(geodesica ? QStringLiteral("Ex.: -22°18'30\" ou 22°18'30\" S ou -22,1830")
                                 : QStringLiteral("Coordenada N em metros, ex.: 7.530.000,00"));
    CaixaX->setToolTip(geodesica ? QStringLiteral("Ex.: -49°04'10\" ou 49°04'10\" W ou -49,0410")
                                 : QStringLiteral("Coordenada E em metros, ex.: 695.000,00"));
    // A geodetic start has no use for the hemisphere box, and Pedido does not read it in that
    // case.
    CaixaHemisferio->setEnabled(!geodesica);
    // Plane coordinates have no longitude from which to find the zone, so "Do vértice" gives way
    // to zone 23. The item can still be picked afterwards, and Pedido then refuses it.
    if (!geodesica && CaixaFuso->currentIndex() == 0)
        CaixaFuso->setCurrentIndex(23 - PrimeiroFuso + 1);
}

// Reads the boxes in a fixed order and throws at the first one refused, so one error is reported
// at a time. It changes nothing in the window; marking and focusing are left to Calcula.
PedidoPoligonal GuiJanelaPoligonal::Pedido() const {
    PedidoPoligonal pedido;
    pedido.Datum = static_cast<DatumGeodesico>(CaixaDatum->currentIndex());
    pedido.Sistema = TipoCoordenada::Utm;
    pedido.InicioGeodesico = CaixaPartida->currentIndex() == 1;
    // Only the fields of the chosen kind of start are filled; the others keep the defaults of
    // PedidoPoligonal.
    if (pedido.InicioGeodesico) {
        pedido.Latitude = LeCaixa(CaixaY, [](const std::string& t) {
            return LeAnguloTexto(FormatoJanela(), t, EixoAngulo::Latitude, 90, "latitude");
        });
        pedido.Longitude = LeCaixa(CaixaX, [](const std::string& t) {
            return LeAnguloTexto(FormatoJanela(), t, EixoAngulo::Longitude, 180, "longitude");
        });
    } else {
        pedido.Norte = LeCaixa(CaixaY, [](const std::string& t) {
            // Empty text gets its own message, which tells the user what to type, before the
            // number reader sees it.
            if (t.empty())
                throw ErroCampo("norte", "digite a coordenada N do vértice inicial em metros.");
            return LeNumeroDigitado(FormatoJanela(), t, "norte");
        });
        pedido.Este = LeCaixa(CaixaX, [](const std::string& t) {
            if (t.empty())
                throw ErroCampo("este", "digite a coordenada E do vértice inicial em metros.");
            return LeNumeroDigitado(FormatoJanela(), t, "este");
        });
        pedido.Hemisferio =
            CaixaHemisferio->currentIndex() == 1 ? Hemisferio::Norte : Hemisferio::Sul;
        if (CaixaFuso->currentIndex() == 0)
            throw ErroNaCaixa("Fuso: escolha o fuso das coordenadas E e N.", CaixaFuso);
    }
    // Turns the item back into a meridian: index 6 is zone 18 + 6 - 1 = 23, and 23 * 6 - 183 =
    // -45. Index 0, which gets this far only with a geodetic start, leaves the field unset.
    if (CaixaFuso->currentIndex() > 0)
        pedido.MeridianoCentral = (PrimeiroFuso + CaixaFuso->currentIndex() - 1) * 6.0 - 183;
    pedido.Altitude = LeCaixa(CaixaAltitude, [](const std::string& t) {
        // An empty altitude counts as sea level. The literal must be 0.0 and not 0, because both
        // returns of the lambda have to deduce the same type.
        if (t.empty())
            return 0.0;
        const double metros = LeNumeroDigitado(FormatoJanela(), t, "altitude");
        ConfereAltitude(metros, "altitude");
        return metros;
    });
    pedido.VerticeInicial = Utf8(CaixaVerticeInicial->text().trimmed());
    if (pedido.VerticeInicial.empty())
        pedido.VerticeInicial = "V1";
    pedido.NorteDosRumos = static_cast<NorteRumos>(CaixaNorteRumos->currentIndex());
    // An unknown north counts as magnetic here because one of its two readings is magnetic and
    // needs the date of the deed.
    const bool magnetico = pedido.NorteDosRumos == NorteRumos::Magnetico ||
                           pedido.NorteDosRumos == NorteRumos::Desconhecido;
    // An untouched mask still shows its slashes, so they are removed before the test for
    // emptiness.
    const bool semData = TextoDaData(CaixaDataEscritura).remove(QLatin1Char('/')).trimmed().isEmpty();
    if (magnetico && semData)
        throw ErroNaCaixa("Data da escritura: rumos magnéticos precisam da data em que foram "
                          "medidos (dd/mm/aaaa).",
                          CaixaDataEscritura);
    // For true or grid bearings the date may be left out, but one that was typed is still read and
    // refused if invalid.
    if (!semData)
        pedido.DataRumos = LeCaixa(CaixaDataEscritura, [this](const std::string&) {
            return TextoParaData(FormatoJanela(), Utf8(TextoDaData(CaixaDataEscritura)));
        });
    // Read for every request, whichever north the bearings have.
    pedido.DataAtual = LeCaixa(CaixaDataAtual, [this](const std::string&) {
        return TextoParaData(FormatoJanela(), Utf8(TextoDaData(CaixaDataAtual)));
    });
    // The box says the distances are already on the grid, so ticking it turns the reduction off.
    pedido.ReduzDistancias = !MarcaDistanciasQuadricula->isChecked();
    pedido.Compensar = MarcaCompensar->isChecked();
    try {
        pedido.Lados = LeLados(TabelaLados->TextoDosLados(), NomeDaTabela, false);
    } catch (const ErroLinha& erro) {
        throw ErroNaCaixa(erro.what(), TabelaLados, static_cast<int>(erro.Linha) - 1);
    }
    return pedido;
}

void GuiJanelaPoligonal::Marca(QWidget* caixa) {
    // At most one widget is marked at a time: the previous mark goes before the new one is set,
    // and null only clears. The table is remembered but not marked as a box, since Calcula selects
    // the faulty row instead.
    if (marcada_)
        MarcaInvalida(marcada_, false);
    marcada_ = caixa;
    if (caixa && caixa != TabelaLados)
        MarcaInvalida(caixa, true);
}

void GuiJanelaPoligonal::Calcula() {
    // The calculation ends later, with a signal, so a second request during one is ignored.
    if (calculo_->Ocupado())
        return;
    PedidoPoligonal pedido;
    try {
        pedido = Pedido();
    } catch (const ErroNaCaixa& erro) {
        // This handler comes first because only ErroNaCaixa knows the widget and the row; the
        // general one below can only show the message. Either way nothing is started and the
        // earlier results stay on screen.
        Marca(erro.Caixa);
        if (erro.Linha >= 0)
            TabelaLados->selectRow(erro.Linha);
        erro.Caixa->setFocus();
        Barra->showMessage(Texto(erro.what()));
        return;
    } catch (const std::exception& erro) {
        Barra->showMessage(Texto(erro.what()));
        return;
    }
    // Reached only when every box was read, so the mark of an earlier refusal is removed here.
    Marca(nullptr);
    // A null choice stands for the automatic model. The model is passed on by name, not by
    // pointer.
    const ModeloCampo* escolhido = modelos_->Escolhido();
    const std::string escolha = escolhido ? escolhido->Nome : std::string(NomeAutomatico);
    calculo_->Inicia(pedido, escolha);
    // Disabled after Inicia returns and enabled again by Terminado, so this order relies on the
    // signal coming after Inicia has returned.
    BotaoCalcular->setEnabled(false);
    Barra->showMessage(QStringLiteral("Calculando %1 lados...").arg(pedido.Lados.size()));
}

void GuiJanelaPoligonal::Terminado() {
    BotaoCalcular->setEnabled(true);
    const PoligonalCalculada& calculada = calculo_->Ultima();
    // On failure the button is already usable again, and the previous tables, drawing and report
    // stay, along with the export button's state. Calculado is emitted on this path too, so a
    // listener must not take it as proof of success.
    if (!calculada.Resultado) {
        Barra->showMessage(calculada.Erro);
        emit Calculado();
        return;
    }
    // Quadro holds the window's only stored result: Resultado, Relatorio, MostraLeitura and Grava
    // all read it there. It and notas_ must therefore be set before the report and the reading are
    // shown below.
    Quadro->Resultado = calculada.Resultado;
    notas_ = calculada.Notas;
    QString avisos;
    for (const std::string& aviso : calculada.Avisos)
        avisos += Texto(aviso).trimmed() + QLatin1Char('\n');
    aviso_->setText(avisos.trimmed());
    aviso_->setVisible(!avisos.isEmpty());
    const bool duas = calculada.Resultado->Leituras.size() > 1;
    {
        // Going back to item 0 would otherwise call MostraLeitura from inside this block; it is
        // called once below, when everything is ready. With two readings, the user's choice from
        // the previous calculation is kept.
        const QSignalBlocker bloqueio(CaixaLeitura);
        if (!duas)
            CaixaLeitura->setCurrentIndex(0);
        CaixaLeitura->setEnabled(duas);
    }
    MarcaFiguraCompensada->setEnabled(calculada.Resultado->Leituras.front().Compensada);
    TextoRelatorio->setPlainText(Texto(Relatorio()));
    MostraLeitura();
    BotaoExportar->setEnabled(true);
    // The message quotes the first reading, even when the box has the second one on show.
    const LeituraPoligonal& leitura = calculada.Resultado->Leituras.front();
    Barra->showMessage(QStringLiteral("Poligonal calculada: %1 lados, erro de fechamento %2 m.")
                           .arg(leitura.Lados.size())
                           .arg(Texto(NumeroVirgula(leitura.Fecho.Erro, 3, true))));
    emit Calculado();
}

// The tables, the closure and the drawing of the reading chosen.
void GuiJanelaPoligonal::MostraLeitura() {
    const auto& resultado = Quadro->Resultado;
    // The combo box and the check box call this slot as well, possibly before the first
    // calculation.
    if (!resultado)
        return;
    // Keeps the index inside the readings: no selection (-1) becomes 0, and index 1 with a single
    // reading becomes min(1, 0) = 0. At least one reading is required, since size() - 1 would wrap
    // around on an empty list.
    const std::size_t indice =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(CaixaLeitura->currentIndex(), 0)),
                              resultado->Leituras.size() - 1);
    const LeituraPoligonal& leitura = resultado->Leituras[indice];
    PreencheTabela(TabelaResultado, TabelaLadosPoligonal(leitura));
    PreencheTabela(TabelaVertices, TabelaVerticesPoligonal(leitura));
    RotuloFechamento->setText(Texto(TextoFechamento(*resultado, leitura)).trimmed());
    Quadro->Opcoes.Leitura = indice;
    // The check box may stay ticked while disabled, so the reading itself must also have a
    // compensated figure.
    Quadro->Opcoes.Compensada = leitura.Compensada && MarcaFiguraCompensada->isChecked();
    Quadro->update();
}

const std::optional<ResultadoPoligonal>& GuiJanelaPoligonal::Resultado() const {
    return Quadro->Resultado;
}

std::string GuiJanelaPoligonal::Relatorio() const {
    // Gives an empty string before the first successful calculation. The text covers the whole
    // result, so it does not change with the reading chosen.
    return Resultado() ? RelatorioPoligonal(*Resultado(), notas_) : std::string();
}

void GuiJanelaPoligonal::Grava(const QString& arquivo, bool memorial) const {
    // Thrown rather than ignored, so that a caller never takes a missing file for a written one.
    if (!Resultado())
        throw ErroPexal("Calcule a poligonal antes de exportar.");
    const ResultadoPoligonal& resultado = *Resultado();
    // The extension decides before the memorial flag does: a name ending in .csv gets the CSV even
    // with the memorial filter selected. The flag only separates the memorial from the report, for
    // text files and for extensions that give no format.
    const std::optional<FormatoSaidaLote> formato = FormatoDaExtensao(Utf8(arquivo));
    if (formato == FormatoSaidaLote::Csv) {
        GravaArquivo(arquivo, CsvPoligonal(resultado));
    } else if (formato && formato != FormatoSaidaLote::Texto) {
        // The GIS module is asked for only on this branch, so text and CSV exports do not depend
        // on it.
        CarregaModuloGis().GravaPoligonal(Utf8(arquivo), *formato, resultado);
    } else if (memorial) {
        OpcoesMemorial opcoes;
        opcoes.Norte = CaixaNorteMemorial->currentIndex() == 1   ? NorteAzimute::Verdadeiro
                       : CaixaNorteMemorial->currentIndex() == 2 ? NorteAzimute::Magnetico
                                                                 : NorteAzimute::Quadricula;
        // Horizontal distances go with true and magnetic azimuths; grid azimuths are the one case
        // where the option is off.
        opcoes.DistanciasHorizontais = opcoes.Norte != NorteAzimute::Quadricula;
        GravaArquivo(arquivo, MemorialDaPoligonal(resultado, opcoes));
    } else {
        GravaArquivo(arquivo, Relatorio());
    }
}

void GuiJanelaPoligonal::Exporta() {
    const auto arquivo = ArquivoParaExportar(*SaveDialog);
    // No name came back from the dialog, so nothing is written and the status bar keeps its
    // message.
    if (!arquivo)
        return;
    // The report and the memorial both end in .txt, so only the filter tells them apart. The
    // prefix must match the filter name given in the constructor; renaming it there alone would
    // make every memorial come out as a report.
    const bool memorial = SaveDialog->selectedNameFilter().startsWith(QStringLiteral("Memorial"));
    ExecutaTratador([this](const QString& m) { MostraErro(this, m); },
                    [&] {
                        // The message follows the writing, so an exception from Grava skips it and
                        // the status bar does not announce a file that was not written.
                        Grava(*arquivo, memorial);
                        Barra->showMessage(QStringLiteral("Gravado em ") +
                                           QDir::toNativeSeparators(*arquivo));
                    });
}

GuiJanelaPoligonal* AbrePoligonal(TForm1& principal) {
    // Looks for an existing window by type among the direct children, so no separate pointer has
    // to be kept. The main window is the parent and owns it; closing only hides it, and the sides
    // and results are still there at the next opening.
    auto* janela =
        principal.findChild<GuiJanelaPoligonal*>(QString(), Qt::FindDirectChildrenOnly);
    if (!janela)
        janela = new GuiJanelaPoligonal(&principal);
    MostraNaFrente(janela);
    return janela;
}
