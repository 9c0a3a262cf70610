// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's default error handler and its message boxes. Every
// handler of a window runs its body through ExecutaTratador: an error stops
// the body at the failing step, is shown, and the program goes on.

#include <QString>
#include <functional>

class QWidget;

namespace pexal {

// Receives the message of an error that left a handler.
using RelatorErro = std::function<void(const QString& mensagem)>;

// The application title: caption of every error box.
void DefineTituloAplicacao(const QString& titulo);
QString TituloAplicacao();

// Modal critical box with an OK button, titled with the application title.
void MostraErro(QWidget* pai, const QString& mensagem);

// Runs corpo; a pexal::ErroPexal or std::exception it throws goes to relator.
// Returns false when corpo stopped on an error.
bool ExecutaTratador(const RelatorErro& relator, const std::function<void()>& corpo);

// The model-validity warning: caption "Aviso", warning icon, OK and Cancel.
// True when the user answers OK.
bool MostraAviso(QWidget* pai, const QString& texto);

// A question titled with the application title: Yes and No, No by default.
// True when the user answers Yes.
bool MostraPergunta(QWidget* pai, const QString& texto);

} // namespace pexal
