#pragma once
// The fonts of the windows' design, by character height in pixels.

#include <QFont>

// "MS Sans Serif"; where it is missing, the system's sans-serif font.
QFont FonteMsSansSerifVcl(int pixels);
// "Arial"; on Linux its metric twin Liberation Sans.
QFont FonteArialVcl(int pixels);
