#pragma once

// How the results window shows the measured opinion: a tool tip line for the
// final dimension (or final temperature), the energy and the consumption,
// and one line of its own when the measured figure is far from the run's.

#include "engine/fieldset.h"
#include "measured/measuredopinion.h"

#include <string>

struct MeasuredView {
    // Tool tip lines, UTF-8; empty: none.
    std::string dfnShrinkTip;
    std::string dfnTempDiffTip;
    std::string dfnHeatTip;
    std::string dfnNitrogenTip;
    std::string dfnCO2Tip;
    // "Measured data: 99.611 mm — less shrinkage than shown" when the measured
    // final dimension differs from the run's by more than a tenth of the
    // run's shrinkage, or the final temperature by more than 5 K; else empty.
    std::string line;
};

// The view of an opinion beside the run's results as displayed.
MeasuredView MeasuredViewOf(const MeasuredOpinion& opinion, const ResultFieldSet& results);
