// SPDX-License-Identifier: GPL-3.0-or-later
// A batch run from the main window as a user starts it: the "Arquivo" page,
// the date, the angle format and the two file names, then Calcular; the
// program waits until Calcular is enabled again and prints the wall-clock time
// from the click, the status bar and the lines in the memo. Run on purpose,
// under /usr/bin/time -v for the peak memory:
//
//   QT_QPA_PLATFORM=offscreen build/release/pexal_bench_janela ENTRADA SAIDA
//       [--data DD/MM/AAAA] [--compacto] [--fotos PASTA]
//
// --fotos saves the window as lote-meio.png when the bar passes half way and
// as lote-fim.png at the end.

#include "gui/comum/GuiMemoLinhas.h"
#include "gui/janelas/TForm1.h"
#include "text/FormatoRegional.h"
#include "gui/comum/GuiFormato.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <cstdio>

namespace {

template <class T> T* Controle(QWidget& janela, const char* nome) {
    T* controle = janela.findChild<T*>(QString::fromLatin1(nome));
    if (!controle)
        qFatal("no control %s", nome);
    return controle;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    QStringList argumentos = QApplication::arguments().mid(1);
    QString data = QStringLiteral("08/03/2006"), fotos;
    bool compacto = false;
    for (qsizetype i = 0; i < argumentos.size();) {
        const QString opcao = argumentos[i];
        if (opcao == QLatin1String("--compacto")) {
            compacto = true;
            argumentos.removeAt(i);
        } else if ((opcao == QLatin1String("--data") || opcao == QLatin1String("--fotos")) &&
                   i + 1 < argumentos.size()) {
            (opcao == QLatin1String("--data") ? data : fotos) = argumentos[i + 1];
            argumentos.remove(i, 2);
        } else {
            ++i;
        }
    }
    if (argumentos.size() != 2) {
        std::fputs("Uso: pexal_bench_janela ENTRADA SAIDA [--data DD/MM/AAAA] [--compacto] "
                   "[--fotos PASTA]\n",
                   stderr);
        return 2;
    }
    pexal::DefineFormatoJanela({",", ".", "/"});

    TForm1 janela;
    janela.ConfirmaAviso = [](const std::string&) { return true; };
    janela.ConfirmaSubstituicao = [](const QString&) { return true; };
    janela.RelataErro = [](const QString& mensagem) {
        std::fprintf(stderr, "%s\n", qPrintable(mensagem));
    };
    janela.show();
    Controle<QLineEdit>(janela, "MaskEdit1")->setText(data);
    Controle<QTabWidget>(janela, "PageControl1")->setCurrentIndex(1);
    Controle<QComboBox>(janela, "ComboBox3")->setCurrentIndex(compacto ? 1 : 0);
    Controle<QLineEdit>(janela, "Edit18")->setText(argumentos[0]);
    Controle<QLineEdit>(janela, "Edit19")->setText(argumentos[1]);
    auto* calcular = Controle<QPushButton>(janela, "Button1");
    const auto* barra = Controle<QProgressBar>(janela, "ProgressBar1");
    QApplication::processEvents();

    QElapsedTimer relogio;
    relogio.start();
    calcular->click();
    bool meio = false;
    while (!calcular->isEnabled()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents); // sleeps until an event
        if (!fotos.isEmpty() && !meio && barra->value() >= 50) {
            meio = true;
            janela.grab().save(fotos + QStringLiteral("/lote-meio.png"));
        }
    }
    const double segundos = static_cast<double>(relogio.nsecsElapsed()) * 1e-9;
    QApplication::processEvents();
    if (!fotos.isEmpty())
        janela.grab().save(fotos + QStringLiteral("/lote-fim.png"));
    std::printf("tempo da janela: %.3f s\nbarra de status: %s\nlinhas no memo: %lld\n", segundos,
                qPrintable(janela.statusBar()->currentMessage()),
                static_cast<long long>(Controle<pexal::MemoLinhas>(janela, "Memo1")->NumeroLinhas()));
    return 0;
}
