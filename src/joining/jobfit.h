#pragma once

// The fit a job holds, by its keys, and the dimensions it fills: the
// starting dimension, and on the temperature-difference road the wanted
// final dimension too.

#include "engine/fieldset.h"
#include "fits/fit.h"
#include "joining/joining.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The fit's keys as a case file and a CSV header name them.
inline constexpr std::array<std::string_view, 8> kFitKeyNames = {
    "fitNominal",   "fitClearance", "fitHole",       "fitShaft",
    "fitHoleUpper", "fitHoleLower", "fitShaftUpper", "fitShaftLower"};

bool IsFitKey(std::string_view name);

// The fit's keys as one value, for a window that holds a fit apart from its
// fields.
struct FitKeys {
    std::string nominal, clearance, hole, shaft;
    std::string holeUpper, holeLower, shaftUpper, shaftLower;

    // True when any key holds a text.
    bool Given() const;
    friend bool operator==(const FitKeys&, const FitKeys&) = default;
};

FitKeys FitKeysOf(const MainFieldSet& fields);
void PutFitKeys(const FitKeys& keys, MainFieldSet& fields);

// True when any of the fit's keys holds a text.
bool HasFit(const MainFieldSet& fields);

struct JobFit {
    fits::Fit fit;
    // mm; 0.001 × the nominal size unless the job gives its own.
    double joiningClearance = 0.0;
    bool bOwnClearance = false;

    JoiningFit Joining() const;
};

struct JobFitResult {
    std::optional<JobFit> fit;
    // Why the keys make no fit, naming the key at fault; empty with a fit.
    std::string refusal;
};

// The fit the keys give. Numbers read with either decimal mark; each part
// takes its class or both its deviations, never both ways.
JobFitResult ResolveJobFit(const FitKeys& keys);

// A dimension a fit fills: its key and its field.
struct FilledDimension {
    std::string_view key;
    std::string MainFieldSet::*field;
};

// The dimensions a fit fills on the job's road; none when no road is chosen.
std::vector<FilledDimension> FilledDimensions(const MainFieldSet& fields);

// The texts the fit puts into its dimensions, in the program's number text,
// to the nanometre.
std::string StartingDimensionText(const JobFit& fit);
std::string WantedFinalDimensionText(const JobFit& fit);

// Writes the texts into the dimensions the fit fills on the job's road.
void FillDimensions(const JobFit& fit, MainFieldSet& fields);
