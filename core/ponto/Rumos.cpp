// SPDX-License-Identifier: GPL-3.0-or-later
#include "ponto/Rumos.h"

#include "text/Erros.h"
#include "text/Sexagesimal.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace pexal {

namespace {

// Turns a bearing as a deed writes it into an azimuth in decimal degrees, and an azimuth back into
// rumo text. Reading tests for an azimuth word, cuts the text into number, symbol and letter
// pieces, takes the letters at either end as the quadrant, and sums the rest as degrees, minutes
// and seconds. Anything that does not fit is refused with an ErroCampo quoting the text. The units
// below are compared and stepped by value, so Nenhuma must stay first and the others run from
// large to small.
enum class Unidade { Nenhuma, Grau, Minuto, Segundo };

// One piece of a bearing text.
struct Peca {
    enum Tipo { Numero, Simbolo, Letras } Tipo;
    std::string Texto;
    Unidade Medida = Unidade::Nenhuma; // of a symbol
};

// Adds the final period itself, so `motivo` comes without one. Being noreturn, it lets callers go
// on after a failed check without an else.
[[noreturn]] void Recusa(std::string_view texto, const std::string& motivo) {
    throw ErroCampo("rumo", "'" + std::string(texto) + "': " + motivo + ".");
}

bool EhLetra(char c) {
    // The cast is needed because bytes of UTF-8 characters can be negative as char, and isalpha is
    // undefined for those.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool EhDigito(char c) {
    return c >= '0' && c <= '9';
}

// The unit of the symbol at `i` and its length in bytes; none when there is none.
std::optional<std::pair<Unidade, std::size_t>> SimboloEm(std::string_view t, std::size_t i) {
    const auto comeca = [&](std::string_view s) { return t.substr(i, s.size()) == s; };
    // Two apostrophes mean seconds and must be tested before the single one below, or "15''" would
    // read as two minute signs.
    if (comeca("''"))
        return std::pair{Unidade::Segundo, std::size_t{2}};
    for (std::string_view s : {"\xC2\xB0", "\xC2\xBA"}) // ° º
        if (comeca(s))
            return std::pair{Unidade::Grau, s.size()};
    for (std::string_view s : {"'", "\xE2\x80\x99", "\xE2\x80\xB2"}) // ' ’ ′
        if (comeca(s))
            return std::pair{Unidade::Minuto, s.size()};
    for (std::string_view s : {"\"", "\xE2\x80\x9D", "\xE2\x80\xB3"}) // " ” ″
        if (comeca(s))
            return std::pair{Unidade::Segundo, s.size()};
    return std::nullopt;
}

// The pieces of `texto`; `original` names the whole text in a refusal.
std::vector<Peca> Pecas(std::string_view texto, std::string_view original) {
    std::vector<Peca> pecas;
    std::size_t i = 0;
    while (i < texto.size()) {
        const char c = texto[i];
        if (c == ' ' || c == '\t') {
            ++i;
        } else if (EhDigito(c) || c == ',' || c == '.') {
            const std::size_t inicio = i;
            // Takes any run of digits and marks, even "1.2.3"; LeNumeroAngulo refuses the
            // malformed ones later, quoting the whole run.
            while (i < texto.size() && (EhDigito(texto[i]) || texto[i] == ',' || texto[i] == '.'))
                ++i;
            pecas.push_back({Peca::Numero, std::string(texto.substr(inicio, i - inicio))});
        } else if (EhLetra(c)) {
            const std::size_t inicio = i;
            while (i < texto.size() && EhLetra(texto[i]))
                ++i;
            std::string letras(texto.substr(inicio, i - inicio));
            // Upper case here lets the quadrant checks compare capitals only, so "ne" and "NE" are
            // the same.
            for (char& l : letras)
                l = static_cast<char>(std::toupper(static_cast<unsigned char>(l)));
            pecas.push_back({Peca::Letras, letras});
        } else if (const auto simbolo = SimboloEm(texto, i)) {
            pecas.push_back({Peca::Simbolo, std::string(texto.substr(i, simbolo->second)),
                             simbolo->first});
            i += simbolo->second;
        } else {
            // The whole UTF-8 character in the message.
            std::size_t fim = i + 1;
            // Bytes of the form 10xxxxxx continue a UTF-8 character, so the message never quotes
            // half of one.
            while (fim < texto.size() && (static_cast<unsigned char>(texto[fim]) & 0xC0) == 0x80)
                ++fim;
            Recusa(original,
                   "caractere '" + std::string(texto.substr(i, fim - i)) + "' inesperado");
        }
    }
    return pecas;
}

// A number of digits with at most one decimal mark between digits.
double LeNumeroAngulo(std::string_view texto, const std::string& numero) {
    const std::size_t marca = numero.find_first_of(",.");
    // Digits are required at both ends, so ",5" and "5," are refused as well as "1.2,3". The empty
    // test comes first because front() and back() need at least one character.
    const bool valido = !numero.empty() && EhDigito(numero.front()) && EhDigito(numero.back()) &&
                        (marca == std::string::npos ||
                         numero.find_first_of(",.", marca + 1) == std::string::npos);
    if (!valido)
        Recusa(texto, "número '" + numero + "' ilegível");
    std::string comPonto = numero;
    if (marca != std::string::npos)
        comPonto[marca] = '.';
    return std::strtod(comPonto.c_str(), nullptr);
}

// Degrees, minutes and seconds of the number and symbol pieces, decimal degrees.
double LeAngulo(std::string_view texto, const std::vector<Peca>& pecas) {
    if (pecas.empty())
        Recusa(texto, "falta o ângulo");
    double graus = 0;
    Unidade anterior = Unidade::Nenhuma;
    bool comDecimais = false;
    for (std::size_t i = 0; i < pecas.size(); ++i) {
        // A symbol that follows a number is skipped along with it below, so one met here has no
        // number: "°45", or the second sign of "45°'".
        if (pecas[i].Tipo != Peca::Numero)
            Recusa(texto, "símbolo '" + pecas[i].Texto + "' sem número antes");
        const std::string& numero = pecas[i].Texto;
        // A number without a sign takes the unit after the previous one: in "45 30 15" the steps
        // are Grau, Minuto, Segundo. After seconds this gives a value past the enum's last name,
        // which the test on `anterior` refuses.
        Unidade unidade = static_cast<Unidade>(static_cast<int>(anterior) + 1);
        if (i + 1 < pecas.size() && pecas[i + 1].Tipo == Peca::Simbolo) {
            unidade = pecas[i + 1].Medida;
            ++i;
        }
        // Units must strictly descend in size, so a repeated one is refused, but they may be
        // skipped: "45°15\"" and "30'" alone both pass.
        if (unidade <= anterior || anterior == Unidade::Segundo)
            Recusa(texto, "graus, minutos e segundos fora de ordem");
        // Looks at the part read before this one, so "45,5°30'" is refused when the minutes
        // arrive. The mark alone counts: "45,0°30'" is refused too.
        if (comDecimais)
            Recusa(texto, "só a última parte do ângulo pode ter decimais");
        comDecimais = numero.find_first_of(",.") != std::string::npos;
        const double valor = LeNumeroAngulo(texto, numero);
        if (unidade == Unidade::Minuto && valor >= 60)
            Recusa(texto, "minutos de 60 ou mais");
        if (unidade == Unidade::Segundo && valor >= 60)
            Recusa(texto, "segundos de 60 ou mais");
        // For 45°30'15" this adds 45 + 0.5 + 0.0041667 = 45.5041667. Degrees have no upper limit
        // here; the callers apply 90 or 360.
        graus += unidade == Unidade::Grau     ? valor
                 : unidade == Unidade::Minuto ? valor / 60
                                              : valor / 3600;
        anterior = unidade;
    }
    return graus;
}

bool EhLeste(char c) {
    return c == 'E' || c == 'L';
}

bool EhOeste(char c) {
    return c == 'O' || c == 'W';
}

// Azimuth of a rumo of `graus` (0..90) in the quadrant named by two letters.
double AzimuteDoQuadrante(std::string_view texto, const std::string& quadrante, double graus) {
    // The length is tested first, so the two index reads are only made on a two-letter text. North
    // or south must come first: "EN" is refused.
    const bool valido = quadrante.size() == 2 && (quadrante[0] == 'N' || quadrante[0] == 'S') &&
                        (EhLeste(quadrante[1]) || EhOeste(quadrante[1]));
    if (!valido)
        Recusa(texto, "quadrante '" + quadrante + "' não existe");
    if (graus > 90)
        Recusa(texto, "rumo acima de 90°");
    const bool norte = quadrante[0] == 'N', leste = EhLeste(quadrante[1]);
    // An angle of 45 gives NE 45, SE 135, SO 225 and NO 315.
    double azimute = norte ? (leste ? graus : 360 - graus) : (leste ? 180 - graus : 180 + graus);
    // Only "0° NO" reaches 360, which becomes 0 to keep the result below a full turn.
    return azimute >= 360 ? azimute - 360 : azimute;
}

// The rest of the text after "az", "az." or "azimute" (any case); nothing
// when the text does not start with one of them.
std::optional<std::string_view> SemPrefixoAzimute(std::string_view texto) {
    std::size_t i = texto.find_first_not_of(" \t");
    if (i == std::string_view::npos)
        return std::nullopt;
    std::size_t fim = i;
    while (fim < texto.size() && EhLetra(texto[fim]))
        ++fim;
    std::string letras(texto.substr(i, fim - i));
    for (char& l : letras)
        l = static_cast<char>(std::toupper(static_cast<unsigned char>(l)));
    // The whole run of letters must match, so a longer word beginning with "az" is not taken as
    // the prefix.
    if (letras != "AZ" && letras != "AZIMUTE")
        return std::nullopt;
    // The point of "az." has to go here, since Pecas would otherwise read it as the start of a
    // number.
    while (fim < texto.size() && (texto[fim] == ' ' || texto[fim] == '.' || texto[fim] == ':'))
        ++fim;
    // A view into the caller's text, valid only as long as that text is.
    return texto.substr(fim);
}

} // namespace

double LeRumo(std::string_view texto) {
    // Tested before the quadrant reading, which would otherwise take "AZ" for a quadrant and
    // refuse it.
    if (const auto resto = SemPrefixoAzimute(texto)) {
        const std::vector<Peca> pecas = Pecas(*resto, texto);
        for (const Peca& p : pecas)
            if (p.Tipo == Peca::Letras)
                Recusa(texto, "letras '" + p.Texto + "' num azimute");
        const double azimute = LeAngulo(texto, pecas);
        if (azimute >= 360)
            Recusa(texto, "azimute de 360° ou mais");
        return azimute;
    }

    std::vector<Peca> pecas = Pecas(texto, texto);
    if (pecas.empty())
        Recusa(texto, "texto vazio");
    std::string antes, depois;
    if (pecas.front().Tipo == Peca::Letras) {
        antes = pecas.front().Texto;
        pecas.erase(pecas.begin());
    }
    // The list may be empty by now: "NE" alone lost its only piece above, and LeAngulo then
    // refuses it for the missing angle.
    if (!pecas.empty() && pecas.back().Tipo == Peca::Letras) {
        depois = pecas.back().Texto;
        pecas.pop_back();
    }
    for (const Peca& p : pecas)
        if (p.Tipo == Peca::Letras)
            Recusa(texto, "letras '" + p.Texto + "' no meio do ângulo");
    const double graus = LeAngulo(texto, pecas);
    // No letters at all means a plain azimuth, such as "225,5". No lower limit is needed, because
    // Pecas refuses a minus sign.
    if (antes.empty() && depois.empty()) {
        if (graus >= 360)
            Recusa(texto, "azimute de 360° ou mais");
        return graus;
    }
    // Around ("N 45° E"), after ("45° NE") or before ("NE 45°").
    return AzimuteDoQuadrante(texto, antes + depois, graus);
}

std::string TextoRumo(double azimute, EstiloRumo estilo) {
    // Whole seconds first, so that the quadrant follows the rounded value.
    constexpr long long Volta = 360LL * 3600, Quarto = 90LL * 3600;
    // The second remainder catches rounding up to a full turn: 359.9999 gives 1295999.64, rounds
    // to 1296000 and becomes 0, written as NE.
    long long s = std::llround(std::fmod(azimute, 360.0) * 3600.0) % Volta;
    // fmod keeps the sign of its argument, so -90 arrives as -324000 and becomes 972000, the same
    // as 270.
    if (s < 0)
        s += Volta;
    const int quadrante = static_cast<int>(s / Quarto); // 0 NE, 1 SE, 2 SO, 3 NO
    // Azimuth 225.5041667 is 811815 seconds, quadrant 2; less 648000 it leaves 163815, which is
    // 45°30'15".
    const long long rumo = quadrante == 0   ? s
                           : quadrante == 1 ? 2 * Quarto - s
                           : quadrante == 2 ? s - 2 * Quarto
                                            : Volta - s;
    char angulo[32];
    std::snprintf(angulo, sizeof angulo, "%lld%s%02lld'%02lld\"", rumo / 3600,
                  std::string(SinalGrau).c_str(), rumo / 60 % 60, rumo % 60);
    static constexpr const char* Norte[] = {"N", "S", "S", "N"};
    static constexpr const char* Lado[] = {"E", "E", "O", "O"};
    if (estilo == EstiloRumo::QuadranteEmVolta)
        return std::string(Norte[quadrante]) + " " + angulo + " " + Lado[quadrante];
    return std::string(angulo) + " " + Norte[quadrante] + Lado[quadrante];
}

} // namespace pexal
