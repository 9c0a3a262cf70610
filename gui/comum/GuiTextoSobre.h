// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About window's text, one entry per line. Blanks at the ends of lines
// belong to the text.

#include <QStringList>

QStringList LinhasDoSobre();
