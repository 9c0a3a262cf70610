// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text encodings at the edges of the program. Inside, texts are UTF-8; batch
// files written on Windows are Windows-1252 (the degree sign is the byte 176).

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace pexal {

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool EhUtf8Valido(std::string_view bytes);

// Appends the Windows-1252 bytes to `destino` as UTF-8. The five bytes that
// Windows-1252 leaves undefined (81, 8D, 8F, 90, 9D) become U+0081 etc.
void AcrescentaWindows1252ComoUtf8(std::string& destino, std::string_view bytes);

// Appends the UTF-8 text to `destino` in Windows-1252; characters that have no
// Windows-1252 byte, and malformed sequences, become "?".
void AcrescentaUtf8ComoWindows1252(std::string& destino, std::string_view texto);

// Appends the code point (any, up to U+10FFFF) to `destino` as UTF-8.
void AcrescentaUtf8(std::string& destino, char32_t c);

// Appends UTF-16 text (`bytes`, little or big endian) to `destino` as UTF-8;
// unpaired surrogates become U+FFFD. Returns the bytes used: a high surrogate
// or an odd byte at the end waits for the next bytes unless `fim`, where they
// become U+FFFD.
std::size_t AcrescentaUtf16ComoUtf8(std::string& destino, std::string_view bytes,
                                    bool littleEndian, bool fim);

// A line of an input file as UTF-8: kept when it is valid UTF-8, otherwise
// read as Windows-1252. Returns a view of `linha` or of `conversao`.
std::string_view DecodificaLinha(std::string_view linha, std::string& conversao);

// A path named by UTF-8 bytes (on Windows whatever the code page), and back.
std::filesystem::path CaminhoDeUtf8(const std::string& nome);
std::string Utf8DoCaminho(const std::filesystem::path& caminho);

} // namespace pexal
