// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file that a save dialog of the drawing tools gives.

#include <QString>
#include <optional>

class QFileDialog;

// Runs the dialog; its filters name one extension each ("SVG (*.svg)"). The
// file chosen, with the selected filter's extension when the name has none;
// nothing when the dialog was cancelled.
std::optional<QString> ArquivoParaExportar(QFileDialog& dialogo);
