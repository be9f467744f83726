#include "results/paintercanvas.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace {
constexpr double kTwipsPerInch = 1440.0;
}

PainterCanvas::PainterCanvas(QPainter& painter)
    : m_painter(painter), m_unitsPerTwipX(painter.device()->logicalDpiX() / kTwipsPerInch),
      m_unitsPerTwipY(painter.device()->logicalDpiY() / kTwipsPerInch)
{
    m_painter.setPen(Qt::black);
}

void PainterCanvas::SetFont(const QString& name, int points)
{
    m_font.setFamily(name);
    m_font.setPointSize(points);
    // Printer text as typed: no ligatures, so that "fi" stays two letters
    // for anyone who searches or copies the page, and no kerning.
    m_font.setStyleStrategy(QFont::PreferNoShaping);
    m_font.setKerning(false);
    m_painter.setFont(m_font);
}

void PainterCanvas::SetBold(bool bold)
{
    m_font.setBold(bold);
    m_painter.setFont(m_font);
}

void PainterCanvas::SetUnderline(bool underline)
{
    m_font.setUnderline(underline);
    m_painter.setFont(m_font);
}

void PainterCanvas::PrintText(double xTwips, double yTwips, const QString& text)
{
    // A printer's current position is the top of the character cell; the
    // painter writes on the baseline.
    const QFontMetricsF metrics(m_painter.font(), m_painter.device());
    m_painter.drawText(QPointF(ToDeviceX(xTwips), ToDeviceY(yTwips) + metrics.ascent()), text);
}

void PainterCanvas::DrawPicture(const QImage& picture, const QRectF& twips)
{
    if (picture.isNull())
        return;
    const QRectF target(ToDeviceX(twips.left()), ToDeviceY(twips.top()), ToDeviceX(twips.width()),
                        ToDeviceY(twips.height()));
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_painter.drawImage(target, picture);
}
