/*
 * Reads and writes files through C streams and turns failed calls into ErroEntradaSaida. The
 * classes either open a file by name, which sets Proprio and makes them close it, or use a stream
 * already open, without setting it. Each operation clears errno first, so that ErroDoSistema sees
 * only the number left by that call. Destructors close without reporting, so call Fecha to learn
 * whether closing failed.
 */
#include "calc/Arquivos.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace pexal {

namespace fs = std::filesystem;

ErroEntradaSaida ErroDeArquivo(int numeroErro) {
    switch (numeroErro) {
    case ENOENT:
        return ErroEntradaSaida("File not found");
    case EACCES:
    case EPERM:
        return ErroEntradaSaida("File access denied");
    case ENOSPC:
        return ErroEntradaSaida("Disk full");
    default:
        // Numbers without a text of their own are shown as they are: EISDIR is "I/O error 21" on
        // Linux.
        return ErroEntradaSaida("I/O error " + std::to_string(numeroErro));
    }
}

namespace {

// The error of the system call that just failed (EIO when it left no number).
ErroEntradaSaida ErroDoSistema() {
    return ErroDeArquivo(errno ? errno : EIO);
}

// Closes a file opened here and forgets it; throws ErroEntradaSaida when that fails.
void FechaArquivo(std::FILE*& arquivo) {
    std::FILE* aberto = arquivo;
    // Forgotten before closing, because a stream is unusable after fclose even when that fails;
    // the destructor then finds null and does not close it twice.
    arquivo = nullptr;
    errno = 0;
    if (std::fclose(aberto) != 0)
        throw ErroDoSistema();
}

// Opens a file named in UTF-8; wide on Windows so that any name works.
std::FILE* AbreArquivo(const std::string& nome, bool escrita) {
#ifdef _WIN32
    return _wfopen(CaminhoDeUtf8(nome).c_str(), escrita ? L"wb" : L"rb");
#else
    return std::fopen(nome.c_str(), escrita ? "wb" : "rb");
#endif
}

} // namespace

fs::path CaminhoDeUtf8(const std::string& nome) {
    // The char8_t string tells the path that the bytes are UTF-8; from a plain string Windows
    // would use the code page.
    return fs::path(std::u8string(nome.begin(), nome.end()));
}

bool MesmoArquivo(const std::string& nomeA, const std::string& nomeB) {
    std::error_code erro;
    // Compares the files themselves, so a link or another spelling of the path matches. A file
    // that does not exist yet counts as different.
    return fs::equivalent(CaminhoDeUtf8(nomeA), CaminhoDeUtf8(nomeB), erro) && !erro;
}

// EntradaArquivo

EntradaArquivo::EntradaArquivo(const std::string& nome) : Proprio(true) {
    errno = 0;
    Arquivo = AbreArquivo(nome, false);
    if (!Arquivo)
        throw ErroDoSistema();
    const fs::path caminho = CaminhoDeUtf8(nome);
    std::error_code erro;
    const fs::file_status estado = fs::status(caminho, erro);
    // On POSIX a directory can be opened for reading and fails only at the first read, so it is
    // refused here.
    if (fs::is_directory(estado)) {
        // The destructor does not run when a constructor throws, so the stream is closed by hand.
        std::fclose(Arquivo);
        throw ErroDeArquivo(EISDIR);
    }
    if (fs::is_regular_file(estado)) {
        const std::uintmax_t tamanho = fs::file_size(caminho, erro);
        // A size that cannot be read is no error; it just stays unknown.
        if (!erro)
            TamanhoBytes = tamanho;
    }
}

EntradaArquivo::EntradaArquivo(std::FILE* aberto, std::optional<std::uint64_t> tamanho)
    : Arquivo(aberto), TamanhoBytes(tamanho) {}

EntradaArquivo::~EntradaArquivo() {
    if (Proprio && Arquivo)
        std::fclose(Arquivo);
}

std::size_t EntradaArquivo::Le(char* destino, std::size_t tamanho) {
    errno = 0;
    const std::size_t lidos = std::fread(destino, 1, tamanho, Arquivo);
    // Fewer bytes than asked is normal at the end of the file, where 0 is returned; only ferror
    // marks a failure.
    if (lidos < tamanho && std::ferror(Arquivo))
        throw ErroDoSistema();
    return lidos;
}

void EntradaArquivo::Fecha() {
    // A second call does nothing, since the pointer is null after the first.
    if (Proprio && Arquivo)
        FechaArquivo(Arquivo);
}

// SaidaArquivo

SaidaArquivo::SaidaArquivo(const std::string& nome, const std::string* nomeEntrada)
    : Proprio(true) {
    // Must come before opening: mode "wb" empties the file at once, which would destroy the input.
    if (nomeEntrada && MesmoArquivo(*nomeEntrada, nome))
        throw ErroEntradaSaida(MensagemSaidaIgualEntrada);
    errno = 0;
    Arquivo = AbreArquivo(nome, true);
    if (!Arquivo)
        throw ErroDoSistema();
    // The batch hands over large blocks: no second buffer, errors show at once.
    std::setvbuf(Arquivo, nullptr, _IONBF, 0);
}

SaidaArquivo::SaidaArquivo(std::FILE* aberto) : Arquivo(aberto) {}

SaidaArquivo::~SaidaArquivo() {
    if (Proprio && Arquivo)
        std::fclose(Arquivo);
}

void SaidaArquivo::Escreve(const char* bytes, std::size_t tamanho) {
    if (tamanho == 0)
        return;
    errno = 0;
    // Any short count is a failure, even if part of the block was written.
    if (std::fwrite(bytes, 1, tamanho, Arquivo) != tamanho)
        throw ErroDoSistema();
}

// Matters for streams received open, which may still hold buffered bytes; those opened by name
// have no buffer.
void SaidaArquivo::Descarrega() {
    errno = 0;
    if (std::fflush(Arquivo) != 0)
        throw ErroDoSistema();
}

void SaidaArquivo::Fecha() {
    // A stream received open stays open and is not flushed here; Descarrega does that.
    if (Proprio && Arquivo)
        FechaArquivo(Arquivo);
}

} // namespace pexal
