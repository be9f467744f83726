#pragma once

// The one line that names a job's fit beside its results, in the results
// window and on the report: "Ø50 H7/s6 · interference 0.018 to 0.059 mm ·
// joining clearance 0.050 mm", with the clearance at joining where the run
// gives one.

#include "joining/jobfit.h"

#include <optional>
#include <string>

std::string FitLine(const JobFit& fit, std::optional<double> clearanceAtJoining = std::nullopt);

// A part as the line names it: its class, or its deviations in µm
// ("+59/+43 µm") where they were typed.
std::string PartText(const std::string& className, const fits::ClassLimits& limits);
