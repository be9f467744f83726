#pragma once

// The intro dialog's background as IntroPicture() drew it while the program
// was built. Drawing it at start took a core and the font look-ups from the
// main window, which must be built before the intro shows.

#include <QImage>

// The program's own pixels, shared: nothing is drawn or copied.
QImage IntroBackground();
