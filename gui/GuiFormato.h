#pragma once
// The process-wide separators of number and date texts, taken from a Qt locale.

#include "text/FormatoRegional.h"

class QLocale;

namespace pexal {

// Decimal and thousands separators of the locale; the date separator of its
// short date format ("/" when that format has none that fits a date box).
FormatoRegional FormatoDoLocale(const QLocale& locale);

} // namespace pexal
