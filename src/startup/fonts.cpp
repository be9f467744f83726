#include "startup/fonts.h"

#include <QApplication>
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
    // A substitute is only tried when the face itself is missing, so this
    // costs nothing where the faces are installed, and asks nothing of the
    // font database before the first window needs it. Wider faces would clip
    // the captions, which were sized for these metrics; the ones listed keep
    // closest to them.
    const QStringList nearTahoma{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                 QStringLiteral("DejaVu Sans Condensed")};
    QFont::insertSubstitutions(Tahoma, nearTahoma);
    QFont::insertSubstitutions(
        MsSansSerif, QStringList{Tahoma, QStringLiteral("Microsoft Sans Serif")} + nearTahoma);
}

void UseWindowFontEverywhere()
{
    // The application's font replaces the desktop's fonts for tool tips and
    // message boxes as well, which the platform sets apart.
    QApplication::setFont(TahomaFont());
}
