#pragma once
// PexalIDCarta: the names of the national map sheets that contain a point,
// at the seven scales from 1:1,000,000 to 1:10,000.

#include <QDialog>
#include <memory>

class GuiEventosDeEdit;
class QLineEdit;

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

public slots:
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

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QList<QLineEdit*> CaixasDosNomes() const;
    QList<QLineEdit*> CaixasComObjDown() const;
    void ApagaNomes();

    std::unique_ptr<Ui::TForm4> ui;
    std::unique_ptr<GuiEventosDeEdit> eventosEdit1_;
    std::unique_ptr<GuiEventosDeEdit> eventosEdit2_;
};
