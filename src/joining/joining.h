#pragma once

// Whether a shrink-fitted part will go in: the dimensions a fit gives the
// calculation, and what the run and the measured data say of them.

#include "engine/fieldset.h"
#include "measured/measuredopinion.h"

#include <optional>
#include <string>

// What joining takes from a fit: sizes in mm at 20 °C, as drawn.
struct JoiningFit {
    double largestShaft = 0.0;
    double smallestBore = 0.0;
    double joiningClearance = 0.0;

    // The largest shaft is cooled ...
    double StartingDimension() const { return largestShaft; }
    // ... until it passes the smallest bore with the joining clearance to spare.
    double WantedFinalDimension() const { return smallestBore - joiningClearance; }
};

struct JoiningAnswer {
    // False when there is no answer: the measured data lack what it takes.
    bool bAnswered = false;
    bool bJoins = false;
    // Shrinkage road: smallest bore - final dimension, in mm.
    std::optional<double> clearanceAtJoining;
    // Why it will not go in, as the results window and the report say it;
    // empty when it goes in or no reason can be given.
    std::string words;
};

// The run's answer. On the temperature-difference road the part joins when
// the verdict is a success; on the shrinkage road also the clearance at
// joining must be at least the joining clearance. A run that stopped does
// not join and gives no words: its remark says why.
JoiningAnswer JoiningOfRun(const JoiningFit& fit, const MainFieldSet& main,
                           const ResultFieldSet& results, bool stopped);

// The measured data's answer on the same run: on the temperature-difference
// road whether they reach the wanted dimension at a temperature the
// installation reaches; on the shrinkage road their own clearance at joining.
JoiningAnswer JoiningOfMeasured(const JoiningFit& fit, const MainFieldSet& main,
                                const ResultFieldSet& results, const MeasuredOpinion& opinion);
