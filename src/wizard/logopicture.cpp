/*
 * Shows the logo as a clickable picture. SharedLogo caches each rendering in QPixmapCache under a
 * key with the box's size, so pictures of equal size share one drawing; a left-button release
 * inside the picture emits Clicked.
 */
#include "wizard/logopicture.h"

#include "startup/artwork.h"

#include <QMouseEvent>
#include <QPixmapCache>

namespace {

// Every tab shows the same logo in the same box: draw it once.
QPixmap SharedLogo(const QSize& size)
{
    const QString key = QStringLiteral("TervalonLogo-%1x%2").arg(size.width()).arg(size.height());
    QPixmap logo;
    if (!QPixmapCache::find(key, &logo)) {
        logo = TervalonLogo(size);
        QPixmapCache::insert(key, logo);
    }
    return logo;
}

} // namespace

LogoPicture::LogoPicture(QWidget* parent, const QRect& box)
    : DeferredPicture(parent, box, SharedLogo)
{
    setCursor(Qt::PointingHandCursor);
}

void LogoPicture::mouseReleaseEvent(QMouseEvent* event)
{
    // A press dragged off the picture before release is not a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Clicked();
    }
}
