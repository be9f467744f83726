/*
 * Checks the shrinkage calculation through RunCalculation. ShrinkageRun copies the fields and runs
 * on construction, keeping the possibly rewritten main fields, the results and any error together.
 * Tests cover the worked example, final dimensions across temperatures and coefficients, rewriting
 * of inputs to the comma mark, leaving the temperature-difference fields untouched, and stops that
 * name the field and message while writing no result.
 */
#include "enginecases.h"

#include "engine/calculation.h"

#include <gtest/gtest.h>

namespace {

// main is the run's own copy, so tests can see how the calculation rewrote it. Results start as
// after a load with LIN chosen, and error is empty on success.
struct ShrinkageRun {
    MainFieldSet main;
    ResultFieldSet results = ResultFieldSet::AfterLoad(false);
    std::optional<CalculationError> error;

    explicit ShrinkageRun(MainFieldSet fields) : main(std::move(fields))
    {
        error = RunCalculation(main, results);
    }
};

TEST(Shrinkage, WorkedExample)
{
    UnderMark mark('.');
    const ShrinkageRun run(ShrinkageExample());
    // The streamed message is evaluated only when the assertion fails, that is, when error holds a
    // value.
    ASSERT_FALSE(run.error) << run.error->message;
    EXPECT_EQ(run.results.dfnStartDimension, "100");
    EXPECT_EQ(run.results.dfnShrink, "99.671");
    EXPECT_EQ(run.results.dfnStartTemp, "20");
    EXPECT_EQ(run.results.dfnTempDiff, "-196");
}

// One dimension case: krimp becomes the single material's shrinkage coefficient, and the start
// dimension is shown to three decimals (123.4567 becomes 123.457).
struct DimensionCase {
    const char* name;
    const char* tempIn;
    const char* tempOut;
    const char* dimension;
    const char* krimp;
    const char* startDimension;
    const char* finalDimension;
};

class ShrinkageDimension : public testing::TestWithParam<DimensionCase> {};

TEST_P(ShrinkageDimension, FinalDimension)
{
    UnderMark mark('.');
    const DimensionCase& c = GetParam();
    MainFieldSet main = ShrinkageExample();
    main.dfnTempIn = c.tempIn;
    main.dfnTempOut = c.tempOut;
    main.dfnStartingDimension = c.dimension;
    // The mix is replaced by one material with the case's coefficient.
    SingleMaterial(main, c.krimp, "0.46");
    const ShrinkageRun run(main);
    EXPECT_EQ(run.results.dfnStartDimension, c.startDimension);
    EXPECT_EQ(run.results.dfnShrink, c.finalDimension);
}

// Equal temperatures, a zero coefficient or a zero dimension leave the dimension unchanged;
// warming grows it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShrinkageDimension,
    testing::Values(DimensionCase{"EqualTemperatures", "20", "20", "123.4567", "16", "123.457",
                                  "123.457"},
                    DimensionCase{"WarmingGrows", "20", "120", "100", "10", "100", "100.102"},
                    DimensionCase{"NoCoefficient", "20", "-196", "100", "0", "100", "100"},
                    DimensionCase{"ZeroDimension", "20", "-196", "0", "16", "0", "0"},
                    // 50 mm of a 10.1 coefficient from 20 to -180: 49.90405, a
                    // half in its fourth decimal that goes to the even digit.
                    DimensionCase{"HalfToEven", "20", "-180", "50", "10.1", "50", "49.904"}),
    [](const testing::TestParamInfo<DimensionCase>& info) { return info.param.name; });

TEST(Shrinkage, RewritesItsInputsInPlaceUnderACommaLocale)
{
    // Under a comma mark, point-written inputs are rewritten in the main fields themselves, and
    // 11,5 or 0,46 are read as decimals.
    UnderMark mark(',');
    MainFieldSet main = ShrinkageExample();
    main.dfnKrimp = {"11,5", "23", "0", "0", "0", "0", "0", "0"};
    main.dfnWarmte = {"0,46", "0,9", "0", "0", "0", "0", "0", "0"};
    main.dfnTempIn = "20.5";
    main.dfnStartingDimension = "100.0";
    const ShrinkageRun run(main);
    ASSERT_FALSE(run.error) << run.error->message;
    EXPECT_EQ(run.main.dfnTempIn, "20,5");
    EXPECT_EQ(run.main.dfnStartingDimension, "100,0");
    // 20.5 goes to the even 20 and, below, 21.5 goes to the even 22.
    EXPECT_EQ(run.results.dfnStartTemp, "20"); // a half goes to the even whole number

    main.dfnTempIn = "21.5";
    EXPECT_EQ(ShrinkageRun(main).results.dfnStartTemp, "22");
}

TEST(Shrinkage, LeavesTheOtherCalculationsFieldsAlone)
{
    // Point-written values in the temperature-difference fields stay as they were under a comma
    // mark.
    UnderMark mark(',');
    MainFieldSet main = ShrinkageExample();
    main.dfnStartTemperature = "1.5";
    main.dfnStartingDimensionShrink = "2.5";
    main.dfnFinalDimensionSchrink = "x";
    const ShrinkageRun run(main);
    ASSERT_FALSE(run.error) << run.error->message;
    EXPECT_EQ(run.main.dfnStartTemperature, "1.5");
    EXPECT_EQ(run.main.dfnStartingDimensionShrink, "2.5");
}

// fieldName is empty when no single field is at fault, as in the overflow case.
struct StopCase {
    const char* name;
    const char* tempIn;
    const char* tempOut;
    const char* dimension;
    const char* fieldName;
    const char* message;
};

class ShrinkageStop : public testing::TestWithParam<StopCase> {};

TEST_P(ShrinkageStop, NamesTheField)
{
    UnderMark mark('.');
    const StopCase& c = GetParam();
    MainFieldSet main = ShrinkageExample();
    main.dfnTempIn = c.tempIn;
    main.dfnTempOut = c.tempOut;
    main.dfnStartingDimension = c.dimension;
    const ShrinkageRun run(main);
    ASSERT_TRUE(run.error);
    EXPECT_EQ(run.error->step, "Shrinkage");
    EXPECT_EQ(run.error->fieldName, c.fieldName);
    EXPECT_EQ(run.error->message, c.message);
    // A stop leaves both the final dimension and the heat unwritten.
    EXPECT_EQ(run.results.dfnShrink, "");
    EXPECT_EQ(run.results.dfnHeat, "");
}

// Under '.', the comma in 1,000.5 is rewritten to a point before parsing, which gives 1.000.5. The
// overflow case multiplies -1e308 and 1e300 values.
INSTANTIATE_TEST_SUITE_P(
    Fields, ShrinkageStop,
    testing::Values(StopCase{"EmptyInlet", "", "-196", "100", "dfnTempIn",
                             "Shrinkage: \"Temperature at Inlet\" is empty"},
                    StopCase{"LoneMinusOutlet", "20", "-", "100", "dfnTempOut",
                             "Shrinkage: \"Temperature at Outlet\" is no number: \"-\""},
                    // Rewritten first: a grouping mark makes two decimal marks.
                    StopCase{"GroupedDimension", "20", "-196", "1,000.5", "dfnStartingDimension",
                             "Shrinkage: \"Starting Dimension\" is no number: \"1.000.5\""},
                    StopCase{"Overflow", "20", "-1e308", "1e300", "",
                             "Shrinkage: overflow, a value is too large to compute"}),
    [](const testing::TestParamInfo<StopCase>& info) { return info.param.name; });

} // namespace
