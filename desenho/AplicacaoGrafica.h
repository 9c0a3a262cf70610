// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Qt Gui application that painting with fonts needs outside a window.

#include <QGuiApplication>
#include <memory>

namespace pexal {

// A Gui application on the offscreen platform (unless QT_QPA_PLATFORM says
// otherwise), with only Qt's critical messages on stderr; null when one exists.
std::unique_ptr<QGuiApplication> AplicacaoGrafica();

} // namespace pexal
