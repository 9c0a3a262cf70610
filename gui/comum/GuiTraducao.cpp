// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/comum/GuiTraducao.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace pexal {

// Installs Qt's translator as a child of the application, because installTranslator keeps only a
// pointer: the object has to outlive this call, and one whose file did not load is deleted at
// once.
bool InstalaTraducaoQt(QCoreApplication& aplicacao) {
    auto* traducao = new QTranslator(&aplicacao);
    if (!traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                        QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traducao;
        return false;
    }
    return QCoreApplication::installTranslator(traducao);
}

} // namespace pexal
