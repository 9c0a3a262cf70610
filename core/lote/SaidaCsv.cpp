// SPDX-License-Identifier: GPL-3.0-or-later
#include "lote/SaidaCsv.h"


#include <algorithm>
#include <charconv>
#include <limits>

namespace pexal {

namespace {

constexpr std::size_t LimiteBuffer = 1 << 20; // bytes gathered before a write

// A text field, quoted when it holds the separator, a quote or a line break.
void AcrescentaTexto(std::string& destino, std::string_view texto) {
    if (texto.find_first_of(";\"\r\n") == std::string_view::npos) {
        destino.append(texto);
        return;
    }
    destino.push_back('"');
    for (const char c : texto) {
        if (c == '"')
            destino.push_back('"');
        destino.push_back(c);
    }
    destino.push_back('"');
}

// True for a number as typed: an optional sign, then digits with "," or ".".
bool PareceNumero(std::string_view texto) {
    if (!texto.empty() && (texto.front() == '-' || texto.front() == '+'))
        texto.remove_prefix(1);
    return !texto.empty() && texto.find_first_not_of("0123456789,.") == std::string_view::npos &&
           texto.find_first_of("0123456789") != std::string_view::npos;
}

// A field that came from the input (an extra field or a name of the header):
// one that a spreadsheet would run as a formula (=, +, -, @, tab, CR first)
// gets a leading "'"; numbers are left as they are.
void AcrescentaTextoDaEntrada(std::string& destino, std::string_view texto) {
    constexpr std::string_view Formulas = "=+-@\t\r";
    if (!texto.empty() && Formulas.find(texto.front()) != std::string_view::npos &&
        !PareceNumero(texto)) {
        AcrescentaTexto(destino, "'" + std::string(texto));
        return;
    }
    AcrescentaTexto(destino, texto);
}

} // namespace

void AcrescentaDecimalVirgula(std::string& destino, int casas, double valor) {
    // Room for every finite double in fixed notation: 309 digits, sign, comma, decimals.
    char texto[std::numeric_limits<double>::max_exponent10 + 32];
    const auto [fim, erro] =
        std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed, casas);
    if (erro != std::errc{})
        return;
    std::string_view numero(texto, static_cast<std::size_t>(fim - texto));
    if (numero.front() == '-' && numero.find_first_of("123456789") == std::string_view::npos)
        numero.remove_prefix(1);
    const std::size_t inicio = destino.size();
    destino.append(numero);
    std::replace(destino.begin() + static_cast<std::ptrdiff_t>(inicio), destino.end(), '.', ',');
}

void SaidaCsv::EscreveCabecalho(std::size_t extras) {
    Bytes.append("\xEF\xBB\xBF");
    for (std::size_t i = 0; i < ColunasRegistro.size(); ++i) {
        if (i > 0)
            Bytes.push_back(';');
        Bytes.append(ColunasRegistro[i]);
    }
    for (std::size_t i = 0; i < std::max(extras, NomesExtras.size()); ++i) {
        Bytes.push_back(';');
        AcrescentaTextoDaEntrada(Bytes, NomeCampoExtra(i, NomesExtras));
    }
    Bytes.append("\r\n");
    ComCabecalho = true;
}

void SaidaCsv::Registra(const RegistroPonto& registro) {
    // Grows as a short run needs, up to the limit and a row more.
    if (Bytes.capacity() - Bytes.size() < 4096)
        Bytes.reserve(std::min(std::max(2 * Bytes.capacity(), Bytes.size() + 4096),
                               LimiteBuffer + 4096));
    if (!ComCabecalho) {
        if (NomesExtras.empty())
            NomesExtras.assign(registro.NomesExtras.begin(), registro.NomesExtras.end());
        EscreveCabecalho(registro.Extras.size());
    }
    const PontoCalculado& p = *registro.Ponto;
    Bytes.append(registro.Data);
    const double valores[] = {p.Latitude,   p.Longitude,    p.Altitude, p.Declinacao,
                              p.Variacao,   p.Convergencia, registro.DeclinacaoQuadricula};
    const int casas[] = {8, 8, 3, 6, 6, 6, 6};
    for (std::size_t i = 0; i < std::size(valores); ++i) {
        Bytes.push_back(';');
        AcrescentaDecimalVirgula(Bytes, casas[i], valores[i]);
    }
    Bytes.push_back(';');
    AcrescentaTexto(Bytes, registro.Modelo);
    Bytes.push_back(';');
    if (registro.Incerteza)
        AcrescentaDecimalVirgula(Bytes, 4, *registro.Incerteza);
    const TextosRegistro textos = TextosDoRegistro(p);
    for (const std::string* texto : {&textos.Latitude, &textos.Longitude, &textos.Declinacao,
                                     &textos.Variacao, &textos.Convergencia}) {
        Bytes.push_back(';');
        AcrescentaTexto(Bytes, *texto);
    }
    const ValoresCampo campo = ValoresDoCampo(p);
    for (std::size_t i = 0; i < std::size(campo.Valores); ++i) {
        Bytes.push_back(';');
        AcrescentaDecimalVirgula(Bytes, CasasCampo[i], campo.Valores[i]);
    }
    for (const std::string_view extra : registro.Extras) {
        Bytes.push_back(';');
        AcrescentaTextoDaEntrada(Bytes, extra);
    }
    Bytes.append("\r\n");
    if (Bytes.size() >= LimiteBuffer)
        Esvazia();
}

void SaidaCsv::Esvazia() {
    if (Bytes.empty())
        return;
    Destino.Escreve(Bytes.data(), Bytes.size());
    Bytes.clear();
}

void SaidaCsv::SalvaAposErro() noexcept {
    try {
        Esvazia();
        Destino.Descarrega();
    } catch (...) {
    }
}

void SaidaCsv::Termina() {
    if (!ComCabecalho)
        EscreveCabecalho(0);
    Esvazia();
    Destino.Descarrega();
}

} // namespace pexal
