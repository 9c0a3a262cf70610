// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PexalIDCarta: the names of the national map sheets that contain a point,
// at the seven scales from 1:1,000,000 to 1:10,000.

#include "gui/comum/GuiErros.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <string>

class GuiEventosDeEdit;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class TForm4;
}

class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
    ~TForm4() override;

    // Sets Edit1, Edit2, Edit10 and Edit11 in this order; the caller shows the window.
    void RecebePonto(const QString& edit1, const QString& edit2, const QString& edit10,
                     const QString& edit11);

    // Shows the declination diagram at a sheet's centre (decimal degrees)
    // under a title; set by the main window.
    std::function<void(double latitude, double longitude, const std::string& titulo)> PedeDiagrama;

    // Where the errors of the window's actions go: a message box unless replaced.
    pexal::RelatorErro RelataErro;

    // The side panel: a typed sheet name and its corners, the diagram's scale.
    QLineEdit* EditNomeFolha = nullptr;
    QPushButton* ButtonCantos = nullptr;
    QLabel* LabelCantos = nullptr;
    QComboBox* ComboEscala = nullptr; // 1:1.000.000 to 1:10.000
    QPushButton* ButtonDiagrama = nullptr;

public slots:
    // The sheet names of the point; an unreadable or out-of-range coordinate
    // clears them and goes to RelataErro.
    void IdentificaCarta();
    void Edit1Enter();
    void Edit1Click();
    void Edit1Exit();
    void Edit1Change();
    void Edit2Enter();
    void Edit2Click();
    void Edit2Exit();
    void Edit2Change();
    // Up, Down and Enter; returns false for the keys it leaves to the control.
    bool ObjDown(int Key, Qt::KeyboardModifiers Shift);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    // The corners and centre of the typed name, or which part of it is wrong.
    void CantosClick();
    // The diagram of the sheet of the chosen scale: the point's, else the typed one.
    void DiagramaClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QList<QLineEdit*> CaixasDosNomes() const;
    QList<QLineEdit*> CaixasComObjDown() const;
    void ApagaNomes();
    void CriaPainelFolha();

    std::unique_ptr<Ui::TForm4> ui;
    std::unique_ptr<GuiEventosDeEdit> eventosEdit1_;
    std::unique_ptr<GuiEventosDeEdit> eventosEdit2_;
};
