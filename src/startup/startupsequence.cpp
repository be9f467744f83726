#include "startup/startupsequence.h"

#include "startup/artwork.h"
#include "startup/desktopidentity.h"
#include "startup/dlgintro.h"
#include "startup/fonts.h"
#include "startup/platformdecimal.h"
#include "numbertext/numbertext.h"
#include "wizard/frmmain.h"

#include <QApplication>

#include <future>

bool ShowIntro(frmMain& mainWindow, const QImage& picture)
{
    dlgIntro intro(&mainWindow, mainWindow.cbTempDiff(), mainWindow.cbShrinkage(), picture);
    return intro.exec() == QDialog::Accepted;
}

int Main()
{
    SetDecimalSeparator(DecimalSeparatorFromPlatform());
    InstallFontFallbacks();
    UseWindowFontEverywhere();
    SetDesktopIdentity();

    // The intro's picture, all text and shading, is drawn while the main
    // window loads: it was a fifth of the time to the first window.
    std::future<QImage> introPicture = std::async(std::launch::async, IntroPicture);

    // Loaded and first activated, but never seen before the intro hands over:
    // showing and hiding it at once would only flash it on screen.
    frmMain mainWindow;
    mainWindow.Activate();

    if (!ShowIntro(mainWindow, introPicture.get())) {
        return 0;
    }
    return QApplication::exec();
}
