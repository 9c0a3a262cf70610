// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the application, its title, the four windows in their order, the
// message loop until the main window closes.

#include "Versao.h"
#include "gui/comum/GuiErros.h"
#include "gui/comum/GuiEstilo.h"
#include "gui/comum/GuiFormato.h"
#include "gui/janelas/GuiJanelas.h"
#include "gui/comum/GuiTraducao.h"
#include "text/FormatoRegional.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QSettings>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>
#ifdef Q_OS_LINUX
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>
#endif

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

// Milliseconds since the process started: from PEXAL_INICIO_NS (the launcher's
// wall clock in nanoseconds since 1970 just before exec), else on Linux from
// the start time in /proc/self/stat (10 ms steps); -1 when neither is there.
double MilissegundosDesdeOInicio() {
    if (const char* inicio = std::getenv("PEXAL_INICIO_NS"); inicio && *inicio) {
        const auto agora = std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::system_clock::now().time_since_epoch());
        return (static_cast<double>(agora.count()) - std::strtod(inicio, nullptr)) / 1e6;
    }
#ifdef Q_OS_LINUX
    std::ifstream stat("/proc/self/stat");
    std::string linha;
    if (!std::getline(stat, linha))
        return -1;
    // Field 22, counted from the command name's closing parenthesis (field 2).
    std::size_t posicao = linha.rfind(')');
    for (int campo = 2; campo < 22 && posicao != std::string::npos; ++campo)
        posicao = linha.find(' ', posicao + 1);
    if (posicao == std::string::npos)
        return -1;
    const double tiques = std::strtod(linha.c_str() + posicao + 1, nullptr);
    timespec desdeBoot{};
    clock_gettime(CLOCK_BOOTTIME, &desdeBoot);
    return static_cast<double>(desdeBoot.tv_sec) * 1e3 +
           static_cast<double>(desdeBoot.tv_nsec) / 1e6 -
           tiques * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
#else
    return -1;
#endif
}

// Runs `acao` from the event loop once the window has been painted the first
// time, its controls too.
class AposPrimeiraPintura : public QObject {
public:
    AposPrimeiraPintura(QWidget* janela, std::function<void()> acao)
        : QObject(janela), acao_(std::move(acao)) {
        janela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) {
            objeto->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                acao_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> acao_;
};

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
    pexal::InstalaEstilo();
#ifdef Q_OS_WIN
    // Settings in %APPDATA%\PEXAL\PEXAL.ini, beside the model folder, not in the registry.
    QSettings::setDefaultFormat(QSettings::IniFormat);
#endif
    QApplication::setApplicationName(QStringLiteral("PEXAL"));
    QApplication::setApplicationVersion(QStringLiteral(PEXAL_VERSAO));
    QGuiApplication::setDesktopFileName(QStringLiteral("pexal"));
    pexal::DefineTituloAplicacao(QStringLiteral("PEXAL - Cálculo da declinação magnética"));
    QApplication::setOrganizationName(QStringLiteral("PEXAL"));
    pexal::InstalaTraducaoQt(aplicacao);
    pexal::DefineFormatoJanela(
        pexal::FormatoInicial(pexal::SeparadoresDoSistema(), QLocale::system()));

    JanelasPexal janelas;
    // The installed hicolor icon, after the window shows: on X11 and Wayland
    // finding it reads the icon themes' folders (over a thousand paths where
    // the user's icon folder has no cache).
    new AposPrimeiraPintura(&janelas.Form1, [] {
        QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("pexal")));
    });
    // PEXAL_SAIR_APOS_PINTAR=1, for the start-up benchmarks: at the first
    // paint, prints the milliseconds since the process started and quits.
    // Installed last, its filter runs first: the time is taken before the icon.
    if (qEnvironmentVariableIntValue("PEXAL_SAIR_APOS_PINTAR") == 1)
        new AposPrimeiraPintura(&janelas.Form1, [] {
            std::printf("%.1f\n", MilissegundosDesdeOInicio());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    janelas.Form1.show();
    return QApplication::exec();
}
