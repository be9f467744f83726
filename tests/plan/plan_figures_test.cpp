// Every figure of the plan against a hand evaluation of its formulas, and the
// saturated liquid densities the vessel's content comes from.

#include "plan/planfigures.h"
#include "plan/saturatedliquid.h"
#include "support/undermark.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

struct Expected {
    double perPiece, perWorkingDay, vesselLossPerDay, perWeek, vesselHolds, daysToReorder,
        daysToEmpty, deliveriesPerWeek, hoursOfWork, lossShare;
    double costPerWeek, costPerPiece;
    double oxygen, co2, airChangesNeeded, oxygenAfterSpill, co2AfterSpill;
    double safe; // 1, 0 or kNone
};

struct FigureCase {
    const char* name;
    Cryogen cryogen;
    double perPiece, volume, pressure;
    PlanFieldSet texts;
    Expected expected;
};

void PrintTo(const FigureCase& c, std::ostream* out)
{
    *out << c.name;
}

PlanFieldSet Texts(std::string pieces)
{
    PlanFieldSet texts;
    texts.planPieces = std::move(pieces);
    return texts;
}

PlanFieldSet With(PlanFieldSet texts, std::string PlanFieldSet::*field, std::string text)
{
    texts.*field = std::move(text);
    return texts;
}

// The expected figures were evaluated apart from this program, from the
// formulas as the plan states them.
const FigureCase kCases[] = {
    {"NitrogenOnATableRowDefaultsRoomWithoutFreshAirDanger",
     Cryogen::Nitrogen,
     0.501,
     180,
     2,
     With(Texts("1000"), &PlanFieldSet::planRoom, "300"),
     {0.501, 501.0, 2.1764159999999997, 2520.234912, 135.9828, 0.3021558333209853,
      0.3776947916512316, 23.166853749150626, 2.1682423171849643, 0.6045036487455816, kNone, kNone,
      4.982972654362502, kNone, 2.4962133290816326, kNone, kNone, 0}},
    {"NitrogenBetweenRowsWithPriceAndFreshAirSafe",
     Cryogen::Nitrogen,
     0.501,
     180,
     2.25,
     PlanFieldSet{"1000", "16", "6", "2", "10", "2", "30", "0.25", "2000", "3", ""},
     {0.501, 543.0, 2.901888, 3278.313216, 135.1827, 0.202053674056262, 0.28864810579466,
      34.64425991111077, 3.969142777414285, 8.30650392619471, 819.578304, 0.136596384,
      20.799000389805254, kNone, 0.20291075414540813, kNone, kNone, 1}},
    {"CO2OnATableRowWithFreshAirSafe",
     Cryogen::CO2,
     0.35,
     3000,
     16,
     With(With(Texts("400"), &PlanFieldSet::planRoom, "5000"), &PlanFieldSet::planAirChanges, "2"),
     {0.35, 140.0, 0.0, 700.0, 3158.04, 25.26432, 31.5804, 0.2770705880862813, 180.45942857142856,
      0.0, kNone, kNone, 20.88013362160386, 0.09505444208678422, 0.37867667047246234, kNone, kNone,
      1}},
    {"CO2BetweenRowsVesselInRoomWithoutFreshAir",
     Cryogen::CO2,
     0.35,
     3000,
     16.25,
     PlanFieldSet{"400", "10", "7", "", "", "", "", "0.3", "800", "0", "1"},
     {0.35, 140.0, 0.0, 980.0, 3151.995, 18.0114, 22.51425, 0.38864274848151725, 225.14249999999998,
      0.0, 294.0, 0.105, 19.003140726345123, 9.075881692128585, 1.8933833523623118, 0.0, 100, 0}},
    {"NitrogenVesselInALargeAiredRoomSafe",
     Cryogen::Nitrogen,
     0.2,
     180,
     1,
     PlanFieldSet{"100", "4", "", "", "", "", "", "", "5000", "4", "1"},
     {0.2, 20.0, 2.1764159999999997, 115.234912, 139.7664, 6.792141603752864, 8.490177004691079,
      1.030602777205394, 27.455328203439855, 13.220743380270033, kNone, kNone, 20.895433892554152,
      kNone, 0.012174786352040817, 20.39843445054945, kNone, 1}},
    {"NitrogenVesselInASmallRoomUnsafeOnlyBySpill",
     Cryogen::Nitrogen,
     0.2,
     180,
     1,
     PlanFieldSet{"100", "4", "", "", "", "", "", "", "100", "6", "1"},
     {0.2, 20.0, 2.1764159999999997, 115.234912, 139.7664, 6.792141603752864, 8.490177004691079,
      1.030602777205394, 27.455328203439855, 13.220743380270033, kNone, kNone, 20.748864025143654,
      kNone, 0.6087393176020408, 0.0, kNone, 0}},
    {"NitrogenDefaultsOnlyNoRoomNoPrice",
     Cryogen::Nitrogen,
     1.234,
     450,
     5.5,
     Texts("250"),
     {1.234, 308.5, 5.44104, 1580.58728, 316.86749999999995, 1.1226573960534465, 1.403321745066808,
      6.235205882584992, 8.168959873119354, 2.409691668529687, kNone, kNone, kNone, kNone, kNone,
      kNone, kNone, kNone}},
};

void ExpectFigure(const char* what, std::optional<double> actual, double expected)
{
    if (std::isnan(expected)) {
        EXPECT_FALSE(actual.has_value()) << what;
        return;
    }
    ASSERT_TRUE(actual.has_value()) << what;
    EXPECT_NEAR(*actual, expected, 1e-12 * std::max(1.0, std::abs(expected))) << what;
}

class PlanFigureCases : public testing::TestWithParam<FigureCase> {};

TEST_P(PlanFigureCases, EveryFigureFollowsItsFormula)
{
    const UnderMark mark('.');
    const FigureCase& c = GetParam();
    const PlanReading reading = ReadPlanSettings(c.texts);
    ASSERT_FALSE(reading.refusal) << reading.refusal->Message();
    ASSERT_TRUE(reading.settings);
    PlanRun run;
    run.cryogen = c.cryogen;
    run.perPiece = c.perPiece;
    run.vesselVolume = c.volume;
    run.setPressure = c.pressure;
    run.liquidDensity = *SaturatedLiquidDensity(c.cryogen, c.pressure);
    const PlanFigures f = ComputePlan(run, *reading.settings);
    const Expected& e = c.expected;
    ExpectFigure("perPiece", f.perPiece, e.perPiece);
    ExpectFigure("perWorkingDay", f.perWorkingDay, e.perWorkingDay);
    ExpectFigure("vesselLossPerDay", f.vesselLossPerDay, e.vesselLossPerDay);
    ExpectFigure("perWeek", f.perWeek, e.perWeek);
    ExpectFigure("vesselHolds", f.vesselHolds, e.vesselHolds);
    ExpectFigure("daysToReorder", f.daysToReorder, e.daysToReorder);
    ExpectFigure("daysToEmpty", f.daysToEmpty, e.daysToEmpty);
    ExpectFigure("deliveriesPerWeek", f.deliveriesPerWeek, e.deliveriesPerWeek);
    ExpectFigure("hoursOfWork", f.hoursOfWork, e.hoursOfWork);
    ExpectFigure("lossShare", f.lossShare, e.lossShare);
    ExpectFigure("costPerWeek", f.costPerWeek, e.costPerWeek);
    ExpectFigure("costPerPiece", f.costPerPiece, e.costPerPiece);
    ExpectFigure("oxygen", f.oxygen, e.oxygen);
    ExpectFigure("co2", f.co2, e.co2);
    ExpectFigure("airChangesNeeded", f.airChangesNeeded, e.airChangesNeeded);
    ExpectFigure("oxygenAfterSpill", f.oxygenAfterSpill, e.oxygenAfterSpill);
    ExpectFigure("co2AfterSpill", f.co2AfterSpill, e.co2AfterSpill);
    if (std::isnan(e.safe))
        EXPECT_FALSE(f.safe.has_value());
    else
        EXPECT_EQ(f.safe, std::optional<bool>(e.safe == 1));
}

INSTANTIATE_TEST_SUITE_P(Plan, PlanFigureCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FigureCase>& info) {
                             return std::string(info.param.name);
                         });

struct DensityCase {
    const char* name;
    Cryogen cryogen;
    double gauge;
    double expected; // kg/L, kNone outside the table
};

void PrintTo(const DensityCase& c, std::ostream* out)
{
    *out << c.name;
}

class SaturatedDensities : public testing::TestWithParam<DensityCase> {};

TEST_P(SaturatedDensities, RowsAndLinearBetweenThemNothingOutside)
{
    const DensityCase& c = GetParam();
    const std::optional<double> density = SaturatedLiquidDensity(c.cryogen, c.gauge);
    if (std::isnan(c.expected)) {
        EXPECT_FALSE(density) << *density;
        return;
    }
    ASSERT_TRUE(density);
    EXPECT_NEAR(*density, c.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Plan, SaturatedDensities,
    testing::Values(
        DensityCase{"NitrogenAtOneAtmosphere", Cryogen::Nitrogen, 0.0, 0.80608},
        DensityCase{"NitrogenTwoBar", Cryogen::Nitrogen, 2.0, 0.75546},
        DensityCase{"NitrogenBetween2And2Half", Cryogen::Nitrogen, 2.25, (0.75546 + 0.74657) / 2},
        DensityCase{"NitrogenTenBarLastRow", Cryogen::Nitrogen, 10.0, 0.65575},
        DensityCase{"NitrogenAboveTheTable", Cryogen::Nitrogen, 10.01, kNone},
        DensityCase{"NitrogenBelowTheTable", Cryogen::Nitrogen, -0.01, kNone},
        DensityCase{"NitrogenAtACO2Pressure", Cryogen::Nitrogen, 16.0, kNone},
        DensityCase{"CO2FirstRow", Cryogen::CO2, 14.0, 1.06934},
        DensityCase{"CO2OneTenthPastARow", Cryogen::CO2, 20.1, 1.02178 + 0.2 * (1.01810 - 1.02178)},
        DensityCase{"CO2LastRow", Cryogen::CO2, 24.0, 0.99311},
        DensityCase{"CO2AtANitrogenPressure", Cryogen::CO2, 2.0, kNone},
        DensityCase{"CO2AboveTheTable", Cryogen::CO2, 24.5, kNone},
        DensityCase{"NotANumber", Cryogen::CO2, kNone, kNone}),
    [](const testing::TestParamInfo<DensityCase>& info) { return std::string(info.param.name); });

} // namespace
