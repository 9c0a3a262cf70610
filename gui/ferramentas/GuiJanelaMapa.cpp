// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ferramentas/GuiJanelaMapa.h"

#include "gui/comum/GuiFontes.h"
#include "ponto/Calculo.h"
#include "geomag/DataParaAno.h"
#include "desenho/Exportacao.h"
#include "gui/ferramentas/GuiDialogoExportar.h"
#include "gui/comum/GuiComportamentoJanelas.h"
#include "gui/comum/GuiDisposicao.h"
#include "gui/comum/GuiErros.h"
#include "gui/comum/GuiFormato.h"
#include "gui/comum/GuiMarcaInvalida.h"
#include "gui/janelas/TForm1.h"
#include "text/Datas.h"
#include "text/FormatoRegional.h"
#include "text/Sexagesimal.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <thread>

using namespace pexal;

namespace {

// Dialog with a map of magnetic declination for a date, a model and a datum. Changes of date,
// model or origin go through Recalcula to Desenha, which validates the date, computes the isogonic
// lines only when an input changed, and puts the result in the map widget's Desenho. Painting and
// export both read that data. Mouse moves over the map come back as geographic positions, whose
// declination is shown in the status bar. AbreMapa reuses one window per main window.
constexpr double IntervaloIsogonas = 1; // degrees

QString Texto(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString Gms(double graus) {
    return Texto(FormataGms(4, graus)).trimmed();
}

std::chrono::year_month_day Hoje() {
    const QDate hoje = QDate::currentDate();
    return std::chrono::year{hoje.year()} /
           std::chrono::month{static_cast<unsigned>(hoje.month())} /
           std::chrono::day{static_cast<unsigned>(hoje.day())};
}

} // namespace

GuiQuadroMapa::GuiQuadroMapa(QWidget* parent) : QWidget(parent) {
    setMinimumSize(480, 480);
    // Without tracking, Qt sends move events only while a button is held, and the position readout
    // would not follow the pointer.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

// Built anew on each use from the same area and rectangle that paintEvent passes to PintaMapa, so
// pointer positions stay right after the window is resized.
ProjecaoMapa GuiQuadroMapa::Projecao() const {
    return ProjecaoMapa(Desenho.Area, QRectF(rect()));
}

void GuiQuadroMapa::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    PintaMapa(pintor, Desenho, QRectF(rect()));
}

void GuiQuadroMapa::mouseMoveEvent(QMouseEvent* evento) {
    emit Sobre(Projecao().Geografico(evento->position()));
}

void GuiQuadroMapa::leaveEvent(QEvent*) {
    // An empty position tells the window that the pointer left the map, and MostraPosicao then
    // clears the status bar.
    emit Sobre(std::nullopt);
}

GuiJanelaMapa::GuiJanelaMapa(QWidget* parent) : QDialog(parent), data_(Hoje()) {
    AplicaFontesJanelaFerramenta(this);
    setWindowTitle(QStringLiteral("Mapa de declinação"));
    auto* layout = new QVBoxLayout(this);

    auto* escolhas = new QHBoxLayout;
    auto* rotuloData = new QLabel(QStringLiteral("&Data:"), this);
    CaixaData = new QLineEdit(this);
    CaixaData->setInputMask(MascaraData());
    CaixaData->setToolTip(QStringLiteral("Data do mapa (dd/mm/aaaa); Enter desenha de novo"));
    // Room for one digit more than a full date, plus 16 pixels for the frame and margins.
    CaixaData->setFixedWidth(
        CaixaData->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    rotuloData->setBuddy(CaixaData);
    auto* rotuloModelo = new QLabel(QStringLiteral("&Modelo:"), this);
    CaixaModelo = new QComboBox(this);
    rotuloModelo->setBuddy(CaixaModelo);
    escolhas->addWidget(rotuloData);
    escolhas->addWidget(CaixaData);
    escolhas->addSpacing(12);
    escolhas->addWidget(rotuloModelo);
    escolhas->addWidget(CaixaModelo, 1);
    layout->addLayout(escolhas);

    aviso_ = new QLabel(this);
    aviso_->setWordWrap(true);
    aviso_->setStyleSheet(QStringLiteral("color: #a00000;"));
    aviso_->hide();
    layout->addWidget(aviso_);

    quadro_ = new GuiQuadroMapa(this);
    quadro_->Desenho.Paises = ContornosAmericaDoSul();
    layout->addWidget(quadro_, 1);

    auto* botoes = new QHBoxLayout;
    auto* exportar = new QPushButton(QStringLiteral("&Exportar..."), this);
    exportar->setToolTip(ExportaSvg ? QStringLiteral("Grava o mapa em PNG, SVG ou PDF")
                                    : QStringLiteral("Grava o mapa em PNG ou PDF"));
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    // Buttons in a QDialog are auto-default, so Enter in the date box, which should redraw the
    // map, would also click one of them.
    exportar->setAutoDefault(false);
    fechar->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(exportar);
    botoes->addWidget(fechar);
    layout->addLayout(botoes);
    Barra = new QStatusBar(this);
    Barra->setSizeGripEnabled(false);
    layout->addWidget(Barra);

    // Made before the signals are connected, so a change it makes to the combo box cannot start a
    // calculation in a half-built window.
    modelos_ = std::make_unique<GuiCaixaModelo>(CaixaModelo);
    CaixaData->setText(Texto(DataParaTexto(FormatoJanela(), data_)));

    connect(CaixaData, &QLineEdit::editingFinished, this, &GuiJanelaMapa::Recalcula);
    connect(CaixaModelo, &QComboBox::currentIndexChanged, this, &GuiJanelaMapa::Recalcula);
    connect(quadro_, &GuiQuadroMapa::Sobre, this, &GuiJanelaMapa::MostraPosicao);
    connect(exportar, &QPushButton::clicked, this, &GuiJanelaMapa::Exporta);
    connect(fechar, &QPushButton::clicked, this, &QDialog::close);

    SaveDialog = new QFileDialog(this, QStringLiteral("Exportar mapa"));
    SaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    QStringList filtros{QStringLiteral("PNG (*.png)"), QStringLiteral("PDF (*.pdf)")};
    // Inserted after PNG, so PNG remains the first filter whether or not SVG is available.
    if (ExportaSvg)
        filtros.insert(1, QStringLiteral("SVG (*.svg)"));
    SaveDialog->setNameFilters(filtros);
    SaveDialog->setOption(QFileDialog::DontUseNativeDialog);
    TamanhoNaTela(this, QSize(760, 820));
}

// The boxes lose the focus while the widgets are taken down, after this part
// of the window is gone: their signals must not reach it then.
GuiJanelaMapa::~GuiJanelaMapa() {
    CaixaData->disconnect(this);
    CaixaModelo->disconnect(this);
    quadro_->disconnect(this);
}

void GuiJanelaMapa::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // The first map is computed only when the window is shown, unless DefineOrigem already did it.
    // An invalid date leaves calculado_ false, so the next showing tries again.
    if (!calculado_)
        Recalcula();
}

// Depends on data_: the model is the one that serves that date's year, so data_ must be up to date
// before this is called.
const ModeloCampo& GuiJanelaMapa::Modelo() const {
    return modelos_->ModeloDoAno(AnoDaData(data_));
}

void GuiJanelaMapa::DefineOrigem(std::chrono::year_month_day data, DatumGeodesico datum,
                                 std::optional<PontoGeografico> ponto) {
    // The datum, the point and the date text are all in place before the single Recalcula at the
    // end, which reads them.
    datum_ = datum;
    quadro_->Desenho.Ponto = ponto;
    {
        const QSignalBlocker bloqueio(CaixaData);
        CaixaData->setText(Texto(DataParaTexto(FormatoJanela(), data)));
    }
    Recalcula();
}

void GuiJanelaMapa::Recalcula() {
    // Errors go to the status bar rather than to a box, since this also runs each time the date
    // box loses the focus.
    ExecutaTratador([this](const QString& m) { Barra->showMessage(m); }, [this] { Desenha(); });
}

void GuiJanelaMapa::Desenha() {
    std::chrono::year_month_day data;
    // Unfilled positions of the input mask can show as underscores; they become blanks before the
    // date is parsed.
    const QString texto = CaixaData->displayText().replace(QLatin1Char('_'), QLatin1Char(' '));
    try {
        data = TextoParaData(FormatoJanela(), texto.toStdString());
    } catch (const std::exception& erro) {
        // On a bad date the box is marked and the reason shown, while data_ and the map drawn
        // before stay as they were.
        MarcaInvalida(CaixaData, true);
        Barra->showMessage(Texto(erro.what()));
        return;
    }
    MarcaInvalida(CaixaData, false);
    const std::chrono::year_month_day anterior = data_;
    // Assigned before Modelo() is called, because the model is chosen by the year of data_; the
    // previous date is kept for the comparison below.
    data_ = data;
    const double ano = AnoDaData(data_);
    const ModeloCampo& campo = Modelo();
    // Leaving the date box unchanged, or the same date and point again: no new grid.
    if (calculado_ && data_ == anterior && &campo == campoDesenhado_ && datum_ == datumDesenhado_) {
        // Still repaints, because DefineOrigem may have changed the marked point, which needs no
        // new lines.
        quadro_->update();
        return;
    }
    QElapsedTimer relogio;
    relogio.start();
    // hardware_concurrency may return 0 when the count is unknown; the calculation then gets one
    // thread.
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    IsogonasArea isogonas =
        CalculaIsogonas(campo, datum_, ano, AreaMapa, IntervaloIsogonas, threads);
    // Nanoseconds to milliseconds; the status bar divides by 1000 again. For example, 1250000000
    // ns is kept as 1250 and shown as 1.25 s, with the regional separator.
    tempoCalculo_ = static_cast<double>(relogio.nsecsElapsed()) / 1e6;

    DadosMapa& mapa = quadro_->Desenho;
    mapa.Area = isogonas.Area;
    mapa.Isogonas = std::move(isogonas.Linhas);
    mapa.SeparadorDecimal = Texto(FormatoJanela().SeparadorDecimal);
    mapa.Titulo =
        QStringLiteral("Declinação magnética em ") + Texto(DataParaTexto(FormatoJanela(), data_));
    // The 1° in this text is written out by hand: a change to IntervaloIsogonas must be repeated
    // here.
    mapa.Subtitulo = QStringLiteral("Modelo ") + Texto(campo.Nome) + QStringLiteral(" · ") +
                     Texto(std::string(DadosDoDatum(datum_).Nome)) +
                     QStringLiteral(" · isogônicas a cada 1°");
    // From here on the map is valid, and the model and datum recorded next are what later calls
    // compare with to skip the work.
    calculado_ = true;
    campoDesenhado_ = &campo;
    datumDesenhado_ = datum_;
    // The warning stays visible above the map while the date is outside the model's validity, and
    // is hidden again by the next map that needs none.
    if (const auto texto = AvisoDeValidade(campo, ano)) {
        aviso_->setText(Texto(*texto));
        aviso_->show();
    } else {
        aviso_->hide();
    }
    SaveDialog->selectFile(NomeArquivoMapa(data_));
    Barra->showMessage(QStringLiteral("Mapa calculado com o modelo ") + Texto(campo.Nome) +
                       QStringLiteral(" em ") +
                       QString::number(tempoCalculo_ / 1000, 'f', 2)
                           .replace(QLatin1Char('.'), Texto(FormatoJanela().SeparadorDecimal)) +
                       QStringLiteral(" s"));
    quadro_->update();
}

// Runs a full point calculation at altitude 0 for the pointer's place, with the map's date, datum
// and model, instead of reading a value off the drawn lines.
QString GuiJanelaMapa::TextoPosicao(PontoGeografico lugar) {
    PedidoPonto pedido;
    pedido.Data = data_;
    pedido.Datum = datum_;
    pedido.Tipo = TipoCoordenada::Geodesica;
    pedido.Latitude = lugar.Latitude;
    pedido.Longitude = lugar.Longitude;
    pedido.Altitude = 0;
    const auto r = CalculaPedido(FormatoJanela(), pedido, Modelo(), modelo_, {});
    return QStringLiteral("Latitude ") + Gms(lugar.Latitude) + QStringLiteral("   Longitude ") +
           Gms(lugar.Longitude) + QStringLiteral("   Declinação ") +
           Texto(r->TextoDeclinacao).trimmed();
}

void GuiJanelaMapa::MostraPosicao(std::optional<PontoGeografico> lugar) {
    if (!lugar) {
        Barra->clearMessage();
        return;
    }
    // Runs on every mouse move, so a failure is written in the status bar; a message box would
    // interrupt the pointer each time.
    ExecutaTratador([this](const QString& m) { Barra->showMessage(m); },
                    [&] { Barra->showMessage(TextoPosicao(*lugar)); });
}

void GuiJanelaMapa::Exporta() {
    // Proposed again at each export, since the dialog may still hold the name chosen the last
    // time.
    SaveDialog->selectFile(NomeArquivoMapa(data_));
    const auto arquivo = ArquivoParaExportar(*SaveDialog);
    if (!arquivo)
        return;
    ExecutaTratador([this](const QString& m) { MostraErro(this, m); },
                    [&] {
                        // The confirmation follows the export in the same handler, so an exception
                        // skips it and only the error is shown.
                        ExportaMapa(quadro_->Desenho, *arquivo);
                        Barra->showMessage(QStringLiteral("Mapa gravado em ") +
                                           QDir::toNativeSeparators(*arquivo));
                    });
}

GuiJanelaMapa* AbreMapa(TForm1& principal) {
    // Looks only among the main window's direct children, so a second request brings back the
    // existing map with its calculation; a new window belongs to the main window, which deletes
    // it.
    auto* janela = principal.findChild<GuiJanelaMapa*>(QString(), Qt::FindDirectChildrenOnly);
    if (!janela)
        janela = new GuiJanelaMapa(&principal);
    const EstadoCalculo& estado = principal.Estado();
    std::optional<PontoGeografico> ponto;
    // Latitude and longitude both 0 mean that no point was given, and the map gets no mark; a
    // point on the equator at longitude -50 is still marked. PontoGeografico takes the longitude
    // first.
    if (estado.Latitude != 0 || estado.Longitude != 0)
        ponto = PontoGeografico{estado.Longitude, estado.Latitude};
    // Comes before the window is shown: once this has computed the map, showEvent finds it ready
    // and does not calculate it a second time.
    janela->DefineOrigem(estado.DataCalculo, estado.Datum, ponto);
    MostraNaFrente(janela);
    return janela;
}
