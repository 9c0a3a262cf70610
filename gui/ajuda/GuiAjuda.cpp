// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ajuda/GuiAjuda.h"

#ifdef PEXAL_JANELA_AJUDA
#include "gui/ajuda/GuiArquivoChm.h"
#include "gui/ajuda/GuiJanelaAjuda.h"
#include "gui/ajuda/GuiNavegadorAjuda.h"
#endif

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>
#include <QWidget>

namespace {

void AvisaFalha(QWidget* pai, const QString& texto, const QString& caminho) {
    QMessageBox::warning(pai, QGuiApplication::applicationDisplayName(),
                         texto + QStringLiteral("\n") + QDir::toNativeSeparators(caminho));
}

#ifdef PEXAL_JANELA_AJUDA
const char* const PropriedadeArquivo = "arquivoDeAjuda";

// One help window per parent and file, shown again on the next request.
GuiJanelaAjuda* JanelaExistente(QWidget* pai, const QString& caminho) {
    // With no parent there are no children to search, so a request without one opens a new window
    // each time.
    if (pai == nullptr)
        return nullptr;
    // The path is compared as plain text, so the same file reached by two spellings gets two
    // windows. A window the user closed still counts: with a parent it was only hidden.
    for (auto* janela : pai->findChildren<GuiJanelaAjuda*>(QString(), Qt::FindDirectChildrenOnly))
        if (janela->property(PropriedadeArquivo).toString() == caminho)
            return janela;
    return nullptr;
}
#endif

} // namespace

QString CaminhoDaAjuda(const QString& pastaPrograma) {
    const QDir pasta(pastaPrograma);
    const QString nome = QStringLiteral("Pexal_2010.chm");
    const QString aoLado = pasta.filePath(nome);
    const QString compartilhado =
        QDir::cleanPath(pasta.filePath(QStringLiteral("../share/pexal/") + nome));
    // The shared copy is used only when the first place has no file and the second has one. For a
    // program in /usr/bin the second place is /usr/share/pexal/Pexal_2010.chm. With neither
    // present, the path beside the program goes back, and that is the one named in the "not found"
    // message.
    if (!QFileInfo(aoLado).isFile() && QFileInfo(compartilhado).isFile())
        return compartilhado;
    return aoLado;
}

void AbreAjuda(QWidget* pai, const QString& pagina) {
    AbreArquivoDeAjuda(CaminhoDaAjuda(QCoreApplication::applicationDirPath()), pai, pagina);
}

void AbreArquivoDeAjuda(const QString& caminho, QWidget* pai, const QString& pagina) {
    if (!QFileInfo(caminho).isFile()) {
        AvisaFalha(pai, QStringLiteral("O arquivo de ajuda não foi encontrado:"), caminho);
        return;
    }
#ifdef Q_OS_WIN
    // Only the file part gets native separators. The page keeps its slash, as in
    // C:\Pexal\Pexal_2010.chm::/escritura.html.
    const QString topico = pagina.isEmpty() ? QDir::toNativeSeparators(caminho)
                                            : QDir::toNativeSeparators(caminho) +
                                                  QStringLiteral("::/") + pagina;
    // A true result says only that hh started, not that it could show the file. If it did not
    // start, control goes on to the message or the own window below, whichever was built.
    if (QProcess::startDetached(QStringLiteral("hh"), {topico}))
        return;
#endif
#ifndef PEXAL_JANELA_AJUDA
    AvisaFalha(pai, QStringLiteral("O visualizador de ajuda do Windows (hh.exe) não pôde abrir:"),
               caminho);
#else
    GuiJanelaAjuda* janela = JanelaExistente(pai, caminho);
    if (janela == nullptr) {
        // The archive is opened before the window exists, so an unreadable file ends in a message
        // and leaves no empty window behind.
        std::unique_ptr<GuiArquivoChm> arquivo = GuiArquivoChm::Abre(caminho);
        if (!arquivo) {
            AvisaFalha(pai, QStringLiteral("O arquivo de ajuda não pôde ser lido:"), caminho);
            return;
        }
        janela = new GuiJanelaAjuda(std::move(arquivo), pai);
        // JanelaExistente finds the window by this property; without it every request would open
        // another one.
        janela->setProperty(PropriedadeArquivo, caminho);
        // A parent deletes the window with itself, and closing merely hides it for reuse. Without
        // a parent nothing else owns it, so it must delete itself on closing.
        if (pai == nullptr)
            janela->setAttribute(Qt::WA_DeleteOnClose);
    }
    // With no page asked for, a reused window stays where the reader left it and a new one shows
    // the start page set by its constructor.
    if (!pagina.isEmpty())
        janela->Navegador()->setSource(QUrl(pagina));
    janela->show();
    janela->raise();
    janela->activateWindow();
#endif
}
