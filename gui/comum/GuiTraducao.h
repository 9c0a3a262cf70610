// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (standard buttons, file dialogs, context menus) in Brazilian
// Portuguese, from Qt's translation files.

class QCoreApplication;

namespace pexal {

// Loads qtbase_pt_BR from Qt's translation folder into `aplicacao`; false when
// the file is missing (the texts stay in English).
bool InstalaTraducaoQt(QCoreApplication& aplicacao);

} // namespace pexal
