#include "startup/afterfirstpaint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& window, QObject& context, std::function<void()> work)
        : QObject(&window), m_context(&context), m_work(std::move(work))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_context != nullptr) {
            // Queued behind the paint: the window's pixels reach the screen
            // in the same pass, before the loop turns to the work.
            QTimer::singleShot(0, m_context, std::move(m_work));
            m_context = nullptr;
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QObject> m_context;
    std::function<void()> m_work;
};

} // namespace

void AfterFirstPaint(QWidget& window, QObject& context, std::function<void()> work)
{
    new FirstPaintWatch(window, context, std::move(work));
}
