#include "startup/removeclosemenu.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

class CloseRefusal : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Close:
            // Requests from the platform (title bar, Alt+F4) arrive as
            // spontaneous events; the program's own closing does not.
            if (event->spontaneous()) {
                event->ignore();
                return true;
            }
            break;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void RemoveCloseMenu(QWidget* window)
{
    Qt::WindowFlags flags = window->windowFlags();
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags &= ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);
    window->setWindowFlags(flags);
    window->installEventFilter(new CloseRefusal(window));
}
