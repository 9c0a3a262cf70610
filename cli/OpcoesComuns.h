// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options that every command takes: the main window's settings (date,
// datum, coordinate type, hemisphere, central meridian), the separators and
// the answer to the validity warning.

#include "ponto/PedidoPonto.h"
#include "text/FormatoRegional.h"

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
    std::string Datum = "SIRGAS-2000";
    std::string Coordenadas = "GEODESICAS";
    std::string Hemisferio = "SUL";
    std::string MeridianoCentral = "-51";
    std::string Separadores = "padrao";          // "padrao": , . /  "sistema": the locale's
    std::optional<std::string> SeparadorDecimal; // none: as Separadores says
    std::optional<std::string> SeparadorMilhar;
    std::optional<std::string> SeparadorData;
    bool Estrito = false;
    std::string Modelo = "automatico"; // automatico, a model's name or a model file
};

// Adds the options to a command, with their checks.
void AdicionaOpcoesComuns(CLI::App& comando, OpcoesComuns& opcoes);

// The separators of the command: decimal ",", thousands ".", date "/" (or the
// environment's with --separadores sistema), replaced by those the options
// give. Throws ErroUso when they would break the result (ProblemaDoFormato).
FormatoRegional FormatoDasOpcoes(const OpcoesComuns& opcoes);

// The kind of coordinates the options name.
TipoCoordenada TipoDasOpcoes(const OpcoesComuns& opcoes);

// A point's request with everything the options set (date, datum, kind of
// coordinates, hemisphere, central meridian of the plane zone that contains
// --meridiano-central) and no coordinates yet, the texts read with `formato`
// (FormatoDasOpcoes); throws ErroData for a date that is not valid.
PedidoPonto PedidoDasOpcoes(const OpcoesComuns& opcoes, const FormatoRegional& formato,
                            std::chrono::year_month_day hoje);

// Today's date in the local time zone.
std::chrono::year_month_day Hoje();

} // namespace pexal
