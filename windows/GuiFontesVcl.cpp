/*
 * Builds fonts from families tried in order, sized in pixels so that the height does not follow
 * the screen's DPI.
 */
#include "windows/GuiFontesVcl.h"

#include <QStringList>

namespace {
QFont Fonte(const QStringList& familias, int pixels) {
    QFont fonte;
    fonte.setFamilies(familias);
    // Guides the substitute when no listed family is installed.
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPixelSize(pixels);
    return fonte;
}
} // namespace

QFont FonteMsSansSerifVcl(int pixels) {
    return Fonte({QStringLiteral("MS Sans Serif"), QStringLiteral("Sans Serif")}, pixels);
}

QFont FonteArialVcl(int pixels) {
    return Fonte({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, pixels);
}
