#include "engine/calculationinputs.h"

namespace {

MainFieldSet WithoutCustomer(MainFieldSet fields)
{
    // The plan is worked out from the results; the run never reads it.
    static_cast<PlanFieldSet&>(fields) = PlanFieldSet{};
    fields.dfsNaam.clear();
    fields.dfsAdres.clear();
    fields.dfsPostCode.clear();
    fields.dfsGemeente.clear();
    fields.dfsLand.clear();
    fields.dfProject.clear();
    return fields;
}

} // namespace

bool SameCalculationInputs(const MainFieldSet& run, const MainFieldSet& now)
{
    return WithoutCustomer(run) == WithoutCustomer(now);
}
