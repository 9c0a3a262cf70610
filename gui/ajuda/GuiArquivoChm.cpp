// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ajuda/GuiArquivoChm.h"

#include <QFile>
#include <chm_lib.h>

namespace {

// Entry codes of /#SYSTEM.
constexpr int CodigoSumario = 0;
constexpr int CodigoTopicoInicial = 2;
constexpr int CodigoTitulo = 3;

// Object paths inside the archive are absolute.
QString CaminhoAbsoluto(const QString& caminho) {
    return caminho.startsWith(u'/') ? caminho : u'/' + caminho;
}

// Low byte first: 0x2C 0x01 gives 300. The casts keep bytes from 0x80 up from turning negative.
// The caller must make sure that both bytes lie inside the data.
int LeInteiro16(const QByteArray& dados, qsizetype posicao) {
    return static_cast<unsigned char>(dados[posicao]) |
           (static_cast<unsigned char>(dados[posicao + 1]) << 8);
}

// The strings of /#SYSTEM end in a NUL and use the file's ANSI code page.
QString TextoDaEntrada(const QByteArray& dados) {
    // An entry without a NUL is taken whole.
    const qsizetype fim = dados.indexOf('\0');
    return QString::fromLatin1(fim < 0 ? dados : dados.left(fim)).trimmed();
}

} // namespace

std::unique_ptr<GuiArquivoChm> GuiArquivoChm::Abre(const QString& caminho) {
    chmFile* arquivo = chm_open(QFile::encodeName(caminho).constData());
    if (arquivo == nullptr)
        return nullptr;
    // The constructor is private, hence the plain new. From here on the object owns the handle,
    // and its destructor closes it on every path.
    std::unique_ptr<GuiArquivoChm> chm(new GuiArquivoChm(arquivo));
    // A file without a readable /#SYSTEM still opens; its start topic, contents and title just
    // stay empty, and users of this class must expect that.
    chm->LeSistema();
    return chm;
}

GuiArquivoChm::GuiArquivoChm(chmFile* arquivo) : arquivo_(arquivo) {}

GuiArquivoChm::~GuiArquivoChm() {
    chm_close(arquivo_);
}

std::optional<QByteArray> GuiArquivoChm::Le(const QString& caminhoInterno) const {
    const QByteArray caminho = CaminhoAbsoluto(caminhoInterno).toUtf8();
    chmUnitInfo info{};
    if (chm_resolve_object(arquivo_, caminho.constData(), &info) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    // The length comes from the file, so it is checked before any memory is allocated for it.
    // Exactly 64 MiB (67,108,864 bytes) still passes.
    if (info.length > static_cast<LONGUINT64>(64 * 1024 * 1024))
        return std::nullopt;
    QByteArray dados(static_cast<qsizetype>(info.length), Qt::Uninitialized);
    // An empty object exists, so it yields an empty array and not the nullopt that means absent or
    // unreadable.
    if (dados.isEmpty())
        return dados;
    const LONGINT64 lidos =
        chm_retrieve_object(arquivo_, &info, reinterpret_cast<unsigned char*>(dados.data()), 0,
                            static_cast<LONGINT64>(info.length));
    // The buffer was not initialized, so after a short read its tail would be garbage; the whole
    // read counts as failed.
    if (lidos != static_cast<LONGINT64>(info.length))
        return std::nullopt;
    return dados;
}

// /#SYSTEM: a 4-byte version, then entries of code (16 bits), length (16 bits) and data.
void GuiArquivoChm::LeSistema() {
    const std::optional<QByteArray> sistema = Le(QStringLiteral("/#SYSTEM"));
    if (!sistema)
        return;
    const QByteArray& dados = *sistema;
    qsizetype posicao = 4;
    // Each turn needs the 4 bytes of an entry's header. With an entry at 4 of length 10, its data
    // fill 8 to 17 and the next header starts at 18.
    while (posicao + 4 <= dados.size()) {
        const int codigo = LeInteiro16(dados, posicao);
        const int tamanho = LeInteiro16(dados, posicao + 2);
        posicao += 4;
        // A length running past the end stops the reading; the entries before it keep their
        // effect.
        if (posicao + tamanho > dados.size())
            break;
        const QString texto = TextoDaEntrada(dados.mid(posicao, tamanho));
        // When a code repeats, the last entry wins, but an empty contents or start topic never
        // replaces one already read. An empty title does.
        if (codigo == CodigoSumario && !texto.isEmpty())
            sumario_ = texto;
        else if (codigo == CodigoTopicoInicial && !texto.isEmpty())
            topicoInicial_ = texto;
        else if (codigo == CodigoTitulo)
            titulo_ = texto;
        posicao += tamanho;
    }
}
