// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text browser whose pages, stylesheets and images come from a .chm file.

#include <QTextBrowser>
#include <memory>

class GuiArquivoChm;

class GuiNavegadorAjuda : public QTextBrowser {
    Q_OBJECT
public:
    explicit GuiNavegadorAjuda(std::shared_ptr<const GuiArquivoChm> arquivo,
                               QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    std::shared_ptr<const GuiArquivoChm> arquivo_;
};
