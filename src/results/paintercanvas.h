#pragma once

#include "results/reportcanvas.h"

#include <QFont>

class QPainter;

// The report drawn by a painter on a paged device (a printer or a PDF file).
// Twips become device units through the device's resolution, so the page is
// the same at any resolution.
class PainterCanvas : public ReportCanvas {
public:
    explicit PainterCanvas(QPainter& painter);

    void SetFont(const QString& name, int points) override;
    void SetBold(bool bold) override;
    void SetUnderline(bool underline) override;
    void PrintText(double xTwips, double yTwips, const QString& text) override;
    void DrawPicture(const QImage& picture, const QRectF& twips) override;

private:
    double ToDeviceX(double twips) const { return twips * m_unitsPerTwipX; }
    double ToDeviceY(double twips) const { return twips * m_unitsPerTwipY; }

    QPainter& m_painter;
    QFont m_font;
    double m_unitsPerTwipX;
    double m_unitsPerTwipY;
};
