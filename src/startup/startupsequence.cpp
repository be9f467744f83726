#include "startup/startupsequence.h"

#include "startup/desktopidentity.h"
#include "startup/dlgintro.h"
#include "startup/fonts.h"
#include "startup/platformdecimal.h"
#include "numbertext/numbertext.h"
#include "wizard/frmmain.h"

#include <QApplication>

bool ShowIntro(frmMain& mainWindow)
{
    dlgIntro intro(&mainWindow, mainWindow.cbTempDiff(), mainWindow.cbShrinkage());
    return intro.exec() == QDialog::Accepted;
}

int Main()
{
    SetDecimalSeparator(DecimalSeparatorFromPlatform());
    InstallFontFallbacks();
    UseWindowFontEverywhere();
    SetDesktopIdentity();

    // Loaded and first activated, but never seen before the intro hands over:
    // showing and hiding it at once would only flash it on screen.
    frmMain mainWindow;
    mainWindow.Activate();

    if (!ShowIntro(mainWindow)) {
        return 0;
    }
    return QApplication::exec();
}
