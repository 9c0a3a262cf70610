// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A geomagnetic main-field model as data: its epochs, each with Schmidt
// semi-normalised Gauss coefficients and their rates, and the span of dates
// it is valid for. Built-in models and model files give the same data.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pexal {

// The highest degree a model may have (WMMHR-2025's crustal field).
inline constexpr int GrauMaximoModelo = 133;

// One kind of Gauss coefficient (g or h, or their rates) by degree n and order
// m, row n holding m = 0..n: t[n][m]. Rows are added by Amplia; reading a row
// that is not there is the caller's error (Valor answers 0 for it).
class TabelaGauss {
public:
    double* operator[](int n) { return Valores.data() + Inicio(n); }
    const double* operator[](int n) const { return Valores.data() + Inicio(n); }
    // The highest row held, -1 for none.
    int Grau() const { return GrauTabela; }
    // Rows up to `grau`, the new ones 0.
    void Amplia(int grau) {
        if (grau <= GrauTabela)
            return;
        Valores.resize(Inicio(grau + 1), 0.0);
        GrauTabela = grau;
    }
    double Valor(int n, int m) const { return n <= GrauTabela && m <= n ? (*this)[n][m] : 0.0; }

private:
    static std::size_t Inicio(int n) {
        return static_cast<std::size_t>(n) * static_cast<std::size_t>(n + 1) / 2;
    }
    std::vector<double> Valores;
    int GrauTabela = -1;
};

// g(n,m) at G[n][m] and h(n,m) at H[n][m], n = 1..Grau(), m = 0..n; h(n,0) = 0.
struct CoeficientesGauss {
    TabelaGauss G;
    TabelaGauss H;
    void Amplia(int grau) {
        G.Amplia(grau);
        H.Amplia(grau);
    }
    int Grau() const { return G.Grau(); }
};

struct EpocaCampo {
    double Ano = 0;          // decimal year
    int Grau = 0;            // highest n with a coefficient or a rate that is not 0
    int GrauTaxas = 0;       // highest n with a rate that is not 0
    CoeficientesGauss Campo; // nT at Ano
    CoeficientesGauss Taxas; // nT/year, from Ano until the next epoch (after it for the last)
};

// Caption of the validity warning, and its text under the EpocaMaisSeis rule.
inline constexpr std::string_view TituloAviso = "Aviso";
inline constexpr std::string_view TextoAvisoValidade =
    "O modelo de calculo usado nesse programa é válido por 5 anos\n"
    "Você pode continuar a usar esse programa, porém, ocorrerá a "
    "depreciação da precisão obtida.\n\n"
    "Contate o Fornecedor. para maiores informações, inclusive"
    " como obter uma versão atualizada.\n";

// Shows the warning text and answers true for OK, false for Cancel.
using ConfirmaAviso = std::function<bool(const std::string& texto)>;

// When the validity warning is due.
enum class RegraValidade {
    Periodo,       // the year lies outside [Inicio, Fim]
    EpocaMaisSeis, // before the epoch in use, or more than 6 years after it
};

struct ModeloCampo {
    std::string Nome;               // "igrf14", "wmm2025", or taken from a file's name
    std::string Origem;             // "embutido", or the path of the file it was read from
    std::vector<EpocaCampo> Epocas; // ascending years
    double Inicio = 0;              // validity span, decimal years
    double Fim = 0;
    RegraValidade Regra = RegraValidade::Periodo;
};

inline constexpr std::string_view OrigemEmbutido = "embutido";

// The epoch whose coefficients and rates serve a decimal year: the last one at
// or before it, the first one for an earlier year (or a year that is no number).
const EpocaCampo& EpocaDoAno(const ModeloCampo& modelo, double ano);

// The text of the validity warning when `ano` (decimal year) is outside the
// model's span under its rule; nothing when it is inside.
std::optional<std::string> AvisoDeValidade(const ModeloCampo& modelo, double ano);

// Sets Grau and GrauTaxas of each epoch from its coefficients and rates.
void DefineGraus(ModeloCampo& modelo);

} // namespace pexal
