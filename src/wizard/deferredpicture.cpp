#include "wizard/deferredpicture.h"

DeferredPicture::DeferredPicture(QWidget* parent, const QRect& box, Drawing drawing)
    : QLabel(parent), m_drawing(std::move(drawing))
{
    setGeometry(box);
}

void DeferredPicture::showEvent(QShowEvent* event)
{
    if (m_drawing) {
        setPixmap(m_drawing(contentsRect().size()));
        m_drawing = nullptr;
    }
    QLabel::showEvent(event);
}
