#pragma once

// What `calc` adds for a case that holds plan values: its refusal, its
// lines after all the others, and its CSV columns after the existing ones.

#include "engine/fieldset.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// "planHours \"25\": ..." for a plan value the plan refuses.
std::optional<std::string> PlanRefusalMessage(const PlanFieldSet& fields);

// The lines for a run, as its fields left them: none without plan values,
// only plan.note when the run gives no cryogen per piece.
std::vector<std::pair<std::string_view, std::string>>
PlanLinesFor(const MainFieldSet& main, const ResultFieldSet& results, bool stopped);

// True when a CSV header names any plan key.
bool HeaderAsksForPlan(const std::vector<std::string>& header);

// A row's plan cells, in the order of kPlanColumns (plan/plantexts.h): all
// empty when the row gives no plan value.
std::array<std::string, 19> PlanCellsFor(const MainFieldSet& main, const ResultFieldSet& results,
                                         bool stopped);
