/*
 * Drives the heat and cryogen consumption steps, either through the whole RunCalculation or by
 * building a CalculationRun and calling single steps, and compares the texts they leave in the
 * results fields. Each test first sets the decimal mark with an UnderMark, because inputs are read
 * and results written under it. ConsumptionRun puts a fixed energy in dfnHeat and runs only
 * CalculateConsumption, so consumption is checked apart from weight and temperatures. The stop
 * cases expect an error that names the step, the field and the cause, with the energy kept and the
 * consumption fields left empty.
 */
#include "enginecases.h"

#include "engine/calculation.h"
#include "engine/steps.h"

#include <gtest/gtest.h>

namespace {

TEST(Heat, ShrinkageTakesTheInletAndOutletTemperatures)
{
    UnderMark mark('.');
    MainFieldSet main = ShrinkageExample();
    // AfterLoad takes whether CO2 is chosen, and false matches the example's nitrogen. The
    // shrinkage example runs from 20 to -196 °C, which is 216 K.
    ResultFieldSet results = ResultFieldSet::AfterLoad(false);
    ASSERT_FALSE(RunCalculation(main, results));
    EXPECT_EQ(results.dfnHeat, "206.064"); // 1.5 kg × 216 K × 0.636
}

// The final temperature is read back as the results window shows it.
TEST(Heat, TempDiffTakesTheDisplayedFinalTemperature)
{
    UnderMark mark('.');
    MainFieldSet main = TempDiffExample();
    ResultFieldSet results = ResultFieldSet::AfterLoad(false);
    ASSERT_FALSE(RunCalculation(main, results));
    // 100 mm shrinking to 99.8 mm is shown as -108. The heat step reads that shown text, so the
    // difference is 20 - (-108) = 128 K.
    ASSERT_EQ(results.dfnTempDiff, "-108");
    EXPECT_EQ(results.dfnHeat, "122.112"); // 1.5 kg × 128 K × 0.636, not from -108.2

    // A clamped final temperature counts as -273.
    main.dfnFinalDimensionSchrink = "99";
    // A 1 mm shrinkage is shown as -273, and the heat then spans 20 - (-273) = 293 K.
    ASSERT_FALSE(RunCalculation(main, results));
    ASSERT_EQ(results.dfnTempDiff, "-273");
    EXPECT_EQ(results.dfnHeat, "279.522"); // 1.5 × 293 × 0.636
}

// Whatever the final temperature field shows is the one the energy takes.
TEST(Heat, ReadsTheFinalTemperatureFieldAsItStands)
{
    UnderMark mark('.');
    MainFieldSet main = TempDiffExample();
    ResultFieldSet results = ResultFieldSet::AfterLoad(false);
    // The field is overwritten before the heat step runs. CalculateMixAverages must run first so
    // that the run holds the 0.636 heat content. The heat then follows -130, that is 150 K, and
    // not the temperature the dimensions would give.
    results.dfnTempDiff = "-130";
    CalculationRun run(main, results);
    CalculateMixAverages(run);
    CalculateHeat(run);
    EXPECT_EQ(results.dfnHeat, "143.1"); // 1.5 kg × 150 K × 0.636
}

struct HeatCase {
    const char* name;
    const char* weight;
    const char* tempIn;
    const char* tempOut;
    const char* heat;
};

class HeatShown : public testing::TestWithParam<HeatCase> {};

TEST_P(HeatShown, ToThreeDecimals)
{
    UnderMark mark(',');
    const HeatCase& c = GetParam();
    MainFieldSet main = ShrinkageExample();
    // Under a comma mark the coefficient and heat content rows are written with commas. The weight
    // texts of the cases may still hold a point.
    main.dfnKrimp = {"11,5", "23", "0", "0", "0", "0", "0", "0"};
    main.dfnWarmte = {"0,46", "0,9", "0", "0", "0", "0", "0", "0"};
    main.dfnWeight = c.weight;
    main.dfnTempIn = c.tempIn;
    main.dfnTempOut = c.tempOut;
    ResultFieldSet results = ResultFieldSet::AfterLoad(false);
    // The returned error is not checked here; only the heat text is compared.
    RunCalculation(main, results);
    EXPECT_EQ(results.dfnHeat, c.heat);
}

// Read with its point, 1500.5 g gives 1.5005 kg × 216 K × 0.636 = 206.1327..., shown as 206,133.
// Warming from 20 to 236 °C also spans 216 K and gives the same figure as cooling.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeatShown,
    testing::Values(HeatCase{"WeightWithAPoint", "1500.5", "20", "-196", "206,133"},
                    HeatCase{"NoWeight", "0", "20", "-196", "0"},
                    HeatCase{"EqualTemperatures", "1500", "20", "20", "0"},
                    HeatCase{"WarmingCountsAsCooling", "1500", "20", "236", "206,064"},
                    // 1 g over 1 K of 0.636: 0.000636, shown as 0.001.
                    HeatCase{"SmallPiece", "1", "20", "19", "0,001"}),
    [](const testing::TestParamInfo<HeatCase>& info) { return info.param.name; });

TEST(Heat, RewritesTheWeightInPlace)
{
    UnderMark mark(',');
    MainFieldSet main = ShrinkageExample();
    main.dfnWeight = "1500.5";
    ResultFieldSet results = ResultFieldSet::AfterLoad(false);
    RunCalculation(main, results);
    // After the run the weight field holds the text rewritten with the comma mark, so the main
    // window shows the number the run read.
    EXPECT_EQ(main.dfnWeight, "1500,5");
}

// One run of the consumption step on an energy the results window shows.
struct ConsumptionRun {
    MainFieldSet main = WorkedExample();
    ResultFieldSet results = ResultFieldSet::AfterLoad(false);

    // AfterLoad(co2) resets the results for the chosen medium. The energy goes straight into
    // dfnHeat, so only the arithmetic of the consumption step is under test. rbLIN is always set
    // opposite to rbCO2.
    ConsumptionRun(int type, bool co2, const char* energy = "206.064")
    {
        main.cmbType = type;
        main.rbCO2 = co2;
        main.rbLIN = !co2;
        results = ResultFieldSet::AfterLoad(co2);
        results.dfnHeat = energy;
    }
    void Run()
    {
        // Each Run builds a fresh CalculationRun over the same fields, so changes made to main
        // between runs are read again.
        CalculationRun run(main, results);
        CalculateConsumption(run);
    }
};

struct ConsumptionCase {
    const char* name;
    int type;
    bool co2;
    const char* nitrogen;
    const char* co2Shown;
};

class Consumption : public testing::TestWithParam<ConsumptionCase> {};

// kg per piece for the energy of the piece: the weight does not enter again.
TEST_P(Consumption, PerPieceForTheWorkedExample)
{
    UnderMark mark('.');
    const ConsumptionCase& c = GetParam();
    ConsumptionRun run(c.type, c.co2);
    run.Run();
    EXPECT_EQ(run.results.dfnNitrogen, c.nitrogen);
    EXPECT_EQ(run.results.dfnCO2, c.co2Shown);
    // Only the frame of the chosen medium is expected to be visible, and the other medium's field
    // stays empty.
    EXPECT_EQ(run.results.frmNitroConsVisible, !c.co2);
    EXPECT_EQ(run.results.frmCO2ConsVisible, c.co2);

    // Twenty times the weight with the same energy: the same consumption.
    run.main.dfnWeight = "30000";
    run.Run();
    EXPECT_EQ(run.results.dfnNitrogen, c.nitrogen);
    EXPECT_EQ(run.results.dfnCO2, c.co2Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Installations, Consumption,
    testing::Values(ConsumptionCase{"Immersion", 0, false, "1.301", ""},
                    ConsumptionCase{"NitrogenBatchFreezer", 1, false, "0.811", ""},
                    ConsumptionCase{"CO2BatchFreezer", 1, true, "", "0.857"}),
    [](const testing::TestParamInfo<ConsumptionCase>& info) { return info.param.name; });

struct VesselCase {
    const char* name;
    bool vertical;
    bool horizontal;
    const char* volume;
    const char* pressure;
    const char* energy;
    const char* nitrogen;
};

class Vessel : public testing::TestWithParam<VesselCase> {};

// The nitrogen batch freezer shows the mean pressure most plainly:
// consumption = energy / (270 - 7.533 × mean pressure).
TEST_P(Vessel, RaisesTheMeanPressure)
{
    UnderMark mark('.');
    const VesselCase& c = GetParam();
    // Type 1 is the nitrogen batch freezer. With an energy of 1000, each expected figure is 1000
    // divided by the divisor at the case's mean pressure, to three decimals.
    ConsumptionRun run(1, false, c.energy);
    run.main.rbVertical = c.vertical;
    run.main.rbHorizontal = c.horizontal;
    run.main.dfnVolume = c.volume;
    run.main.dfnPressure = c.pressure;
    run.Run();
    EXPECT_EQ(run.results.dfnNitrogen, c.nitrogen);
}

// The standing 900 l vessel adds 0.1 bar to the mean pressure and the lying one 0.02. Without a
// position the volume is not read, so even "lots" passes. At 40 bar the divisor is 270 - 301.32 =
// -31.32, and 1000 / -31.32 gives -31.928 with no error.
INSTANTIATE_TEST_SUITE_P(
    Positions, Vessel,
    testing::Values(
        // H = 2, h = 0.2, Pm = 2.1: 1000 / 254.1807 = 3.93420...
        VesselCase{"Vertical", true, false, "900", "2", "1000", "3.934"},
        // H = 0.43, h = 0.04, Pm = 2.02: 1000 / 254.78334 = 3.92491...
        VesselCase{"Horizontal", false, true, "900", "2", "1000", "3.925"},
        // Pm = P = 2: 1000 / 254.934 = 3.92258...
        VesselCase{"NoPosition", false, false, "", "2", "1000", "3.923"},
        // The volume is not read without a position.
        VesselCase{"NoPositionIgnoresTheVolume", false, false, "lots", "2", "1000", "3.923"},
        VesselCase{"NoEnergy", true, false, "900", "2", "0", "0"},
        // Above 35.84 bar the divisor turns negative, and so does the result.
        VesselCase{"BeyondTheDivisorsZero", false, false, "", "40", "1000", "-31.928"}),
    [](const testing::TestParamInfo<VesselCase>& info) { return info.param.name; });

TEST(Consumption, RewritesVolumeAndPressureInPlace)
{
    // Under a comma mark, volume and pressure typed with points are rewritten in place with
    // commas, and the result carries a comma too.
    UnderMark mark(',');
    ConsumptionRun run(1, false, "1000");
    run.main.dfnVolume = "900.0";
    run.main.dfnPressure = "2.0";
    run.Run();
    EXPECT_EQ(run.main.dfnVolume, "900,0");
    EXPECT_EQ(run.main.dfnPressure, "2,0");
    EXPECT_EQ(run.results.dfnNitrogen, "3,934");
}

struct ConsumptionStopCase {
    const char* name;
    int type;
    bool co2;
    const char* volume;
    const char* pressure;
    const char* fieldName;
    const char* cause;
};

class ConsumptionStop : public testing::TestWithParam<ConsumptionStopCase> {};

TEST_P(ConsumptionStop, NamesTheCause)
{
    UnderMark mark('.');
    const ConsumptionStopCase& c = GetParam();
    // The full run lets the heat step write 206.064 first. The consumption step then fails, and
    // the energy must stay while the consumption and residence fields remain empty.
    MainFieldSet main = ShrinkageExample();
    main.cmbType = c.type;
    main.rbCO2 = c.co2;
    main.rbLIN = !c.co2;
    // A standing vessel is chosen so that the volume is read. With no position the volume would be
    // skipped and the volume cases could not fail.
    main.rbVertical = true;
    main.dfnVolume = c.volume;
    main.dfnPressure = c.pressure;
    ResultFieldSet results = ResultFieldSet::AfterLoad(c.co2);
    const auto error = RunCalculation(main, results);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->step, "Cryogen Consumption");
    EXPECT_EQ(error->fieldName, c.fieldName);
    EXPECT_EQ(error->message, std::string("Cryogen Consumption: ") + c.cause);
    EXPECT_EQ(results.dfnHeat, "206.064"); // the energy stays
    EXPECT_EQ(results.dfnNitrogen, "");
    EXPECT_EQ(results.dfnCO2, "");
    EXPECT_EQ(results.dfnResidence, "");
}

// The mean pressure is P + 0.1 with the 900 l standing vessel; the set point
// 35.74229390681003 makes 270 - 7.533 × Pm exactly 0.
INSTANTIATE_TEST_SUITE_P(
    Causes, ConsumptionStop,
    testing::Values(
        ConsumptionStopCase{"NegativeVolume", 0, false, "-900", "2", "dfnVolume",
                            "square root of a negative number, \"Volume\" is \"-900\""},
        ConsumptionStopCase{"EmptyVolume", 0, false, "", "2", "dfnVolume", "\"Volume\" is empty"},
        ConsumptionStopCase{"WordAsPressure", 0, false, "900", "two", "dfnPressure",
                            "\"Pressure set point\" is no number: \"two\""},
        ConsumptionStopCase{
            "NitrogenDivisorZero", 1, false, "900", "35.74229390681003", "dfnPressure",
            "division by zero, no consumption at a mean pressure of 35.84229390681 bar"}),
    [](const testing::TestParamInfo<ConsumptionStopCase>& info) { return info.param.name; });

} // namespace
