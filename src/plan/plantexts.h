#pragma once

// The plan's figures as text: the tool's lines and columns (every digit),
// and the window's and the page's rounded lines and warnings.

#include "plan/planfigures.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The tool's names, in the order of its lines; the CSV columns are these.
inline constexpr std::array<std::string_view, 19> kPlanColumns = {"plan.note",
                                                                  "plan.perPiece",
                                                                  "plan.perWorkingDay",
                                                                  "plan.vesselLossPerDay",
                                                                  "plan.perWeek",
                                                                  "plan.vesselHolds",
                                                                  "plan.daysToReorder",
                                                                  "plan.daysToEmpty",
                                                                  "plan.deliveriesPerWeek",
                                                                  "plan.hoursOfWork",
                                                                  "plan.lossShare",
                                                                  "plan.costPerWeek",
                                                                  "plan.costPerPiece",
                                                                  "plan.oxygen",
                                                                  "plan.co2",
                                                                  "plan.airChangesNeeded",
                                                                  "plan.oxygenAfterSpill",
                                                                  "plan.co2AfterSpill",
                                                                  "plan.safe"};

// The tool's lines for the figures, in the order of kPlanColumns: each
// figure whose condition holds, in the tool's number text.
std::vector<std::pair<std::string_view, std::string>> PlanOutputLines(const PlanFigures& figures);

// The cells of kPlanColumns: the note, then each figure, empty where its
// condition does not hold.
std::array<std::string, 19> PlanCells(const PlanFigures& figures);
// A run without a plan: the note alone.
std::array<std::string, 19> PlanNoteCells(const std::string& note);

struct PlanLine {
    std::string_view key; // its name in kPlanColumns
    std::string caption;
    std::string value; // rounded for reading
    std::string unit;
};

// The figures for the window and the page, in the tool's order, each
// rounded as a reader wants it.
std::vector<PlanLine> PlanLines(const PlanFigures& figures, Cryogen cryogen);

// Plain-word warnings, in the order they matter to a shift. The last one,
// what an escaped vessel's content would leave, stands apart.
std::vector<std::string> PlanWarnings(const PlanFigures& figures, const PlanSettings& settings,
                                      Cryogen cryogen);

// What the room figures assume.
std::string PlanAssumptions(Cryogen cryogen);
