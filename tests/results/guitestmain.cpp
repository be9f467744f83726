#include "startup/fonts.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Fonts need a GUI application, never a screen; listing the tests too.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Pages are measured in the face the program itself loads.
    InstallFontFallbacks();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
