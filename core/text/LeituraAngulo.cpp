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

struct Hemisferio {
    std::string_view Nome; // compared without case
    EixoAngulo Eixo;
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
            texto = SemBrancos(noFim ? texto.substr(0, texto.size() - letras)
                                     : texto.substr(letras));
            return &h;
        }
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
        if (!segundos.empty())
            Consome(resto, "\xE2\x80\xB3") || Consome(resto, "''") || Consome(resto, "\"");
    }
    if (!resto.empty() || minutos.size() > 2 || segundos.size() > 2)
        return false;
    const auto dois = [](std::string_view d) {
        return d.size() == 2 ? std::string(d) : d.size() == 1 ? "0" + std::string(d) : "00";
    };
    compacto = std::string(graus) + ",";
    compacto += dois(minutos);
    compacto += dois(segundos);
    compacto += decimais;
    return true;
}

} // namespace

double LeAnguloTexto(const FormatoRegional& formato, std::string_view texto, EixoAngulo eixo,
                     double limite, std::string_view campo) {
    std::string_view resto = SemBrancos(texto);
    if (resto.empty())
        throw ErroCampoVazio(std::string(campo), "Digite " +
                                                std::string(eixo == EixoAngulo::Azimute ? "o " : "a ") +
                                                std::string(NomeDoEixo(eixo)) + " (ex.: " +
                                                Exemplos(eixo) + ")");
    const Hemisferio* hemisferio = TiraHemisferio(resto, false);
    if (hemisferio == nullptr)
        hemisferio = TiraHemisferio(resto, true);
    if (hemisferio != nullptr && (hemisferio->Nome.empty() || hemisferio->Eixo != eixo))
        NaoEAngulo(texto, eixo, campo);
    bool negativo = false;
    if (!resto.empty() && (resto.front() == '-' || resto.front() == '+')) {
        negativo = resto.front() == '-';
        resto.remove_prefix(1);
        if (hemisferio != nullptr && hemisferio->Negativo != negativo)
            throw ErroCampo(std::string(campo), "'" + std::string(texto) +
                                                    "' tem sinal e hemisfério contrários.");
    }
    if (hemisferio != nullptr)
        negativo = hemisferio->Negativo;
    if (resto.empty() || resto.front() == '-' || resto.front() == '+')
        NaoEAngulo(texto, eixo, campo);

    // Messages quote the text as typed, sign and hemisphere included.
    const std::string citado = "'" + std::string(texto) + "'";
    double graus = 0;
    try {
        if (resto.find("\xC2\xB0") != std::string_view::npos) {
            std::string compacto;
            if (!SexagesimalParaCompacto(resto, compacto))
                NaoEAngulo(texto, eixo, campo);
            graus = LeAnguloCompacto(compacto, campo);
        } else {
            graus = LeAnguloCompacto(resto, campo);
        }
    } catch (const ErroCampo& erro) {
        const size_t excesso = erro.Detalhe.find(" tem mais de 60 ");
        if (excesso == std::string::npos)
            NaoEAngulo(texto, eixo, campo);
        throw ErroCampo(std::string(campo), citado + erro.Detalhe.substr(excesso));
    }
    if (negativo)
        graus = -graus;
    if (eixo == EixoAngulo::Azimute) {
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

} // namespace pexal
