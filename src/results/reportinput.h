#pragma once

#include "engine/fieldset.h"

#include <QImage>
#include <QSizeF>

// What one printed report reads: both windows' fields as they stand at the
// moment of printing, and the logo with the size of the box that shows it.
struct ReportInput {
    MainFieldSet main;
    ResultFieldSet results;
    QImage logo;
    QSizeF logoBoxTwips{2295.0, 2295.0};
};
