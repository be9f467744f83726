#pragma once

// The maker's logo drawn to fill its box; a click on it is reported.

#include "wizard/deferredpicture.h"

class LogoPicture : public DeferredPicture {
    Q_OBJECT

public:
    LogoPicture(QWidget* parent, const QRect& box);

signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
