// SPDX-License-Identifier: GPL-3.0-or-later
#include "gis/ArquivosVigiados.h"

#include <atomic>
#include <cerrno>
#include <cpl_string.h>
#include <cpl_vsi.h>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace pexal {

namespace {

// Gives GDAL a plugin file system whose callbacks are thin wrappers over stdio and POSIX calls.
// CaminhoVigiado installs it and prefixes a path; GDAL then opens, writes and closes through the
// callbacks here. A failed write, flush, truncate or close is noted under the real path in one map
// guarded by a mutex, and FalhaEm reads and clears those notes. InjetaFalhaDeGravacao arms a
// countdown that Escreve consumes.
constexpr const char* Prefixo = "/vsipexal/";

// Held for every use of the map, in Anota and in FalhaEm.
std::mutex Guarda;
std::map<std::string, int>& Falhas() { // file -> first error number
    static std::map<std::string, int> falhas;
    return falhas;
}
std::atomic<unsigned> GravacaoQueFalha{0}; // counts down to the injected fault
std::atomic<int> ErroInjetado{0};

// The handle Abre returns to GDAL, which passes it back to the other callbacks; Fecha deletes it.
struct Aberto {
    std::FILE* Arquivo;
    std::string Caminho; // real path
};

// GDAL hands the name without the prefix, which took the path's leading '/'.
std::string Real(const char* nome) {
    const std::size_t tamanho = std::strlen(Prefixo) - 1; // keeps the leading '/'
    // The prefix has 10 characters and 9 are skipped: "/vsipexal/tmp/a.tif" gives "/tmp/a.tif".
    if (std::strncmp(nome, Prefixo, tamanho) == 0)
        return std::string(nome + tamanho);
    return nome[0] == '/' ? std::string(nome) : "/" + std::string(nome);
}

void Anota(const std::string& caminho, int numeroErro) {
    std::lock_guard trava(Guarda);
    // emplace leaves an existing entry alone, so the first error of a file stays. A failure that
    // set no errno becomes EIO, because 0 means no failure to FalhaEm.
    Falhas().emplace(caminho, numeroErro ? numeroErro : EIO);
}

// True (with errno set) when the injected fault falls on this write.
bool FalhaInjetada() {
    unsigned restantes = GravacaoQueFalha.load();
    // Takes one off without going below 0; a failed exchange reloads `restantes` and tries again.
    // Armed with 3, successive writes see 3, 2 and 1, and the one that sees 1 fails; after that
    // the counter rests at 0.
    while (restantes > 0 && !GravacaoQueFalha.compare_exchange_weak(restantes, restantes - 1)) {}
    if (restantes != 1)
        return false;
    errno = ErroInjetado.load();
    return true;
}

int Estado(void*, const char* nome, VSIStatBufL* estado, int) {
    return ::stat64(Real(nome).c_str(), estado);
}
int Remove(void*, const char* nome) { return ::unlink(Real(nome).c_str()); }
int Renomeia(void*, const char* de, const char* para) {
    return std::rename(Real(de).c_str(), Real(para).c_str());
}
int CriaPasta(void*, const char* nome, long modo) {
    return ::mkdir(Real(nome).c_str(), static_cast<mode_t>(modo));
}
int RemovePasta(void*, const char* nome) { return ::rmdir(Real(nome).c_str()); }

char** LePasta(void*, const char* nome, int maximo) {
    DIR* pasta = ::opendir(Real(nome).c_str());
    if (!pasta)
        return nullptr;
    CPLStringList nomes;
    while (const dirent* entrada = ::readdir(pasta)) {
        // A `maximo` of 0 or less means no limit.
        if (maximo > 0 && nomes.Count() >= maximo)
            break;
        nomes.AddString(entrada->d_name);
    }
    ::closedir(pasta);
    // Ownership of the list passes to GDAL.
    return nomes.StealList();
}

void* Abre(void*, const char* nome, const char* modo) {
    const std::string caminho = Real(nome);
    std::FILE* arquivo = std::fopen(caminho.c_str(), modo);
    // A failed open is not noted: the null result already tells GDAL.
    return arquivo ? new Aberto{arquivo, caminho} : nullptr;
}

vsi_l_offset Posicao(void* aberto) {
    return static_cast<vsi_l_offset>(::ftello(static_cast<Aberto*>(aberto)->Arquivo));
}

int Busca(void* aberto, vsi_l_offset deslocamento, int origem) {
    return ::fseeko(static_cast<Aberto*>(aberto)->Arquivo, static_cast<off_t>(deslocamento), origem);
}

size_t Le(void* aberto, void* destino, size_t tamanho, size_t quantos) {
    return std::fread(destino, tamanho, quantos, static_cast<Aberto*>(aberto)->Arquivo);
}

// True only after a read has tried to go past the end, not on merely reaching it.
int Fim(void* aberto) { return std::feof(static_cast<Aberto*>(aberto)->Arquivo); }

size_t Escreve(void* aberto, const void* origem, size_t tamanho, size_t quantos) {
    auto* a = static_cast<Aberto*>(aberto);
    if (FalhaInjetada()) {
        Anota(a->Caminho, errno);
        // Zero items written, as a failed fwrite would report; nothing reaches the file.
        return 0;
    }
    // Cleared so that an errno left by an earlier call is not noted as this write's error.
    errno = 0;
    const size_t escritos = std::fwrite(origem, tamanho, quantos, a->Arquivo);
    if (escritos != quantos)
        Anota(a->Caminho, errno);
    return escritos;
}

int Descarrega(void* aberto) {
    auto* a = static_cast<Aberto*>(aberto);
    errno = 0;
    // stdio buffers the writes, so a full disk may show up only here or in Fecha.
    const int resultado = std::fflush(a->Arquivo);
    if (resultado != 0)
        Anota(a->Caminho, errno);
    return resultado;
}

int Trunca(void* aberto, vsi_l_offset tamanho) {
    auto* a = static_cast<Aberto*>(aberto);
    errno = 0;
    // Buffered bytes must reach the descriptor first, or a later flush could write them beyond the
    // new end.
    int resultado = std::fflush(a->Arquivo);
    if (resultado == 0)
        resultado = ::ftruncate(::fileno(a->Arquivo), static_cast<off_t>(tamanho));
    if (resultado != 0)
        Anota(a->Caminho, errno);
    return resultado;
}

int Fecha(void* aberto) {
    auto* a = static_cast<Aberto*>(aberto);
    errno = 0;
    const int resultado = std::fclose(a->Arquivo);
    if (resultado != 0)
        Anota(a->Caminho, errno);
    // Freed even when fclose fails, since the stream can't be used again in either case.
    delete a;
    return resultado;
}

void Instala() {
    static std::once_flag feito;
    std::call_once(feito, [] {
        VSIFilesystemPluginCallbacksStruct* funcoes = VSIAllocFilesystemPluginCallbacksStruct();
        funcoes->stat = Estado;
        funcoes->unlink = Remove;
        funcoes->rename = Renomeia;
        funcoes->mkdir = CriaPasta;
        funcoes->rmdir = RemovePasta;
        funcoes->read_dir = LePasta;
        funcoes->open = Abre;
        funcoes->tell = Posicao;
        funcoes->seek = Busca;
        funcoes->read = Le;
        funcoes->eof = Fim;
        funcoes->write = Escreve;
        funcoes->flush = Descarrega;
        funcoes->truncate = Trunca;
        funcoes->close = Fecha;
        VSIInstallPluginHandler(Prefixo, funcoes);
        VSIFreeFilesystemPluginCallbacksStruct(funcoes);
    });
}

} // namespace

std::string CaminhoVigiado(const std::string& caminho) {
    Instala();
    // The prefix goes in without its final '/', so `caminho` must be absolute: "/tmp/a.tif" gives
    // "/vsipexal/tmp/a.tif".
    return std::string(Prefixo, std::strlen(Prefixo) - 1) + caminho;
}

int FalhaEm(const std::string& caminho) {
    // Without this, an empty name plus "/" would match every absolute path and wipe the notes of
    // other files.
    if (caminho.empty())
        return 0;
    std::lock_guard trava(Guarda);
    int encontrado = 0;
    for (auto i = Falhas().begin(); i != Falhas().end();) {
        // The added "/" keeps "/a/b" from matching "/a/bc".
        if (i->first == caminho || i->first.rfind(caminho + "/", 0) == 0) {
            // For a folder the number comes from the first match in name order; the other matches
            // are erased as well.
            if (!encontrado)
                encontrado = i->second;
            i = Falhas().erase(i);
        } else {
            ++i;
        }
    }
    return encontrado;
}

void InjetaFalhaDeGravacao(unsigned chamada, int numeroErro) {
    // Stored before the counter, so a write that meets the armed counter finds its error number
    // ready.
    ErroInjetado = numeroErro;
    GravacaoQueFalha = chamada;
}

} // namespace pexal
