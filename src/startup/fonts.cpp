#include "startup/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

const QString Tahoma = QStringLiteral("Tahoma");
const QString MsSansSerif = QStringLiteral("MS Sans Serif");

QFont Face(const QString& family, bool bold)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

bool HasFamily(const QStringList& families, const QString& family)
{
    return families.contains(family, Qt::CaseInsensitive);
}

} // namespace

QFont TahomaFont(bool bold)
{
    return Face(Tahoma, bold);
}

QFont MsSansSerifFont(bool bold)
{
    return Face(MsSansSerif, bold);
}

void InstallFontFallbacks()
{
    const QStringList families = QFontDatabase::families();
    // Wider faces clip the captions, which were sized for these metrics;
    // the ones listed keep closest to them.
    if (!HasFamily(families, Tahoma)) {
        QFont::insertSubstitutions(Tahoma, {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                            QStringLiteral("DejaVu Sans Condensed")});
    }
    if (!HasFamily(families, MsSansSerif)) {
        QFont::insertSubstitutions(MsSansSerif, {Tahoma, QStringLiteral("Microsoft Sans Serif"),
                                                 QStringLiteral("DejaVu Sans Condensed")});
    }
}
