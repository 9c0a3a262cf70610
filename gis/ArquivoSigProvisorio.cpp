// SPDX-License-Identifier: GPL-3.0-or-later
#include "gis/ArquivoSigProvisorio.h"

#include "lote/Arquivos.h"
#include "text/Codificacao.h"
#include "text/Erros.h"

namespace pexal {

namespace fs = std::filesystem;

namespace {

// Puts a finished GIS output in place of an earlier one. The constructor resolves and checks the
// destination, then creates the temporary folder; the caller writes to Caminho(), and PoeNoLugar
// renames the results over the destination. Without that last call the destructor discards the
// folder and the destination is untouched.
constexpr const char* Acompanhantes[] = {".qix", ".sbn", ".sbx", ".qmd", ".cpg", ".prj",
                                          ".shp.xml", ".fix", ".aih", ".ain", ".atx",
                                          ".ixs", ".mxs", ".xml"};

} // namespace

fs::path CriaPastaTemporaria(const fs::path& destino) {
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        const fs::path pasta = destino.parent_path() / SufixoTemporario();
        std::error_code erro;
        // False without an error means the name is already taken, so another suffix is tried; a
        // real error would only repeat.
        if (fs::create_directory(pasta, erro))
            return pasta;
        if (erro)
            break;
    }
    throw ErroEntradaSaida("Não foi possível criar uma pasta temporária ao lado de " +
                           Utf8DoCaminho(destino) + ".");
}

void MoveArquivos(const fs::path& pasta, const fs::path& destino, const std::string& stem) {
    for (const fs::directory_entry& arquivo : fs::directory_iterator(pasta))
        fs::rename(arquivo.path(),
                   destino.parent_path() /
                       CaminhoDeUtf8(stem + Utf8DoCaminho(arquivo.path().extension())));
}

fs::path DestinoReal(const fs::path& destino) {
    std::error_code erro;
    if (!fs::is_symlink(fs::symlink_status(destino, erro)))
        return fs::absolute(destino);
    // A link that can't be resolved falls back to its own absolute path.
    const fs::path alvo = fs::weakly_canonical(destino, erro);
    return erro ? fs::absolute(destino) : alvo;
}

void RemoveAcompanhantes(const fs::path& pasta, const std::string& stem) {
    for (const char* extensao : Acompanhantes) {
        std::error_code erro;
        fs::remove(pasta / CaminhoDeUtf8(stem + extensao), erro);
    }
}

void ConfereDestinoSig(const fs::path& destino, const std::string& nome) {
    std::error_code erro;
    const fs::file_status estado = fs::status(destino, erro);
    if (fs::is_directory(estado))
        throw ErroEntradaSaida("É uma pasta, não um arquivo: " + nome);
    // A name that does not exist yet passes.
    if (fs::exists(estado) && !fs::is_regular_file(estado))
        throw ErroEntradaSaida("Os formatos gpkg, geojson, kml e shp são gravados só em arquivos "
                               "comuns, não em dispositivos ou pipes: " + nome);
}

ArquivoSigProvisorio::ArquivoSigProvisorio(const std::string& nome)
    : Nome(nome), Destino(DestinoReal(CaminhoDeUtf8(nome))) {
    ConfereDestinoSig(Destino, nome);
    // Created last, since the destructor does not run when a constructor throws.
    Pasta = CriaPastaTemporaria(Destino);
}

ArquivoSigProvisorio::~ArquivoSigProvisorio() {
    std::error_code erro;
    if (!Pasta.empty())
        fs::remove_all(Pasta, erro);
}

std::string ArquivoSigProvisorio::Caminho() const {
    return Utf8DoCaminho(Pasta / Destino.filename());
}

void ArquivoSigProvisorio::PoeNoLugar(bool shapefile) {
    try {
        const std::string stem = Utf8DoCaminho(Destino.stem());
        // Must come before the move: the new set may bring its own .prj and .cpg, which this would
        // delete.
        if (shapefile)
            RemoveAcompanhantes(Destino.parent_path(), stem);
        // The earlier file's permissions can be read only until the rename replaces it.
        CopiaPermissoes(Utf8DoCaminho(Destino), Caminho());
        MoveArquivos(Pasta, Destino, stem);
    } catch (const fs::filesystem_error&) {
        throw ErroEntradaSaida("Não foi possível gravar " + Nome + " no lugar do arquivo anterior.");
    }
    std::error_code erro;
    fs::remove_all(Pasta, erro);
    // An empty path tells the destructor that nothing is left to remove.
    Pasta.clear();
    RemoveRestosAntigos(Utf8DoCaminho(Destino));
}

} // namespace pexal
