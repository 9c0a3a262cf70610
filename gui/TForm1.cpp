// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/TForm1.h"

#include "ponto/Calculo.h"
#include "mapas/DiagramaDeclinacao.h"
#include "gui/GuiExecucaoLote.h"
#include "gui/GuiFormato.h"
#include "gui/GuiMemoLinhas.h"
#include "lote/Lote.h"
#include "lote/NomeSaida.h"
#include "gis/FormatoSaida.h"
#include "gui/estado/TextosJanelas.h"
#include "gui/estado/RotulosModelos.h"
#include "geomag/DataParaAno.h"
#include "gui/TForm4.h"
#include "text/Datas.h"
#include "text/FormatoRegional.h"
#include "text/Numeros.h"
#include "text/Sexagesimal.h"
#include "ui_TForm1.h"
#include "gui/GuiAjuda.h"
#include "gui/GuiComportamentoJanelas.h"
#include "gui/GuiDisposicao.h"
#include "gui/GuiFontes.h"
#include "gui/GuiJanelaAzimutes.h"
#include "gui/GuiJanelaDiagrama.h"
#include "gui/GuiJanelaMapa.h"
#include "gui/GuiModelos.h"
#include "gui/TForm3.h"
#include "gui/TForm5.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcut>
#include <QLabel>
#include <QTimer>
#include <chrono>
#include <string>

using namespace pexal;

namespace {

// Turns what the user enters into a magnetic calculation for one point or a whole file, and shows
// the result. The values live in estado, tipo and escolhido: a coordinate box is parsed into
// estado when it loses the focus and redrawn from it when entered. Executa catches what a
// handler's body throws and reports it. A point goes from Button1Click to Calculo; a file goes to
// Calculo1, and that run ends later in LoteTerminado. The constructor's order of calls matters,
// because later steps use widgets, masks and objects set up by earlier ones.
const char* const DicaCalendarioFechado = "Um clique no botão >> Ativa o Calendário.";
const char* const DicaCalendarioAberto = "Um clique no Botão << desativa o calendário";

// QString holds UTF-16 while the calculation code exchanges std::string in UTF-8; Texto and Utf8
// convert at that border, so accented text survives.
QString Texto(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
std::string Utf8(const QString& texto) {
    return texto.toStdString();
}

QDate ParaQDate(std::chrono::year_month_day data) {
    // chrono's month and day convert to a number only through unsigned, hence the double cast
    // before QDate's int.
    return QDate(static_cast<int>(data.year()),
                 static_cast<int>(static_cast<unsigned>(data.month())),
                 static_cast<int>(static_cast<unsigned>(data.day())));
}

// An invalid QDate reports 0 for year, month and day; the result is then a year_month_day whose
// ok() is false, not an exception.
std::chrono::year_month_day ParaData(QDate data) {
    return std::chrono::year{data.year()} /
           std::chrono::month{static_cast<unsigned>(data.month())} /
           std::chrono::day{static_cast<unsigned>(data.day())};
}

// The item that a combo box's text names; -1 for typed text that names none.
int IndiceItem(const QComboBox* caixa) {
    // MatchFixedString compares the whole text without regard to case: a typed "sul" finds the
    // item SUL, while "su" finds nothing and gives -1.
    return caixa->findText(caixa->currentText(), Qt::MatchFixedString);
}

// The combo items in domain terms: the datum box's items in the order of
// DatumGeodesico (SAD-69 when the text names none), the coordinate-type
// box's in the order of TipoCoordenada, the hemisphere box's NORTE, SUL.
DatumGeodesico DatumDaCaixa(const QComboBox* caixa) {
    // The item's position is cast straight to the enum, so the box's items must stay in its order;
    // a reordered list would select another datum without any error.
    const int indice = IndiceItem(caixa);
    return indice < 0 ? DatumGeodesico::Sad69 : static_cast<DatumGeodesico>(indice);
}
std::optional<TipoCoordenada> TipoDaCaixa(const QComboBox* caixa) {
    // Unlike the datum there is no fallback: a half-typed name gives nullopt, and ComboBox2Change
    // then leaves the current type alone.
    const int indice = IndiceItem(caixa);
    return indice < 0 ? std::nullopt : std::optional(static_cast<TipoCoordenada>(indice));
}
Hemisferio HemisferioDaCaixa(const QComboBox* caixa) {
    // Only the second item gives Sul; the first item and a text that names none (-1) both give
    // Norte.
    return IndiceItem(caixa) == 1 ? Hemisferio::Sul : Hemisferio::Norte;
}
FormatoAngulo FormatoDaCaixa(const QComboBox* caixa) {
    // Index 2, the CSV entry, also falls to Gms here; EntradaCsvDaCaixa reports it separately and
    // Calculo1 passes both on.
    return IndiceItem(caixa) == 1 ? FormatoAngulo::Compacto : FormatoAngulo::Gms;
}
// The third item: a spreadsheet or GIS CSV whose header names the columns.
bool EntradaCsvDaCaixa(const QComboBox* caixa) {
    return IndiceItem(caixa) == 2;
}
// The result's format: by the extension of a name the user chose (.csv .gpkg
// .geojson .kml .shp), else the result file; a name made from the input's
// keeps the result file.
FormatoSaidaLote FormatoDaSaida(const QString& nome, bool escolhido) {
    if (!escolhido)
        return FormatoSaidaLote::Texto;
    // With "pontos.kml" chosen by the user the run writes KML; an extension that FormatoDaExtensao
    // does not know falls back to text.
    return FormatoDaExtensao(Utf8(nome)).value_or(FormatoSaidaLote::Texto);
}

// Shown without modality, in front.
void Mostra(QWidget* janela) {
    janela->show();
    janela->raise();
    janela->activateWindow();
}

QFont Fonte(const QString& familia, int pixels) {
    QFont fonte;
    // Liberation Sans keeps Arial's widths where these families are missing.
    fonte.setFamilies({familia, QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    // Pixels, not points: the text keeps its size against controls placed at fixed pixel
    // positions, whatever the screen's resolution setting.
    fonte.setPixelSize(pixels);
    return fonte;
}

} // namespace

// Builds the window in dependent steps: the batch runner exists before LigaEventos connects it,
// the model list is filled before its signal can fire, and FormCreate comes after both because
// showing the date relies on the input mask and sets off MaskEdit1Change.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()) {
    ui->setupUi(this);
    AplicaAtalhos(); // before the labels are widened: a label with a buddy hides its "&"
    // The dialogs sit behind function objects: ConfirmaAviso, for one, is handed to the
    // calculation and to the batch run, which can thus ask the user without knowing this window.
    RelataErro = [this](const QString& mensagem) { MostraErro(this, mensagem); };
    ConfirmaAviso = [this](const std::string& texto) { return MostraAviso(this, Texto(texto)); };
    ConfirmaSubstituicao = [this](const QString& arquivo) {
        return MostraPergunta(this, QStringLiteral("O arquivo de resultados já existe:\n") +
                                        QDir::toNativeSeparators(arquivo) +
                                        QStringLiteral("\n\nSubstituir o arquivo?"));
    };
    ConfirmaInterrupcao = [this] {
        return MostraPergunta(this, QStringLiteral("Um arquivo está sendo calculado.\n\n"
                                                   "Interromper o cálculo e fechar? As linhas já "
                                                   "calculadas ficam no arquivo .parcial."));
    };
    // Must exist before LigaEventos, which connects its Terminado signal.
    lote = std::make_unique<ExecucaoLote>(ui->Memo1, ui->ProgressBar1);
    AplicaFontes();
    AlargaRotulos(this);
    AplicaParadas();
    // The mask goes in before FormCreate writes the date, since QLineEdit fits a text to the mask
    // in force when it is set.
    ui->MaskEdit1->setInputMask(MascaraData());
    PreencheModelos();

    LigaEventos();
    CriaMenus();
    FormCreate();
    DispoeNaTela(this, QPoint(247, 112));
}

// Arquivo, Ferramentas and Ajuda; the window grows by the bar's height so that
// the controls keep their places and sizes.
// Alt+letter of a label goes to its box; F1 opens the help.
void TForm1::AplicaAtalhos() {
    const std::pair<QLabel*, QWidget*> pares[] = {
        {ui->Label1, ui->ComboBox1},  {ui->Label2, ui->MaskEdit1},
        {ui->Label9, ui->ComboBox2},  {ui->Label10, ui->Edit1},
        {ui->Label4, ui->ComboBox4},  {ui->Label5, ui->ComboBox5},
        {ui->Label13, ui->Edit2},     {ui->Label14, ui->Edit3},
        {ui->Label15, ui->Edit4},     {ui->Label16, ui->Edit5},
        {ui->Label17, ui->Edit6},     {ui->Label18, ui->Edit7},
        {ui->LabelDeclQuadricula, ui->EditDeclQuadricula},
        {ui->Label20, ui->Edit18},    {ui->Label3, ui->ComboBox3},
        {ui->Label19, ui->Edit19}};
    // The buddy is what makes Qt move the focus: Alt plus the letter after "&" in the label
    // selects the box.
    for (const auto& [rotulo, caixa] : pares)
        rotulo->setBuddy(caixa);
    auto* ajuda = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(ajuda, &QShortcut::activated, this, [this] { AbreAjuda(this); });
}

void TForm1::CriaMenus() {
    QMenu* arquivo = menuBar()->addMenu(QStringLiteral("&Arquivo"));
    // close() goes through closeEvent, so leaving by the menu during a run asks the same question
    // as the window's own button.
    arquivo->addAction(QStringLiteral("&Sair"), this, &QWidget::close);
    QMenu* ferramentas = menuBar()->addMenu(QStringLiteral("&Ferramentas"));
    ferramentas->addAction(QStringLiteral("&Azimutes"), this, &TForm1::AzimutesClick);
    ferramentas->addAction(QStringLiteral("&Diagrama de declinação"), this, &TForm1::DiagramaClick);
    // AbreMapa is wrapped here, while AzimutesClick and DiagramaClick call Executa themselves.
    ferramentas->addAction(QStringLiteral("&Mapa de declinação"), this,
                           [this] { Executa([this] { AbreMapa(*this); }); });
    QMenu* ajuda = menuBar()->addMenu(QStringLiteral("A&juda"));
    ajuda->addAction(QStringLiteral("&Conteúdo"), this, [this] { AbreAjuda(this); });
    resize(width(), height() + menuBar()->sizeHint().height());
}

// Defined here, where ui_TForm1.h is included: the unique_ptr to Ui::TForm1 needs the complete
// type to delete it.
TForm1::~TForm1() = default;

// The side windows come as functions, called when one is asked for, so their owner may create them
// late. Clearing cartaLigada makes Carta() set the callback again on the window that the new
// function returns.
void TForm1::DefineJanelas(std::function<TForm3*()> meridiano, std::function<TForm4*()> carta,
                           std::function<TForm5*()> sobre) {
    form3 = std::move(meridiano);
    form4 = std::move(carta);
    form5 = std::move(sobre);
    cartaLigada = false;
}

// Gives the chart window, or null when no function was defined. The first call hooks the window's
// diagram request to this one, and the flag keeps later calls from doing it again. form4 is called
// every time, so it has to return the same window for the hook to hold.
TForm4* TForm1::Carta() {
    if (!form4)
        return nullptr;
    TForm4* janela = form4();
    if (!cartaLigada) {
        janela->PedeDiagrama = [this](double latitude, double longitude, const std::string& titulo) {
            // The request comes from the other window, outside the handlers of this one, so it
            // needs its own Executa. A cancelled warning leaves resultado empty and opens nothing.
            Executa([&] {
                if (const auto resultado = CalculoEm(latitude, longitude))
                    MostraDiagrama(*resultado, titulo);
            });
        };
        cartaLigada = true;
    }
    return janela;
}

// Window and calendar: MS Sans Serif 11, the memo 10 (its header line fits
// unwrapped in Liberation Sans); boxes, labels and the page control: Arial 13;
// the six large buttons: MS Sans Serif 16.
void TForm1::AplicaFontes() {
    // Set on the window first: child widgets inherit this font, and the steps below override it
    // for the ones they name.
    setFont(Fonte(QStringLiteral("MS Sans Serif"), 11));
    const QFont arial = Fonte(QStringLiteral("Arial"), 13);
    for (QWidget* controle : std::initializer_list<QWidget*>{
             ui->Label1, ui->ComboBox1, ui->Label2, ui->MaskEdit1, ui->Label9, ui->ComboBox2,
             ui->Label10, ui->Edit1, ui->Label4, ui->ComboBox4, ui->PageControl1, ui->Label5,
             ui->ComboBox5})
        controle->setFont(arial);
    const QFont botoes = Fonte(QStringLiteral("MS Sans Serif"), 16);
    for (QWidget* botao : std::initializer_list<QWidget*>{ui->Button1, ui->Button2, ui->Button3,
                                                          ui->Button6, ui->Button4, ui->Button5})
        botao->setFont(botoes);
    ui->Memo1->setFont(Fonte(QStringLiteral("MS Sans Serif"), 10));
    ui->StatusBar1->setFixedHeight(20);
}

// The page control's tabs are no tab stops either.
void TForm1::AplicaParadas() {
    ui->PageControl1->tabBar()->setFocusPolicy(Qt::ClickFocus);
}

// Made by the first click on ">>": Qt's calendar looks up its arrows in the
// icon themes when it is created, a long wait at start-up. Right of the date
// box, above the page control; neither it nor its parts are tab stops.
QCalendarWidget* TForm1::Calendario() {
    // calendario stays null until the first call, a state that MarcaLote checks for.
    if (calendario)
        return calendario;
    calendario = new QCalendarWidget(ui->centralwidget);
    calendario->setObjectName(QStringLiteral("MonthCalendar1"));
    calendario->hide();
    calendario->setGeometry(434, 1, 197, 163);
    calendario->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendario->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    calendario->setFocusPolicy(Qt::ClickFocus);
    // The calendar is built of inner widgets with focus rules of their own; those reachable by Tab
    // are lowered to click only, or Tab would stop inside it.
    for (QWidget* parte : calendario->findChildren<QWidget*>())
        if (parte->focusPolicy() & Qt::TabFocus)
            parte->setFocusPolicy(Qt::ClickFocus);
    calendario->raise();
    connect(calendario, &QCalendarWidget::clicked, this, &TForm1::MonthCalendar1Click);
    return calendario;
}

// Joins controls to handlers in two ways: signals for changes and button clicks, and this window's
// eventFilter for focus, mouse and keys. Controls given to Vigia get focus and click handlers;
// those in teclas take part in key navigation, and a control may be in both.
void TForm1::LigaEventos() {
    Vigia(ui->Edit1, {&TForm1::Edit1Enter, &TForm1::Edit1Exit, &TForm1::Edit1Click});
    Vigia(ui->Edit2, {&TForm1::Edit2Enter, &TForm1::Edit2Exit, &TForm1::Edit2Click});
    Vigia(ui->Edit3, {&TForm1::Edit3Enter, &TForm1::Edit3Exit, &TForm1::Edit3Click});
    Vigia(ui->Edit4, {&TForm1::Edit4Enter, &TForm1::Edit4Exit, &TForm1::Edit4Click});
    Vigia(ui->MaskEdit1,
          {&TForm1::MaskEdit1Enter, &TForm1::MaskEdit1Exit, &TForm1::MaskEdit1Click});
    // A scroll area's mouse events arrive at its viewport, so a filter on Memo1 itself would miss
    // the clicks.
    Vigia(ui->Memo1->viewport(), {nullptr, nullptr, &TForm1::Memo1Click});
    // These have no focus handlers; the filter is installed so that their key presses reach
    // ObjKeyDown.
    for (QWidget* controle :
         {static_cast<QWidget*>(ui->ComboBox1), static_cast<QWidget*>(ui->ComboBox2),
          static_cast<QWidget*>(ui->ComboBox3), static_cast<QWidget*>(ui->ComboBox4),
          static_cast<QWidget*>(ui->Edit5), static_cast<QWidget*>(ui->Edit6),
          static_cast<QWidget*>(ui->Edit7), static_cast<QWidget*>(ui->Edit8),
          static_cast<QWidget*>(ui->Edit18),
          static_cast<QWidget*>(ui->Edit19)})
        controle->installEventFilter(this);
    // Being listed here is not enough: the control also needs the filter installed above, by Vigia
    // or by the loop.
    teclas = {ui->ComboBox1, ui->MaskEdit1, ui->Edit1,  ui->ComboBox4, ui->ComboBox2,
              ui->Edit2,     ui->Edit3,     ui->Edit4,  ui->Edit5,     ui->Edit6,
              ui->Edit7,     ui->Edit8,     ui->Edit18,    ui->ComboBox3,
              ui->Edit19};

    connect(ui->ComboBox1, &QComboBox::currentTextChanged, this, &TForm1::ComboBox1Change);
    connect(ui->ComboBox2, &QComboBox::currentTextChanged, this, &TForm1::ComboBox2Change);
    connect(ui->ComboBox5, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox5Change);
    // textChanged, unlike textEdited, also fires for setText, so a date from the calendar clears
    // the results and is checked like a typed one.
    connect(ui->MaskEdit1, &QLineEdit::textChanged, this, &TForm1::MaskEdit1Change);
    connect(ui->ComboBox4, &QComboBox::currentIndexChanged, this, &TForm1::LimpaResultados);
    // textEdited fires for the user's edits only; EntraCaixa and SaiCaixa rewrite these boxes with
    // setText and must not wipe the results when the focus merely passes through.
    for (QLineEdit* caixa : {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4})
        connect(caixa, &QLineEdit::textEdited, this, &TForm1::LimpaResultados);
    // The result name follows the input name until the user types one.
    connect(ui->Edit18, &QLineEdit::textEdited, this, [this](const QString& entrada) {
        // setText emits no textEdited, so filling Edit19 here does not set saidaEditada and the
        // name goes on following.
        if (!saidaEditada)
            ui->Edit19->setText(entrada.trimmed().isEmpty() ? QString()
                                                            : Texto(NomeSaida(Utf8(entrada))));
    });
    // Emptying the box clears the flag, so the next edit of the input name fills it again.
    connect(ui->Edit19, &QLineEdit::textEdited, this,
            [this](const QString& saida) { saidaEditada = !saida.isEmpty(); });
    // A CSV input names its columns in its first line: no header choice.
    connect(ui->ComboBox3, &QComboBox::currentIndexChanged, this, [this] {
        ui->CheckBox1->setEnabled(!EntradaCsvDaCaixa(ui->ComboBox3));
    });
    connect(ui->BtCalendar, &QPushButton::clicked, this, &TForm1::BtCalendarClick);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(ui->Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(ui->Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(ui->Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(ui->Button9, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(ui->Button10, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(ui->BtCancelar, &QPushButton::clicked, this, [this] {
        // The controls do not come back here but in LoteTerminado, once the run has ended.
        lote->Interrompe();
        ui->StatusBar1->showMessage(QStringLiteral("Interrompendo o cálculo…"));
    });
    connect(lote.get(), &ExecucaoLote::Terminado, this, &TForm1::LoteTerminado);
}

// The handlers are stored before the filter goes in, so TrataFoco finds an entry from the first
// event on. A null handler is skipped there.
void TForm1::Vigia(QObject* controle, Tratadores tratadores) {
    vigiados[controle] = tratadores;
    controle->installEventFilter(this);
}

// Sees the events of the filtered controls before they do. Returning true swallows an event, done
// here for an Escape that TrataMascara used; the others go on to the base class after the handlers
// ran.
bool TForm1::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && teclas.contains(objeto)) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        ObjKeyDown(tecla->key(), tecla->modifiers());
        if (objeto == ui->MaskEdit1 && TrataMascara(evento))
            return true;
    }
    if (vigiados.contains(objeto))
        TrataFoco(objeto, evento);
    return QMainWindow::eventFilter(objeto, evento);
}

// OnEnter and OnExit follow the control that holds the focus inside this
// window: the window losing and regaining activation (a message box, another
// window, a popup) is neither.
void TForm1::TrataFoco(QObject* objeto, QEvent* evento) {
    const Tratadores& tratadores = vigiados.at(objeto);
    switch (evento->type()) {
    case QEvent::FocusIn:
        // Coming back from a message box gives the focus to the box that still counts as active;
        // running Entra again would replace half-typed text with the stored value.
        if (objeto == caixaAtiva)
            return;
        caixaAtiva = objeto;
        if (tratadores.Entra)
            (this->*tratadores.Entra)();
        return;
    case QEvent::FocusOut: {
        const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
        // The box stays caixaAtiva here, and its text is not read until the focus moves to another
        // control.
        if (razao == Qt::ActiveWindowFocusReason || razao == Qt::PopupFocusReason)
            return;
        // Cleared before Sai runs: Sai can open an error message, whose focus events come back
        // through this function.
        if (objeto == caixaAtiva)
            caixaAtiva = nullptr;
        if (tratadores.Sai)
            (this->*tratadores.Sai)();
        return;
    }
    case QEvent::MouseButtonRelease:
        // Release, not press: QLineEdit places the cursor on the press, after this filter, which
        // would undo a selection made then.
        if (static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton && tratadores.Clica)
            (this->*tratadores.Clica)();
        return;
    default:
        return;
    }
}

// Escape abandons the changes made to the date box since it was entered.
bool TForm1::TrataMascara(QEvent* evento) {
    // MaskEdit1Enter clears the modified flag and typing sets it, so Escape in an untouched box is
    // left to Qt.
    if (static_cast<QKeyEvent*>(evento)->key() != Qt::Key_Escape || !ui->MaskEdit1->isModified())
        return false;
    // The restored text goes through MaskEdit1Change, so the calculation date and the red frame
    // follow it.
    ui->MaskEdit1->setText(textoAoEntrar);
    ui->MaskEdit1->setModified(false);
    ui->MaskEdit1->selectAll();
    return true;
}

// While typing, a date that is not valid (yet) only shows: a red frame and
// the reason in the status bar. A valid one becomes the calculation date.
void TForm1::MarcaData() {
    QString motivo;
    try {
        // The assignment happens only when the parse succeeds; on an exception DataCalculo keeps
        // the last valid date and motivo carries the message.
        estado.DataCalculo = TextoParaData(Utf8(TextoData()));
    } catch (const std::exception& erro) {
        motivo = QString::fromUtf8(erro.what());
    }
    const bool invalida = !motivo.isEmpty();
    // The style sheet is set only when validity flips, not at each keystroke, as a new one makes
    // Qt restyle the box. An unset property reads as false, which suits a box that starts valid.
    if (ui->MaskEdit1->property("invalida").toBool() != invalida) {
        ui->MaskEdit1->setProperty("invalida", invalida);
        ui->MaskEdit1->setStyleSheet(invalida ? QStringLiteral("QLineEdit { border: 2px solid #d00000; }")
                                              : QString());
    }
    // A valid date clears the status bar only if the text there starts like a date error. Thus the
    // "Modelo ignorado" message of PreencheModelos survives the date that FormCreate writes just
    // after it.
    if (invalida)
        ui->StatusBar1->showMessage(motivo);
    else if (ui->StatusBar1->currentMessage().startsWith(QStringLiteral("A data ")))
        ui->StatusBar1->clearMessage();
}

// The result boxes never show the values of another point.
void TForm1::LimpaResultados() {
    // Only the boxes are emptied; lines already in Memo1 stay.
    for (QLineEdit* caixa :
         {ui->Edit5, ui->Edit6, ui->Edit7, ui->EditDeclQuadricula, ui->Edit8})
        caixa->clear();
}

void TForm1::Executa(const std::function<void()>& corpo) {
    // An exception ends corpo where it was thrown and reaches the user through RelataErro;
    // whatever corpo had changed by then stays changed.
    ExecutaTratador(RelataErro, corpo);
}

// The model box: "Automático", then every built-in model and model file with
// its span; the choice saved last time, or "Automático" when that model is gone.
// Files left out are named once in the status bar. Runs before the box's
// signal is connected.
void TForm1::PreencheModelos() {
    catalogo = CatalogoDoAmbiente();
    // modelos keeps the box's order without its first entry: item n of the box is modelos[n - 1],
    // the rule that ComboBox5Change relies on.
    modelos = ModelosDisponiveis(catalogo);
    const QString salvo = EscolhaSalva();
    ui->ComboBox5->addItem(QStringLiteral("Automático"));
    for (const ModeloCampo* modelo : modelos) {
        ui->ComboBox5->addItem(Texto(RotuloModelo(*modelo)));
        // The first model of that name wins, and count() - 1 is the item just added. Without a
        // match escolhido stays null and "Automático" remains current.
        if (!escolhido && Texto(modelo->Nome) == salvo) {
            escolhido = modelo;
            ui->ComboBox5->setCurrentIndex(ui->ComboBox5->count() - 1);
        }
    }
    if (!catalogo.Erros.empty()) {
        QStringList erros;
        for (const std::string& erro : catalogo.Erros)
            erros << Texto(erro);
        ui->StatusBar1->showMessage(QStringLiteral("Modelo ignorado: ") +
                                    erros.join(QStringLiteral(" | ")));
    }
}

void TForm1::ComboBox5Change() {
    LimpaResultados();
    const int indice = ui->ComboBox5->currentIndex();
    // Item 3 is modelos[2]; item 0 and an index of -1 both give null, the automatic choice.
    escolhido = indice > 0 ? modelos[static_cast<std::size_t>(indice - 1)] : nullptr;
    SalvaEscolha(escolhido ? Texto(escolhido->Nome)
                           : QString::fromUtf8(NomeAutomatico.data(), NomeAutomatico.size()));
}

const ModeloCampo& TForm1::ModeloDoAno(double ano) {
    // With a model chosen, ano plays no part; only the automatic choice depends on it.
    return escolhido ? *escolhido : ModeloAutomatico(catalogo, ano);
}

TipoCoordenada TForm1::Tipo() const {
    return tipo;
}

void TForm1::FormCreate() {
    estado = EstadoInicial(ParaData(QDate::currentDate()));
    tipo = TipoCoordenada::Geodesica;
    {
        // The signals of these two boxes are blocked so that their handlers do not run over the
        // state just made; tipo was set by hand above for the same reason.
        const QSignalBlocker bloqueio1(ui->ComboBox1), bloqueio2(ui->ComboBox2);
        ui->ComboBox1->setCurrentIndex(0);
        ui->ComboBox2->setCurrentIndex(0);
        ui->ComboBox3->setCurrentIndex(0);
        // The second item, which HemisferioDaCaixa reads as Sul.
        ui->ComboBox4->setCurrentIndex(1);
    }
    // This one does fire MaskEdit1Change, which reads the text back into DataCalculo.
    MostraData(Texto(DataParaTexto(estado.DataCalculo)));
}

void TForm1::ComboBox1Change() {
    LimpaResultados();
    Executa([this] { SelecionaDatum(estado, DatumDaCaixa(ui->ComboBox1)); });
}

void TForm1::ComboBox2Change() {
    LimpaResultados();
    Executa([this] {
        // This local escolhido is a coordinate type and hides the member of the same name, the
        // chosen model.
        const auto escolhido = TipoDaCaixa(ui->ComboBox2);
        if (!escolhido) // typed text that names no item yet
            return;
        tipo = *escolhido;
        // The state changes first, because the texts for Edit2 and Edit3 below are formatted from
        // it for the new type.
        SelecionaTipoCoordenada(estado, tipo, Utf8(ui->Edit1->text()));
        const bool plano = tipo != TipoCoordenada::Geodesica;
        ui->Label13->setText(plano ? QStringLiteral("Norte (&Y):") : QStringLiteral("&Latitude :"));
        ui->Label14->setText(plano ? QStringLiteral("Este  (&X):") : QStringLiteral("Lon&gitude:"));
        // The labels have new texts, so the widths set in the constructor may no longer fit.
        AlargaRotulos(this);
        // The central meridian and the hemisphere show only for plane coordinates; hidden boxes
        // keep their contents for the next switch.
        for (QWidget* controle :
             std::initializer_list<QWidget*>{ui->Label10, ui->Edit1, ui->Label4, ui->ComboBox4})
            controle->setVisible(plano);
        ui->Edit2->setText(Texto(TextoExibicao(estado, CaixaPonto::LatitudeNorte, tipo)));
        ui->Edit3->setText(Texto(TextoExibicao(estado, CaixaPonto::LongitudeEste, tipo)));
    });
}

// The parameter tipo names the box and hides the member tipo, so the coordinate type has to come
// from Tipo(). On entry the stored value replaces the display text in its editing form, selected
// so that typing overwrites it.
void TForm1::EntraCaixa(QLineEdit* caixa, CaixaPonto tipo) {
    Executa([&] {
        caixa->setText(Texto(TextoEdicao(estado, tipo, Tipo())));
        caixa->selectAll();
    });
}

// The way back from EntraCaixa: the text is read into estado, then redrawn from there. When
// LeCaixa throws, the redraw is skipped and the typed text stays in the box to be corrected.
void TForm1::SaiCaixa(QLineEdit* caixa, CaixaPonto tipo) {
    Executa([&] {
        LeCaixa(estado, tipo, Tipo(), Utf8(caixa->text()));
        caixa->setText(Texto(TextoExibicao(estado, tipo, Tipo())));
    });
}

// Edit1Enter has already selected the text, but the mouse press that brought the focus drops that
// selection; the click handler makes it again. The other boxes do the same.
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

// The date box's text with its blanks as spaces, as the date reader takes it.
QString TForm1::TextoData() const {
    return ui->MaskEdit1->displayText().replace(QLatin1Char('_'), QLatin1Char(' '));
}

void TForm1::MostraData(const QString& texto) {
    ui->MaskEdit1->setText(texto);
}

void TForm1::MaskEdit1Change() {
    LimpaResultados();
    MarcaData();
}

void TForm1::MaskEdit1Click() {
    ui->MaskEdit1->selectAll();
}

void TForm1::MaskEdit1Enter() {
    // Keeps the text that Escape restores; the cleared flag makes TrataMascara act only on changes
    // made since this entry.
    textoAoEntrar = ui->MaskEdit1->text();
    ui->MaskEdit1->setModified(false);
    ui->MaskEdit1->selectAll();
}

void TForm1::MaskEdit1Exit() {
    // An incomplete date, which MarcaData only marked during typing, is reported as an error here,
    // when the user leaves the box.
    Executa([this] { estado.DataCalculo = TextoParaData(Utf8(TextoData())); });
}

void TForm1::Memo1Click() {
    ui->Memo1->SelecionaTudo();
}

void TForm1::MonthCalendar1Click() {
    // Writing the box fires MaskEdit1Change, which clears old results and stores the date, so no
    // more is needed here.
    MostraData(Texto(DataParaTexto(ParaData(Calendario()->selectedDate()))));
}

void TForm1::BtCalendarClick() {
    Executa([this] {
        // The button's caption is itself the open or closed state, so changing it elsewhere would
        // break the toggle.
        if (ui->BtCalendar->text() == QStringLiteral(">>")) {
            ui->BtCalendar->setText(QStringLiteral("<<"));
            ui->BtCalendar->setToolTip(QString::fromUtf8(DicaCalendarioAberto));
            ui->BtCalendar->setStatusTip(QString::fromUtf8(DicaCalendarioAberto));
            Calendario()->setSelectedDate(ParaQDate(TextoParaData(Utf8(TextoData()))));
            Calendario()->show();
        } else {
            ui->BtCalendar->setText(QStringLiteral(">>"));
            ui->BtCalendar->setToolTip(QString::fromUtf8(DicaCalendarioFechado));
            ui->BtCalendar->setStatusTip(QString::fromUtf8(DicaCalendarioFechado));
            // Closing also takes the selected day over into the date box, as a click on a day
            // does.
            MostraData(Texto(DataParaTexto(ParaData(Calendario()->selectedDate()))));
            Calendario()->hide();
        }
    });
}

// The key still goes on to the control after the focus moved.
void TForm1::ObjKeyDown(int tecla, Qt::KeyboardModifiers) {
    // NavegaComTeclas gets only the key and a way to move. focusNextPrevChild is protected in
    // QWidget, so it is lent out through a lambda; true moves to the next control.
    NavegaComTeclas(tecla, [this](bool proximo) { return focusNextPrevChild(proximo); });
}

void TForm1::Button1Click() {
    Executa([this] {
        // The current page decides what Calcular does: the first calculates one point, another
        // starts the file run. After a point the focus goes to Edit2, where Edit2Enter selects the
        // text ready for the next one; an error skips that step.
        if (ui->PageControl1->currentIndex() == 0) {
            Calculo();
            ui->Edit2->setFocus(Qt::OtherFocusReason);
        } else {
            Calculo1();
        }
    });
}

// Calculates one point and fills the result boxes. The coordinates come from estado, which the
// boxes' exit handlers filled; the date and the hemisphere are read from their controls here.
void TForm1::Calculo() {
    LimpaResultados(); // also when the run stops on an error or the warning
    // The date as the box holds it now: an invalid one stops here, never the last valid one.
    estado.DataCalculo = TextoParaData(Utf8(TextoData()));
    const double ano = DataParaAno(DataParaTexto(estado.DataCalculo));
    // pexal:: is needed: inside the class the plain name finds this method, not the calculation.
    const auto resultado = pexal::Calculo(estado, Tipo(), HemisferioDaCaixa(ui->ComboBox4),
                                          ModeloDoAno(ano), modelo, ConfirmaAviso);
    if (!resultado) // the validity warning was cancelled
        return;
    ui->Edit5->setText(Texto(resultado->TextoDeclinacao));
    ui->Edit6->setText(Texto(resultado->TextoVariacao));
    ui->Edit7->setText(Texto(resultado->TextoConvergencia));
    ui->EditDeclQuadricula->setText(Texto(FormataGms(6, resultado->DeclinacaoQuadricula)));
    // The model, and its uncertainty of D where it publishes one.
    ui->Edit8->setText(Texto(resultado->Incerteza ? resultado->Modelo + "  " +
                                                        TextoIncerteza(*resultado->Incerteza)
                                                  : resultado->Modelo));
    // Reached only with a result, so a cancelled warning adds no line to the memo.
    ui->Memo1->AdicionaLinha(resultado->Linha);
}

void TForm1::Calculo1() {
    if (lote->EmAndamento())
        return;
    // An invalid date throws here, before the question about the output file and before the run.
    estado.DataCalculo = TextoParaData(Utf8(TextoData()));
    ConfiguracaoLote config;
    config.ArquivoEntrada = Utf8(ui->Edit18->text());
    config.ArquivoSaida = Utf8(ui->Edit19->text());
    config.TextoData = Utf8(TextoData());
    config.DataCalculo = estado.DataCalculo;
    config.ComCabecalho = ui->CheckBox1->isChecked();
    config.Formato = FormatoDaCaixa(ui->ComboBox3);
    config.EntradaCsv = EntradaCsvDaCaixa(ui->ComboBox3);
    config.Datum = estado.Datum;
    config.Tipo = Tipo();
    config.Hemisferio = HemisferioDaCaixa(ui->ComboBox4);
    config.MeridianoCentral = estado.MeridianoCentral;
    config.ContinuarAposErro = ui->CheckBox2->isChecked();
    const QString saida = ui->Edit19->text();
    // Asked here because SaveDialog1 has its own question turned off and a typed name passes
    // through no dialog. Refusing leaves before Inicia, with no control locked.
    if (QFileInfo(saida).isFile() && !ConfirmaSubstituicao(saida)) {
        ui->StatusBar1->showMessage(QStringLiteral("Cálculo não feito: o arquivo ") + saida +
                                    QStringLiteral(" foi mantido."));
        return;
    }
    const ModeloCampo& campo = ModeloDoAno(DataParaAno(config.TextoData));
    ui->ProgressBar1->setRange(0, 100);
    // Kept for LoteTerminado, which names the file and the model when the run ends.
    saidaDoLote = saida;
    modeloDoLote = Texto(campo.Nome);
    lote->Inicia(config, FormatoDaSaida(saida, saidaEditada), campo, ConfirmaAviso);
    // The controls are locked only after Inicia returned: if it throws, Executa reports the error
    // and the window stays usable.
    MarcaLote(true);
    ui->StatusBar1->showMessage(QStringLiteral("Calculando ") +
                                QFileInfo(ui->Edit18->text()).fileName() + QStringLiteral("…"));
}

bool TForm1::CalculandoArquivo() const {
    return lote->EmAndamento();
}

// While a run goes on, the controls that set it are disabled and Cancelar is
// enabled; the focus goes from Calcular to Cancelar and back.
void TForm1::MarcaLote(bool emAndamento) {
    // Qt gives no focus to a disabled widget and moves it on when the focused one is disabled.
    // Cancelar is therefore enabled and focused before the loop disables Button1.
    if (emAndamento) {
        ui->BtCancelar->setEnabled(true);
        if (ui->Button1->hasFocus())
            ui->BtCancelar->setFocus(Qt::OtherFocusReason);
    }
    for (QWidget* controle : std::initializer_list<QWidget*>{
             ui->ComboBox1, ui->MaskEdit1, ui->BtCalendar, ui->ComboBox2, ui->Edit1,
             ui->ComboBox4, ui->ComboBox5, ui->Edit18, ui->Button9, ui->Edit19, ui->Button10,
             ui->CheckBox1, ui->CheckBox2, ui->ComboBox3, ui->Button1})
        controle->setEnabled(!emAndamento);
    // The loop treats CheckBox1 like the others; this puts back the rule that a CSV input leaves
    // it disabled.
    ui->CheckBox1->setEnabled(!emAndamento && !EntradaCsvDaCaixa(ui->ComboBox3));
    // Uses the member, since Calendario() would create the calendar just to set its state.
    if (calendario) // made on first use
        calendario->setEnabled(!emAndamento);
    if (!emAndamento) {
        // The reverse order: Button1 is enabled again by now and can take the focus before
        // Cancelar is disabled.
        if (ui->BtCancelar->hasFocus())
            ui->Button1->setFocus(Qt::OtherFocusReason);
        ui->BtCancelar->setEnabled(false);
    }
}

namespace {

QString Numero(std::uint64_t valor) {
    // The conversion to double is exact for counts up to 2^53.
    return Texto(NumeroParaTexto(0, true, static_cast<double>(valor)));
}

QString Pontos(std::uint64_t pontos) {
    // Only 1 takes the singular; a count of 0 reads "0 pontos gravados".
    return Numero(pontos) + (pontos == 1 ? QStringLiteral(" ponto gravado")
                                         : QStringLiteral(" pontos gravados"));
}

} // namespace

// The end of a run: the error that stopped it, or the summary of the refused
// lines; in the status bar how many points went to which file, in how long, or
// where the run was stopped.
void TForm1::LoteTerminado() {
    // The controls come back before anything is reported, whichever way the run ended.
    MarcaLote(false);
    ui->StatusBar1->clearMessage();
    const ResultadoLote& resultado = lote->Resultado();
    const QString nome = QFileInfo(saidaDoLote).fileName();
    if (lote->Falha()) {
        // The stored exception is thrown again inside Executa, so a failed run is reported in the
        // same way as an error in a handler.
        Executa([this] { std::rethrow_exception(lote->Falha()); });
    } else {
        // Without a written point the run has no convergence to offer, and the state keeps the one
        // it had.
        if (resultado.Pontos > 0)
            estado.Convergencia = resultado.Convergencia;
        if (const QString resumo = lote->ResumoRecusadas(); !resumo.isEmpty())
            RelataErro(resumo);
        // Four endings are told apart: completed, interrupted with a partial file, interrupted
        // with Parcial empty, and otherwise the cancelled validity warning. Only the first reports
        // a result under the chosen name.
        if (resultado.Fim == FimLote::Concluido)
            ui->StatusBar1->showMessage(
                Pontos(resultado.Pontos) + QStringLiteral(" em ") +
                Texto(NumeroParaTexto(1, true, lote->Duracao().count())) + QStringLiteral(" s em ") +
                nome + QStringLiteral(", com o modelo ") + modeloDoLote);
        else if (resultado.Fim == FimLote::Interrompido && !resultado.Parcial.empty())
            ui->StatusBar1->showMessage(
                QStringLiteral("Cálculo interrompido após a linha ") + Numero(resultado.Linha) +
                QStringLiteral(": ") + Pontos(resultado.Pontos) + QStringLiteral(" em ") +
                QFileInfo(Texto(resultado.Parcial)).fileName() + QStringLiteral("; ") + nome +
                QStringLiteral(" não foi alterado."));
        else if (resultado.Fim == FimLote::Interrompido)
            ui->StatusBar1->showMessage(QStringLiteral("Cálculo interrompido antes do primeiro "
                                                       "ponto; ") +
                                        nome + QStringLiteral(" não foi alterado."));
        else
            ui->StatusBar1->showMessage(QStringLiteral("Cálculo cancelado no aviso de validade "
                                                       "do modelo; ") +
                                        nome + QStringLiteral(" não foi alterado."));
    }
    if (fecharAoTerminar) {
        // Lowered before close(), so that the request belongs to this run alone and a later run
        // does not close the window by itself.
        fecharAoTerminar = false;
        close();
    }
}

// During a run the window closes only after the question, once the run stopped.
void TForm1::closeEvent(QCloseEvent* evento) {
    if (!lote->EmAndamento())
        return QMainWindow::closeEvent(evento);
    // Ignored in advance: the return after a refused question, and the end of the function, then
    // leave the window open.
    evento->ignore();
    // A second attempt to close while the run is stopping asks nothing again.
    if (fecharAoTerminar || !ConfirmaInterrupcao())
        return;
    // The question runs its own event loop, so LoteTerminado may have passed meanwhile with
    // fecharAoTerminar still false; nothing else would then close the window.
    if (!lote->EmAndamento()) // it ended during the question
        return evento->accept();
    // Set before Interrompe, so that LoteTerminado finds it however soon the run ends.
    fecharAoTerminar = true;
    lote->Interrompe();
    ui->StatusBar1->showMessage(QStringLiteral("Interrompendo o cálculo…"));
}

void TForm1::Button2Click() {
    Executa([this] {
        if (!form3)
            return;
        TForm3* janela = form3();
        // The longitude is taken from estado and handed over before the window comes to the front,
        // so it opens on the current point.
        janela->RecebeLongitude(Texto(TextoParaMeridiano(estado)));
        Mostra(janela);
    });
}

void TForm1::Button3Click() {
    Executa([this] {
        // Goes through Carta() and not form4(), so that the diagram callback is in place before
        // the user can ask for one.
        TForm4* janela = Carta();
        if (!janela)
            return;
        const TextosCarta textos = TextosParaCarta(estado);
        janela->RecebePonto(Texto(textos.Latitude), Texto(textos.Longitude),
                            Texto(textos.LatitudeGms), Texto(textos.LongitudeGms));
        Mostra(janela);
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
        Mostra(form5());
}

// The file dialogs are made on first use: Qt's own dialog lists the current
// folder, with each file's type, when it is created, a long wait at start-up.
void TForm1::CriaDialogos() {
    // Both dialogs are made together, so one pointer answers for both; as children of this window
    // they are deleted with it.
    if (OpenDialog1)
        return;
    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setFileMode(QFileDialog::AnyFile);
    OpenDialog1->setNameFilters({QStringLiteral("Arquivo de Texto (*.txt *.Asc *.Csv)"),
                                 QStringLiteral("Todos os Arquivos (*)")});
    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setFileMode(QFileDialog::AnyFile);
    // Calculo1 asks about replacing a file, for typed names too, so the dialog's own question
    // would be a second one.
    SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
    // The extension chosen sets the result's format.
    SaveDialog1->setNameFilters({QStringLiteral("Arquivo de Texto (*.Txt *.Asc)"),
                                 QStringLiteral("CSV para planilha (*.csv)"),
                                 QStringLiteral("GeoPackage (*.gpkg)"),
                                 QStringLiteral("GeoJSON (*.geojson)"),
                                 QStringLiteral("KML (*.kml)"),
                                 QStringLiteral("Shapefile (*.shp)")});
    connect(SaveDialog1, &QFileDialog::filterSelected, SaveDialog1, [this](const QString& filtro) {
        // Takes the filter's first extension as the default suffix: inicio points just after
        // "(*.", and the text ends at the next space or, without one, at the parenthesis.
        // "GeoPackage (*.gpkg)" gives "gpkg" and "Arquivo de Texto (*.Txt *.Asc)" gives "Txt".
        const qsizetype inicio = filtro.indexOf(QStringLiteral("(*.")) + 3;
        SaveDialog1->setDefaultSuffix(filtro.mid(inicio, filtro.indexOf(u' ', inicio) < 0
                                                            ? filtro.indexOf(u')', inicio) - inicio
                                                            : filtro.indexOf(u' ', inicio) - inicio));
    });
#ifndef Q_OS_WIN
    // Qt's own dialog matches the filters regardless of case, as Windows does
    // ("PONTOS.TXT" is a text file too); native dialogs elsewhere may not.
    OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
    SaveDialog1->setOption(QFileDialog::DontUseNativeDialog);
#endif
}

void TForm1::Button7Click() {
    Executa([this] {
        CriaDialogos();
        if (OpenDialog1->exec() != QDialog::Accepted || OpenDialog1->selectedFiles().isEmpty())
            return;
        const QString nome = QDir::toNativeSeparators(OpenDialog1->selectedFiles().constFirst());
        ui->Edit18->setText(nome);
        // setText emits no textEdited, so the naming rule set in LigaEventos does not run and is
        // applied by hand. Clearing the flag lets the result name follow the input again, even
        // after the user had typed one.
        ui->Edit19->setText(Texto(NomeSaida(Utf8(nome))));
        saidaEditada = false;
    });
}

void TForm1::Button8Click() {
    Executa([this] {
        CriaDialogos();
        SaveDialog1->selectFile(ui->Edit19->text());
        if (SaveDialog1->exec() != QDialog::Accepted || SaveDialog1->selectedFiles().isEmpty())
            return;
        ui->Edit19->setText(QDir::toNativeSeparators(SaveDialog1->selectedFiles().constFirst()));
        // Marks the name as the user's own: FormatoDaSaida then goes by its extension, and edits
        // of Edit18 no longer overwrite it.
        saidaEditada = true;
    });
}

// Calculates the point held in estado afresh, without touching the result boxes, so the azimuth
// and diagram windows work before Calcular was pressed. Callers must test the result, which is
// empty when the validity warning is cancelled.
std::optional<ResultadoCalculo> TForm1::CalculoAtual() {
    const PedidoPonto pedido = PedidoDoEstado(estado, Tipo(), HemisferioDaCaixa(ui->ComboBox4));
    const double ano = DataParaAno(DataParaTexto(pedido.Data));
    return CalculaPedido(pedido, ModeloAutomatico(catalogo, ano), modelo, ConfirmaAviso);
}

std::optional<ResultadoCalculo> TForm1::CalculoEm(double latitude, double longitude) {
    PedidoPonto pedido = PedidoDoEstado(estado, TipoCoordenada::Geodesica, Hemisferio::Sul);
    // estado supplies the rest of the request, such as the date; only this local request gets the
    // given point, with altitude 0, so the point in the main window stays as it is.
    pedido.Latitude = latitude;
    pedido.Longitude = longitude;
    pedido.Altitude = 0;
    const double ano = DataParaAno(DataParaTexto(pedido.Data));
    return CalculaPedido(pedido, ModeloAutomatico(catalogo, ano), modelo, ConfirmaAviso);
}

GuiJanelaAzimutes* TForm1::JanelaAzimutes() {
    // Made on first use and then reused with new values; as its parent, this window deletes it.
    if (!janelaAzimutes)
        janelaAzimutes = new GuiJanelaAzimutes(this);
    return janelaAzimutes;
}

GuiJanelaDiagrama* TForm1::JanelaDiagrama() {
    if (!janelaDiagrama)
        janelaDiagrama = new GuiJanelaDiagrama(this);
    return janelaDiagrama;
}

namespace {

QString DescricaoDoPonto(const ResultadoCalculo& r, const QString& data) {
    // The formatted angles are trimmed, so that padding does not add to the separators written
    // here.
    return QStringLiteral("Ponto ") + Texto(FormataGms(4, r.Latitude)).trimmed() +
           QStringLiteral("  ") + Texto(FormataGms(4, r.Longitude)).trimmed() +
           QStringLiteral(" em ") + data + QStringLiteral(" (") + Texto(r.Modelo) +
           QStringLiteral(")");
}

} // namespace

void TForm1::AzimutesClick() {
    Executa([this] {
        const auto resultado = CalculoAtual();
        if (!resultado)
            return;
        GuiJanelaAzimutes* janela = JanelaAzimutes();
        // The window gets the point's values at each click; it does not follow later changes in
        // the main window by this call.
        janela->DefinePonto(resultado->Declinacao, resultado->ConvergenciaQuadricula,
                            DescricaoDoPonto(*resultado, Texto(DataParaTexto(estado.DataCalculo))));
        Mostra(janela);
    });
}

// Shared by DiagramaClick and the chart window's request. The date is read from estado, which fits
// because both calculate with that date just before calling.
void TForm1::MostraDiagrama(const ResultadoCalculo& resultado, const std::string& titulo) {
    DadosDiagrama dados;
    dados.Declinacao = resultado.Declinacao;
    dados.Convergencia = resultado.ConvergenciaQuadricula;
    dados.Variacao = resultado.Variacao;
    dados.Data = DataParaTexto(estado.DataCalculo);
    dados.Modelo = resultado.Modelo;
    dados.Titulo = titulo;
    GuiJanelaDiagrama* janela = JanelaDiagrama();
    janela->MostraDiagrama(MontaDiagrama(dados));
    Mostra(janela);
}

void TForm1::DiagramaClick() {
    Executa([this] {
        const auto resultado = CalculoAtual();
        if (!resultado)
            return;
        // The detour through QString serves only to trim the angles; the title itself is a UTF-8
        // std::string.
        MostraDiagrama(*resultado, "Ponto " + Utf8(Texto(FormataGms(4, resultado->Latitude)).trimmed()) +
                                       "  " + Utf8(Texto(FormataGms(4, resultado->Longitude)).trimmed()));
    });
}
