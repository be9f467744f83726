#pragma once

// What `calc` adds for a case that gives a fit: the fit's lines, whether the
// part goes in, and with --measured the measured data's answer. A figure,
// never a fault: none of it changes the exit status.

#include "fitoutput.h"

#include "engine/fieldset.h"
#include "measured/measuredopinion.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

// The CSV columns, in order; the measured ones follow with --measured.
inline constexpr std::array<std::string_view, 12> kFitColumns = {
    "fit.nominal",          "fit.hole",
    "fit.hole.upper",       "fit.hole.lower",
    "fit.shaft",            "fit.shaft.upper",
    "fit.shaft.lower",      "fit.interference.max",
    "fit.interference.min", "fit.kind",
    "fit.joins",            "fit.clearanceAtJoining"};
inline constexpr std::array<std::string_view, 2> kMeasuredFitColumns = {
    "measured.fit.joins", "measured.fit.clearanceAtJoining"};

// The lines of a run whose case gives a fit, each where it can be had:
// fit.clearanceAtJoining on the shrinkage road, the measured ones only with
// an opinion. Nothing for a case without a fit.
std::vector<FitField> FitCalcFields(const MainFieldSet& main, const ResultFieldSet& results,
                                    bool stopped, const std::optional<MeasuredOpinion>& opinion);

// The same as CSV cells in the order of the columns, empty where not had.
std::vector<std::string> FitCalcCells(const std::vector<FitField>& fields, bool measured);
