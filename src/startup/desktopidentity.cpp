#include "startup/desktopidentity.h"

#include "startup/artwork.h"

#include <QApplication>

void SetDesktopIdentity()
{
    // No display name: the platform would append it to every caption.
    QApplication::setApplicationName(QStringLiteral("cryoshrink"));
    QGuiApplication::setDesktopFileName(QStringLiteral("cryoshrink"));
    QApplication::setWindowIcon(TervalonWindowIcon());
}
