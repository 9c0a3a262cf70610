// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/comum/GuiModelos.h"

#include "geomag/AmbienteModelos.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace pexal {

namespace {

// Finds the catalogue of models relative to the running program and keeps the chosen model's name
// in the user's settings.
const QString ChaveModelo = QStringLiteral("Modelo");

QSettings Configuracoes() {
    return QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("PEXAL"),
                     QStringLiteral("PEXAL"));
}

// UTF-16 keeps accented folder names intact on Windows, where a narrow string would depend on the
// code page.
std::filesystem::path Caminho(const QString& texto) {
    return std::filesystem::path(texto.toStdU16String());
}

} // namespace

CatalogoModelos CatalogoDoAmbiente() {
    // The application object must already exist, because Qt derives this folder from it.
    const QDir bin(QCoreApplication::applicationDirPath());
    return CatalogoDoProcesso(
        Caminho(QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../share/pexal/modelos")))));
}

QString EscolhaSalva() {
    return Configuracoes()
        .value(ChaveModelo, QString::fromUtf8(NomeAutomatico.data(), NomeAutomatico.size()))
        .toString();
}

void SalvaEscolha(const QString& nome) {
    Configuracoes().setValue(ChaveModelo, nome);
}

} // namespace pexal
