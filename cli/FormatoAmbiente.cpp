// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/FormatoAmbiente.h"

#include "text/Codificacao.h"

#include <clocale>
#include <cstddef>
#ifdef _WIN32
#include <filesystem>
#include <windows.h>
#else
#include <langinfo.h>
#endif

namespace pexal {

namespace {

// A locale text as UTF-8 (locales in a single-byte code page are read as
// Windows-1252).
std::string ComoUtf8(const char* texto) {
    const std::string_view bytes = texto ? texto : "";
    if (EhUtf8Valido(bytes))
        return std::string(bytes);
    std::string utf8;
    AcrescentaWindows1252ComoUtf8(utf8, bytes);
    return utf8;
}

std::string OuPadrao(std::string texto, std::string_view padrao) {
    return texto.empty() ? std::string(padrao) : texto;
}

bool EhAlfanumerico(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

#ifdef _WIN32
// The user's short-date separator (LOCALE_SDATE); empty unless a single
// character that is not a letter or digit.
std::string SeparadorDataDoSistema() {
    wchar_t texto[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDATE, texto, 8) == 0)
        return {};
    const std::u8string utf8 = std::filesystem::path(texto).u8string();
    const std::string separador(utf8.begin(), utf8.end());
    if (separador.empty() || EhAlfanumerico(separador[0]) ||
        TamanhoCaractere(separador) != separador.size())
        return {};
    return separador;
}
#else
// The separator of the time locale's date format.
std::string SeparadorDataDoSistema() {
    std::setlocale(LC_TIME, "");
    std::string data = SeparadorDoFormatoData(ComoUtf8(nl_langinfo(D_FMT)));
    std::setlocale(LC_TIME, "C");
    return data;
}
#endif

} // namespace

std::size_t TamanhoCaractere(std::string_view texto) {
    const auto c = static_cast<unsigned char>(texto[0]);
    const std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    return n <= texto.size() ? n : 1;
}

std::string SeparadorDoFormatoData(std::string_view formato) {
    // The text between the first and second fields, and between the second and third.
    std::string_view separadores[2];
    std::size_t pos = formato.find('%');
    for (std::string_view& separador : separadores) {
        if (pos == std::string_view::npos || pos + 2 > formato.size())
            return {};
        const std::size_t proximo = formato.find('%', pos + 2);
        separador = formato.substr(pos + 2, proximo - (pos + 2));
        pos = proximo;
    }
    const std::string_view separador = separadores[0];
    if (separador.empty() || separador != separadores[1] || EhAlfanumerico(separador[0]) ||
        TamanhoCaractere(separador) != separador.size())
        return {};
    return std::string(separador);
}

FormatoRegional FormatoDoAmbiente() {
    // A locale that the system does not know leaves "C" in force, and its values.
    std::setlocale(LC_NUMERIC, "");
    const std::lconv* convencoes = std::localeconv();
    std::string decimal = ComoUtf8(convencoes->decimal_point);
    std::string milhar = ComoUtf8(convencoes->thousands_sep);
    std::setlocale(LC_NUMERIC, "C");

    std::string data = SeparadorDataDoSistema();

    return FormatoRegional{OuPadrao(std::move(decimal), "."), std::move(milhar),
                           OuPadrao(std::move(data), "/")};
}

} // namespace pexal
