/*
 * Checks the temperature-difference calculation, which finds a final temperature from a start
 * temperature and a starting and a final dimension. TempDiffRun runs on construction, like the
 * shrinkage runner, and keeps the fields, the results and any error. Tests cover the worked
 * example, the shown start and final temperatures with clamping at -273, rewriting to the comma
 * mark, stops that write neither result, and a round trip. In the round trip, each material's
 * shrinkage result is fed back and must give the outlet temperature again within 2 °C.
 */
#include "enginecases.h"

#include "engine/calculation.h"
#include "engine/steps.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Same shape as the shrinkage runner: its own copy of main, results as after a LIN load, and an
// optional error.
struct TempDiffRun {
    MainFieldSet main;
    ResultFieldSet results = ResultFieldSet::AfterLoad(false);
    std::optional<CalculationError> error;

    explicit TempDiffRun(MainFieldSet fields) : main(std::move(fields))
    {
        error = RunCalculation(main, results);
    }
};

// The final temperature, not the change, goes into the field: 20 + (-128.2).
TEST(TempDiff, WorkedExampleShowsTheFinalTemperature)
{
    UnderMark mark('.');
    const TempDiffRun run(TempDiffExample());
    ASSERT_FALSE(run.error) << run.error->message;
    EXPECT_EQ(run.results.dfnStartTemp, "20");
    // 20 + (-128.2) is -108.2, shown in whole degrees as -108.
    EXPECT_EQ(run.results.dfnTempDiff, "-108");
    EXPECT_EQ(run.results.dfnStartDimension, "100");
    EXPECT_EQ(run.results.dfnShrink, "99.8");
}

// shownStart is the start temperature to three decimals; shownFinal is the final temperature in
// whole degrees.
struct TempCase {
    const char* name;
    const char* startTemperature;
    const char* startDimension;
    const char* finalDimension;
    const char* shownStart;
    const char* shownFinal;
};

class TempDiffFinal : public testing::TestWithParam<TempCase> {};

TEST_P(TempDiffFinal, Shows)
{
    UnderMark mark('.');
    const TempCase& c = GetParam();
    MainFieldSet main = TempDiffExample();
    main.dfnStartTemperature = c.startTemperature;
    main.dfnStartingDimensionShrink = c.startDimension;
    main.dfnFinalDimensionSchrink = c.finalDimension;
    const TempDiffRun run(main);
    ASSERT_FALSE(run.error) << run.error->message;
    EXPECT_EQ(run.results.dfnStartTemp, c.shownStart);
    EXPECT_EQ(run.results.dfnTempDiff, c.shownFinal);
}

// 12.3456 is shown as 12.346 at the start and 12 as the final value. A 1 mm shrink from 100 mm
// lands at the -273 clamp, while -130 to 99.8 lands just above it at -269.
INSTANTIATE_TEST_SUITE_P(
    Cases, TempDiffFinal,
    testing::Values(TempCase{"SameDimensionStaysAtTheStart", "20", "100", "100", "20", "20"},
                    TempCase{"GrowingDimensionWarms", "20", "100", "100.1", "20", "81"},
                    TempCase{"StartWithThreeDecimals", "12.3456", "100", "100", "12.346", "12"},
                    // Far below absolute zero: clamped.
                    TempCase{"ClampedAtAbsoluteZero", "20", "100", "99", "20", "-273"},
                    TempCase{"NearTheClamp", "-130", "100", "99.8", "-130", "-269"}),
    [](const testing::TestParamInfo<TempCase>& info) { return info.param.name; });

TEST(TempDiff, RewritesItsInputsInPlaceUnderACommaLocale)
{
    UnderMark mark(',');
    MainFieldSet main = TempDiffExample();
    main.dfnKrimp = {"11,5", "23", "0", "0", "0", "0", "0", "0"};
    main.dfnWarmte = {"0,46", "0,9", "0", "0", "0", "0", "0", "0"};
    main.dfnFinalDimensionSchrink = "99.8";
    main.dfnStartTemperature = "20.0";
    main.dfnTempIn = "1.5"; // the other calculation's field stays
    const TempDiffRun run(main);
    ASSERT_FALSE(run.error) << run.error->message;
    // The final dimension and the start temperature are rewritten to the comma form, and the shown
    // dimension carries the comma too.
    EXPECT_EQ(run.main.dfnFinalDimensionSchrink, "99,8");
    EXPECT_EQ(run.main.dfnStartTemperature, "20,0");
    EXPECT_EQ(run.main.dfnTempIn, "1.5");
    EXPECT_EQ(run.results.dfnShrink, "99,8");
    EXPECT_EQ(run.results.dfnTempDiff, "-108");
}

// One stop case: the dimensions and a coefficient for the single material, the field expected to
// be named (empty when none is), and the full message.
struct StopCase {
    const char* name;
    const char* startDimension;
    const char* finalDimension;
    const char* krimp;
    const char* fieldName;
    const char* message;
};

class TempDiffStop : public testing::TestWithParam<StopCase> {};

TEST_P(TempDiffStop, BeforeWritingAnyOfItsResults)
{
    UnderMark mark('.');
    const StopCase& c = GetParam();
    MainFieldSet main = TempDiffExample();
    main.dfnStartingDimensionShrink = c.startDimension;
    main.dfnFinalDimensionSchrink = c.finalDimension;
    SingleMaterial(main, c.krimp, "0.5");
    const TempDiffRun run(main);
    ASSERT_TRUE(run.error);
    EXPECT_EQ(run.error->step, "Temperature Difference");
    EXPECT_EQ(run.error->fieldName, c.fieldName);
    EXPECT_EQ(run.error->message, c.message);
    // The step stops before writing, so neither result appears.
    EXPECT_EQ(run.results.dfnStartTemp, "");
    EXPECT_EQ(run.results.dfnTempDiff, "");
}

// A zero starting dimension and a zero coefficient give the same message with no field named. Only
// the empty final dimension names its field.
INSTANTIATE_TEST_SUITE_P(
    Causes, TempDiffStop,
    testing::Values(
        StopCase{
            "ZeroStartingDimension", "0", "99.8", "16", "",
            "Temperature Difference: division by zero, the starting dimension or the shrinkage "
            "coefficient of the mix is 0"},
        StopCase{
            "NoCoefficient", "100", "100", "0", "",
            "Temperature Difference: division by zero, the starting dimension or the shrinkage "
            "coefficient of the mix is 0"},
        // The first estimate reaches -3980 °C, where the coefficient is the
        // negative of the one at the start.
        StopCase{
            "MeanCoefficientZero", "100", "96", "10", "",
            "Temperature Difference: division by zero, the mean shrinkage coefficient over the "
            "span is 0"},
        StopCase{"EmptyFinalDimension", "100", "", "16", "dfnFinalDimensionSchrink",
                 "Temperature Difference: \"Final Dimension\" is empty"}),
    [](const testing::TestParamInfo<StopCase>& info) { return info.param.name; });

// A temperature-difference run on the final dimension that a shrinkage run
// showed gives back that run's outlet temperature.
struct Material {
    const char* name;
    const char* krimp;
};

class RoundTrip : public testing::TestWithParam<Material> {};

TEST_P(RoundTrip, FindsTheOutletTemperatureAgain)
{
    UnderMark mark('.');
    const Material& material = GetParam();
    // 4 dimensions × 4 inlets × 6 spans. Outlets below -273 are skipped, for example -100 - 250 =
    // -350. A span of 216 from 20 reaches -196.
    for (const char* dimension : {"100", "250", "1000", "4000"}) {
        for (int inlet : {20, 100, 250, -100}) {
            for (int span : {10, 50, 150, 216, 250, 300}) {
                const int outlet = inlet - span;
                if (outlet < -273)
                    continue;
                MainFieldSet main = ShrinkageExample();
                SingleMaterial(main, material.krimp, "0.5");
                main.dfnStartingDimension = dimension;
                main.dfnTempIn = std::to_string(inlet);
                main.dfnTempOut = std::to_string(outlet);
                ResultFieldSet shrinkage = ResultFieldSet::AfterLoad(false);
                ASSERT_FALSE(RunCalculation(main, shrinkage));

                // The same fields are switched to the other calculation, with its inputs taken
                // from the shrinkage run's inlet, dimension and shown final dimension.
                main.cbShrinkage = false;
                main.cbTempDiff = true;
                main.dfnStartTemperature = std::to_string(inlet);
                main.dfnStartingDimensionShrink = dimension;
                // The shown final dimension is rounded text, and the final temperature is shown in
                // whole degrees, so the recovered outlet is checked within 2 °C rather than
                // exactly.
                main.dfnFinalDimensionSchrink = shrinkage.dfnShrink;
                ResultFieldSet tempDiff = ResultFieldSet::AfterLoad(false);
                ASSERT_FALSE(RunCalculation(main, tempDiff));

                const int found = std::atoi(tempDiff.dfnTempDiff.c_str());
                EXPECT_LE(std::abs(found - outlet), 2)
                    << material.name << ", " << dimension << " mm from " << inlet << " to "
                    << outlet << " °C: found " << found;
            }
        }
    }
}

// One case per material, each given by its shrinkage coefficient.
INSTANTIATE_TEST_SUITE_P(
    Materials, RoundTrip,
    testing::Values(Material{"CarbonSteel", "11.5"}, Material{"StainlessSteel", "16.5"},
                    Material{"CastIron", "10.5"}, Material{"Aluminium", "23.6"},
                    Material{"Brass", "19"}, Material{"Bronze", "17.5"},
                    Material{"NickelAlloy", "13"}, Material{"Titanium", "8.6"}),
    [](const testing::TestParamInfo<Material>& info) { return info.param.name; });

} // namespace
