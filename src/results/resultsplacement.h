#pragma once

// Where the results window opens: beside the main window, so that the inputs
// stay in sight while the user changes them and calculates again.

#include <QPoint>
#include <QRect>
#include <QSize>

// The top left corner of the results window's frame, given the main window's
// frame, the results window's frame size and the screen's available area:
// right of the main window when the screen has room, otherwise left of it,
// otherwise the place on the screen where it covers the least of the main
// window. Level with the main window's top where the screen allows.
QPoint ResultsWindowPlace(const QRect& mainFrame, const QSize& resultsFrame, const QRect& screen);
