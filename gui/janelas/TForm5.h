// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PexalSobre: the About window, a fixed text that can be selected and copied.

#include <QDialog>
#include <memory>

namespace Ui {
class TForm5;
}

class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
    ~TForm5() override;

public slots:
    void Button1Click();

private:
    std::unique_ptr<Ui::TForm5> ui;
};
