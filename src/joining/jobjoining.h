#pragma once

// What a job's fit says beside a run's results: the fit's line and both
// answers to whether the part goes in, from the job's own fit keys.

#include "engine/fieldset.h"
#include "joining/joining.h"
#include "measured/measuredopinion.h"

#include <optional>
#include <string>
#include <vector>

struct JobJoining {
    // "Ø50 H7/s6 · interference 0.018 to 0.059 mm · joining clearance 0.050 mm"
    std::string line;
    JoiningAnswer run;
    JoiningAnswer measured;

    // The plain words of the answers that say it will not go in, the run's
    // first.
    std::vector<std::string> Words() const;
};

// Nothing when the job holds no fit, or keys that make none.
std::optional<JobJoining> JoiningOfJob(const MainFieldSet& main, const ResultFieldSet& results,
                                       bool stopped, const MeasuredOpinion& opinion);
