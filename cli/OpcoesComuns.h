#pragma once
// The options that every command takes: the main window's settings (date,
// datum, coordinate type, hemisphere, central meridian), the separators and
// the answer to the validity warning.

#include "calc/EstadoCalculo.h"

#include <chrono>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace pexal {

// As typed; the defaults are the window's.
struct OpcoesComuns {
    std::optional<std::string> Data; // none: today
    std::string Datum = "SAD-69";
    std::string Coordenadas = "GEODESICAS";
    std::string Hemisferio = "SUL";
    std::string MeridianoCentral = "-51";
    std::optional<std::string> SeparadorDecimal; // none: the environment's
    std::optional<std::string> SeparadorMilhar;
    std::optional<std::string> SeparadorData;
    bool Estrito = false;
};

// Adds the options to a command, with their checks.
void AdicionaOpcoesComuns(CLI::App& comando, OpcoesComuns& opcoes);

// Sets the process-wide separators: the environment's, replaced by those the
// options give. Throws ErroUso when the decimal and thousands separators are
// the same.
void DefineSeparadores(const OpcoesComuns& opcoes);

// The item of the coordinate-type box (0 geodetic, 1 UTM, 2 LTM, 3 RTM).
int IndiceCoordenadas(const OpcoesComuns& opcoes);

// The main window after its boxes took the options.
struct Janela {
    EstadoCalculo Estado;
    int IndiceTipo = 0;
    int IndiceHemisferio = 1;
    std::string TextoData; // the date box's text
};

// What the window's handlers make of the options, in the window's order:
// date, datum, coordinate type, then leaving the central-meridian box (plane
// systems only, where the box is shown). The separators must be set first;
// throws ErroData for a date that is not valid.
Janela MontaJanela(const OpcoesComuns& opcoes, std::chrono::year_month_day hoje);

// Today's date in the local time zone.
std::chrono::year_month_day Hoje();

} // namespace pexal
