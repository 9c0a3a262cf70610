// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/comum/GuiFormato.h"

#include <QLocale>
#include <QSettings>

namespace pexal {

namespace {

// The first character between the day, month and year fields of the format.
QString SeparadorDeData(const QString& formato) {
    // Letters, digits and quotes are skipped, and the first other character decides. "dd/MM/yyyy"
    // gives "/" and "d. MMM yyyy" gives ".", while "d MMM yyyy" meets a space first and falls back
    // to "/".
    for (const QChar c : formato) {
        if (c.isLetterOrNumber() || c == QLatin1Char('\''))
            continue;
        if (c.isSpace() || c.isMark())
            break;
        return QString(c);
    }
    return QStringLiteral("/");
}

} // namespace

FormatoRegional FormatoDoLocale(const QLocale& locale) {
    FormatoRegional formato;
    formato.SeparadorDecimal = locale.decimalPoint().toStdString();
    formato.SeparadorMilhar = locale.groupSeparator().toStdString();
    formato.SeparadorData = SeparadorDeData(locale.dateFormat(QLocale::ShortFormat)).toStdString();
    return formato;
}

FormatoRegional FormatoInicial(bool doSistema, const QLocale& locale) {
    if (doSistema) {
        const FormatoRegional doLocale = FormatoDoLocale(locale);
        // An empty problem text means the format is accepted; otherwise all the separators fall
        // back together, never just the faulty one.
        if (ProblemaDoFormato(doLocale).empty())
            return doLocale;
    }
    return FormatoRegional{};
}

namespace {
constexpr auto ChaveSeparadores = "separadoresDoSistema";

FormatoRegional& Formato() {
    static FormatoRegional formato;
    return formato;
}
} // namespace

// Returns a reference to the shared value, so a caller that keeps it sees later changes by
// DefineFormatoJanela.
const FormatoRegional& FormatoJanela() {
    return Formato();
}

void DefineFormatoJanela(const FormatoRegional& formato) {
    Formato() = formato;
}

bool SeparadoresDoSistema() {
    return QSettings().value(QLatin1String(ChaveSeparadores), false).toBool();
}

void GuardaSeparadoresDoSistema(bool doSistema) {
    QSettings().setValue(QLatin1String(ChaveSeparadores), doSistema);
}

QString MascaraData() {
    QString separador = QString::fromStdString(FormatoJanela().SeparadorData);
    // These characters have a meaning of their own in a Qt input mask and would not appear as
    // separators. An empty or longer separator is replaced too.
    if (separador.size() != 1 || QStringLiteral("AaNnXx90DdHhBb#><!;[]{}\\").contains(separador))
        separador = QStringLiteral("/");
    // In a mask, 9 is a required digit and 0 an optional one. With "." as separator the result is
    // "09.09.9900;_".
    return QStringLiteral("09") + separador + QStringLiteral("09") + separador +
           QStringLiteral("9900;_");
}

} // namespace pexal
