#pragma once

// The plan's inputs as texts (case keys, window fields, job entries) and the
// one reading of them into numbers, with each value's range.

#include "engine/fieldset.h"
#include "plan/cryogen.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// A plan is asked for once any of its values is given.
bool AnyPlanValueGiven(const PlanFieldSet& texts);

struct PlanField {
    std::string_view key;
    std::string PlanFieldSet::*text;
    std::string_view caption;
    std::string_view unit;
};

// In the order of the case keys and the window's rows.
extern const std::array<PlanField, 11> kPlanFields;

// The field of a key, or nothing for a name that is no plan key.
const PlanField* FindPlanField(std::string_view key);

struct PlanSettings {
    double pieces = 0;
    double hours = 8;
    int days = 5;
    double bathLoss = 0;
    double startLoss = 0;
    std::optional<double> vesselLoss; // the cryogen's default when not given
    double reorder = 20;
    std::optional<double> price;
    std::optional<double> room;
    double airChanges = 0;
    bool vesselInRoom = false;

    double VesselLossOr(Cryogen cryogen) const;
};

// The vessel's standing loss, % a day, when none is given.
double DefaultVesselLoss(Cryogen cryogen);

struct PlanRefusal {
    std::string_view key;
    std::string text;
    std::string reason; // "\"Working hours per day\" must be more than 0 and at most 24"

    // "planHours \"25\": \"Working hours per day\" must be ..."
    std::string Message() const;
};

// What is wrong with one field's text among the others, if anything.
std::optional<PlanRefusal> PlanFieldFault(const PlanFieldSet& texts, const PlanField& field);

struct PlanReading {
    std::optional<PlanSettings> settings; // nothing when no value is given or one is refused
    std::optional<PlanRefusal> refusal;   // the first field at fault, in the fields' order
};

PlanReading ReadPlanSettings(const PlanFieldSet& texts);
