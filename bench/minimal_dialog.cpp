// The yardstick for the program's start: a Qt Widgets program that shows one
// empty dialog. Writes one line once the dialog is painted, then waits to be
// ended. With the argument "text" the dialog holds one line of text, which
// shows what the fonts alone add to any window that has text.

#include "firstpaint.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>

#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FirstPaintReporter reporter;
    QDialog dialog;
    if (argc > 1 && std::strcmp(argv[1], "text") == 0) {
        new QLabel(QStringLiteral("Terms of use"), &dialog);
    }
    return dialog.exec();
}
