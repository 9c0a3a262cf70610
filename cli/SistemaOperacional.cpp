// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/SistemaOperacional.h"

#include <cstdlib>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#include <shellapi.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace pexal {

#ifdef _WIN32

namespace {

// The path does the conversion from UTF-16. Its UTF-8 result has another character type, so the
// bytes are copied one by one.
std::string Utf8DeLargo(const wchar_t* texto) {
    const std::filesystem::path caminho(texto);
    const std::u8string utf8 = caminho.u8string();
    return std::string(utf8.begin(), utf8.end());
}

} // namespace

bool EhTerminal(std::FILE* fluxo) {
    return _isatty(_fileno(fluxo)) != 0;
}

std::optional<std::uint64_t> TamanhoDoFluxo(std::FILE* fluxo) {
    // The 64-bit variant holds sizes above 2 GB.
    struct _stat64 dados {};
    // Pipes and consoles have no fixed size, so they give no value rather than a misleading
    // number.
    if (_fstat64(_fileno(fluxo), &dados) != 0 || (dados.st_mode & _S_IFMT) != _S_IFREG)
        return std::nullopt;
    return static_cast<std::uint64_t>(dados.st_size);
}

std::tm HoraLocal(std::time_t instante) {
    std::tm local{};
    localtime_s(&local, &instante);
    return local;
}

std::filesystem::path CaminhoDoPrograma() {
    std::wstring nome(MAX_PATH, L'\0');
    for (;;) {
        // A result equal to the buffer size means the path was cut; the buffer then doubles (260,
        // 520, 1040) and the call is repeated. A complete path is always shorter than the buffer,
        // and 0 is a failure.
        const DWORD tamanho = GetModuleFileNameW(nullptr, nome.data(), static_cast<DWORD>(nome.size()));
        if (tamanho == 0)
            return {};
        if (tamanho < nome.size()) {
            nome.resize(tamanho);
            return std::filesystem::path(nome);
        }
        nome.resize(nome.size() * 2);
    }
}

// Reads the wide value so that characters outside the code page survive.
std::string VariavelDeAmbiente(const char* nome) {
    const std::wstring largo = std::filesystem::path(nome).wstring();
    const wchar_t* valor = _wgetenv(largo.c_str());
    return valor ? Utf8DeLargo(valor) : std::string();
}

std::vector<std::string> ArgumentosUtf8(int argc, char** argv) {
    int quantos = 0;
    wchar_t** largos = CommandLineToArgvW(GetCommandLineW(), &quantos);
    // Falls back on the arguments of main, in whatever encoding they arrived.
    if (!largos)
        return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> argumentos;
    for (int i = 0; i < quantos; ++i)
        argumentos.push_back(Utf8DeLargo(largos[i]));
    // The system allocated the list as one block; it is released only after each text was copied.
    LocalFree(largos);
    return argumentos;
}

void PreparaFluxosPadrao() {
    // Otherwise Windows would write each "\n" as two bytes and change what is read.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
}

#else

bool EhTerminal(std::FILE* fluxo) {
    return isatty(fileno(fluxo)) != 0;
}

std::optional<std::uint64_t> TamanhoDoFluxo(std::FILE* fluxo) {
    struct stat dados {};
    // Same rule as on Windows: only regular files have a size.
    if (fstat(fileno(fluxo), &dados) != 0 || !S_ISREG(dados.st_mode))
        return std::nullopt;
    return static_cast<std::uint64_t>(dados.st_size);
}

std::tm HoraLocal(std::time_t instante) {
    std::tm local{};
    localtime_r(&instante, &local);
    return local;
}

std::filesystem::path CaminhoDoPrograma() {
    std::error_code erro;
    // This link exists on Linux; where it cannot be read, the error code avoids an exception and
    // the path is empty.
    auto executavel = std::filesystem::read_symlink("/proc/self/exe", erro);
    return erro ? std::filesystem::path() : executavel;
}

std::string VariavelDeAmbiente(const char* nome) {
    const char* valor = std::getenv(nome);
    // A std::string cannot be built from the null that getenv returns for an unset variable.
    return valor ? valor : "";
}

std::vector<std::string> ArgumentosUtf8(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

// POSIX streams do not translate line ends, so nothing needs setting.
void PreparaFluxosPadrao() {}

#endif

} // namespace pexal
