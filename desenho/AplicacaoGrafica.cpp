// SPDX-License-Identifier: GPL-3.0-or-later
#include "desenho/AplicacaoGrafica.h"

#include <cstdio>

namespace pexal {

namespace {

// Qt's notes (such as a missing runtime folder) are no messages of this
// program: only its critical and fatal ones reach stderr.
void SoErrosDoQt(QtMsgType tipo, const QMessageLogContext&, const QString& mensagem) {
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
        std::fprintf(stderr, "%s\n", mensagem.toLocal8Bit().constData());
}

} // namespace

// Fonts need a Gui application; without a display the offscreen platform.
std::unique_ptr<QGuiApplication> AplicacaoGrafica() {
    if (QGuiApplication::instance())
        return nullptr;
    qInstallMessageHandler(SoErrosDoQt);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nome[] = "pexal-cli";
    static char* argv[] = {nome, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace pexal
