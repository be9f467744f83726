#include "wizard/logopicture.h"

#include "startup/artwork.h"

#include <QMouseEvent>
#include <QPixmapCache>

LogoPicture::LogoPicture(QWidget* parent, const QRect& box) : QLabel(parent)
{
    setGeometry(box);
    // Every tab shows the same logo in the same box: draw it once.
    const QString key = QStringLiteral("TervalonLogo-%1x%2").arg(box.width()).arg(box.height());
    QPixmap logo;
    if (!QPixmapCache::find(key, &logo)) {
        logo = TervalonLogo(box.size());
        QPixmapCache::insert(key, logo);
    }
    setPixmap(logo);
    setCursor(Qt::PointingHandCursor);
}

void LogoPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Clicked();
    }
}
