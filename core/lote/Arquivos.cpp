// SPDX-License-Identifier: GPL-3.0-or-later
#include "lote/Arquivos.h"

#include <cerrno>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#endif
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

namespace pexal {

namespace fs = std::filesystem;

// Opens, reads, writes and replaces the files of a batch, and turns failures into ErroEntradaSaida
// with a message in Portuguese. An input records its size and modification time at opening and
// compares them again when the reading ends. SaidaProvisoria writes to a temporary file beside the
// destination; Conclui renames it into place, Interrompe keeps the bytes written under the
// NomeParcial name, and the destructor deletes a temporary that neither has dealt with. The
// functions set errno to 0 before a C library call, so that ErroDoSistema reports that call and
// not an earlier one.
ErroEntradaSaida ErroDeArquivo(int numeroErro, const std::string& nome, bool gravando) {
    switch (numeroErro) {
    case ENOENT:
    case ENOTDIR: {
        const fs::path pasta = CaminhoDeUtf8(nome).parent_path();
        std::error_code erro;
        // Only a write blames the folder: for "saida/x.txt" without a folder saida the message
        // names saida. A bare file name has an empty parent and falls through to the general
        // message.
        if (gravando && !pasta.empty() && !fs::is_directory(pasta, erro))
            return ErroEntradaSaida("A pasta " + Utf8DoCaminho(pasta) + " não existe; " + nome +
                                    " não pode ser criado.");
        return ErroEntradaSaida("Arquivo não encontrado: " + nome);
    }
    case ENAMETOOLONG:
        return ErroEntradaSaida("Nome de arquivo longo demais (até 255 bytes por nome e 4.096 "
                                "no caminho inteiro): " + nome);
    case EMFILE:
    case ENFILE:
        return ErroEntradaSaida("Arquivos abertos demais no sistema ao " +
                                std::string(gravando ? "gravar " : "ler ") + nome);
    case EACCES:
    case EPERM:
    case EROFS:
        return ErroEntradaSaida(std::string("Sem permissão para ") + (gravando ? "gravar: " : "ler: ") +
                                nome);
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return ErroEntradaSaida("Disco cheio ao gravar " + nome);
    case EFBIG:
        return ErroEntradaSaida("Arquivo grande demais para o sistema de arquivos: " + nome);
    case EIO:
        return ErroEntradaSaida(std::string("Falha do dispositivo ao ") +
                                (gravando ? "gravar " : "ler ") + nome);
    case EISDIR:
        return ErroEntradaSaida(nome + " é uma pasta, não um arquivo");
    default:
        return ErroEntradaSaida(std::string("Erro de ") + (gravando ? "gravação" : "leitura") +
                                " em " + nome + " (código " + std::to_string(numeroErro) + ")");
    }
}

namespace {

// The error of the system call that just failed (EIO when it left no number).
ErroEntradaSaida ErroDoSistema(const std::string& nome, bool gravando) {
    return ErroDeArquivo(errno ? errno : EIO, nome, gravando);
}

// Closes a file opened here and forgets it; throws ErroEntradaSaida when that fails.
void FechaArquivo(std::FILE*& arquivo, const std::string& nome, bool gravando) {
    // The caller's pointer is cleared before fclose because the stream is gone even when fclose
    // fails; otherwise the destructor would close it a second time.
    std::FILE* aberto = arquivo;
    arquivo = nullptr;
    errno = 0;
    if (std::fclose(aberto) != 0)
        throw ErroDoSistema(nome, gravando);
}

// Opens a file named in UTF-8; wide on Windows so that any name works.
std::FILE* AbreArquivo(const std::string& nome, bool escrita) {
#ifdef _WIN32
    return _wfopen(CaminhoDeUtf8(nome).c_str(), escrita ? L"wb" : L"rb");
#else
    return std::fopen(nome.c_str(), escrita ? "wb" : "rb");
#endif
}

// Creates a file that must not exist yet (EEXIST otherwise), for writing.
std::FILE* CriaArquivoNovo(const std::string& nome) {
#ifdef _WIN32
    const int descritor = _wopen(CaminhoDeUtf8(nome).c_str(),
                                 _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (descritor < 0)
        return nullptr;
    std::FILE* arquivo = _fdopen(descritor, "wb");
    // _fdopen takes over the descriptor only when it succeeds, so after a failure it must be
    // closed by hand.
    if (!arquivo)
        _close(descritor);
    return arquivo;
#else
    return std::fopen(nome.c_str(), "wbx");
#endif
}

} // namespace

// Compares the files themselves, not the spelling of the names, so a link or a relative path to
// the same file also matches. An error gives false, as does an output that does not exist yet.
bool MesmoArquivo(const std::string& nomeA, const std::string& nomeB) {
    std::error_code erro;
    return fs::equivalent(CaminhoDeUtf8(nomeA), CaminhoDeUtf8(nomeB), erro) && !erro;
}

// EntradaArquivo

EntradaArquivo::EntradaArquivo(const std::string& nome) : Proprio(true), Nome(nome) {
    errno = 0;
    Arquivo = AbreArquivo(nome, false);
    if (!Arquivo)
        throw ErroDoSistema(Nome, false);
    const fs::path caminho = CaminhoDeUtf8(nome);
    std::error_code erro;
    const fs::file_status estado = fs::status(caminho, erro);
    // On POSIX systems fopen can open a folder for reading and only the first read fails, so the
    // folder is caught here.
    if (fs::is_directory(estado)) {
        // The destructor does not run for an object whose constructor throws, so the stream is
        // closed first.
        std::fclose(Arquivo);
        throw ErroDeArquivo(EISDIR, Nome, false);
    }
    // A pipe or a device has no fixed size: TamanhoBytes stays empty, and ConfereInalterado then
    // has nothing to compare.
    if (fs::is_regular_file(estado)) {
        const std::uintmax_t tamanho = fs::file_size(caminho, erro);
        if (!erro)
            TamanhoBytes = tamanho;
        const fs::file_time_type quando = fs::last_write_time(caminho, erro);
        if (!erro)
            Modificado = quando;
    }
}

EntradaArquivo::EntradaArquivo(std::FILE* aberto, std::optional<std::uint64_t> tamanho,
                               std::string nome)
    : Arquivo(aberto), TamanhoBytes(tamanho), Nome(std::move(nome)) {}

EntradaArquivo::~EntradaArquivo() {
    if (Proprio && Arquivo)
        std::fclose(Arquivo);
}

std::size_t EntradaArquivo::Le(char* destino, std::size_t tamanho) {
    errno = 0;
    const std::size_t lidos = std::fread(destino, 1, tamanho, Arquivo);
    if (lidos < tamanho && std::ferror(Arquivo)) {
        if (errno == EINTR && lidos > 0) { // a signal: the bytes read count, the caller decides
            std::clearerr(Arquivo);
            return lidos;
        }
        throw ErroDoSistema(Nome, false);
    }
    Lidos += lidos;
    // A read of 0 bytes is taken as the end of the input, the moment when the totals can be
    // compared. A call with tamanho 0 would count as the end too.
    if (lidos == 0 && Proprio)
        ConfereInalterado();
    return lidos;
}

// Passes only if the bytes read, the size now and the modification time all agree with the
// opening. If a file of 1000 bytes grows by 50 and 1050 are read, it throws; a rewrite of the same
// length is caught by the time. A size or time that can no longer be read counts as unchanged.
void EntradaArquivo::ConfereInalterado() const {
    if (!TamanhoBytes)
        return;
    const fs::path caminho = CaminhoDeUtf8(Nome);
    std::error_code erro;
    const std::uintmax_t agora = fs::file_size(caminho, erro);
    // Evaluated before the next call, which overwrites erro with its own result.
    const bool mesmoTamanho = erro || agora == *TamanhoBytes;
    const fs::file_time_type quando = fs::last_write_time(caminho, erro);
    const bool mesmaHora = erro || !Modificado || quando == *Modificado;
    if (Lidos == *TamanhoBytes && mesmoTamanho && mesmaHora)
        return;
    throw ErroEntradaSaida("O arquivo de entrada " + Nome +
                           " foi alterado durante o cálculo: tinha " +
                           std::to_string(*TamanhoBytes) + " bytes no início e " +
                           std::to_string(Lidos) + " foram lidos.");
}

void EntradaArquivo::Fecha() {
    if (Proprio && Arquivo)
        FechaArquivo(Arquivo, Nome, false);
}

// SaidaArquivo

SaidaArquivo::SaidaArquivo(const std::string& nome, const std::string* nomeEntrada)
    : Proprio(true), Nome(nome) {
    // This must come before the opening: mode "wb" empties the file at once, and the input would
    // be lost.
    if (nomeEntrada && MesmoArquivo(*nomeEntrada, nome))
        throw ErroEntradaSaida(MensagemSaidaIgualEntrada);
    errno = 0;
    Arquivo = AbreArquivo(nome, true);
    if (!Arquivo)
        throw ErroDoSistema(Nome, true);
    // The batch hands over large blocks: no second buffer, errors show at once.
    std::setvbuf(Arquivo, nullptr, _IONBF, 0);
}

SaidaArquivo::SaidaArquivo(std::FILE* aberto, std::string nome)
    : Arquivo(aberto), Nome(std::move(nome)) {}

SaidaArquivo::~SaidaArquivo() {
    if (Proprio && Arquivo)
        std::fclose(Arquivo);
}

void SaidaArquivo::Escreve(const char* bytes, std::size_t tamanho) {
    if (tamanho == 0)
        return;
    errno = 0;
    if (std::fwrite(bytes, 1, tamanho, Arquivo) != tamanho)
        throw ErroDoSistema(Nome, true);
}

void SaidaArquivo::Descarrega() {
    errno = 0;
    if (std::fflush(Arquivo) != 0)
        throw ErroDoSistema(Nome, true);
}

// Call this before destruction when the result matters: a failed close throws here, while the
// destructor ignores it. A second call does nothing, since FechaArquivo leaves the pointer null.
void SaidaArquivo::Fecha() {
    if (Proprio && Arquivo)
        FechaArquivo(Arquivo, Nome, true);
}

// SaidaProvisoria

std::string NomeParcial(const std::string& nome) {
    return nome + ".parcial";
}

namespace {

// A name for the temporary file next to `destino`.
std::string NomeTemporario(const std::string& destino) {
    // The same folder normally means the same file system, which the rename in Conclui needs.
    return destino + SufixoTemporario();
}

} // namespace

std::string SufixoTemporario() {
    static constexpr char Hexa[] = "0123456789abcdef";
    std::random_device aleatorio;
    std::string sufixo(PrefixoTemporario);
    // Takes the low four bits first, so 0x1a2b3c4d gives "d4c3b2a1". The count of 8 and the
    // lowercase digits must match NomeTemporarioDe, or old temporaries would no longer be
    // recognised.
    for (unsigned valor = aleatorio(), i = 0; i < 8; ++i, valor >>= 4)
        sufixo.push_back(Hexa[valor & 15]);
    return sufixo;
}

// Best effort: failures are ignored, and without a regular file at `antigo`, as on a first run,
// the new file keeps the mode it was created with. An ordinary user usually may not change the
// owner, so the second chown passes -1 for it and sets the group alone.
void CopiaPermissoes(const std::string& antigo, const std::string& novo) noexcept {
#ifndef _WIN32
    struct stat estado {};
    if (::stat(antigo.c_str(), &estado) != 0 || !S_ISREG(estado.st_mode))
        return;
    // Group (and owner) first: chown may clear the set-id bits that chmod then restores.
    if (::chown(novo.c_str(), estado.st_uid, estado.st_gid) != 0)
        (void)!::chown(novo.c_str(), static_cast<uid_t>(-1), estado.st_gid);
    (void)::chmod(novo.c_str(), estado.st_mode & 07777);
#else
    std::error_code erro;
    const fs::file_status estado = fs::status(CaminhoDeUtf8(antigo), erro);
    if (!erro && fs::is_regular_file(estado))
        fs::permissions(CaminhoDeUtf8(novo), estado.permissions(), erro);
#endif
}

namespace {

// True for `prefixo` followed by exactly 8 lowercase hexadecimal digits.
bool NomeTemporarioDe(std::string_view nome, std::string_view prefixo) {
    // With the length settled first, the last test sees exactly 8 characters, so a name with a
    // longer or shorter ending is not taken for a temporary.
    if (nome.size() != prefixo.size() + 8 || nome.substr(0, prefixo.size()) != prefixo)
        return false;
    return nome.substr(prefixo.size()).find_first_not_of("0123456789abcdef") ==
           std::string_view::npos;
}

} // namespace

void RemoveRestosAntigos(const std::string& destino) noexcept {
    try {
        const fs::path caminho = CaminhoDeUtf8(destino);
        const fs::path pasta = caminho.has_parent_path() ? caminho.parent_path() : fs::path(".");
        const std::string prefixoArquivo =
            Utf8DoCaminho(caminho.filename()) + std::string(PrefixoTemporario);
        // Entries changed within the last hour are left, as another run may still be using them:
        // at 12:00 one from 11:30 stays and one from 10:30 goes.
        const auto limite = fs::file_time_type::clock::now() - std::chrono::hours(1);
        std::error_code erro;
        // A folder that cannot be opened gives an empty loop. An error while advancing throws, and
        // the catch below ends the clean-up quietly.
        for (const fs::directory_entry& entrada : fs::directory_iterator(pasta, erro)) {
            const std::string nome = Utf8DoCaminho(entrada.path().filename());
            const bool arquivo = NomeTemporarioDe(nome, prefixoArquivo) &&
                                 entrada.is_regular_file(erro);
            // Folders are matched by PrefixoTemporario alone, files only when the destination's
            // own name comes before it.
            const bool pastaSig =
                NomeTemporarioDe(nome, PrefixoTemporario) && entrada.is_directory(erro);
            // erro is tested after last_write_time on purpose: on failure that call returns the
            // earliest possible time, which would otherwise pass as old and be deleted.
            if ((!arquivo && !pastaSig) || entrada.last_write_time(erro) > limite || erro)
                continue;
            fs::remove_all(entrada.path(), erro);
        }
    } catch (...) {
    }
}

bool SomenteLeitura(const std::string& nome) {
    std::error_code erro;
    const fs::file_status estado = fs::status(CaminhoDeUtf8(nome), erro);
    constexpr fs::perms escrita =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // True only when owner, group and others all lack the write bit: 0444 is read-only, 0644 is
    // not. A missing file gives false.
    return !erro && fs::is_regular_file(estado) &&
           (estado.permissions() & escrita) == fs::perms::none;
}

void ConfereSubstituivel(const std::string& nome, bool forcar) {
    // On POSIX systems a rename needs write permission on the folder, not on the file replaced, so
    // the protection has to be checked explicitly.
    if (!forcar && SomenteLeitura(nome))
        throw ErroEntradaSaida("O arquivo " + nome +
                               " é somente leitura e não foi substituído; para substituí-lo, "
                               "use --forcar (ou tire a proteção do arquivo).");
}

SaidaProvisoria::SaidaProvisoria(const std::string& nome, const std::string* nomeEntrada)
    : NomeDado(nome), Destino(nome) {
    if (nomeEntrada && MesmoArquivo(*nomeEntrada, nome))
        throw ErroEntradaSaida(MensagemSaidaIgualEntrada);
    std::error_code erro;
    // Following the link makes the final rename replace its target and leave the link in place. If
    // it cannot be resolved, Destino stays the given name; messages use NomeDado in either case.
    if (fs::is_symlink(fs::symlink_status(CaminhoDeUtf8(nome), erro))) {
        const fs::path alvo = fs::weakly_canonical(CaminhoDeUtf8(nome), erro);
        if (!erro)
            Destino = Utf8DoCaminho(alvo);
    }
    const fs::file_status estado = fs::status(CaminhoDeUtf8(Destino), erro);
    if (fs::is_directory(estado))
        throw ErroDeArquivo(EISDIR, NomeDado, true);
    // A device or a pipe is written directly, since a rename would put a regular file in its
    // place. Temporario stays empty, which tells Conclui and Interrompe that there is nothing to
    // rename.
    if (fs::exists(estado) && !fs::is_regular_file(estado)) {
        errno = 0;
        Arquivo = AbreArquivo(Destino, true);
        if (!Arquivo)
            throw ErroDoSistema(NomeDado, true);
        std::setvbuf(Arquivo, nullptr, _IONBF, 0);
        return;
    }
    for (unsigned tentativa = 0; !Arquivo; ++tentativa) {
        Temporario = NomeTemporario(Destino);
        errno = 0;
        Arquivo = CriaArquivoNovo(Temporario);
        // Only a name already taken is worth another draw. The attempt numbered 100, the 101st,
        // gives up, and other errors stop at once.
        if (!Arquivo && (errno != EEXIST || tentativa == 100))
            throw ErroDoSistema(NomeDado, true);
    }
    // Without a buffer each block goes to the system during Escreve, so Gravados describes what
    // the file holds.
    std::setvbuf(Arquivo, nullptr, _IONBF, 0);
}

SaidaProvisoria::~SaidaProvisoria() {
    if (Arquivo)
        std::fclose(Arquivo);
    // A name still set means the output was neither concluded nor interrupted, or the rename
    // failed. The stream is closed before this because Windows does not normally delete an open
    // file.
    if (!Temporario.empty()) {
        std::error_code erro;
        fs::remove(CaminhoDeUtf8(Temporario), erro);
    }
}

void SaidaProvisoria::Escreve(const char* bytes, std::size_t tamanho) {
    if (tamanho == 0)
        return;
    errno = 0;
    if (std::fwrite(bytes, 1, tamanho, Arquivo) != tamanho)
        throw ErroDoSistema(NomeDado, true);
    // Counts only whole blocks. If 4096 bytes succeed and the next block fails after 1000,
    // Gravados stays 4096 and Interrompe cuts the file back to that length.
    Gravados += tamanho;
}

void SaidaProvisoria::Descarrega() {
    errno = 0;
    if (std::fflush(Arquivo) != 0)
        throw ErroDoSistema(NomeDado, true);
}

void SaidaProvisoria::Conclui() {
    // Closing can still reveal a write error, so it comes before the rename, while the old
    // destination is intact.
    if (Arquivo)
        FechaArquivo(Arquivo, NomeDado, true);
    if (Temporario.empty())
        return;
    // Before the rename, because afterwards the old file and its permissions are no longer there
    // to copy.
    CopiaPermissoes(Destino, Temporario);
    std::error_code erro;
    fs::rename(CaminhoDeUtf8(Temporario), CaminhoDeUtf8(Destino), erro);
    // Temporario is still set here, so after the throw Interrompe can keep the data or the
    // destructor can delete it.
    if (erro)
        throw ErroDeArquivo(erro.value(), NomeDado, true);
    // The temporary name no longer exists; clearing it makes a later Conclui, Interrompe or
    // destructor leave the finished file alone.
    Temporario.clear();
    // The lines an earlier stopped run kept are now out of date.
    fs::remove(CaminhoDeUtf8(NomeParcial(Destino)), erro);
    RemoveRestosAntigos(Destino);
}

// Returns the name under which the written bytes were kept, or an empty string when nothing was
// kept. The destination itself is not touched, unless it is a device or pipe written directly.
std::string SaidaProvisoria::Interrompe() noexcept {
    if (Arquivo) {
        std::fclose(Arquivo);
        Arquivo = nullptr;
    }
    if (Temporario.empty())
        return {};
    std::error_code erro;
    std::string parcial;
    try {
        // With nothing written, no partial file is made and one kept by an earlier run stays as it
        // was.
        if (Gravados > 0) {
            // A write that failed may have left part of a block: cut it off.
            fs::resize_file(CaminhoDeUtf8(Temporario), Gravados, erro);
            if (!erro)
                fs::rename(CaminhoDeUtf8(Temporario), CaminhoDeUtf8(NomeParcial(Destino)), erro);
            if (!erro)
                parcial = NomeParcial(Destino);
        }
    } catch (...) {
        parcial.clear();
    }
    // Reached with an empty name when there was nothing to keep or when the cut or the rename
    // failed; the temporary is then deleted.
    if (parcial.empty())
        fs::remove(CaminhoDeUtf8(Temporario), erro);
    Temporario.clear();
    return parcial;
}

} // namespace pexal
