// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's date box (dd/mm/aaaa) with the ">>" button and the month
// calendar it opens. A valid date typed becomes the calculation date as it is
// typed; an invalid one shows a red frame and the reason in the status bar.

#include <QObject>
#include <QString>
#include <chrono>

class QCalendarWidget;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QWidget;

class GuiCaixaData : public QObject {
    Q_OBJECT
public:
    // `data` is the calculation date the box writes; the calendar is placed on `area`.
    GuiCaixaData(QLineEdit* caixa, QPushButton* botao, QWidget* area, QStatusBar* barra,
                 std::chrono::year_month_day& data);

    // The box's text with its blanks as spaces, as the date reader takes it.
    QString Texto() const;
    // The date the box holds now; throws when it is no valid date.
    std::chrono::year_month_day Le() const;
    void Mostra(std::chrono::year_month_day data);

    // Entering remembers the text for Escape and selects it; leaving reads it
    // (throws on an invalid date); a click selects it.
    void Entra();
    void Sai();
    void Clica();
    // Marks the text as it changes: the date or the reason it is none.
    void Altera();
    // Escape abandons the changes made since the box was entered; true when it did.
    bool DesfazEdicao(const QKeyEvent& tecla);

    // The calendar, made on first use (Qt's calendar looks up its arrows in
    // the icon themes when it is created, a long wait at start-up).
    QCalendarWidget* Calendario();
    // ">>" opens the calendar on the box's date, "<<" closes it and takes its date.
    void AlternaCalendario();
    // The date clicked in the calendar goes into the box.
    void TomaDataDoCalendario();
    // The calendar follows the box's enabled state during a batch run.
    void HabilitaCalendario(bool habilitado);

signals:
    void CalendarioClicado();

private:
    QLineEdit* caixa_;
    QPushButton* botao_;
    QWidget* area_;
    QStatusBar* barra_;
    std::chrono::year_month_day& data_;
    QCalendarWidget* calendario_ = nullptr;
    QString textoAoEntrar_; // the text when the box was entered
};
