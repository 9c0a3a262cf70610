// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's style: the system's (or the one -style names), with its
// menu bar overflow icon read only when it is first drawn.

#include <QProxyStyle>

namespace pexal {

// Every QMenuBar asks its style for the overflow ("»") icon when it is made,
// and reading that icon's PNG makes Qt load each image-format plugin (GIF,
// ICO, JPEG, SVG) to ask whether it reads PNG: four libraries loaded at the
// window's start for a button shown only when the window is narrower than its
// menus.
class EstiloPexal : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icone, const QStyleOption* opcao = nullptr,
                       const QWidget* controle = nullptr) const override;
};

// After the application is made (its -style option read), before the first
// window: the style the windows' controls are made with.
void InstalaEstilo();

} // namespace pexal
