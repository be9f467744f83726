#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

// What the report needs of a printer. Positions are twips from the top-left
// corner of the printable area; y is the top of the text line.
class ReportCanvas {
public:
    virtual ~ReportCanvas() = default;
    virtual void SetFont(const QString& name, int points) = 0;
    virtual void SetBold(bool bold) = 0;
    virtual void SetUnderline(bool underline) = 0;
    virtual void PrintText(double xTwips, double yTwips, const QString& text) = 0;
    virtual void DrawPicture(const QImage& picture, const QRectF& twips) = 0;
};
