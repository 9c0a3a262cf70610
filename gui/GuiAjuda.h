#pragma once
// Opens the help file "Pexal_2010.chm" that lies beside the executable.

#include <QString>

class QWidget;

// On Windows through the hh viewer; elsewhere, or when hh cannot be started,
// in the program's own help window. A missing file is reported in a message.
void AbreAjuda(QWidget* pai);

// The same for a help file given by its full name.
void AbreArquivoDeAjuda(const QString& caminho, QWidget* pai);
