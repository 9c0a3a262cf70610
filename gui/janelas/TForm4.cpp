// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/janelas/TForm4.h"
#include "text/LeituraAngulo.h"

#include "sheets/Folhas.h"
#include "text/LeituraCampos.h"
#include "text/Sexagesimal.h"
#include "ui_TForm4.h"
#include "gui/comum/GuiComportamentoJanelas.h"
#include "gui/comum/GuiDisposicao.h"
#include "gui/comum/GuiFontes.h"
#include "gui/comum/GuiFormato.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TForm4::TForm4(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TForm4>()) {
    ui->setupUi(this);
    RelataErro = [this](const QString& mensagem) { pexal::MostraErro(this, mensagem); };
    AplicaFontesJanelaLateral(this, ui->StatusBar1);
    // Edit10 and Edit11 keep the latitude and longitude behind Edit1 and Edit2. IdentificaCarta
    // reads these two hidden boxes, never the visible ones.
    ui->Edit10->hide();
    ui->Edit11->hide();
    new GuiComportamentoJanelas(this, ui->StatusBar1, ui->Button2);

    eventosEdit1_ = std::make_unique<GuiEventosDeEdit>(ui->Edit1);
    connect(eventosEdit1_.get(), &GuiEventosDeEdit::Entrada, this, &TForm4::Edit1Enter);
    connect(eventosEdit1_.get(), &GuiEventosDeEdit::Saida, this, &TForm4::Edit1Exit);
    connect(eventosEdit1_.get(), &GuiEventosDeEdit::Clique, this, &TForm4::Edit1Click);
    eventosEdit2_ = std::make_unique<GuiEventosDeEdit>(ui->Edit2);
    connect(eventosEdit2_.get(), &GuiEventosDeEdit::Entrada, this, &TForm4::Edit2Enter);
    connect(eventosEdit2_.get(), &GuiEventosDeEdit::Saida, this, &TForm4::Edit2Exit);
    connect(eventosEdit2_.get(), &GuiEventosDeEdit::Clique, this, &TForm4::Edit2Click);
    for (QLineEdit* caixa : CaixasComObjDown())
        caixa->installEventFilter(this);

    // textChanged fires for setText as well as for typing, so a different point brought by
    // RecebePonto also clears the sheet names.
    connect(ui->Edit1, &QLineEdit::textChanged, this, &TForm4::Edit1Change);
    connect(ui->Edit2, &QLineEdit::textChanged, this, &TForm4::Edit2Change);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm4::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm4::Button3Click);
    // Runs after setupUi, because it measures the finished form, and before DispoeNaTela, so that
    // the window is placed with its final width.
    CriaPainelFolha();
    pexal::DispoeNaTela(this, QPoint(194, 95));
}

// Right of the name boxes: the window grows by the panel's width.
void TForm4::CriaPainelFolha() {
    constexpr int Largura = 200, Margem = 8;
    // The old width, kept before the resize, is the panel's left edge. A window 500 wide becomes
    // 500 + 200 + 8 = 708, with the panel from 500 to 699 and 8 pixels free on its right.
    const int x = width();
    resize(x + Largura + Margem, height());
    // width() is already the new one here, so the status bar also runs under the panel.
    ui->StatusBar1->resize(width(), ui->StatusBar1->height());
    auto* painel = new QGroupBox(QStringLiteral("Folha pelo nome"), this);
    // The height makes up for the top at 10: with Button3's bottom at 310 the panel is 300 high
    // and ends level with the button, to within a pixel.
    painel->setGeometry(x, 10, Largura, ui->Button3->geometry().bottom() - 10);
    auto* layout = new QVBoxLayout(painel);
    EditNomeFolha = new QLineEdit(painel);
    EditNomeFolha->setPlaceholderText(QStringLiteral("SG-22-Y-D-V-2-NO-A"));
    EditNomeFolha->setToolTip(QStringLiteral("Digite o nome de uma folha para ver seus cantos"));
    auto* rotuloNome = new QLabel(QStringLiteral("&Nome da folha:"), painel);
    rotuloNome->setBuddy(EditNomeFolha);
    ButtonCantos = new QPushButton(QStringLiteral("Can&tos"), painel);
    LabelCantos = new QLabel(painel);
    LabelCantos->setWordWrap(true);
    LabelCantos->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LabelCantos->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    ComboEscala = new QComboBox(painel);
    // The order of these items is a contract: the index is used as the position in CaixasDosNomes
    // and is set from CantosFolha::Escala. Item 0 goes with Edit3 and item 6 with Edit9, so a
    // scale added or moved here must change in those places too.
    for (const char* escala : {"1:1.000.000", "1:500.000", "1:250.000", "1:100.000", "1:50.000",
                               "1:25.000", "1:10.000"})
        ComboEscala->addItem(QString::fromUtf8(escala));
    ComboEscala->setToolTip(QStringLiteral("Escala da folha do diagrama"));
    ButtonDiagrama = new QPushButton(QStringLiteral("&Diagrama"), painel);
    ButtonDiagrama->setToolTip(
        QStringLiteral("Diagrama de declinação no centro da folha da escala escolhida"));
    layout->addWidget(rotuloNome);
    layout->addWidget(EditNomeFolha);
    layout->addWidget(ButtonCantos);
    // The stretch of 1 gives the spare height to this label, which has to hold six lines of
    // corners or a wrapped error message.
    layout->addWidget(LabelCantos, 1);
    auto* rotuloEscala = new QLabel(QStringLiteral("E&scala do diagrama:"), painel);
    rotuloEscala->setBuddy(ComboEscala);
    layout->addWidget(rotuloEscala);
    layout->addWidget(ComboEscala);
    layout->addWidget(ButtonDiagrama);
    // No tab stops, as the name boxes: the arrow keys keep their round; the
    // keyboard reaches them by their Alt+letters.
    for (QWidget* controle : painel->findChildren<QWidget*>())
        controle->setFocusPolicy(Qt::ClickFocus);
    connect(ButtonCantos, &QPushButton::clicked, this, &TForm4::CantosClick);
    // EditNomeFolha is not among CaixasComObjDown, so ObjDown never sees its Enter; this
    // connection handles it.
    connect(EditNomeFolha, &QLineEdit::returnPressed, this, &TForm4::CantosClick);
    connect(ButtonDiagrama, &QPushButton::clicked, this, &TForm4::DiagramaClick);
}

namespace {

QString Angulo(double graus) {
    // Trimmed so that TextoCantos alone sets the spacing between the angles.
    return QString::fromStdString(pexal::FormataGms(6, graus)).trimmed();
}

QString TextoCantos(const pexal::CantosFolha& c) {
    return QStringLiteral("Canto sudoeste:\n  ") + Angulo(c.LatitudeSul) + QStringLiteral("  ") +
           Angulo(c.LongitudeOeste) + QStringLiteral("\nCanto nordeste:\n  ") +
           Angulo(c.LatitudeNorte) + QStringLiteral("  ") + Angulo(c.LongitudeLeste) +
           QStringLiteral("\nCentro:\n  ") + Angulo(c.LatitudeCentro()) + QStringLiteral("  ") +
           Angulo(c.LongitudeCentro());
}

} // namespace

// The scale of the diagram follows a typed name's.
void TForm4::CantosClick() {
    try {
        const pexal::CantosFolha cantos =
            pexal::CantosDaFolha(EditNomeFolha->text().toStdString());
        // Reached only for an accepted name. A refused one jumps to the catch, which puts the
        // message where the corners would be and leaves the chosen scale alone.
        LabelCantos->setText(TextoCantos(cantos));
        ComboEscala->setCurrentIndex(cantos.Escala);
    } catch (const pexal::ErroNomeFolha& erro) {
        LabelCantos->setText(QString::fromStdString(erro.what()));
    }
}

// The sheet of the chosen scale that holds the point; without a point, the
// typed name's sheet at its own scale.
void TForm4::DiagramaClick() {
    const int escala = ComboEscala->currentIndex();
    // The scale's index picks the name box: "1:250.000" is item 2, so Edit5. That box is empty
    // until IdentificaCarta has run, and again after a coordinate changes, and then the typed name
    // is used instead.
    QString nome = CaixasDosNomes()[escala]->text();
    const bool digitado = nome.isEmpty();
    if (digitado)
        nome = EditNomeFolha->text();
    try {
        const pexal::CantosFolha cantos = pexal::CantosDaFolha(nome.toStdString());
        // A typed name may belong to another scale than the chosen one, so the list is moved to
        // match the sheet being drawn. A name from the boxes was picked by that scale already.
        if (digitado)
            ComboEscala->setCurrentIndex(cantos.Escala);
        // PedeDiagrama is optional: with none set, the click only checks the name. The receiver
        // gets the sheet's centre in place of the point, and a title in capitals without outer
        // blanks, so " sg-22 " would read "Folha SG-22".
        if (PedeDiagrama)
            PedeDiagrama(cantos.LatitudeCentro(), cantos.LongitudeCentro(),
                         "Folha " + nome.trimmed().toUpper().toStdString());
    } catch (const pexal::ErroNomeFolha& erro) {
        LabelCantos->setText(QString::fromStdString(erro.what()));
    }
}

TForm4::~TForm4() {
    // CaixasComObjDown reads ui, so this must happen in the destructor's body, before the members
    // are destroyed. Using the same list as the constructor keeps the installed and removed
    // filters paired.
    for (QLineEdit* caixa : CaixasComObjDown())
        caixa->removeEventFilter(this);
}

// Edit3 to Edit9: 1:1,000,000 down to 1:10,000.
QList<QLineEdit*> TForm4::CaixasDosNomes() const {
    // Position i must match item i of ComboEscala and entry i of NomesDasFolhas, because both are
    // used to index this list.
    return {ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6, ui->Edit7, ui->Edit8, ui->Edit9};
}

QList<QLineEdit*> TForm4::CaixasComObjDown() const {
    return QList<QLineEdit*>{ui->Edit1, ui->Edit2} + CaixasDosNomes();
}

void TForm4::RecebePonto(const QString& edit1, const QString& edit2, const QString& edit10,
                         const QString& edit11) {
    // A changed text runs Edit1Change or Edit2Change at once, which removes the names of the
    // previous point. Nothing is calculated here; the new names wait for Calcular or Enter.
    ui->Edit1->setText(edit1);
    ui->Edit2->setText(edit2);
    ui->Edit10->setText(edit10);
    ui->Edit11->setText(edit11);
    // A coordinate box that stayed the window's active control shows the raw
    // text, as any box with the focus does; leaving it then stores that text.
    if (focusWidget() == ui->Edit1)
        Edit1Enter();
    else if (focusWidget() == ui->Edit2)
        Edit2Enter();
}

void TForm4::IdentificaCarta() {
    const QList<QLineEdit*> caixas = CaixasDosNomes();
    for (QLineEdit* caixa : caixas)
        caixa->clear();
    // Both angles are read before the first name is written, so a refused latitude or longitude
    // leaves all seven boxes empty, never half filled.
    pexal::ExecutaTratador(RelataErro, [&] {
        const double latitude =
            pexal::LeAnguloTexto(pexal::FormatoJanela(), ui->Edit10->text().toStdString(),
                                 pexal::EixoAngulo::Latitude, 90, "latitude");
        const double longitude =
            pexal::LeAnguloTexto(pexal::FormatoJanela(), ui->Edit11->text().toStdString(),
                                 pexal::EixoAngulo::Longitude, 180, "longitude");
        const auto nomes = pexal::NomesDasFolhas(latitude, longitude);
        // The result needs an entry for each box, from the 1:1,000,000 sheet in nomes[0] for Edit3
        // to the 1:10,000 one in nomes[6] for Edit9.
        for (qsizetype i = 0; i < caixas.size(); ++i)
            caixas[i]->setText(QString::fromStdString(nomes[static_cast<std::size_t>(i)]));
    });
}

void TForm4::Edit1Enter() {
    EntraNaCoordenada(ui->Edit1, ui->Edit10);
}
void TForm4::Edit1Click() {
    EntraNaCoordenada(ui->Edit1, ui->Edit10);
}
void TForm4::Edit1Exit() {
    // Until this runs, Edit10 still has the earlier latitude, and that is what IdentificaCarta
    // would use.
    SaiDaCoordenada(ui->Edit1, ui->Edit10, pexal::EixoAngulo::Latitude);
}
void TForm4::Edit2Enter() {
    EntraNaCoordenada(ui->Edit2, ui->Edit11);
}
void TForm4::Edit2Click() {
    EntraNaCoordenada(ui->Edit2, ui->Edit11);
}
void TForm4::Edit2Exit() {
    SaiDaCoordenada(ui->Edit2, ui->Edit11, pexal::EixoAngulo::Longitude);
}

void TForm4::ApagaNomes() {
    // Edit3 answers for all seven boxes, since they are filled and cleared together. The test
    // spares the clearing on each further keystroke.
    if (ui->Edit3->text().isEmpty())
        return;
    for (QLineEdit* caixa : CaixasDosNomes())
        caixa->clear();
}

void TForm4::Edit1Change() {
    ApagaNomes();
}
void TForm4::Edit2Change() {
    ApagaNomes();
}

// The focus moves first, so the box being left stores its text before the calculation.
bool TForm4::ObjDown(int Key, Qt::KeyboardModifiers /*Shift*/) {
    // A key that doesn't navigate is handed back with false, so the box can treat it as ordinary
    // typing.
    if (!NavegaComTeclas(Key, [this](bool proximo) { return focusNextPrevChild(proximo); }))
        return false;
    // Enter with either coordinate blank only moves the focus, so going from Edit1 to a still
    // empty Edit2 raises no error. Both boxes are tested because Enter in a name box comes here
    // too.
    if (EhEnter(Key) && !ui->Edit1->text().isEmpty() && !ui->Edit2->text().isEmpty())
        IdentificaCarta();
    return true;
}

void TForm4::Button1Click() {
    // Unlike Enter, the button doesn't test for blank boxes: whatever is stored goes to the
    // reader, and a refusal is reported through RelataErro.
    IdentificaCarta();
}
void TForm4::Button2Click() {
    close();
}
void TForm4::Button3Click() {
    close();
}

bool TForm4::eventFilter(QObject* objeto, QEvent* evento) {
    // The object needs no test, because this class installs the filter only on the boxes of
    // CaixasComObjDown, which share one key handler. A key it handles stops here and doesn't reach
    // QDialog's default button.
    if (evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (ObjDown(tecla->key(), tecla->modifiers()))
            return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
