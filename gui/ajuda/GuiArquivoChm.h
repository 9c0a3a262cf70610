// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Read access to a compiled HTML help file (.chm) through chmlib.

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

struct chmFile;

class GuiArquivoChm {
public:
    // nullptr when the file cannot be opened as a .chm.
    static std::unique_ptr<GuiArquivoChm> Abre(const QString& caminho);
    ~GuiArquivoChm();
    GuiArquivoChm(const GuiArquivoChm&) = delete;
    GuiArquivoChm& operator=(const GuiArquivoChm&) = delete;

    // The bytes of an object such as "/index.html" (or "index.html"); nothing when it is absent.
    std::optional<QByteArray> Le(const QString& caminhoInterno) const;

    // Taken from the file's /#SYSTEM object, as written there ("index.html").
    QString TopicoInicial() const { return topicoInicial_; }
    QString Sumario() const { return sumario_; }
    QString Titulo() const { return titulo_; }

private:
    explicit GuiArquivoChm(chmFile* arquivo);
    void LeSistema();

    chmFile* arquivo_;
    QString topicoInicial_;
    QString sumario_;
    QString titulo_;
};
