#pragma once

// Window positions are those of the outer frame, title bar and border
// included, for every window alike; sizes are those of the client area.

#include <QMargins>
#include <QPoint>
#include <QSize>

class QWidget;

// Sets the client size and puts the frame's top left corner at the point.
// For a window not yet shown: the platform then places the frame itself.
void PlaceFrame(QWidget* window, const QPoint& frameTopLeft, const QSize& clientSize);

// The border the platform draws round a shown window; none round one that
// is not shown.
QMargins FrameMargins(const QWidget* window);

// The frame size a window not yet shown will have, taking the border of one
// already shown: the platform tells a window's own border only once it is up.
QSize ExpectedFrameSize(const QWidget* window, const QWidget* shown);

// Puts a dialog not yet shown so that its frame is centred on its owner's.
void CentreOnOwnerFrame(QWidget* dialog, const QWidget* owner);
