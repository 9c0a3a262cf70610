// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/janelas/TForm1.h"

#include "geomag/DataParaAno.h"
#include "gui/ajuda/GuiAjuda.h"
#include "gui/comum/GuiCaixaModelo.h"
#include "gui/comum/GuiComportamentoJanelas.h"
#include "gui/comum/GuiDisposicao.h"
#include "gui/comum/GuiFontes.h"
#include "gui/comum/GuiFormato.h"
#include "gui/comum/GuiMemoLinhas.h"
#include "gui/estado/RotulosModelos.h"
#include "gui/estado/TextosJanelas.h"
#include "gui/ferramentas/GuiJanelaMapa.h"
#include "gui/ferramentas/GuiJanelaPoligonal.h"
#include "gui/janelas/TForm3.h"
#include "gui/janelas/TForm4.h"
#include "gui/janelas/TForm5.h"
#include "gui/principal/GuiCaixaData.h"
#include "gui/principal/GuiFerramentasDoPonto.h"
#include "gui/principal/GuiPaginaArquivo.h"
#include "lote/Arquivos.h"
#include "text/Datas.h"
#include "text/Sexagesimal.h"
#include "ui_TForm1.h"

#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <string>

using namespace pexal;

namespace {

constexpr int AlturaMinimaDaLista = 40; // pixels: the header and two lines

QString Texto(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
std::string Utf8(const QString& texto) {
    return texto.toStdString();
}

std::chrono::year_month_day ParaData(QDate data) {
    return std::chrono::year{data.year()} /
           std::chrono::month{static_cast<unsigned>(data.month())} /
           std::chrono::day{static_cast<unsigned>(data.day())};
}

// The combo items in domain terms: the datum box's items in the order of
// DatumGeodesico, the coordinate-type box's in the order of TipoCoordenada,
// and the hemisphere box's NORTE, SUL (the boxes hold only their items).
DatumGeodesico DatumDaCaixa(const QComboBox* caixa) {
    return static_cast<DatumGeodesico>(caixa->currentIndex());
}
TipoCoordenada TipoDaCaixa(const QComboBox* caixa) {
    return static_cast<TipoCoordenada>(caixa->currentIndex());
}
Hemisferio HemisferioDaCaixa(const QComboBox* caixa) {
    return caixa->currentIndex() == 1 ? Hemisferio::Sul : Hemisferio::Norte;
}
// The datum chosen last; SIRGAS 2000, Brazil's datum, for a new user.
QSettings Configuracoes() {
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("PEXAL"),
                     QStringLiteral("PEXAL"));
}
const QString ChaveDatum = QStringLiteral("Datum");
DatumGeodesico DatumSalvo() {
    const int indice = Configuracoes().value(ChaveDatum, -1).toInt();
    return indice >= 0 && indice <= static_cast<int>(DatumGeodesico::Sirgas2000)
               ? static_cast<DatumGeodesico>(indice)
               : DatumGeodesico::Sirgas2000;
}
void SalvaDatum(DatumGeodesico datum) {
    Configuracoes().setValue(ChaveDatum, static_cast<int>(datum));
}

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()) {
    // Most controls are boxes and labels: they are made in their font and the
    // few others change afterwards (a font change makes a combo box build its
    // list and a box lay out its text again).
    setFont(FonteCaixas());
    ui->setupUi(this);
    AplicaAtalhos(); // before the labels are widened: a label with a buddy hides its "&"
    RelataErro = [this](const QString& mensagem) { MostraErro(this, mensagem); };
    ConfirmaAviso = [this](const std::string& texto) { return MostraAviso(this, Texto(texto)); };
    ConfirmaSubstituicao = [this](const QString& arquivo) {
        const bool protegido = SomenteLeitura(Utf8(arquivo));
        return MostraPergunta(
            this, (protegido ? QStringLiteral("O arquivo de resultados já existe e é somente "
                                              "leitura:\n")
                             : QStringLiteral("O arquivo de resultados já existe:\n")) +
                      QDir::toNativeSeparators(arquivo) +
                      (protegido ? QStringLiteral("\n\nSubstituir mesmo assim?")
                                 : QStringLiteral("\n\nSubstituir o arquivo?")));
    };
    ConfirmaInterrupcao = [this] {
        return MostraPergunta(this, QStringLiteral("Um arquivo está sendo calculado.\n\n"
                                                   "Interromper o cálculo e fechar? As linhas já "
                                                   "calculadas ficam no arquivo .parcial."));
    };
    AplicaFontes();
    AlargaRotulos(this);
    AplicaParadas();
    caixaData = std::make_unique<GuiCaixaData>(ui->MaskEdit1, ui->BtCalendar, ui->centralwidget,
                                               ui->StatusBar1, estado.DataCalculo);
    caixaModelo = std::make_unique<GuiCaixaModelo>(ui->ComboBox5);
    if (const QString ignorados = caixaModelo->ArquivosIgnorados(); !ignorados.isEmpty())
        ui->StatusBar1->showMessage(QStringLiteral("Modelo ignorado: ") + ignorados);
    paginaArquivo = std::make_unique<GuiPaginaArquivo>(*this, *ui, estado);
    // The tools take the date and the point as the boxes show them now: a
    // half-typed date stops them, never the last valid one.
    ferramentas =
        std::make_unique<GuiFerramentasDoPonto>(*this, estado, *caixaModelo, modelo, [this] {
            estado.DataCalculo = caixaData->Le();
            LeCaixasAgora();
            return PedidoDoPonto();
        });

    LigaEventos();
    CriaMenus();
    FormCreate();
    DispoeNaTela(this, QPoint(247, 112));
    // The result list grows with the window; the buttons stay below it.
    AcompanhaTamanho(this, ui->Memo1,
                     {ui->Button1, ui->Button2, ui->Button3, ui->Button6, ui->Button4, ui->Button5},
                     AlturaMinimaDaLista);
}

// Arquivo, Ferramentas and Ajuda; the window grows by the bar's height so that
// the controls keep their places and sizes.
// Alt+letter of a label goes to its box; F1 opens the help.
void TForm1::AplicaAtalhos() {
    const std::pair<QLabel*, QWidget*> pares[] = {{ui->Label1, ui->ComboBox1},
                                                  {ui->Label2, ui->MaskEdit1},
                                                  {ui->Label9, ui->ComboBox2},
                                                  {ui->Label10, ui->Edit1},
                                                  {ui->Label4, ui->ComboBox4},
                                                  {ui->Label5, ui->ComboBox5},
                                                  {ui->Label13, ui->Edit2},
                                                  {ui->Label14, ui->Edit3},
                                                  {ui->Label15, ui->Edit4},
                                                  {ui->Label16, ui->Edit5},
                                                  {ui->Label17, ui->Edit6},
                                                  {ui->Label18, ui->Edit7},
                                                  {ui->LabelDeclQuadricula, ui->EditDeclQuadricula},
                                                  {ui->Label20, ui->Edit18},
                                                  {ui->Label3, ui->ComboBox3},
                                                  {ui->Label19, ui->Edit19}};
    for (const auto& [rotulo, caixa] : pares)
        rotulo->setBuddy(caixa);
    // F10 opens the menu bar's first menu, as in other programs.
    auto* menu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menu, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().value(0)); });
    auto* ajuda = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(ajuda, &QShortcut::activated, this, [this] { AbreAjuda(this); });
}

void TForm1::CriaMenus() {
    menuBar()->setFont(FonteJanela());
    QMenu* arquivo = menuBar()->addMenu(QStringLiteral("&Arquivo"));
    arquivo->addAction(QStringLiteral("&Calcular"), this, &TForm1::Button1Click);
    arquivo->addSeparator();
    arquivo->addAction(QStringLiteral("&Sair"), this, &QWidget::close);
    QMenu* menuFerramentas = menuBar()->addMenu(QStringLiteral("&Ferramentas"));
    menuFerramentas->addAction(QStringLiteral("&Azimutes"), this, &TForm1::AzimutesClick);
    menuFerramentas->addAction(QStringLiteral("&Diagrama de declinação"), this,
                               &TForm1::DiagramaClick);
    menuFerramentas->addAction(QStringLiteral("&Campo magnético"), this,
                               [this] { Executa([this] { ferramentas->MostraCampo(); }); });
    menuFerramentas->addAction(QStringLiteral("&Mapa de declinação"), this,
                               [this] { Executa([this] { AbreMapa(*this); }); });
    menuFerramentas->addAction(QStringLiteral("&Poligonal de escritura"), this,
                               [this] { Executa([this] { AbrePoligonal(*this); }); });
    QMenu* ajuda = menuBar()->addMenu(QStringLiteral("A&juda"));
    ajuda->addAction(QStringLiteral("&Conteúdo"), this, [this] { AbreAjuda(this); });
    resize(width(), height() + menuBar()->sizeHint().height());
}

TForm1::~TForm1() = default;

void TForm1::DefineJanelas(std::function<TForm3*()> meridiano, std::function<TForm4*()> carta,
                           std::function<TForm5*()> sobre) {
    form3 = std::move(meridiano);
    form4 = std::move(carta);
    form5 = std::move(sobre);
    cartaLigada = false;
}

TForm4* TForm1::Carta() {
    if (!form4)
        return nullptr;
    TForm4* janela = form4();
    if (!cartaLigada) {
        janela->PedeDiagrama = [this](double latitude, double longitude,
                                      const std::string& titulo) {
            Executa([&] {
                // The date as the box shows it now, as for every other action.
                estado.DataCalculo = caixaData->Le();
                if (const auto resultado = CalculoEm(latitude, longitude))
                    ferramentas->MostraDiagrama(*resultado, titulo);
            });
        };
        cartaLigada = true;
    }
    return janela;
}

// Boxes, labels and the page control: Arial 13 (set in the constructor); the
// window's own parts (the calendar button, the bars, the calendar): MS Sans
// Serif 11; the memo 10 (its header line fits unwrapped in Liberation Sans);
// the six large buttons: MS Sans Serif 16.
void TForm1::AplicaFontes() {
    for (QWidget* controle : std::initializer_list<QWidget*>{ui->BtCalendar, ui->StatusBar1})
        controle->setFont(FonteJanela());
    const QFont botoes = FonteMsSansSerif(16);
    for (QWidget* botao : std::initializer_list<QWidget*>{ui->Button1, ui->Button2, ui->Button3,
                                                          ui->Button6, ui->Button4, ui->Button5})
        botao->setFont(botoes);
    ui->Memo1->setFont(FonteMsSansSerif(10));
    ui->StatusBar1->setFixedHeight(20);
}

// Tab visits every control in reading order: the rows at the top, the page's
// tabs, the page's input column then its result column, the list, the buttons.
void TForm1::AplicaParadas() {
    const std::initializer_list<QWidget*> ordem = {
        ui->ComboBox5, ui->ComboBox1, ui->MaskEdit1, ui->BtCalendar, ui->ComboBox2, ui->Edit1,
        ui->ComboBox4, ui->PageControl1,
        // "Manual"
        ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit8, ui->Edit5, ui->Edit6, ui->Edit7,
        ui->EditDeclQuadricula,
        // "Arquivo"
        ui->Edit18, ui->Button9, ui->CheckBox1, ui->ComboBox3, ui->CheckBox2, ui->CheckBox3,
        ui->Edit19, ui->Button10, ui->BtCancelar, ui->Memo1, ui->Button1, ui->Button2, ui->Button3,
        ui->Button6, ui->Button4, ui->Button5};
    QWidget* anterior = nullptr;
    for (QWidget* controle : ordem) {
        controle->setFocusPolicy(Qt::StrongFocus);
        if (anterior)
            setTabOrder(anterior, controle);
        anterior = controle;
    }
    ui->ProgressBar1->setFocusPolicy(Qt::NoFocus);
    ui->PageControl1->tabBar()->setFocusPolicy(Qt::StrongFocus);
    // Enter and the arrows go from box to box: past the buttons beside a box
    // and the list of results, on to Calcular.
    for (QWidget* controle :
         std::initializer_list<QWidget*>{ui->BtCalendar, ui->Button9, ui->Button10, ui->Memo1})
        controle->setProperty(SemParadaDeEnter, true);
}

void TForm1::LigaEventos() {
    LigaCaixa(ui->Edit1, &TForm1::Edit1Enter, &TForm1::Edit1Exit, &TForm1::Edit1Click);
    LigaCaixa(ui->Edit2, &TForm1::Edit2Enter, &TForm1::Edit2Exit, &TForm1::Edit2Click);
    LigaCaixa(ui->Edit3, &TForm1::Edit3Enter, &TForm1::Edit3Exit, &TForm1::Edit3Click);
    LigaCaixa(ui->Edit4, &TForm1::Edit4Enter, &TForm1::Edit4Exit, &TForm1::Edit4Click);
    LigaCaixa(ui->MaskEdit1, &TForm1::MaskEdit1Enter, &TForm1::MaskEdit1Exit,
              &TForm1::MaskEdit1Click);
    ui->Memo1->viewport()->installEventFilter(this);
    teclas = {ui->ComboBox5, ui->ComboBox1,
              ui->MaskEdit1, ui->Edit1,
              ui->ComboBox4, ui->ComboBox2,
              ui->Edit2,     ui->Edit3,
              ui->Edit4,     ui->Edit5,
              ui->Edit6,     ui->Edit7,
              ui->Edit8,     ui->EditDeclQuadricula,
              ui->Edit18,    ui->ComboBox3,
              ui->Edit19};
    for (QObject* controle : std::as_const(teclas))
        controle->installEventFilter(this);

    connect(ui->ComboBox1, &QComboBox::currentTextChanged, this, &TForm1::ComboBox1Change);
    connect(ui->ComboBox2, &QComboBox::currentTextChanged, this, &TForm1::ComboBox2Change);
    connect(ui->ComboBox5, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox5Change);
    connect(ui->MaskEdit1, &QLineEdit::textChanged, this, &TForm1::MaskEdit1Change);
    connect(ui->ComboBox4, &QComboBox::currentIndexChanged, this, &TForm1::LimpaResultados);
    for (QLineEdit* caixa : {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4})
        connect(caixa, &QLineEdit::textEdited, this, &TForm1::LimpaResultados);
    connect(caixaData.get(), &GuiCaixaData::CalendarioClicado, this, &TForm1::MonthCalendar1Click);
    connect(paginaArquivo.get(), &GuiPaginaArquivo::Andamento, this, [this](bool emAndamento) {
        caixaData->HabilitaCalendario(!emAndamento);
        guardaMensagem = !emAndamento; // the run's end stays until the next action
    });
    // The whole message in the bar's tip, where the bar is too narrow for it.
    connect(ui->StatusBar1, &QStatusBar::messageChanged, ui->StatusBar1,
            [barra = ui->StatusBar1](const QString& mensagem) { barra->setToolTip(mensagem); });
    connect(ui->BtCalendar, &QPushButton::clicked, this, &TForm1::BtCalendarClick);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(ui->Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(ui->Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(ui->Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(ui->Button9, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(ui->Button10, &QPushButton::clicked, this, &TForm1::Button8Click);
}

// OnEnter, OnExit and OnClick of an edit box, on the windows' shared events.
void TForm1::LigaCaixa(QLineEdit* caixa, void (TForm1::*entra)(), void (TForm1::*sai)(),
                       void (TForm1::*clica)()) {
    auto eventos = std::make_unique<GuiEventosDeEdit>(caixa);
    connect(eventos.get(), &GuiEventosDeEdit::Entrada, this, entra);
    connect(eventos.get(), &GuiEventosDeEdit::Saida, this, sai);
    connect(eventos.get(), &GuiEventosDeEdit::Clique, this, clica);
    eventosDeEdit.push_back(std::move(eventos));
}

// The keys of the watched controls go to ObjKeyDown (Escape in the date box
// first undoes its changes); a left click into the memo is its OnClick.
bool TForm1::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && teclas.contains(objeto)) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (qobject_cast<QComboBox*>(objeto) != nullptr) {
            // A combo box takes its key before the focus moves on: the item
            // chosen may show or hide the next box (the central meridian).
            objeto->event(evento);
            ObjKeyDown(tecla->key(), tecla->modifiers());
            return true;
        }
        ObjKeyDown(tecla->key(), tecla->modifiers());
        if (objeto == ui->MaskEdit1 && caixaData->DesfazEdicao(*tecla))
            return true;
    }
    if (objeto == ui->Memo1->viewport() && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton)
        Memo1Click();
    return QMainWindow::eventFilter(objeto, evento);
}

// The result boxes never show the values of another point.
void TForm1::LimpaResultados() {
    for (QLineEdit* caixa : {ui->Edit5, ui->Edit6, ui->Edit7, ui->EditDeclQuadricula, ui->Edit8})
        caixa->clear();
}

void TForm1::Executa(const std::function<void()>& corpo) {
    ExecutaTratador(RelataErro, corpo);
}

void TForm1::ComboBox5Change() {
    LimpaResultados();
    caixaModelo->GuardaEscolha();
    MostraDicaDaData();
}

TipoCoordenada TForm1::Tipo() const {
    return tipo;
}

TextosDoPonto TForm1::TextosDasCaixas() const {
    return {Utf8(ui->Edit2->text()), Utf8(ui->Edit3->text()), Utf8(ui->Edit4->text()),
            Utf8(ui->Edit1->text())};
}

void TForm1::LeCaixasAgora() {
    LeCaixasDoPonto(estado, Tipo(), HemisferioDaCaixa(ui->ComboBox4), TextosDasCaixas());
}

PedidoPonto TForm1::PedidoDoPonto() const {
    return PedidoDoEstado(estado, Tipo(), HemisferioDaCaixa(ui->ComboBox4));
}

void TForm1::FormCreate() {
    estado = EstadoInicial(ParaData(QDate::currentDate()));
    estado.Formato = FormatoJanela();
    SelecionaDatum(estado, DatumSalvo());
    tipo = TipoCoordenada::Geodesica;
    {
        const QSignalBlocker bloqueio1(ui->ComboBox1), bloqueio2(ui->ComboBox2);
        ui->ComboBox1->setCurrentIndex(static_cast<int>(DatumSalvo()));
        ui->ComboBox2->setCurrentIndex(0);
        ui->ComboBox3->setCurrentIndex(0);
        ui->ComboBox4->setCurrentIndex(1);
    }
    caixaData->Mostra(estado.DataCalculo);
    for (QLineEdit* caixa : {ui->Edit2, ui->Edit3, ui->Edit4})
        caixa->clear();
    MostraDicasDoPonto();
    MostraDicaDaData();
}

void TForm1::ComboBox1Change() {
    LimpaResultados();
    Executa([this] {
        SelecionaDatum(estado, DatumDaCaixa(ui->ComboBox1));
        SalvaDatum(estado.Datum);
    });
}

void TForm1::ComboBox2Change() {
    LimpaResultados();
    Executa([this] {
        const TipoCoordenada escolhido = TipoDaCaixa(ui->ComboBox2);
        const TipoCoordenada anterior = tipo;
        const bool eraPlano = anterior != TipoCoordenada::Geodesica;
        // The point as the boxes hold it, before they change meaning.
        bool lido = true;
        try {
            LeCaixasAgora();
        } catch (const ErroPexal&) {
            lido = false;
        }
        if (eraPlano) {
            norteDigitado = ui->Edit2->text();
            esteDigitado = ui->Edit3->text();
        } else {
            latitudeDigitada = ui->Edit2->text();
            longitudeDigitada = ui->Edit3->text();
        }
        tipo = escolhido;
        SelecionaTipoCoordenada(estado, tipo, Utf8(ui->Edit1->text()));
        const bool plano = tipo != TipoCoordenada::Geodesica;
        ui->Label13->setText(plano ? QStringLiteral("Norte (&Y):") : QStringLiteral("&Latitude:"));
        ui->Label14->setText(plano ? QStringLiteral("Este (&X):") : QStringLiteral("Lon&gitude:"));
        MostraDicasDoPonto();
        AlargaRotulos(this);
        for (QWidget* controle :
             std::initializer_list<QWidget*>{ui->Label10, ui->Edit1, ui->Label4, ui->ComboBox4})
            controle->setVisible(plano);
        // Plane coordinates read become the geodetic point; otherwise each
        // kind gets back the texts it had.
        if (!plano && eraPlano && lido) {
            ui->Edit2->setText(Texto(TextoExibicao(estado, CaixaPonto::LatitudeNorte, tipo)));
            ui->Edit3->setText(Texto(TextoExibicao(estado, CaixaPonto::LongitudeEste, tipo)));
        } else if (plano != eraPlano) {
            ui->Edit2->setText(plano ? norteDigitado : latitudeDigitada);
            ui->Edit3->setText(plano ? esteDigitado : longitudeDigitada);
        }
    });
}

// The date tip with the dates the model choice serves.
void TForm1::MostraDicaDaData() {
    const QString dica = QStringLiteral("Data do cálculo (dd/mm/aaaa), ") + caixaModelo->Periodo() +
                         QStringLiteral(" pelo modelo escolhido");
    ui->MaskEdit1->setToolTip(dica);
    ui->MaskEdit1->setStatusTip(dica);
}

// The tips of the point boxes for the kind of coordinates chosen.
void TForm1::MostraDicasDoPonto() {
    const bool plano = tipo != TipoCoordenada::Geodesica;
    ui->Edit2->setToolTip(
        plano ? QStringLiteral("Coordenada Norte (Y) em metros, ex.: 8.250.000,00")
              : QStringLiteral("Latitude, negativa ao sul: -15,4730 (graus, minutos e segundos "
                               "juntos) ou -15°47'30\""));
    ui->Edit3->setToolTip(
        plano ? QStringLiteral("Coordenada Este (X) em metros, ex.: 190.000,00")
              : QStringLiteral("Longitude, negativa a oeste: -47,5545 (graus, minutos e segundos "
                               "juntos) ou -47°55'45\""));
    ui->Edit4->setToolTip(QStringLiteral("Altitude do lugar em metros, ex.: 303,259. "
                                         "Vazia, vale 0 m."));
    for (QLineEdit* caixa : {ui->Edit2, ui->Edit3, ui->Edit4})
        caixa->setStatusTip(caixa->toolTip());
}

void TForm1::EntraCaixa(QLineEdit* caixa, CaixaPonto tipo) {
    Executa([&] {
        if (caixa->text().trimmed().isEmpty())
            return;
        caixa->setText(Texto(TextoEdicao(estado, tipo, Tipo())));
        caixa->selectAll();
    });
}

void TForm1::SaiCaixa(QLineEdit* caixa, CaixaPonto tipo) {
    Executa([&] {
        if (caixa->text().trimmed().isEmpty()) // refused, or 0 m, when an action reads it
            return;
        LeCaixa(estado, tipo, Tipo(), Utf8(caixa->text()));
        caixa->setText(Texto(TextoExibicao(estado, tipo, Tipo())));
    });
}

void TForm1::Edit1Click() {
    ui->Edit1->selectAll();
}
void TForm1::Edit1Enter() {
    EntraCaixa(ui->Edit1, CaixaPonto::Meridiano);
}
void TForm1::Edit1Exit() {
    SaiCaixa(ui->Edit1, CaixaPonto::Meridiano);
}
void TForm1::Edit2Click() {
    ui->Edit2->selectAll();
}
void TForm1::Edit2Enter() {
    EntraCaixa(ui->Edit2, CaixaPonto::LatitudeNorte);
}
void TForm1::Edit2Exit() {
    SaiCaixa(ui->Edit2, CaixaPonto::LatitudeNorte);
}
void TForm1::Edit3Click() {
    ui->Edit3->selectAll();
}
void TForm1::Edit3Enter() {
    EntraCaixa(ui->Edit3, CaixaPonto::LongitudeEste);
}
void TForm1::Edit3Exit() {
    SaiCaixa(ui->Edit3, CaixaPonto::LongitudeEste);
}
void TForm1::Edit4Click() {
    ui->Edit4->selectAll();
}
void TForm1::Edit4Enter() {
    EntraCaixa(ui->Edit4, CaixaPonto::Altitude);
}
void TForm1::Edit4Exit() {
    SaiCaixa(ui->Edit4, CaixaPonto::Altitude);
}

void TForm1::MaskEdit1Change() {
    LimpaResultados();
    caixaData->Altera();
}
void TForm1::MaskEdit1Click() {
    caixaData->Clica();
}
void TForm1::MaskEdit1Enter() {
    caixaData->Entra();
}
void TForm1::MaskEdit1Exit() {
    Executa([this] { caixaData->Sai(); });
}

void TForm1::Memo1Click() {
    ui->Memo1->SelecionaTudo();
}

void TForm1::MonthCalendar1Click() {
    caixaData->TomaDataDoCalendario();
}

void TForm1::BtCalendarClick() {
    Executa([this] { caixaData->AlternaCalendario(); });
}

QCalendarWidget* TForm1::Calendario() {
    return caixaData->Calendario();
}

// A box still gets the key after the focus moved; a combo box had it before.
void TForm1::ObjKeyDown(int tecla, Qt::KeyboardModifiers) {
    NavegaComTeclas(tecla, [this](bool proximo) { return focusNextPrevChild(proximo); });
}

bool TForm1::event(QEvent* evento) {
    if (evento->type() == QEvent::StatusTip && guardaMensagem)
        return true; // hover tips do not wipe out the end of a run
    return QMainWindow::event(evento);
}

void TForm1::Button1Click() {
    guardaMensagem = false;
    Executa([this] {
        if (ui->PageControl1->currentIndex() == 0) {
            Calculo();
            ui->Edit2->setFocus(Qt::OtherFocusReason);
        } else {
            Calculo1();
        }
    });
}

void TForm1::Calculo() {
    LimpaResultados(); // also when the run stops on an error or the warning
    // The date as the box holds it now: an invalid one stops here, never the last valid one.
    estado.DataCalculo = caixaData->Le();
    LeCaixasAgora(); // what the boxes show now, left or not
    const double ano = AnoDaData(estado.DataCalculo);
    const ModeloCampo& campo = caixaModelo->ModeloDoAno(ano);
    const bool foraDoPeriodo = AvisoDeValidade(campo, ano).has_value();
    const auto resultado = pexal::Calculo(estado, Tipo(), HemisferioDaCaixa(ui->ComboBox4), campo,
                                          modelo, ConfirmaAviso);
    if (!resultado) // the validity warning was cancelled
        return;
    ui->Edit5->setText(Texto(resultado->TextoDeclinacao));
    ui->Edit6->setText(Texto(resultado->TextoVariacao + "/ano"));
    ui->Edit7->setText(Texto(resultado->TextoConvergencia));
    ui->EditDeclQuadricula->setText(Texto(FormataGms(6, resultado->DeclinacaoQuadricula)));
    // The model, and its uncertainty of D where it publishes one; out of its
    // span that uncertainty no longer holds.
    ui->Edit8->setText(Texto(foraDoPeriodo ? TextoModeloForaDoPeriodo(resultado->Modelo)
                             : resultado->Incerteza
                                 ? resultado->Modelo + "  " + TextoIncerteza(*resultado->Incerteza)
                                 : resultado->Modelo));
    ui->Edit8->setToolTip(ui->Edit8->text());
    ui->Memo1->AdicionaLinha(resultado->Linha);
}

void TForm1::Calculo1() {
    if (paginaArquivo->EmAndamento())
        return;
    estado.DataCalculo = caixaData->Le();
    paginaArquivo->Inicia(Tipo(), HemisferioDaCaixa(ui->ComboBox4), *caixaModelo);
}

bool TForm1::CalculandoArquivo() const {
    return paginaArquivo->EmAndamento();
}

void TForm1::closeEvent(QCloseEvent* evento) {
    if (!paginaArquivo->SeguraFechamento(evento))
        QMainWindow::closeEvent(evento);
}

void TForm1::Button2Click() {
    Executa([this] {
        if (!form3)
            return;
        LeCaixasAgora();
        TForm3* janela = form3();
        janela->RecebeLongitude(Texto(TextoParaMeridiano(estado)));
        MostraNaFrente(janela);
    });
}

void TForm1::Button3Click() {
    Executa([this] {
        TForm4* janela = Carta();
        if (!janela)
            return;
        LeCaixasAgora();
        const TextosCarta textos = TextosParaCarta(estado);
        janela->RecebePonto(Texto(textos.Latitude), Texto(textos.Longitude),
                            Texto(textos.LatitudeGms), Texto(textos.LongitudeGms));
        MostraNaFrente(janela);
    });
}

void TForm1::Button4Click() {
    AbreAjuda(this);
}

void TForm1::Button5Click() {
    close();
}

void TForm1::Button6Click() {
    if (form5)
        MostraNaFrente(form5());
}

void TForm1::Button7Click() {
    Executa([this] { paginaArquivo->EscolheEntrada(); });
}

void TForm1::Button8Click() {
    Executa([this] { paginaArquivo->EscolheSaida(); });
}

std::optional<ResultadoCalculo> TForm1::CalculoAtual() {
    return ferramentas->CalculoAtual();
}

std::optional<ResultadoCalculo> TForm1::CalculoEm(double latitude, double longitude) {
    return ferramentas->CalculoEm(latitude, longitude);
}

GuiJanelaAzimutes* TForm1::JanelaAzimutes() {
    return ferramentas->JanelaAzimutes();
}

GuiJanelaDiagrama* TForm1::JanelaDiagrama() {
    return ferramentas->JanelaDiagrama();
}

GuiJanelaCampo* TForm1::JanelaCampo() {
    return ferramentas->JanelaCampo();
}

void TForm1::AzimutesClick() {
    Executa([this] { ferramentas->MostraAzimutes(); });
}

void TForm1::DiagramaClick() {
    Executa([this] { ferramentas->MostraDiagramaDoPonto(); });
}
