#pragma once
// The geomagnetic main-field model: loading one epoch of the coefficient table
// and the field synthesis that gives the magnetic declination of a point.

#include "geomag/ParDeReais.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pexal {

// Arrays run 0..13 in each dimension: degrees up to 13.
inline constexpr int DimensaoModelo = 14;

// Caption and text of the validity warning, shown on the first synthesis after a
// load when the date lies before the model's epoch or more than 6 years after it.
inline constexpr std::string_view TituloAviso = "Aviso";
inline constexpr std::string_view TextoAvisoValidade =
    "O modelo de calculo usado nesse programa é válido por 5 anos\n"
    "Você pode continuar a usar esse programa, porem, ocorrerá a"
    "depreciação da precisão obtida.\n\n"
    "Contate o Fornecedor. para maiores informações, inclusive"
    " como obter uma versão atualizada.\n";

// Shows the warning text and answers true for OK, false for Cancel.
using ConfirmaAviso = std::function<bool(const std::string& texto)>;

// Everything the model keeps between calls. Layout of the 14 x 14 coefficient
// arrays: g(n,m) at [n][m] (m <= n), h(n,m) at [m-1][n] (1 <= m <= n).
struct EstadoGeomagnetico {
    int GrauMaximo = 0;                                       // N of the loaded model, at most 13
    double EpocaModelo = 0;                                   // decimal year
    double Coeficientes[DimensaoModelo][DimensaoModelo] = {}; // g, h times S(n,m), nT
    double VarSecular[DimensaoModelo][DimensaoModelo] = {};   // rates times S(n,m), nT/year
    double Recorrencia[DimensaoModelo][DimensaoModelo] = {};  // K(n,m) of the Legendre recursion
    // S(n,m) after a load; the Legendre values P(n,m) after a synthesis.
    double Legendre[DimensaoModelo][DimensaoModelo] = {};
    double DerivLegendre[DimensaoModelo][DimensaoModelo] = {}; // dP(n,m)/d(colatitude)
    double CoefAjustados[DimensaoModelo][DimensaoModelo] = {}; // coefficients at the date, nT
    double FatorN[DimensaoModelo] = {};                        // n + 1
    double FatorM[DimensaoModelo] = {};                        // m
    double SenoM[DimensaoModelo] = {};                         // sin(m * longitude)
    double CossenoM[DimensaoModelo] = {};                      // cos(m * longitude)
    double LegendrePolo[DimensaoModelo] = {}; // order-1 values at a geographic pole

    // Geometry of the last point.
    double CosColat = 0, SenColat = 0;     // geocentric colatitude
    double RaioGeocentrico = 0;            // km
    double CosRotacao = 0, SenRotacao = 0; // geocentric radius to ellipsoid normal

    // Inputs of the last completed synthesis; -1000.0 after a load or a Cancel.
    double UltimoAno = 0;       // decimal year
    double UltimaAltitude = 0;  // km
    double UltimaLatitude = 0;  // degrees
    double UltimaLongitude = 0; // degrees

    // Field of the last synthesis in the geodetic frame, nT.
    double ComponenteNorte = 0; // X
    double ComponenteLeste = 0; // Y
};

// Declinations of one point at two years, degrees.
struct DeclinacoesDoPonto {
    double Declinacao;         // at the first year
    double DeclinacaoSeguinte; // at the second year
};

class ModeloGeomagnetico {
public:
    inline static constexpr double Sentinela = -1000.0;
    inline static constexpr double RaioReferencia = 6371.2; // km

    // Prepares the model of the five-year epoch that covers the decimal year
    // (1900 before 1900, 2010 from 2010 on) and clears the synthesis state.
    void CarregaModelo(double ano);

    // Declination in degrees (-180..180, east positive) at a geodetic point on the
    // ellipsoid with semi-axes in metres, for a decimal year. Asks `confirma`
    // on the first call after a load if the year is outside the model's span;
    // Cancel gives no value. An empty `confirma` counts as OK. Work for inputs
    // equal to those of the last call is reused; the ellipsoid is not compared,
    // so a change of it takes effect after the next load.
    std::optional<double> CalculaDeclinacao(double altitudeMetros, double latitude,
                                            double longitude, double ano, double semiEixoA,
                                            double semiEixoB, const ConfirmaAviso& confirma);

    // The two syntheses CalculaDeclinacao(ano) and then CalculaDeclinacao(anoSeguinte)
    // of one point in a single pass: the same values, the same warning and the
    // same state afterwards, at little more than the cost of one.
    std::optional<DeclinacoesDoPonto> CalculaDeclinacoes(double altitudeMetros, double latitude,
                                                         double longitude, double ano,
                                                         double anoSeguinte, double semiEixoA,
                                                         double semiEixoB,
                                                         const ConfirmaAviso& confirma);

    const EstadoGeomagnetico& Estado() const { return Dados; }

private:
    void EsqueceEntradas();
    bool AceitaAno(double ano, const ConfirmaAviso& confirma);
    void PreparaPonto(double alturaKm, double latitude, double longitude, double semiEixoA,
                      double semiEixoB);
    void Lembra(double ano, double alturaKm, double latitude, double longitude);
    DeclinacoesDoPonto Sintetiza(double dt1, double dt2);
    void AjustaCoeficientesPar(double dt1, double dt2);
    void CalculaPosicao(double alturaKm, double latitude, double semiEixoA, double semiEixoB);
    void CalculaLegendre();
    void CalculaTermosLongitude();
    void AjustaCoeficientes(double dt);

    EstadoGeomagnetico Dados;
    // False after a load or a Cancel: then nothing is reused, whatever the inputs
    // (an input equal to the sentinel must not pick up values of another point).
    bool TemLembranca = false;

    // The syntheses at two dates side by side: g(n,m) and h(n,m) at both, nT,
    // laid out by [n][m], for the offsets from the epoch in DtPar (years). Kept
    // while the offsets repeat, as they do from point to point of a batch.
    ParDeReais CoefG[DimensaoModelo][DimensaoModelo] = {};
    ParDeReais CoefH[DimensaoModelo][DimensaoModelo] = {};
    double DtPar[2] = {};
    bool TemCoefPar = false; // false after a load
    // SenoM, CossenoM and FatorM in both lanes.
    ParDeReais SenoPar[DimensaoModelo] = {};
    ParDeReais CossenoPar[DimensaoModelo] = {};
    ParDeReais FatorMPar[DimensaoModelo] = {};
};

} // namespace pexal
