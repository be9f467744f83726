#include "enginecases.h"

#include "engine/calculationinputs.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// One change to the inputs of a run and whether the run's results still
// belong to them.
struct ChangeCase {
    const char* name;
    std::function<void(MainFieldSet&)> change;
    bool stillMatches;
};

void PrintTo(const ChangeCase& c, std::ostream* out)
{
    *out << c.name;
}

class ChangeAfterRun : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeAfterRun, ResultsMatchOnlyTheInputsTheyCameFrom)
{
    const ChangeCase& c = GetParam();
    const MainFieldSet run = ShrinkageExample();
    MainFieldSet now = run;
    c.change(now);
    EXPECT_EQ(SameCalculationInputs(run, now), c.stillMatches);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ChangeAfterRun,
    testing::Values(
        ChangeCase{"Nothing", [](MainFieldSet&) {}, true},
        ChangeCase{"CustomerName", [](MainFieldSet& m) { m.dfsNaam = "Smith"; }, true},
        ChangeCase{"CustomerAddress",
                   [](MainFieldSet& m) {
                       m.dfsAdres = "Road 1";
                       m.dfsPostCode = "1000";
                       m.dfsGemeente = "Town";
                       m.dfsLand = "Land";
                   },
                   true},
        ChangeCase{"Project", [](MainFieldSet& m) { m.dfProject = "Shaft\nline 2"; }, true},
        ChangeCase{"PlanInputs",
                   [](MainFieldSet& m) {
                       m.planPieces = "1000";
                       m.planRoom = "300";
                   },
                   true},
        ChangeCase{"Weight", [](MainFieldSet& m) { m.dfnWeight = "3000"; }, false},
        ChangeCase{"WeightSameNumberOtherText", [](MainFieldSet& m) { m.dfnWeight = "1500.0"; },
                   false},
        ChangeCase{"ProductName", [](MainFieldSet& m) { m.dfsProd[1] = "Copper"; }, false},
        ChangeCase{"LastShare", [](MainFieldSet& m) { m.dfnFactor[7] = "1"; }, false},
        ChangeCase{"Coefficient", [](MainFieldSet& m) { m.dfnKrimp[0] = "12"; }, false},
        ChangeCase{"Density", [](MainFieldSet& m) { m.dfnDens[0] = "7850"; }, false},
        ChangeCase{"HeatContent", [](MainFieldSet& m) { m.dfnWarmte[1] = "0.8"; }, false},
        ChangeCase{"ShareSum", [](MainFieldSet& m) { m.dfnFactor_sum = "99"; }, false},
        ChangeCase{"Inlet", [](MainFieldSet& m) { m.dfnTempIn = "21"; }, false},
        ChangeCase{"Outlet", [](MainFieldSet& m) { m.dfnTempOut = "-195"; }, false},
        ChangeCase{"StartingDimension", [](MainFieldSet& m) { m.dfnStartingDimension = "101"; },
                   false},
        ChangeCase{"WantedDimension", [](MainFieldSet& m) { m.dfnFinalDimensionSchrink = "99"; },
                   false},
        ChangeCase{"CoolingType", [](MainFieldSet& m) { m.cmbType = 1; }, false},
        ChangeCase{"Cryogen",
                   [](MainFieldSet& m) {
                       m.rbLIN = false;
                       m.rbCO2 = true;
                   },
                   false},
        ChangeCase{"Pressure", [](MainFieldSet& m) { m.dfnPressure = "3"; }, false},
        ChangeCase{"Volume", [](MainFieldSet& m) { m.dfnVolume = "901"; }, false},
        ChangeCase{"Position",
                   [](MainFieldSet& m) {
                       m.rbVertical = false;
                       m.rbHorizontal = true;
                   },
                   false}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

} // namespace
