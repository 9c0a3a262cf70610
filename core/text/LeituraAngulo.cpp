// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/LeituraAngulo.h"

#include "text/Erros.h"
#include "text/LeituraCampos.h"
#include "text/LeituraDecimal.h"

#include <array>
#include <cctype>
#include <string>

namespace pexal {

namespace {

// Reads an angle from text and returns it in signed decimal degrees. Both public functions trim
// the text, let TiraSinal take off hemisphere and sign, and read the unsigned rest: with a degree
// sign it is first rewritten in packed form, without one it goes straight to a number reader.
// ComCitacao rewords the reader's refusals to quote the text as typed, and only then is the sign
// applied and the range checked. The pieces passed along are views, so the text they point into
// must outlive the whole reading.
struct Hemisferio {
    std::string_view Nome; // compared without case
    EixoAngulo Eixo;
    // The sign that the hemisphere gives the angle: true for south and west.
    bool Negativo;
};

// Words before letters, so that "Sul" is not read as "S" followed by "ul".
constexpr std::array<Hemisferio, 10> Hemisferios{{
    {"norte", EixoAngulo::Latitude, false},
    {"sul", EixoAngulo::Latitude, true},
    {"leste", EixoAngulo::Longitude, false},
    {"oeste", EixoAngulo::Longitude, true},
    {"n", EixoAngulo::Latitude, false},
    {"s", EixoAngulo::Latitude, true},
    {"l", EixoAngulo::Longitude, false},
    {"e", EixoAngulo::Longitude, false},
    {"o", EixoAngulo::Longitude, true},
    {"w", EixoAngulo::Longitude, true},
}};

bool EhLetra(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Only `a` is lowered, so `b` must already be in lower case, as the names in Hemisferios are.
bool IgualSemCaixa(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i])
            return false;
    return true;
}

std::string_view SemBrancos(std::string_view texto) {
    const size_t inicio = texto.find_first_not_of(" \t");
    if (inicio == std::string_view::npos)
        return {};
    // A non-blank character exists at this point, so the search from the end always finds one.
    return texto.substr(inicio, texto.find_last_not_of(" \t") - inicio + 1);
}

// The run of letters at the start or at the end of `texto`, removed from it
// when it names a hemisphere; null when there is no run of letters there.
const Hemisferio* TiraHemisferio(std::string_view& texto, bool noFim) {
    size_t letras = 0;
    if (noFim)
        while (letras < texto.size() && EhLetra(texto[texto.size() - 1 - letras]))
            ++letras;
    else
        while (letras < texto.size() && EhLetra(texto[letras]))
            ++letras;
    if (letras == 0)
        return nullptr;
    const std::string_view palavra =
        noFim ? texto.substr(texto.size() - letras) : texto.substr(0, letras);
    for (const Hemisferio& h : Hemisferios)
        if (IgualSemCaixa(palavra, h.Nome)) {
            // Trimming again drops the blank between number and letter: "15,5 S" leaves "15,5".
            texto = SemBrancos(noFim ? texto.substr(0, texto.size() - letras)
                                     : texto.substr(letras));
            return &h;
        }
    // Letters that name no hemisphere give this entry with an empty name, which TiraSinal refuses;
    // null means only that there were no letters. It is static because its address is returned.
    static constexpr Hemisferio desconhecido{"", EixoAngulo::Azimute, false};
    return &desconhecido;
}

std::string_view NomeDoEixo(EixoAngulo eixo) {
    switch (eixo) {
    case EixoAngulo::Latitude:
        return "latitude";
    case EixoAngulo::Longitude:
        return "longitude";
    case EixoAngulo::Azimute:
        break;
    }
    return "azimute";
}

// The two accepted forms, as examples for this kind of angle.
std::string Exemplos(EixoAngulo eixo) {
    switch (eixo) {
    case EixoAngulo::Latitude:
        return "-15,4730 ou -15°47'30\"";
    case EixoAngulo::Longitude:
        return "-47,5545 ou -47°55'45\"";
    case EixoAngulo::Azimute:
        break;
    }
    return "45,3015 ou 45°30'15\"";
}

[[noreturn]] void NaoEAngulo(std::string_view texto, EixoAngulo eixo, std::string_view campo) {
    throw ErroCampo(std::string(campo), "'" + std::string(texto) +
                                            "' não é um ângulo; digite no formato " +
                                            Exemplos(eixo) + ".");
}

// Takes `marca` off the front, or leaves `resto` untouched, so that alternatives can be chained
// with ||.
bool Consome(std::string_view& resto, std::string_view marca) {
    if (resto.substr(0, marca.size()) != marca)
        return false;
    resto.remove_prefix(marca.size());
    return true;
}

void PulaBrancos(std::string_view& resto) {
    while (!resto.empty() && resto.front() == ' ')
        resto.remove_prefix(1);
}

// The result may be empty; the caller decides whether missing digits are an error.
std::string_view TomaDigitos(std::string_view& resto) {
    size_t n = 0;
    while (n < resto.size() && EhDigito(resto[n]))
        ++n;
    const std::string_view digitos = resto.substr(0, n);
    resto.remove_prefix(n);
    return digitos;
}

// "15°47'30,5\"" (no sign) to the packed text "15,47305"; false when the text
// is not of that form.
bool SexagesimalParaCompacto(std::string_view texto, std::string& compacto) {
    std::string_view resto = texto;
    const std::string_view graus = TomaDigitos(resto);
    PulaBrancos(resto);
    if (graus.empty() || !Consome(resto, "\xC2\xB0"))
        return false;
    PulaBrancos(resto);
    const std::string_view minutos = TomaDigitos(resto);
    std::string_view segundos, decimais;
    if (!minutos.empty()) {
        PulaBrancos(resto);
        // The minute mark is optional: in "15°47 30" the blank alone ends the minutes.
        const bool marcaMinutos = Consome(resto, "\xE2\x80\xB2") || Consome(resto, "'");
        PulaBrancos(resto);
        segundos = TomaDigitos(resto);
        if (!segundos.empty() && (Consome(resto, ",") || Consome(resto, "."))) {
            decimais = TomaDigitos(resto);
            if (decimais.empty())
                return false;
        }
        if (!marcaMinutos && !segundos.empty() && minutos.size() > 2)
            return false;
        PulaBrancos(resto);
        // The seconds mark is optional too, so the result is ignored; || stops at the first form
        // that matches.
        if (!segundos.empty())
            Consome(resto, "\xE2\x80\xB3") || Consome(resto, "''") || Consome(resto, "\"");
    }
    // Anything left unread refuses the text. Decimal minutes end here: "15°47,5'" leaves ",5'"
    // behind.
    if (!resto.empty() || minutos.size() > 2 || segundos.size() > 2)
        return false;
    // Minutes and seconds take two places each in the packed text, so short ones need zeros:
    // 15°7'5" becomes "15,0705", and "15°" alone becomes "15,0000".
    const auto dois = [](std::string_view d) {
        return d.size() == 2 ? std::string(d) : d.size() == 1 ? "0" + std::string(d) : "00";
    };
    compacto = std::string(graus) + ",";
    compacto += dois(minutos);
    compacto += dois(segundos);
    // Decimals of the seconds follow without a second mark; their place alone gives their value.
    compacto += decimais;
    return true;
}

// A text without its sign and hemisphere: the unsigned rest and its sign.
struct SemSinal {
    // A view into the text given to TiraSinal, valid only as long as that text.
    std::string_view Resto;
    bool Negativo = false;
};

// Takes the sign and the hemisphere letter or word off `texto` (already
// without surrounding blanks). `naoEAngulo` refuses a text that is not an
// angle; a sign that contradicts the letter is refused here.
template <typename Recusa>
SemSinal TiraSinal(std::string_view texto, std::string_view original, EixoAngulo eixo,
                   std::string_view campo, Recusa naoEAngulo) {
    SemSinal s{texto};
    // The end is tried only when the start has no letters, so one hemisphere at most is taken off.
    const Hemisferio* hemisferio = TiraHemisferio(s.Resto, false);
    if (hemisferio == nullptr)
        hemisferio = TiraHemisferio(s.Resto, true);
    // No entry of Hemisferios has the azimuth axis, so an azimuth with any hemisphere is refused,
    // as is a latitude with "W".
    if (hemisferio != nullptr && (hemisferio->Nome.empty() || hemisferio->Eixo != eixo))
        naoEAngulo();
    if (!s.Resto.empty() && (s.Resto.front() == '-' || s.Resto.front() == '+')) {
        s.Negativo = s.Resto.front() == '-';
        s.Resto.remove_prefix(1);
        // "-15 S" agrees and passes; "+15 S" and "-15 N" are refused.
        if (hemisferio != nullptr && hemisferio->Negativo != s.Negativo)
            throw ErroCampo(std::string(campo), "'" + std::string(original) +
                                                    "' tem sinal e hemisfério contrários.");
    }
    // Gives "15 S" its minus; where a sign was typed, it already agrees with the hemisphere.
    if (hemisferio != nullptr)
        s.Negativo = hemisferio->Negativo;
    // Refuses a lone sign or letter and a doubled sign such as "--15". `naoEAngulo` has to throw,
    // otherwise the bad text would be returned as good.
    if (s.Resto.empty() || s.Resto.front() == '-' || s.Resto.front() == '+')
        naoEAngulo();
    return s;
}

// The unsigned sexagesimal text ("15°47'30,5\"") in decimal degrees.
template <typename Recusa>
double LeSexagesimal(std::string_view resto, std::string_view campo, Recusa naoEAngulo) {
    std::string compacto;
    if (!SexagesimalParaCompacto(resto, compacto))
        naoEAngulo();
    return LeAnguloCompacto(compacto, campo);
}

// Looks for the two UTF-8 bytes of the degree sign; the single Windows-1252 byte does not count.
bool TemGrau(std::string_view texto) {
    return texto.find("\xC2\xB0") != std::string_view::npos;
}

// A refusal of the number quoting the text as typed: "tem mais de 60"
// always, "não é um número finito" when `finito` is asked for; any other goes
// to `naoEAngulo`.
template <typename Le, typename Recusa>
double ComCitacao(std::string_view original, std::string_view campo, bool finito, Le le,
                  Recusa naoEAngulo) {
    try {
        return le();
    } catch (const ErroCampo& erro) {
        // The reader may have seen only the packed text, "15,7500" for "15°75'", so whatever
        // precedes the reason is dropped and the original text quoted instead. This depends on the
        // exact wording of the reader's messages: if that changes, the refusal falls through to
        // `naoEAngulo`.
        size_t motivo = erro.Detalhe.find(" tem mais de 60 ");
        if (motivo == std::string::npos && finito)
            motivo = erro.Detalhe.find(" não é um número finito");
        if (motivo == std::string::npos)
            naoEAngulo();
        throw ErroCampo(std::string(campo),
                        "'" + std::string(original) + "'" + erro.Detalhe.substr(motivo));
    }
}

} // namespace

double LeAnguloTexto(const FormatoRegional& formato, std::string_view texto, EixoAngulo eixo,
                     double limite, std::string_view campo) {
    const std::string_view limpo = SemBrancos(texto);
    if (limpo.empty())
        throw ErroCampoVazio(std::string(campo), "Digite " +
                                                std::string(eixo == EixoAngulo::Azimute ? "o " : "a ") +
                                                std::string(NomeDoEixo(eixo)) + " (ex.: " +
                                                Exemplos(eixo) + ")");
    const auto naoEAngulo = [&] { NaoEAngulo(texto, eixo, campo); };
    const SemSinal s = TiraSinal(limpo, texto, eixo, campo, naoEAngulo);
    double graus = ComCitacao(texto, campo, false, [&] {
        return TemGrau(s.Resto) ? LeSexagesimal(s.Resto, campo, naoEAngulo)
                                : LeAnguloCompacto(s.Resto, campo);
    }, naoEAngulo);
    // The readers get unsigned text, so the sign comes in here, before the range check that must
    // see it: an azimuth "-45" is refused below.
    if (s.Negativo)
        graus = -graus;
    if (eixo == EixoAngulo::Azimute) {
        // A NaN would pass both comparisons below, as each is false for it.
        ConfereFinito(graus, campo);
        if (graus < 0 || graus > limite)
            throw ErroCampo(std::string(campo), "'" + std::string(texto) + "' fora de 0 a " +
                                                    std::to_string(static_cast<int>(limite)) +
                                                    " graus.");
    } else {
        ConfereGraus(formato, graus, limite, campo);
    }
    return graus;
}

double LeAnguloDoCampo(const FormatoRegional& formato, std::string_view texto, EixoAngulo eixo,
                       double limite, std::string_view campo, CampoSemGrau semGrau) {
    // Unlike LeAnguloTexto, an empty field is refused here as an invalid number, not with a
    // request to type one.
    const auto naoENumero = [&] {
        throw ErroCampo(std::string(campo),
                        "'" + std::string(texto) + "' não é um número válido.");
    };
    // A UTF-8 degree sign in a line read as Windows-1252 (another byte of the
    // line was not UTF-8) arrives as "Â°".
    std::string semA;
    std::string_view limpo = SemBrancos(texto);
    if (const size_t a = limpo.find("\xC3\x82\xC2\xB0"); a != std::string_view::npos) {
        // `semA` is declared outside this block because `limpo`, and later s.Resto, point into it.
        semA = limpo;
        // Erasing the two bytes of "Â" leaves the degree sign at `pos`, where the search goes on.
        for (size_t pos = a; pos != std::string::npos; pos = semA.find("\xC3\x82\xC2\xB0", pos))
            semA.erase(pos, 2);
        limpo = semA;
    }
    if (limpo.empty())
        naoENumero();
    const SemSinal s = TiraSinal(limpo, texto, eixo, campo, naoENumero);
    const bool grau = TemGrau(s.Resto);
    if (grau && semGrau == CampoSemGrau::Compacto)
        naoENumero();
    // Without a degree sign only whole degrees pass: "-29" is read, but "-29,35" would reach
    // LeAnguloCompacto and have its decimals taken as minutes.
    if (!grau && semGrau == CampoSemGrau::GrausInteiros &&
        s.Resto.find_first_of(",.") != std::string_view::npos)
        throw ErroCampo(std::string(campo),
                        "'" + std::string(texto) +
                            "' não tem o sinal de grau (°): no formato gms escreva -29°35'44,28.");
    double graus = ComCitacao(texto, campo, true, [&] {
        if (grau)
            return LeSexagesimal(s.Resto, campo, naoENumero);
        // The mode decides the meaning: "15,4730" is 15°47'30" in packed form, but a plain decimal
        // number for LeNumeroDoCampo.
        return semGrau == CampoSemGrau::Decimal ? LeNumeroDoCampo(s.Resto, campo)
                                                : LeAnguloCompacto(s.Resto, campo);
    }, naoENumero);
    if (s.Negativo)
        graus = -graus;
    ConfereGraus(formato, graus, limite, campo);
    return graus;
}

} // namespace pexal
