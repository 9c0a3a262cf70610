// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ferramentas/GuiDialogoExportar.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

// Runs a save dialog and completes the chosen name with the selected filter's extension.
std::optional<QString> ArquivoParaExportar(QFileDialog& dialogo) {
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return std::nullopt;
    QString arquivo = dialogo.selectedFiles().front();
    if (QFileInfo(arquivo).suffix().isEmpty()) {
        // Group 1 keeps the dot but not the asterisk: with "PDF (*.pdf)" selected, "mapa" becomes
        // "mapa.pdf".
        static const QRegularExpression extensao(QStringLiteral("\\*(\\.\\w+)"));
        arquivo += extensao.match(dialogo.selectedNameFilter()).captured(1);
    }
    return arquivo;
}
