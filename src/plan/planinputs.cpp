#include "plan/planinputs.h"

#include "engine/calculationrun.h"
#include "numbertext/numbertext.h"

#include <cmath>

const std::array<PlanField, 11> kPlanFields = {{
    {"planPieces", &PlanFieldSet::planPieces, "Pieces per working day", "pieces"},
    {"planHours", &PlanFieldSet::planHours, "Working hours per day", "h"},
    {"planDays", &PlanFieldSet::planDays, "Working days per week", "days"},
    {"planBathLoss", &PlanFieldSet::planBathLoss, "Installation's loss", "kg/h"},
    {"planStartLoss", &PlanFieldSet::planStartLoss, "Cool-down at day start", "kg"},
    {"planVesselLoss", &PlanFieldSet::planVesselLoss, "Vessel's standing loss", "% a day"},
    {"planReorder", &PlanFieldSet::planReorder, "Reorder level", "% of content"},
    {"planPrice", &PlanFieldSet::planPrice, "Price of the cryogen", "per kg"},
    {"planRoom", &PlanFieldSet::planRoom, "Room volume", "m³"},
    {"planAirChanges", &PlanFieldSet::planAirChanges, "Fresh air", "room volumes/h"},
    {"planVesselInRoom", &PlanFieldSet::planVesselInRoom, "Vessel in the room", ""},
}};

bool AnyPlanValueGiven(const PlanFieldSet& texts)
{
    for (const PlanField& field : kPlanFields)
        if (!(texts.*field.text).empty())
            return true;
    return false;
}

const PlanField* FindPlanField(std::string_view key)
{
    for (const PlanField& field : kPlanFields)
        if (field.key == key)
            return &field;
    return nullptr;
}

double DefaultVesselLoss(Cryogen cryogen)
{
    // A 180 L liquid nitrogen cylinder's published rate; refrigerated CO2
    // tanks lose next to nothing while their refrigeration runs.
    return cryogen == Cryogen::Nitrogen ? 1.5 : 0.0;
}

double PlanSettings::VesselLossOr(Cryogen cryogen) const
{
    return vesselLoss ? *vesselLoss : DefaultVesselLoss(cryogen);
}

std::string PlanRefusal::Message() const
{
    return std::string(key) + ' ' + QuotedForMessage(text) + ": " + reason;
}

namespace {

struct Range {
    std::string_view key;
    std::string_view rule;
    bool (*holds)(double);
};

constexpr Range kRanges[] = {
    {"planPieces", "more than 0", [](double v) { return v > 0; }},
    {"planHours", "more than 0 and at most 24", [](double v) { return v > 0 && v <= 24; }},
    {"planDays", "a whole number from 1 to 7",
     [](double v) { return v >= 1 && v <= 7 && v == std::floor(v); }},
    {"planBathLoss", "0 or more", [](double v) { return v >= 0; }},
    {"planStartLoss", "0 or more", [](double v) { return v >= 0; }},
    {"planVesselLoss", "from 0 to 100", [](double v) { return v >= 0 && v <= 100; }},
    {"planReorder", "0 or more and less than 100", [](double v) { return v >= 0 && v < 100; }},
    {"planPrice", "0 or more", [](double v) { return v >= 0; }},
    {"planRoom", "more than 0", [](double v) { return v > 0; }},
    {"planAirChanges", "0 or more", [](double v) { return v >= 0; }},
};

const Range* RangeOf(std::string_view key)
{
    for (const Range& range : kRanges)
        if (range.key == key)
            return &range;
    return nullptr;
}

std::string Quoted(std::string_view caption)
{
    return '"' + std::string(caption) + '"';
}

} // namespace

std::optional<PlanRefusal> PlanFieldFault(const PlanFieldSet& texts, const PlanField& field)
{
    const std::string& text = texts.*field.text;
    if (field.key == "planPieces") {
        if (text.empty()) {
            if (!AnyPlanValueGiven(texts))
                return std::nullopt;
            return PlanRefusal{field.key, text,
                               Quoted(field.caption) + " must be given with the other plan values"};
        }
    } else if (text.empty()) {
        return std::nullopt;
    }
    const bool needsRoom = field.key == "planAirChanges" || field.key == "planVesselInRoom";
    if (needsRoom && texts.planRoom.empty())
        return PlanRefusal{field.key, text,
                           Quoted(field.caption) + " needs a room volume (planRoom)"};
    if (field.key == "planVesselInRoom") {
        if (text != "0" && text != "1")
            return PlanRefusal{field.key, text, Quoted(field.caption) + " must be 0 or 1"};
        return std::nullopt;
    }
    const Range* range = RangeOf(field.key);
    const std::optional<double> value = ReadFieldNumber(text);
    if (!value || !range->holds(*value))
        return PlanRefusal{field.key, text,
                           Quoted(field.caption) + " must be " + std::string(range->rule)};
    return std::nullopt;
}

PlanReading ReadPlanSettings(const PlanFieldSet& texts)
{
    PlanReading reading;
    if (!AnyPlanValueGiven(texts))
        return reading;
    for (const PlanField& field : kPlanFields) {
        if (std::optional<PlanRefusal> fault = PlanFieldFault(texts, field)) {
            reading.refusal = std::move(fault);
            return reading;
        }
    }
    const auto number = [](const std::string& text) { return *ReadFieldNumber(text); };
    const auto numberOr = [&](const std::string& text, double fallback) {
        return text.empty() ? fallback : number(text);
    };
    const auto given = [&](const std::string& text) -> std::optional<double> {
        if (text.empty())
            return std::nullopt;
        return number(text);
    };
    PlanSettings settings;
    settings.pieces = number(texts.planPieces);
    settings.hours = numberOr(texts.planHours, settings.hours);
    settings.days = static_cast<int>(numberOr(texts.planDays, settings.days));
    settings.bathLoss = numberOr(texts.planBathLoss, settings.bathLoss);
    settings.startLoss = numberOr(texts.planStartLoss, settings.startLoss);
    settings.vesselLoss = given(texts.planVesselLoss);
    settings.reorder = numberOr(texts.planReorder, settings.reorder);
    settings.price = given(texts.planPrice);
    settings.room = given(texts.planRoom);
    settings.airChanges = numberOr(texts.planAirChanges, settings.airChanges);
    settings.vesselInRoom = texts.planVesselInRoom == "1";
    reading.settings = settings;
    return reading;
}
