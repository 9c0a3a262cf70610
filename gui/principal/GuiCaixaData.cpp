// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/principal/GuiCaixaData.h"

#include "gui/comum/GuiFontes.h"
#include "gui/comum/GuiFormato.h"
#include "gui/comum/GuiMarcaInvalida.h"
#include "text/Datas.h"

#include <QCalendarWidget>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <exception>

using namespace pexal;

namespace {

// Keeps a masked date box, its toggle button and a month calendar in step with the calculation
// date, which belongs to the caller and is held by reference. Altera and Sai read the box through
// Le and write the date. The calendar writes only to the box, through Mostra, and leaves the date
// itself alone. Entra has to run before DesfazEdicao, because it saves the text that Escape puts
// back.
const char* const DicaCalendarioFechado = "Um clique no botão >> Ativa o Calendário.";
const char* const DicaCalendarioAberto = "Um clique no Botão << desativa o calendário";

QDate ParaQDate(std::chrono::year_month_day data) {
    // The chrono month and day convert only to unsigned, hence the two casts to reach int.
    return QDate(static_cast<int>(data.year()),
                 static_cast<int>(static_cast<unsigned>(data.month())),
                 static_cast<int>(static_cast<unsigned>(data.day())));
}

std::chrono::year_month_day ParaData(QDate data) {
    return std::chrono::year{data.year()} /
           std::chrono::month{static_cast<unsigned>(data.month())} /
           std::chrono::day{static_cast<unsigned>(data.day())};
}

// A font change passes over the parts that set their own font when the widget
// was made (a calendar's bold month and year): they take it here, keeping
// their weight.
void DefineFonteComPartes(QWidget* controle, const QFont& fonte) {
    controle->setFont(fonte);
    for (QWidget* parte : controle->findChildren<QWidget*>()) {
        if (!parte->testAttribute(Qt::WA_SetFont))
            continue;
        QFont propria = fonte;
        propria.setBold(parte->font().bold());
        parte->setFont(propria);
    }
}

} // namespace

GuiCaixaData::GuiCaixaData(QLineEdit* caixa, QPushButton* botao, QWidget* area,
                           QStatusBar* barra, std::chrono::year_month_day& data)
    : caixa_(caixa), botao_(botao), area_(area), barra_(barra), data_(data) {
    caixa_->setInputMask(MascaraData());
}

QString GuiCaixaData::Texto() const {
    // displayText keeps the mask's blanks, so each field stays in its columns. With only the day
    // 05 typed, text() would close up to "05//", while this gives "05/  /    ".
    return caixa_->displayText().replace(QLatin1Char('_'), QLatin1Char(' '));
}

std::chrono::year_month_day GuiCaixaData::Le() const {
    return TextoParaData(FormatoJanela(), Texto().toStdString());
}

void GuiCaixaData::Mostra(std::chrono::year_month_day data) {
    caixa_->setText(QString::fromStdString(DataParaTexto(FormatoJanela(), data)));
}

void GuiCaixaData::Entra() {
    textoAoEntrar_ = caixa_->text();
    // From here the flag means edited since entry. Qt also clears it on setText, so a date put in
    // by Mostra does not by itself give Escape anything to undo.
    caixa_->setModified(false);
    caixa_->selectAll();
}

void GuiCaixaData::Sai() {
    // Le throws before the assignment, so an invalid text leaves the last valid date in place.
    data_ = Le();
}

void GuiCaixaData::Clica() {
    caixa_->selectAll();
}

void GuiCaixaData::Altera() {
    QString motivo;
    try {
        // A half-typed date ends in the catch, and data_ keeps its last valid value meanwhile.
        data_ = Le();
    } catch (const std::exception& erro) {
        motivo = QString::fromUtf8(erro.what());
    }
    const bool invalida = !motivo.isEmpty();
    if (caixa_->property("invalida").toBool() != invalida)
        MarcaInvalida(caixa_, invalida);
    // Only a message that starts with "A data " is cleared, so a valid date does not wipe other
    // messages from the status bar.
    if (invalida)
        barra_->showMessage(motivo);
    else if (barra_->currentMessage().startsWith(QStringLiteral("A data ")))
        barra_->clearMessage();
}

bool GuiCaixaData::DesfazEdicao(const QKeyEvent& tecla) {
    // Without edits the result is false, and the key is left to the caller.
    if (tecla.key() != Qt::Key_Escape || !caixa_->isModified())
        return false;
    caixa_->setText(textoAoEntrar_);
    caixa_->setModified(false);
    caixa_->selectAll();
    return true;
}

// Right of the date box, above the page control; neither it nor its parts
// are tab stops.
QCalendarWidget* GuiCaixaData::Calendario() {
    if (calendario_)
        return calendario_;
    calendario_ = new QCalendarWidget(area_);
    calendario_->setObjectName(QStringLiteral("MonthCalendar1"));
    DefineFonteComPartes(calendario_, FonteJanela()); // not the boxes'
    // The explicit hide matters when the area is not yet on screen: Qt shows children that were
    // not hidden together with their parent.
    calendario_->hide();
    calendario_->setGeometry(434, 1, 197, 163);
    calendario_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendario_->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    calendario_->setFocusPolicy(Qt::ClickFocus);
    for (QWidget* parte : calendario_->findChildren<QWidget*>())
        if (parte->focusPolicy() & Qt::TabFocus)
            parte->setFocusPolicy(Qt::ClickFocus);
    calendario_->raise();
    connect(calendario_, &QCalendarWidget::clicked, this, &GuiCaixaData::CalendarioClicado);
    return calendario_;
}

void GuiCaixaData::AlternaCalendario() {
    // The button's text is the only record of the state: ">>" means closed. Changing that text
    // elsewhere would reverse what the next click does.
    const bool abre = botao_->text() == QStringLiteral(">>");
    const QString dica = QString::fromUtf8(abre ? DicaCalendarioAberto : DicaCalendarioFechado);
    botao_->setText(abre ? QStringLiteral("<<") : QStringLiteral(">>"));
    botao_->setToolTip(dica);
    botao_->setStatusTip(dica);
    if (abre) {
        Calendario()->setSelectedDate(ParaQDate(Le()));
        Calendario()->show();
    } else {
        // Closing writes the selected day over whatever the box holds, including text typed while
        // the calendar was open.
        TomaDataDoCalendario();
        Calendario()->hide();
    }
}

void GuiCaixaData::TomaDataDoCalendario() {
    Mostra(ParaData(Calendario()->selectedDate()));
}

void GuiCaixaData::HabilitaCalendario(bool habilitado) {
    // Tests the pointer instead of calling Calendario(), which would create the calendar just to
    // enable or disable it.
    if (calendario_)
        calendario_->setEnabled(habilitado);
}
