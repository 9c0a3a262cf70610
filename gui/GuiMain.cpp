// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the application, its title, the four windows in their order, the
// message loop until the main window closes.

#include "Versao.h"
#include "gui/GuiErros.h"
#include "gui/GuiFormato.h"
#include "gui/GuiJanelas.h"
#include "gui/GuiTraducao.h"
#include "text/FormatoRegional.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <string_view>

namespace {

constexpr const char* TextoAjuda =
    "Uso: pexal [OPÇÕES]\n"
    "\n"
    "PEXAL - Cálculo da declinação magnética, da variação anual, da convergência\n"
    "meridiana, do meridiano central e da carta IBGE, em janelas.\n"
    "\n"
    "Opções:\n"
    "  -h, --help   Mostra esta ajuda e sai\n"
    "  --version    Mostra a versão e sai\n"
    "\n"
    "As opções do Qt (por exemplo -platform offscreen) também valem.\n"
    "A linha de comando pexal-cli faz os mesmos cálculos sem janelas.\n";

// --help and --version answer on stdout without a display (the manual page
// is made from them). True when one was answered.
bool RespondeOpcaoDeTexto(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view opcao = argv[i];
        if (opcao == "--version") {
            std::fputs("PEXAL " PEXAL_VERSAO "\n", stdout);
            return true;
        }
        if (opcao == "--help" || opcao == "-h") {
            std::fputs(TextoAjuda, stdout);
            return true;
        }
    }
    return false;
}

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
    if (RespondeOpcaoDeTexto(argc, argv))
        return std::fflush(stdout) == 0 ? 0 : 1;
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
    pexal::DefineTituloAplicacao(QStringLiteral("PEXAL - Cálculo da declinação magnética"));
    QApplication::setOrganizationName(QStringLiteral("PEXAL"));
    pexal::InstalaTraducaoQt(aplicacao);
    pexal::DefineFormato(
        pexal::FormatoInicial(pexal::SeparadoresDoSistema(), QLocale::system()));

    JanelasPexal janelas;
    janelas.Form1.show();
    return QApplication::exec();
}
