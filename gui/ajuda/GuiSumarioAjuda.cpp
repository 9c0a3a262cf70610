// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/ajuda/GuiSumarioAjuda.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace {

// Attribute values may hold HTML entities ("Identifica&ccedil;&atilde;o").
QString SemEntidades(const QString& valor) {
    return QTextDocumentFragment::fromHtml(valor).toPlainText();
}

GuiItemSumario LeObjeto(const QString& objeto, int nivel) {
    // Matches only parameters with the name before the value and both in double quotes; others are
    // passed over. If a name repeats in one object, the last value stays.
    static const QRegularExpression parametro(
        QString::fromLatin1(R"re(<param\s+name\s*=\s*"([^"]*)"\s+value\s*=\s*"([^"]*)")re"),
        QRegularExpression::CaseInsensitiveOption);
    GuiItemSumario item;
    item.Nivel = nivel;
    for (auto it = parametro.globalMatch(objeto); it.hasNext();) {
        const auto achado = it.next();
        const QString nome = achado.captured(1).toLower();
        if (nome == u"name")
            item.Nome = SemEntidades(achado.captured(2));
        else if (nome == u"local")
            item.Local = achado.captured(2);
    }
    return item;
}

} // namespace

QList<GuiItemSumario> LeSumarioAjuda(const QByteArray& sitemap) {
    // Matches come in document order. Group 1 is the slash of a closing ul tag and group 2 the
    // inside of a sitemap object, which ends at the first closing object tag.
    static const QRegularExpression marca(
        QString::fromLatin1(
            R"re(<(/?)ul\b[^>]*>|<object\b[^>]*text/sitemap[^>]*>(.*?)</object>)re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QList<GuiItemSumario> itens;
    // -1 stands for outside any list, so the first ul gives level 0. A list holding A and an inner
    // list holding B yields A at 0 and B at 1.
    int nivel = -1;
    for (auto it = marca.globalMatch(QString::fromLatin1(sitemap)); it.hasNext();) {
        const auto achado = it.next();
        // This test must come first: group 1 is empty for an object too, which would then count as
        // an opening list.
        if (achado.captured(0).startsWith(u"<o", Qt::CaseInsensitive)) {
            // An object outside any list is given level 0.
            GuiItemSumario item = LeObjeto(achado.captured(2), qMax(nivel, 0));
            if (!item.Nome.isEmpty())
                itens.append(item);
        } else if (achado.captured(1).isEmpty()) {
            ++nivel;
        } else {
            // Surplus closing tags stop at -1, so a later list still starts at level 0.
            nivel = qMax(nivel - 1, -1);
        }
    }
    return itens;
}
