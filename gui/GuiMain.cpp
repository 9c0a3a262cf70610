// Start-up: the application, its title, the four windows in their order, the
// message loop until the main window closes.

#include "Versao.h"
#include "gui/GuiErros.h"
#include "gui/GuiFormato.h"
#include "gui/GuiJanelas.h"
#include "text/FormatoRegional.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>

namespace {

// The default error handler's last line: an error that a handler let through.
class AplicacaoPexal : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* destino, QEvent* evento) override {
        bool resultado = false;
        pexal::ExecutaTratador(
            [](const QString& mensagem) { pexal::MostraErro(activeWindow(), mensagem); },
            [&] { resultado = QApplication::notify(destino, evento); });
        return resultado;
    }
};

// On X11 and Wayland systems a window needs a display to go to.
bool TemTela() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    if (!TemTela()) {
        std::fputs("PEXAL: sem tela gráfica (DISPLAY e WAYLAND_DISPLAY vazios), a janela não "
                   "pode abrir.\nUse a linha de comando: pexal-cli --help\n",
                   stderr);
        return 1;
    }
    AplicacaoPexal aplicacao(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PEXAL"));
    QApplication::setApplicationVersion(QStringLiteral(PEXAL_VERSAO));
    QGuiApplication::setDesktopFileName(QStringLiteral("pexal"));
    pexal::DefineTituloAplicacao(QStringLiteral("PEXAL - Calculo da declinação magnétrica"));
    QApplication::setOrganizationName(QStringLiteral("PEXAL"));
    pexal::DefineFormato(
        pexal::FormatoInicial(pexal::SeparadoresDoSistema(), QLocale::system()));

    JanelasPexal janelas;
    janelas.Form1.show();
    return QApplication::exec();
}
