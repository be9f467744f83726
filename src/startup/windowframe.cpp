#include "startup/windowframe.h"

#include <QRect>
#include <QWidget>

void PlaceFrame(QWidget* window, const QPoint& frameTopLeft, const QSize& clientSize)
{
    window->resize(clientSize);
    // Moved before it has a frame, a window's position is its frame's.
    window->move(frameTopLeft);
}

QMargins FrameMargins(const QWidget* window)
{
    if (window == nullptr || !window->isVisible())
        return {};
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

QSize ExpectedFrameSize(const QWidget* window, const QWidget* shown)
{
    const QMargins border = FrameMargins(shown);
    return window->size().grownBy(border);
}

void CentreOnOwnerFrame(QWidget* dialog, const QWidget* owner)
{
    if (owner == nullptr || !owner->isVisible())
        return;
    const QRect ownerFrame = owner->frameGeometry();
    const QSize frame = ExpectedFrameSize(dialog, owner);
    const QPoint topLeft(ownerFrame.left() + (ownerFrame.width() - frame.width()) / 2,
                         ownerFrame.top() + (ownerFrame.height() - frame.height()) / 2);
    PlaceFrame(dialog, topLeft, dialog->size());
}
