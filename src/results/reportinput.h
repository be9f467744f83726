#pragma once

#include "engine/fieldset.h"

#include <QImage>
#include <QSizeF>

#include <string>
#include <vector>

// What one printed report reads: both windows' fields as they stand at the
// moment of printing, and the logo with the size of the box that shows it.
struct ReportInput {
    MainFieldSet main;
    ResultFieldSet results;
    QImage logo;
    QSizeF logoBoxTwips{2295.0, 2295.0};
    // The job's fit, as the results window shows it: its line and the words
    // of each model that says the part will not go in. Empty without a fit.
    std::string fitLine;
    std::vector<std::string> joiningWords;
};
