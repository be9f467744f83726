#include "wizard/logopicture.h"

#include "startup/artwork.h"

#include <QMouseEvent>

LogoPicture::LogoPicture(QWidget* parent, const QRect& box)
    : QLabel(parent)
{
    setGeometry(box);
    setPixmap(TervalonLogo(box.size()));
    setCursor(Qt::PointingHandCursor);
}

void LogoPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Clicked();
    }
}
