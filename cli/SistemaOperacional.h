// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command line asks of the operating system, on POSIX and Windows:
// terminals, open-file sizes, local time, the program's own path, the
// environment and the arguments as UTF-8.

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pexal {

// True when the stream is a terminal (a console on Windows).
bool EhTerminal(std::FILE* fluxo);

// The size in bytes of an open stream when it is a regular file.
std::optional<std::uint64_t> TamanhoDoFluxo(std::FILE* fluxo);

// The local calendar time of `instante`.
std::tm HoraLocal(std::time_t instante);

// The running executable's full path; empty when unknown.
std::filesystem::path CaminhoDoPrograma();

// An environment variable as UTF-8; empty when unset.
std::string VariavelDeAmbiente(const char* nome);

// The arguments as UTF-8 (on Windows read again as UTF-16 from the system,
// whatever the code page).
std::vector<std::string> ArgumentosUtf8(int argc, char** argv);

// stdin and stdout as bytes (no CR LF translation on Windows) and the console
// showing UTF-8.
void PreparaFluxosPadrao();

} // namespace pexal
