#include "planoutput.h"

#include "plan/planbasis.h"
#include "plan/plantexts.h"

std::optional<std::string> PlanRefusalMessage(const PlanFieldSet& fields)
{
    if (const std::optional<PlanRefusal> refusal = ReadPlanSettings(fields).refusal)
        return refusal->Message();
    return std::nullopt;
}

std::vector<std::pair<std::string_view, std::string>>
PlanLinesFor(const MainFieldSet& main, const ResultFieldSet& results, bool stopped)
{
    const PlanReading reading = ReadPlanSettings(main);
    if (!reading.settings)
        return {};
    const PlanBasis basis = PlanBasisOf(main, results, stopped);
    if (!basis.run)
        return {{kPlanColumns[0], basis.note}};
    return PlanOutputLines(ComputePlan(*basis.run, *reading.settings));
}

bool HeaderAsksForPlan(const std::vector<std::string>& header)
{
    for (const std::string& name : header)
        if (FindPlanField(name))
            return true;
    return false;
}

std::array<std::string, 19> PlanCellsFor(const MainFieldSet& main, const ResultFieldSet& results,
                                         bool stopped)
{
    const PlanReading reading = ReadPlanSettings(main);
    if (!reading.settings)
        return {};
    const PlanBasis basis = PlanBasisOf(main, results, stopped);
    if (!basis.run)
        return PlanNoteCells(basis.note);
    return PlanCells(ComputePlan(*basis.run, *reading.settings));
}
