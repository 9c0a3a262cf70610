// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The separators of the window's number and date texts, taken from a Qt locale
// and chosen once at start-up.

#include "text/FormatoRegional.h"

#include <QString>

class QLocale;

namespace pexal {

// Decimal and thousands separators of the locale; the date separator of its
// short date format ("/" when that format has none that fits a date box).
FormatoRegional FormatoDoLocale(const QLocale& locale);

// The separators at start-up: the program's own (decimal ",", thousands ".",
// date "/") unless `doSistema`, then the locale's when they do not break the
// result format (ProblemaDoFormato), else the program's own.
FormatoRegional FormatoInicial(bool doSistema, const QLocale& locale);

// The separators the windows follow (the program's own until DefineFormatoJanela).
const FormatoRegional& FormatoJanela();
void DefineFormatoJanela(const FormatoRegional& formato);

// The user's choice of the system's separators, kept in the settings
// ("separadoresDoSistema", false by default).
bool SeparadoresDoSistema();

// The input mask of a date box: day and month with an optional first digit, a
// year of two required and two optional digits, the windows' date
// separator between them ("/" when it cannot be a mask's literal); "_" marks blanks.
QString MascaraData();
void GuardaSeparadoresDoSistema(bool doSistema);

} // namespace pexal
