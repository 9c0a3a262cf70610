// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two files of a batch run over std::FILE, closed on every path.

#include "lote/Lote.h"
#include "text/Codificacao.h"
#include "text/Erros.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace pexal {

// The input/output error of a failed system call on the named file, in
// Portuguese: "Arquivo não encontrado: pontos.txt" (ENOENT), "Sem permissão
// para gravar: saida.txt" (EACCES, EPERM; "ler" when reading), "Disco cheio ao
// gravar saida.txt" (ENOSPC), a folder (EISDIR), otherwise the error number.
ErroEntradaSaida ErroDeArquivo(int numeroErro, const std::string& nome, bool gravando);

// The names of the standard streams in messages.
inline constexpr const char* NomeEntradaPadrao = "entrada padrão";
inline constexpr const char* NomeSaidaPadrao = "saída padrão";

// The message when the result name names the input file.
inline constexpr const char* MensagemSaidaIgualEntrada =
    "O arquivo de saída é o próprio arquivo de entrada";

// An input file read as bytes.
class EntradaArquivo : public FonteEntrada {
public:
    // Opens the named file; throws ErroEntradaSaida (also for a folder). Its
    // end is only reached when it did not change while read (ConfereInalterado).
    explicit EntradaArquivo(const std::string& nome);
    // Reads an already open stream (such as stdin) that the caller closes;
    // `tamanho` is its size when known.
    EntradaArquivo(std::FILE* aberto, std::optional<std::uint64_t> tamanho,
                   std::string nome = NomeEntradaPadrao);
    ~EntradaArquivo() override;
    EntradaArquivo(const EntradaArquivo&) = delete;
    EntradaArquivo& operator=(const EntradaArquivo&) = delete;

    std::size_t Le(char* destino, std::size_t tamanho) override;
    std::optional<std::uint64_t> Tamanho() const override { return TamanhoBytes; }
    // Closes the file now; throws ErroEntradaSaida when that fails.
    void Fecha();

private:
    // At the end of a named file: throws ErroEntradaSaida when the bytes read
    // are not the size it had when opened, or its size or modification time
    // changed since (a file emptied, cut or rewritten during the run).
    void ConfereInalterado() const;

    std::FILE* Arquivo = nullptr;
    bool Proprio = false; // opened here, closed here
    std::optional<std::uint64_t> TamanhoBytes;
    std::optional<std::filesystem::file_time_type> Modificado; // when opened
    std::uint64_t Lidos = 0; // bytes read so far
    std::string Nome; // for messages
};

// A result file written as bytes.
class SaidaArquivo : public DestinoSaida {
public:
    // Creates the named file, emptying one that exists. When `nomeEntrada` is
    // given and names the same file (under any spelling or link), throws
    // ErroEntradaSaida(MensagemSaidaIgualEntrada) before anything is touched.
    SaidaArquivo(const std::string& nome, const std::string* nomeEntrada);
    // Writes to an already open stream (such as stdout) that the caller closes.
    explicit SaidaArquivo(std::FILE* aberto, std::string nome = NomeSaidaPadrao);
    ~SaidaArquivo() override;
    SaidaArquivo(const SaidaArquivo&) = delete;
    SaidaArquivo& operator=(const SaidaArquivo&) = delete;

    void Escreve(const char* bytes, std::size_t tamanho) override;
    void Descarrega() override;
    // Flushes and closes the file now; throws ErroEntradaSaida when that fails.
    void Fecha();

private:
    std::FILE* Arquivo = nullptr;
    bool Proprio = false;
    std::string Nome; // for messages
};

// A result file written under a temporary name in its own folder and put in
// place only when the run completes: a run that stops leaves the file of that
// name as it was. A name that exists and is not a regular file (a device such
// as /dev/null, a pipe) is written directly. A link is followed: the file it
// points to is replaced.
class SaidaProvisoria : public DestinoSaida {
public:
    // Creates the temporary file. Same checks and messages as SaidaArquivo;
    // nothing is touched when they fail.
    SaidaProvisoria(const std::string& nome, const std::string* nomeEntrada);
    ~SaidaProvisoria() override; // removes a temporary file still open
    SaidaProvisoria(const SaidaProvisoria&) = delete;
    SaidaProvisoria& operator=(const SaidaProvisoria&) = delete;

    void Escreve(const char* bytes, std::size_t tamanho) override;
    void Descarrega() override;
    // Closes the temporary file and renames it over the result; throws ErroEntradaSaida.
    void Conclui();
    // After a run stopped: the bytes written in full go to NomeParcial(nome),
    // which is returned; empty when nothing was written (the temporary file is
    // then removed) or when the result is written directly.
    std::string Interrompe() noexcept;
    const std::string& Nome() const { return NomeDado; }

private:
    std::FILE* Arquivo = nullptr;
    std::string NomeDado;     // as given, for messages
    std::string Destino;      // the file that is replaced
    std::string Temporario;   // empty when writing directly
    std::uint64_t Gravados = 0; // bytes handed over in full
};

// Gives the new file `novo` the mode and group of the file `antigo` it is
// about to replace (and its owner when allowed); nothing when `antigo` does
// not exist. Best effort: a refusal is not an error.
void CopiaPermissoes(const std::string& antigo, const std::string& novo) noexcept;

// What marks a name as this program's temporary one: the prefix, then 8
// hexadecimal digits (SufixoTemporario gives a new one at random).
inline constexpr std::string_view PrefixoTemporario = ".~pexal";
std::string SufixoTemporario();

// True when `nome` is a regular file that no one may write (no write
// permission bit; on Windows, the read-only attribute).
bool SomenteLeitura(const std::string& nome);

// Refuses (ErroEntradaSaida) to replace `nome` when it is a regular file that
// no one may write (no write permission bit; on Windows, the read-only
// attribute), unless `forcar`: a protected result is not replaced by mistake.
void ConfereSubstituivel(const std::string& nome, bool forcar);

// Removes what killed runs left beside `destino`: the temporary files of its
// text result ("NOME.~pexal" and 8 hexadecimal digits) and the temporary
// folders of GIS outputs (".~pexal" and 8 digits), when untouched for more
// than an hour (a run that is going on writes to its own all the time).
// Best effort: what cannot be removed stays.
void RemoveRestosAntigos(const std::string& destino) noexcept;

// Where a stopped run keeps its lines: "saida.txt" -> "saida.txt.parcial".
std::string NomeParcial(const std::string& nome);

// True when both names exist and are the same file.
bool MesmoArquivo(const std::string& nomeA, const std::string& nomeB);

} // namespace pexal
