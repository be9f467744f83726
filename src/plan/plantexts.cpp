#include "plan/plantexts.h"

#include "numbertext/numbertext.h"

namespace {

std::string Rounded(double value, int decimals)
{
    return NumberToText(RoundHalfEven(value, decimals));
}

// Rounded with its decimals shown, so a column of figures lines up.
std::string Fixed(double value, int decimals)
{
    return NumberToTextWithDecimals(RoundHalfEven(value, decimals), decimals);
}

} // namespace

std::vector<std::pair<std::string_view, std::string>> PlanOutputLines(const PlanFigures& f)
{
    std::vector<std::pair<std::string_view, std::string>> lines;
    const auto add = [&lines](std::string_view name, const std::optional<double>& value) {
        if (value)
            lines.emplace_back(name, NumberToText(*value));
    };
    add("plan.perPiece", f.perPiece);
    add("plan.perWorkingDay", f.perWorkingDay);
    add("plan.vesselLossPerDay", f.vesselLossPerDay);
    add("plan.perWeek", f.perWeek);
    add("plan.vesselHolds", f.vesselHolds);
    add("plan.daysToReorder", f.daysToReorder);
    add("plan.daysToEmpty", f.daysToEmpty);
    add("plan.deliveriesPerWeek", f.deliveriesPerWeek);
    add("plan.hoursOfWork", f.hoursOfWork);
    add("plan.lossShare", f.lossShare);
    add("plan.costPerWeek", f.costPerWeek);
    add("plan.costPerPiece", f.costPerPiece);
    add("plan.oxygen", f.oxygen);
    add("plan.co2", f.co2);
    add("plan.airChangesNeeded", f.airChangesNeeded);
    add("plan.oxygenAfterSpill", f.oxygenAfterSpill);
    add("plan.co2AfterSpill", f.co2AfterSpill);
    if (f.safe)
        lines.emplace_back("plan.safe", *f.safe ? "1" : "0");
    return lines;
}

std::array<std::string, 19> PlanCells(const PlanFigures& f)
{
    std::array<std::string, 19> cells;
    std::size_t column = 1;
    for (auto& [name, text] : PlanOutputLines(f)) {
        while (kPlanColumns.at(column) != name)
            ++column;
        cells.at(column) = std::move(text);
    }
    return cells;
}

std::array<std::string, 19> PlanNoteCells(const std::string& note)
{
    std::array<std::string, 19> cells;
    cells[0] = note;
    return cells;
}

std::vector<PlanLine> PlanLines(const PlanFigures& f, Cryogen cryogen)
{
    const std::string kg = cryogen == Cryogen::Nitrogen ? "kg LIN" : "kg CO2";
    std::vector<PlanLine> lines = {
        {"plan.perPiece", "Cryogen per piece", Fixed(f.perPiece, 3), kg},
        {"plan.perWorkingDay", "Per working day", Fixed(f.perWorkingDay, 1), kg},
        {"plan.vesselLossPerDay", "Vessel's loss", Fixed(f.vesselLossPerDay, 1), kg + " a day"},
        {"plan.perWeek", "Per week", Fixed(f.perWeek, 1), kg},
        {"plan.vesselHolds", "The vessel holds", Fixed(f.vesselHolds, 1), kg},
        {"plan.daysToReorder", "Reorder level after", Fixed(f.daysToReorder, 1), "days"},
        {"plan.daysToEmpty", "Empty after", Fixed(f.daysToEmpty, 1), "days"},
        {"plan.deliveriesPerWeek", "Deliveries per week", Fixed(f.deliveriesPerWeek, 2), ""},
        {"plan.hoursOfWork", "A full vessel lasts", Fixed(f.hoursOfWork, 1), "working hours"},
        {"plan.lossShare", "Losses' share", Fixed(f.lossShare, 1), "%"},
    };
    if (f.costPerWeek) {
        lines.push_back({"plan.costPerWeek", "Cost per week", Fixed(*f.costPerWeek, 2), ""});
        lines.push_back({"plan.costPerPiece", "Cost per piece", Fixed(*f.costPerPiece, 4), ""});
    }
    if (f.oxygen) {
        lines.push_back({"plan.oxygen", "Oxygen at day's end", Fixed(*f.oxygen, 1), "%"});
        if (f.co2)
            lines.push_back({"plan.co2", "CO2 at day's end", Fixed(*f.co2, 2), "%"});
        lines.push_back({"plan.airChangesNeeded", "Fresh air needed", Fixed(*f.airChangesNeeded, 1),
                         "room volumes/h"});
    }
    if (f.oxygenAfterSpill) {
        lines.push_back({"plan.oxygenAfterSpill", "Oxygen after an escape",
                         Fixed(*f.oxygenAfterSpill, 1), "%"});
        if (f.co2AfterSpill)
            lines.push_back(
                {"plan.co2AfterSpill", "CO2 after an escape", Fixed(*f.co2AfterSpill, 1), "%"});
    }
    if (f.safe)
        lines.push_back({"plan.safe", "The room", *f.safe ? "safe" : "not safe", ""});
    return lines;
}

std::vector<std::string> PlanWarnings(const PlanFigures& f, const PlanSettings& s, Cryogen cryogen)
{
    std::vector<std::string> warnings;
    if (f.hoursOfWork < s.hours)
        warnings.push_back("A full vessel lasts " + Fixed(f.hoursOfWork, 1) +
                           " working hours, less than one shift of " + Rounded(s.hours, 2) +
                           " h: the vessel is too small.");
    if (f.lossShare > 25.0)
        warnings.push_back("Losses are " + Fixed(f.lossShare, 1) +
                           " % of the cryogen, over a quarter.");
    if (f.oxygen && *f.oxygen < kOxygenAlarm) {
        const bool danger = *f.oxygen < kOxygenDanger;
        warnings.push_back("Oxygen at the end of the day " + Fixed(*f.oxygen, 1) + " %: under " +
                           (danger ? NumberToText(kOxygenDanger) + " % (danger)."
                                   : NumberToText(kOxygenAlarm) + " % (alarm)."));
    }
    if (f.co2 && *f.co2 > kCO2Limit)
        warnings.push_back("CO2 at the end of the day " + Fixed(*f.co2, 2) + " %: over " +
                           NumberToText(kCO2Limit) + " % (the limit for a working day).");
    if (f.airChangesNeeded && s.airChanges < *f.airChangesNeeded)
        warnings.push_back("Fresh air " + Rounded(s.airChanges, 2) +
                           " room volumes an hour, less than the " + Fixed(*f.airChangesNeeded, 1) +
                           " needed.");
    if (f.oxygenAfterSpill) {
        const bool unsafe = *f.oxygenAfterSpill < kOxygenAlarm ||
                            (f.co2AfterSpill && *f.co2AfterSpill > kCO2ShortTermLimit);
        if (unsafe) {
            std::string line =
                "If the vessel's content escaped: oxygen " + Rounded(*f.oxygenAfterSpill, 1) + " %";
            if (cryogen == Cryogen::CO2 && f.co2AfterSpill)
                line += ", CO2 " + Rounded(*f.co2AfterSpill, 1) + " %";
            warnings.push_back(line);
        }
    }
    return warnings;
}

std::string PlanAssumptions(Cryogen cryogen)
{
    std::string text =
        "The vessel holds liquid saturated at its set pressure and loses its standing loss "
        "every calendar day; the figures per day and week are means. The room figures assume "
        "that all cryogen used in the shift evaporates into the room, that the room is well "
        "mixed and that it starts the day at ";
    text += NumberToText(kFreshAirOxygen) + " % oxygen, with the gas at 20 °C and 1 atm.";
    if (cryogen == Cryogen::CO2)
        text += " CO2 limits: " + NumberToText(kCO2Limit) + " % over a working day, " +
                NumberToText(kCO2ShortTermLimit) + " % over 15 minutes.";
    return text;
}
