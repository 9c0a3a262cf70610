// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A GIS output written in a hidden folder beside its destination
// (".~pexal" and 8 hexadecimal digits) and moved over the destination only
// when complete: a run that fails or is stopped leaves the earlier file as it
// was. A link is followed, as the text result does.

#include <filesystem>
#include <string>

namespace pexal {

// A new folder next to `destino` for the files being written; throws
// ErroEntradaSaida.
std::filesystem::path CriaPastaTemporaria(const std::filesystem::path& destino);

// Moves every file of `pasta` to `destino`'s folder; `stem` replaces the
// temporary name's stem (a shapefile's .shp, .dbf, .shx, ...).
void MoveArquivos(const std::filesystem::path& pasta, const std::filesystem::path& destino,
                  const std::string& stem);

// A link followed to the file it names; other names made absolute.
std::filesystem::path DestinoReal(const std::filesystem::path& destino);

// Refuses (ErroEntradaSaida naming `nome`) a destination that is a folder, a
// device or a pipe: a GIS file is put in place by a rename.
void ConfereDestinoSig(const std::filesystem::path& destino, const std::string& nome);

// Removes the files that other programs keep beside a shapefile `stem` in
// `pasta` (indexes, metadata): stale once the set is replaced.
void RemoveAcompanhantes(const std::filesystem::path& pasta, const std::string& stem);

class ArquivoSigProvisorio {
public:
    // Refuses a folder, a device or a pipe as the destination and creates the
    // hidden folder; throws ErroEntradaSaida naming `nome`.
    explicit ArquivoSigProvisorio(const std::string& nome);
    // Removes the folder and what is left in it.
    ~ArquivoSigProvisorio();
    ArquivoSigProvisorio(const ArquivoSigProvisorio&) = delete;
    ArquivoSigProvisorio& operator=(const ArquivoSigProvisorio&) = delete;

    // The file to create, in the hidden folder, with the destination's name.
    std::string Caminho() const;
    // Moves the written files over the destination: an earlier shapefile's
    // sidecars are removed, the earlier file's mode and group kept; then
    // what killed runs left there goes. Throws ErroEntradaSaida.
    void PoeNoLugar(bool shapefile);

private:
    std::string Nome; // as given, for messages
    std::filesystem::path Destino;
    std::filesystem::path Pasta;
};

} // namespace pexal
