#pragma once

#include <QPixmap>
#include <QSize>

// The picture of the results window's logo box, which the report also
// prints: a picture of the whole box, with the maker's logo drawn wide in
// the band at its top that the window leaves in view. Drawn with four times
// the pixels so that the printed copy stays sharp.
QPixmap ResultsLogo(const QSize& box, int visibleHeight);
