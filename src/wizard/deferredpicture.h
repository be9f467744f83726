#pragma once

// A picture drawn when it is first shown. The main window is built hidden
// before the intro dialog, and drawing its pictures then would only delay
// that dialog.

#include <QLabel>

#include <functional>

class DeferredPicture : public QLabel {
    Q_OBJECT

public:
    using Drawing = std::function<QPixmap(const QSize&)>;

    DeferredPicture(QWidget* parent, const QRect& box, Drawing drawing);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Drawing m_drawing;
};
