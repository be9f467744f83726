#pragma once

#include <QFont>

// The results window's font: Tahoma 8.25 point; frame captions and result
// values bold. Where Tahoma is missing the font database picks its nearest
// match.
inline QFont ResultsFont(bool bold)
{
    QFont font("Tahoma");
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}
