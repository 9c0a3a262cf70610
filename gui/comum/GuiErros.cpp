// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/comum/GuiErros.h"

#include "geomag/ModeloGeomagnetico.h"

#include <QMessageBox>
#include <exception>

namespace pexal {

namespace {
// A local static is built on first use, so it does not depend on the initialisation order of other
// files. The title is empty until DefineTituloAplicacao is called.
QString& Titulo() {
    static QString titulo;
    return titulo;
}
} // namespace

void DefineTituloAplicacao(const QString& titulo) {
    Titulo() = titulo;
}

QString TituloAplicacao() {
    return Titulo();
}

void MostraErro(QWidget* pai, const QString& mensagem) {
    QMessageBox::critical(pai, TituloAplicacao(), mensagem, QMessageBox::Ok);
}

// What corpo did before the throw is not undone. An exception not derived from std::exception
// passes through to the caller, as does one thrown by relator itself.
bool ExecutaTratador(const RelatorErro& relator, const std::function<void()>& corpo) {
    try {
        corpo();
        return true;
    } catch (const std::exception& erro) { // ErroPexal and the library's own
        relator(QString::fromUtf8(erro.what()));
    }
    return false;
}

bool MostraAviso(QWidget* pai, const QString& texto) {
    const QString titulo = QString::fromUtf8(TituloAviso.data(), qsizetype(TituloAviso.size()));
    return QMessageBox::warning(pai, titulo, texto, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

// Closing the box with Esc counts as No, so only an explicit Yes returns true.
bool MostraPergunta(QWidget* pai, const QString& texto) {
    return QMessageBox::question(pai, TituloAplicacao(), texto,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

} // namespace pexal
