// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/comum/GuiModelos.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace pexal {

namespace {

const QString ChaveModelo = QStringLiteral("Modelo");

QSettings Configuracoes() {
    return QSettings(QStringLiteral("PEXAL"), QStringLiteral("PEXAL"));
}

std::string Variavel(const char* nome) {
    return qEnvironmentVariable(nome).toStdString();
}

std::filesystem::path Caminho(const QString& texto) {
    return std::filesystem::path(texto.toStdU16String());
}

} // namespace

CatalogoModelos CatalogoDoAmbiente() {
    AmbienteModelos ambiente;
    ambiente.PexalModelos = Variavel("PEXAL_MODELOS");
    ambiente.XdgDataHome = Variavel("XDG_DATA_HOME");
    ambiente.Home = Variavel("HOME");
    ambiente.AppData = Variavel("APPDATA");
    const QDir bin(QCoreApplication::applicationDirPath());
    ambiente.PastaInstalada =
        Caminho(QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../share/pexal/modelos"))));
    return CarregaCatalogo(PastasDeModelos(ambiente));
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
