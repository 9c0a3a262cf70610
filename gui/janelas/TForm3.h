// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PexalMC: the central meridians (UTM, RTM, LTM) and the UTM zone of a longitude.

#include "gui/comum/GuiErros.h"

#include <QDialog>
#include <memory>

class GuiEventosDeEdit;

namespace Ui {
class TForm3;
}

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    // The main window's longitude as a packed value: Edit1's text, then Edit6's.
    // Computes nothing; the caller shows the window.
    void RecebeLongitude(const QString& texto);

    // Where the errors of Calcular and Enter go: a message box unless replaced.
    pexal::RelatorErro RelataErro;

public slots:
    // The zones of the longitude; an unreadable or out-of-range text clears
    // them and goes to RelataErro.
    void CalculaMeridianos();
    void Edit1Enter();
    void Edit1Click();
    void Edit1Exit();
    // Up, Down and Enter; returns false for the keys it leaves to the window.
    bool Edit1KeyDown(int Key, Qt::KeyboardModifiers Shift);
    void Button1Click();
    void Button2Click();
    void Button3Click();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // CalculaMeridianos with its errors sent to `relator`.
    void Calcula(const pexal::RelatorErro& relator);

    std::unique_ptr<Ui::TForm3> ui;
    std::unique_ptr<GuiEventosDeEdit> eventosEdit1_;
    QString longitudeRecebida; // the last RecebeLongitude's text
};
