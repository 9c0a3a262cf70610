// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/LeituraCampos.h"

#include "text/Erros.h"
#include "text/LeituraDecimal.h"
#include "text/Numeros.h"
#include "text/Sexagesimal.h"

#include <cmath>
#include <string>

namespace pexal {

namespace {

// Turns typed or batch text into checked doubles and reports refusals as ErroCampo with the
// field's name. A strict grammar test comes first where the text goes to TextoParaReal or
// LeNumero, since those two pass over characters they do not know. Packed angles then go through
// the carry of exact 60s, the reading, the test of the minute and second digits and the change to
// decimal degrees. Range checks for degrees and altitude are separate calls, left to the caller.
// No state is kept between calls; the angle helpers share only the text and the position of its
// decimal mark.
std::string_view SemBrancos(std::string_view texto) {
    const size_t inicio = texto.find_first_not_of(" \t");
    if (inicio == std::string_view::npos)
        return {};
    return texto.substr(inicio, texto.find_last_not_of(" \t") - inicio + 1);
}

// The ErroConversao is built only for its what(), not thrown, so a field refusal carries the same
// wording as a failed conversion.
[[noreturn]] void NaoENumero(std::string_view texto, std::string_view campo) {
    throw ErroCampo(std::string(campo), ErroConversao(std::string(texto)).what());
}

// An exponent at `pos` ((e|E) [+-] digits), passed over; false when it has no
// digits. Nothing to pass is true.
bool PulaExpoente(std::string_view texto, size_t& pos) {
    if (pos >= texto.size() || (texto[pos] != 'e' && texto[pos] != 'E'))
        return true;
    ++pos;
    if (pos < texto.size() && (texto[pos] == '+' || texto[pos] == '-'))
        ++pos;
    // A letter without digits ("1e", "1e+") leaves `pos` here, and the final comparison refuses
    // it.
    const size_t inicio = pos;
    while (pos < texto.size() && EhDigito(texto[pos]))
        ++pos;
    return pos > inicio;
}

// [+-] digits [(,|.) digits] [(e|E) [+-] digits], at least one mantissa digit.
// Gives the position of the decimal mark (npos without one) and whether an
// exponent is there.
bool EhNumero(std::string_view texto, size_t& marca, bool& expoente) {
    size_t pos = 0;
    marca = std::string_view::npos;
    expoente = false;
    if (pos < texto.size() && (texto[pos] == '+' || texto[pos] == '-'))
        ++pos;
    size_t digitos = 0;
    // A second mark ends the loop: "1,2,3" stops at index 3, short of the end, and is refused
    // below.
    for (; pos < texto.size(); ++pos) {
        const char c = texto[pos];
        if (EhDigito(c))
            ++digitos;
        else if ((c == ',' || c == '.') && marca == std::string_view::npos)
            marca = pos;
        else
            break;
    }
    // Noted before PulaExpoente moves `pos` past the letter.
    expoente = pos < texto.size() && (texto[pos] == 'e' || texto[pos] == 'E');
    return digitos > 0 && PulaExpoente(texto, pos) && pos == texto.size();
}

// The two digits at `pos` (missing digits are zeros).
int ParDeDigitos(std::string_view texto, size_t pos) {
    int valor = 0;
    // A missing digit counts as a zero on the right, so "29,5" gives 50 minutes, not 5.
    for (size_t i = pos; i < pos + 2; ++i)
        valor = valor * 10 + (i < texto.size() && EhDigito(texto[i]) ? texto[i] - '0' : 0);
    return valor;
}

// A `pos` at or past the end is true as well: "31,60" has no seconds and still counts as exactly
// 60 minutes.
bool SoZerosDesde(std::string_view texto, size_t pos) {
    for (size_t i = pos; i < texto.size(); ++i)
        if (texto[i] != '0')
            return false;
    return true;
}

// A packed text whose minutes or seconds are exactly 60 (only zeros after)
// rewritten as the next minute or degree ("-31,076000" -> "-31,0800",
// "31,60" -> "32,00"); the text itself otherwise.
std::string LevaSessenta(std::string_view texto, size_t marca) {
    if (marca == std::string_view::npos)
        return std::string(texto);
    const size_t inicio = texto.find_first_of("0123456789");
    long graus = 0;
    for (size_t i = inicio; i < marca; ++i) {
        graus = graus * 10 + (texto[i] - '0');
        if (graus > 100000)
            return std::string(texto); // far out of range: left to the range checks
    }
    int minutos = ParDeDigitos(texto, marca + 1);
    int segundos = ParDeDigitos(texto, marca + 3);
    // A fraction of a second blocks the carry: "29,35605" is 60,5 seconds and stays as typed, for
    // ConfereMinutosSegundos to refuse.
    const bool segundos60 = segundos == 60 && SoZerosDesde(texto, marca + 5);
    const bool minutos60 = minutos == 60 && (segundos60 || SoZerosDesde(texto, marca + 3));
    if (!segundos60 && !minutos60)
        return std::string(texto);
    if (segundos60) {
        segundos = 0;
        ++minutos;
    }
    // Runs after the seconds, because their carry can complete the minutes: "-29,5960" goes to 60
    // minutes and then to "-30,0000". Minutes pushed past 60 are not carried: "29,6060" becomes
    // "29,6100", which ConfereMinutosSegundos refuses.
    if (minutos == 60) {
        minutos = 0;
        ++graus;
    }
    // The sign is copied as text because `graus` holds only the magnitude; "-0,0760" has 0 degrees
    // and must still come out negative, as "-0,0800".
    std::string levado(texto.substr(0, inicio));
    levado += std::to_string(graus);
    levado += texto[marca];
    levado += static_cast<char>('0' + minutos / 10);
    levado += static_cast<char>('0' + minutos % 10);
    levado += static_cast<char>('0' + segundos / 10);
    levado += static_cast<char>('0' + segundos % 10);
    return levado;
}

// Minutes and seconds of a packed value: the first two and the next two digits
// after the decimal mark (missing digits are zeros).
void ConfereMinutosSegundos(std::string_view texto, size_t marca, std::string_view original,
                            std::string_view campo) {
    // Without a mark the value is whole degrees and there is nothing to test.
    if (marca == std::string_view::npos)
        return;
    // The message quotes what the user typed, not the text rewritten by LevaSessenta.
    std::string citado(1, '\'');
    citado.append(original);
    citado += '\'';
    if (ParDeDigitos(texto, marca + 1) >= 60)
        throw ErroCampo(std::string(campo), citado + " tem mais de 60 minutos.");
    if (ParDeDigitos(texto, marca + 3) >= 60)
        throw ErroCampo(std::string(campo), citado + " tem mais de 60 segundos.");
}

std::string TextoGraus(const FormatoRegional& formato, double graus) {
    // Six decimals, then the zeros at the end go: "100,500000" becomes "100,5". The exit below
    // keeps a text without a mark whole, where those zeros would be part of the number.
    std::string texto = NumeroParaTexto(formato, 6, false, graus);
    if (texto.find_first_of("eE") != std::string::npos ||
        texto.find(formato.SeparadorDecimal) == std::string::npos)
        return texto; // a huge value in exponent form ("1E300"): its zeros are the exponent's
    const size_t fim = texto.find_last_not_of('0');
    texto.erase(fim + 1);
    const std::string& decimal = formato.SeparadorDecimal;
    // A whole number is left with a bare mark once its zeros are gone: "90,000000" becomes "90,"
    // and then "90".
    if (texto.size() >= decimal.size() &&
        texto.compare(texto.size() - decimal.size(), decimal.size(), decimal) == 0)
        texto.erase(texto.size() - decimal.size());
    return texto;
}

// A packed value in decimal degrees; from 360 on unreduced, for the range
// checks to refuse.
double EmGraus(double compacto) {
    return std::fabs(compacto) < 360 ? GmsParaGraus(compacto) : compacto;
}

} // namespace

void ConfereFinito(double valor, std::string_view campo) {
    if (!std::isfinite(valor))
        throw ErroCampo(std::string(campo), "o valor não é um número finito.");
}

void ConfereAltitude(double metros, std::string_view campo) {
    // Must come before the range test: comparisons with NaN are false, so a NaN would pass as a
    // valid altitude.
    ConfereFinito(metros, campo);
    // Both limits are accepted. The message spells them out by hand, so a change to the constants
    // needs a change there too.
    if (metros < AltitudeMinima || metros > AltitudeMaxima)
        throw ErroCampo(std::string(campo),
                        "a altitude deve estar entre -12.000 m e 1.000.000 m.");
}

void ConfereGraus(const FormatoRegional& formato, double graus, double limite,
                  std::string_view campo) {
    // Comes first for the same reason: a NaN is not greater than `limite` and would get through.
    ConfereFinito(graus, campo);
    // The limit itself passes. With a limit of 90, -95 gives "-95° está fora do intervalo de -90°
    // a 90°."
    if (std::fabs(graus) > limite)
        throw ErroCampo(std::string(campo), TextoGraus(formato, graus) +
                                                "° está fora do intervalo de " +
                                                TextoGraus(formato, -limite) + "° a " +
                                                TextoGraus(formato, limite) +
                                                "°.");
}

double LeNumeroDoCampo(std::string_view texto, std::string_view campo) {
    const std::string_view limpo = SemBrancos(texto);
    size_t marca = 0;
    bool expoente = false;
    // TextoParaReal is lenient and would read "12x" as 12, so the grammar is settled before it is
    // called. The mark and the exponent flag are not needed here.
    if (!EhNumero(limpo, marca, expoente))
        NaoENumero(texto, campo);
    const double valor = TextoParaReal(limpo);
    // TextoParaReal gives an infinity for a number beyond the double range, such as "1e999".
    if (!std::isfinite(valor))
        throw ErroCampo(std::string(campo),
                        "'" + std::string(texto) + "' não é um número finito.");
    return valor;
}

namespace {

// Thousands marks only between groups of exactly three digits of the integer
// part ("1.234.567,8"); "760.5" or "12.34" would be read as 7605 or 1234.
bool MilharEmGruposDeTres(std::string_view texto, std::string_view milhar,
                          std::string_view decimal) {
    // An empty separator would match at the first position with no digits counted, and plain
    // numbers would be refused.
    if (milhar.empty() || texto.find(milhar) == std::string_view::npos)
        return true;
    // Marks after the decimal one are not seen here; EhNumeroDigitado refuses those, since it
    // takes only digits there.
    std::string_view inteira = texto.substr(0, texto.find(decimal));
    // Left in place, the sign would end the loop at once and "-12.34" would pass unchecked.
    if (!inteira.empty() && (inteira.front() == '-' || inteira.front() == '+'))
        inteira.remove_prefix(1);
    size_t grupo = 0;  // digits in the current group
    bool primeiro = true;
    for (size_t pos = 0; pos < inteira.size();) {
        if (inteira.substr(pos, milhar.size()) == milhar) {
            // The first group has one to three digits, later ones exactly three: "1234.567" fails
            // here with 4.
            if (grupo == 0 || grupo > 3 || (!primeiro && grupo != 3))
                return false;
            primeiro = false;
            grupo = 0;
            pos += milhar.size();
        } else if (EhDigito(inteira[pos])) {
            ++grupo;
            ++pos;
        } else {
            break; // exponent or trailing blanks
        }
    }
    // The last group has no mark after it, so it is tested here: "12.34" ends with 2 digits and is
    // refused. With no mark met, there is no grouping to test.
    return primeiro || grupo == 3;
}

bool Comeca(std::string_view texto, size_t pos, std::string_view marca) {
    // An empty mark never matches; otherwise the loop in EhNumeroDigitado would advance by zero
    // and not end.
    return !marca.empty() && texto.substr(pos, marca.size()) == marca;
}

// [+-] digits and thousands marks [decimal mark digits] [(e|E) [+-] digits],
// with the separators of `formato` and at least one digit: no other
// character, so that nothing typed is dropped unseen ("12x", "0,5" where the
// decimal mark is ".").
bool EhNumeroDigitado(std::string_view texto, const FormatoRegional& formato) {
    size_t pos = 0, digitos = 0;
    if (pos < texto.size() && (texto[pos] == '+' || texto[pos] == '-'))
        ++pos;
    while (pos < texto.size()) {
        // The decimal mark is tried before the thousands one, the same order LeNumero uses.
        if (Comeca(texto, pos, formato.SeparadorDecimal))
            break;
        if (Comeca(texto, pos, formato.SeparadorMilhar))
            pos += formato.SeparadorMilhar.size();
        else if (EhDigito(texto[pos]))
            ++pos, ++digitos;
        else
            break;
    }
    if (Comeca(texto, pos, formato.SeparadorDecimal)) {
        pos += formato.SeparadorDecimal.size();
        while (pos < texto.size() && EhDigito(texto[pos]))
            ++pos, ++digitos;
    }
    return digitos > 0 && PulaExpoente(texto, pos) && pos == texto.size();
}

} // namespace

double LeNumeroDigitado(const FormatoRegional& formato, std::string_view texto,
                        std::string_view campo) {
    // Tested first to give the more helpful message; EhNumeroDigitado alone would accept "12.34"
    // with "." as the thousands mark, and LeNumero would make it 1234.
    if (!MilharEmGruposDeTres(SemBrancos(texto), formato.SeparadorMilhar, formato.SeparadorDecimal))
        throw ErroCampo(std::string(campo),
                        "'" + std::string(texto) + "': o separador de milhar '" +
                            formato.SeparadorMilhar +
                            "' só separa grupos de três algarismos; para a fração use o "
                            "separador decimal '" +
                            formato.SeparadorDecimal + "'.");
    // LeNumero drops characters it does not know, so stray ones have to be refused before it runs.
    if (!EhNumeroDigitado(SemBrancos(texto), formato))
        NaoENumero(texto, campo);
    double valor = 0;
    // A well-formed number can still fail by size ("1E999"); the error is thrown again with the
    // field's name.
    try {
        valor = LeNumero(formato, texto);
    } catch (const ErroConversao&) {
        NaoENumero(texto, campo);
    }
    if (!std::isfinite(valor))
        throw ErroCampo(std::string(campo),
                        "'" + std::string(texto) + "' não é um número finito.");
    return valor;
}

double LeAnguloCompacto(std::string_view texto, std::string_view campo) {
    const std::string_view limpo = SemBrancos(texto);
    size_t marca = 0;
    bool expoente = false;
    if (!EhNumero(limpo, marca, expoente))
        NaoENumero(texto, campo);
    // With an exponent the digits after the mark no longer stand for minutes and seconds, so the
    // carry and the digit test are skipped.
    if (expoente)
        return EmGraus(LeNumeroDoCampo(limpo, campo));
    // Carried before the reading, so that "29,5960" is converted as 30 degrees.
    const std::string levado = LevaSessenta(limpo, marca);
    const double valor = LeNumeroDoCampo(levado, campo);
    ConfereMinutosSegundos(levado, marca, texto, campo);
    return EmGraus(valor);
}

double LeAnguloGms(const FormatoRegional& formato, std::string_view texto, std::string_view campo) {
    const std::string construido = GmsTextoParaCompacto(formato, texto);
    const std::string levado =
        LevaSessenta(construido, construido.find(formato.SeparadorDecimal));
    double valor = 0;
    try {
        // The built text has the decimal separator of `formato`, which ConversaoLocal takes as it
        // is.
        valor = ConversaoLocal(formato, levado);
    } catch (const ErroConversao&) {
        NaoENumero(texto, campo);
    }
    if (!std::isfinite(valor))
        throw ErroCampo(std::string(campo),
                        "'" + std::string(texto) + "' não é um número finito.");
    // The mark is searched for again because a carry can lengthen the degrees: "9,60" becomes
    // "10,0000" and its mark moves from 1 to 2.
    ConfereMinutosSegundos(levado, levado.find(formato.SeparadorDecimal), texto, campo);
    return EmGraus(valor);
}

} // namespace pexal
