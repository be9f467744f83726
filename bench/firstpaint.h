#pragma once

// Writes one line once the first window has been painted, so that a parent
// process can time a program's start up to its first window on screen.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

class FirstPaintReporter : public QObject {
public:
    FirstPaintReporter() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_reported) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->isWindow()) {
                m_reported = true;
                // After this paint and the flush to the screen that follows it.
                QTimer::singleShot(0, [] {
                    std::puts("shown");
                    std::fflush(stdout);
                });
            }
        }
        return false;
    }

private:
    bool m_reported = false;
};
