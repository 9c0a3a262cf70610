// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ajuda/GuiNavegadorAjuda.h"

#include "gui/ajuda/GuiArquivoChm.h"

#include <QTextDocument>

GuiNavegadorAjuda::GuiNavegadorAjuda(std::shared_ptr<const GuiArquivoChm> arquivo, QWidget* parent)
    : QTextBrowser(parent), arquivo_(std::move(arquivo)) {
    // Links to the web or e-mail go to the system's programs.
    setOpenExternalLinks(true);
}

// Pages are named by their path inside the archive ("carta.html"); relative
// names are resolved against the page shown.
QVariant GuiNavegadorAjuda::loadResource(int type, const QUrl& name) {
    const QUrl alvo = name.isRelative() ? source().resolved(name) : name;
    if (!alvo.scheme().isEmpty())
        return QTextBrowser::loadResource(type, name);
    QString caminho = alvo.path(QUrl::FullyDecoded);
    if (!caminho.startsWith(u'/'))
        caminho.prepend(u'/');
    if (const auto dados = arquivo_->Le(caminho))
        return *dados;
    if (type == QTextDocument::HtmlResource)
        return QStringLiteral("<html><body><p>Página não encontrada na ajuda: %1</p></body></html>")
            .arg(caminho.toHtmlEscaped());
    return {};
}
