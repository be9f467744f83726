#pragma once

// The program's pictures, drawn by code so that they scale cleanly to every
// box that shows them.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

// The maker's logo: a frost crystal and the name. Wide boxes put the name
// beside the crystal, square ones below it.
QPixmap TervalonLogo(const QSize& size);

// The logo's crystal alone, square, on a transparent ground: the program's
// icon at any size (the window icon, the desktop's icon files).
QPixmap TervalonIcon(int size);

// The window and task bar icon: the crystal, drawn at each size the
// platform asks for when it asks.
QIcon TervalonWindowIcon();

// The page marks of the main window's tabs (17 x 16): a note pad with a
// green exclamation mark for a complete page, a red one for an incomplete page.
QPixmap CompleteMark();
QPixmap IncompleteMark();

// A lying vessel marked H beside a standing vessel marked V.
QPixmap VesselDrawing(const QSize& size);

// The intro dialog's background (640 x 480): logo, tag line, version line
// and the terms of use. Drawn while building; the program shows the result,
// IntroBackground().
QImage IntroPicture();
