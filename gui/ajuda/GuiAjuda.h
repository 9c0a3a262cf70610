// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opens the help file "Pexal_2010.chm": beside the executable (build tree,
// Windows) or in ../share/pexal from it (Linux install).

#include <QString>

class QWidget;

// On Windows through the hh viewer (only there, where the program has no help
// window of its own); elsewhere in the program's own help window. A missing
// file, or hh not starting, is reported in a message. `pagina`
// ("escritura.html"), when given, is the page shown.
void AbreAjuda(QWidget* pai, const QString& pagina = QString());

// Where the help file is for a program in `pastaPrograma`: the first of the
// two places that holds it, else the one beside the program.
QString CaminhoDaAjuda(const QString& pastaPrograma);

// The same for a help file given by its full name.
void AbreArquivoDeAjuda(const QString& caminho, QWidget* pai, const QString& pagina = QString());
