// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of contents of a help file (.hhc sitemap) as a flat list with levels.

#include <QByteArray>
#include <QList>
#include <QString>

struct GuiItemSumario {
    QString Nome;
    QString Local; // page inside the help file, e.g. "index.html"
    int Nivel = 0; // 0 for the outermost list
};

QList<GuiItemSumario> LeSumarioAjuda(const QByteArray& sitemap);
