/*
 * Checks the residence-time step and the limits check of the engine. Each residence test sets up
 * main and result fields, binds them in a CalculationRun, calls CalculateResidence and reads the
 * results object it passed in. The three expected outputs are the total seconds and that total
 * split into whole minutes and the seconds left over. Other tests cover a mean temperature that
 * stops the run, a batch freezer with no cryogen chosen, and the temperature-difference path.
 * Verdict cases give start and final temperatures to CheckLimits, then check the remark, the
 * colours, whether printing is enabled and which frames are visible.
 */
#include "enginecases.h"

#include "engine/steps.h"

#include <gtest/gtest.h>

namespace {

// One residence case: type goes to cmbType (0 immersion, 1 batch freezer in the cases below), co2
// picks CO2 over LIN, the numbers are field text, and seconds, minutes and rest are the three
// expected result strings.
struct ResidenceCase {
    const char* name;
    int type;
    bool co2;
    const char* energy;
    const char* dimension;
    const char* tempIn;
    const char* tempOut;
    const char* seconds;
    const char* minutes;
    const char* rest;
};

class Residence : public testing::TestWithParam<ResidenceCase> {};

TEST_P(Residence, InSecondsAndInMinutesAndSeconds)
{
    // The decimal mark is '.', so every input and expected string uses points.
    UnderMark mark('.');
    const ResidenceCase& c = GetParam();
    MainFieldSet main = ShrinkageExample();
    main.cmbType = c.type;
    main.rbCO2 = c.co2;
    // The two cryogen flags are set opposite so that exactly one is chosen; the no-installation
    // test clears both.
    main.rbLIN = !c.co2;
    main.dfnStartingDimension = c.dimension;
    main.dfnTempIn = c.tempIn;
    main.dfnTempOut = c.tempOut;
    // The heat is put into the results by hand, because CalculateResidence reads dfnHeat from
    // there.
    ResultFieldSet results = ResultFieldSet::AfterLoad(c.co2);
    results.dfnHeat = c.energy;
    // The run refers to these objects: the results are checked after the call, and a later test
    // changes them between calls on one run.
    CalculationRun run(main, results);
    CalculateResidence(run);
    EXPECT_EQ(results.dfnResidence, c.seconds);
    EXPECT_EQ(results.dfnResMin, c.minutes);
    EXPECT_EQ(results.dfnResSec, c.rest);
}

// The splits: 30 s is 0 min 30; 1180 is 19 × 60 + 40; 1416 is 23 × 60 + 36; 90.5 rounds to the
// even 90, which is 1 min 30; -30 is -1 × 60 + 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, Residence,
    testing::Values(
        // 206.064 × 15.576 / 108 = 29.719...
        ResidenceCase{"Immersion", 0, false, "206.064", "100", "20", "-196", "30", "0", "30"},
        ResidenceCase{"NitrogenBatchFreezer", 1, false, "206.064", "100", "20", "-60", "1180", "19",
                      "40"},
        ResidenceCase{"CO2BatchFreezer", 1, true, "206.064", "100", "20", "-40", "1416", "23",
                      "36"},
        // 1000 mm at a mean of -40.24 °C: the time equals the energy.
        ResidenceCase{"WholeMinutes", 0, false, "120", "1000", "-40.24", "-40.24", "120", "2", "0"},
        ResidenceCase{"HalfGoesToEven", 0, false, "90.5", "1000", "-40.24", "-40.24", "90", "1",
                      "30"},
        // A mean below the bath's -196 °C gives a negative time; the whole
        // minutes go down.
        ResidenceCase{"Negative", 0, false, "30", "1000", "-351.76", "-351.76", "-30", "-1", "30"}),
    [](const testing::TestParamInfo<ResidenceCase>& info) { return info.param.name; });

// The temperature-difference choice takes the final temperature as shown.
TEST(Residence, TempDiffTakesTheDisplayedFinalTemperature)
{
    // With cmbType 1, a -60 final temperature and the same heat, the time matches the
    // NitrogenBatchFreezer case above (1180), although the shrinkage inputs here are unreadable or
    // empty.
    UnderMark mark('.');
    MainFieldSet main = TempDiffExample();
    main.dfnTempIn = "garbage"; // the other calculation's fields are not read
    main.dfnStartingDimension = "";
    ResultFieldSet results = ResultFieldSet::AfterLoad(false);
    // On this path the final temperature comes from the displayed result field, not from
    // dfnTempOut.
    results.dfnTempDiff = "-60";
    results.dfnHeat = "206.064";
    main.cmbType = 1;
    CalculationRun run(main, results);
    CalculateResidence(run);
    EXPECT_EQ(results.dfnResidence, "1180");
}

// Inlet -100 and outlet -292 give a mean of (-100 + -292) / 2 = -196, the reference temperature
// named in the message.
TEST(Residence, MeanAtTheReferenceTemperatureStops)
{
    UnderMark mark('.');
    MainFieldSet main = ShrinkageExample();
    main.dfnTempIn = "-100";
    main.dfnTempOut = "-292";
    ResultFieldSet results = ResultFieldSet::AfterLoad(false);
    results.dfnHeat = "206.064";
    CalculationRun run(main, results);
    // try/catch rather than EXPECT_THROW, so that the cause text can be compared.
    try {
        CalculateResidence(run);
        FAIL() << "no stop";
    } catch (const RunStopped& stop) {
        EXPECT_EQ(stop.cause,
                  "division by zero, the mean temperature of the part equals the installation's "
                  "reference temperature of -196 °C");
    }
    // A stopped run writes no time.
    EXPECT_EQ(results.dfnResidence, "");
}

// A batch freezer without a cryogen computes no time; an earlier time stays
// and is split again, and without one the run stops.
TEST(Residence, NoInstallationKeepsTheEarlierTime)
{
    // cmbType 1 with neither cryogen flag set: no installation to compute a time for.
    UnderMark mark('.');
    MainFieldSet main = ShrinkageExample();
    main.cmbType = 1;
    main.rbLIN = false;
    main.rbCO2 = false;
    ResultFieldSet results = ResultFieldSet::AfterLoad(false);
    results.dfnHeat = "206.064";
    // An earlier time of 125 s is split again into 2 min 5 s.
    results.dfnResidence = "125";
    CalculationRun run(main, results);
    CalculateResidence(run);
    EXPECT_EQ(results.dfnResidence, "125");
    EXPECT_EQ(results.dfnResMin, "2");
    EXPECT_EQ(results.dfnResSec, "5");

    // With no earlier time left, the same run stops instead of writing an empty result.
    results.dfnResidence.clear();
    EXPECT_THROW(CalculateResidence(run), RunStopped);
}

// One limits case: remark is the exact expected text, finalRed says whether the final-temperature
// field turns red, and framesHidden says whether the residence and consumption frames are hidden.
struct VerdictCase {
    const char* name;
    int type;
    bool co2;
    const char* start;
    const char* final;
    const char* remark;
    bool finalRed;
    bool framesHidden;
};

class Verdict : public testing::TestWithParam<VerdictCase> {};

TEST_P(Verdict, AgainstTheInstallationsLimits)
{
    const VerdictCase& c = GetParam();
    MainFieldSet main = WorkedExample();
    main.cmbType = c.type;
    main.rbCO2 = c.co2;
    main.rbLIN = !c.co2;
    ResultFieldSet results = ResultFieldSet::AfterLoad(c.co2);
    results.dfnStartTemp = c.start;
    results.dfnTempDiff = c.final;
    CalculationRun run(main, results);
    CheckLimits(run);

    // A remark that starts with the failure banner means a red remark and printing disabled; any
    // other remark means green and printing enabled.
    const bool failed = std::string_view(c.remark).starts_with("* CALCULATION FAILED *");
    EXPECT_EQ(results.dfsRemark, c.remark);
    EXPECT_EQ(results.dfsRemarkColour, failed ? TextColour::Red : TextColour::Green);
    EXPECT_EQ(results.dfnTempDiffColour, c.finalRed ? TextColour::Red : TextColour::Normal);
    EXPECT_EQ(results.pbPrintEnabled, !failed);
    EXPECT_EQ(results.frmResidenceVisible, !c.framesHidden);
    // At most one consumption frame shows: the nitrogen frame for LIN and the CO2 frame for CO2,
    // and neither when the frames are hidden.
    EXPECT_EQ(results.frmNitroConsVisible, !c.framesHidden && !c.co2);
    EXPECT_EQ(results.frmCO2ConsVisible, !c.framesHidden && c.co2);
}

constexpr const char* kSuccess = " * Calculation Successfull *";

// The lower limits hold inclusively: immersion -196, LIN freezer -60, CO2 freezer -40. The upper
// limit of 250 passes and 260 fails. No cooling or warming succeeds but hides the frames.
INSTANTIATE_TEST_SUITE_P(
    Cases, Verdict,
    testing::Values(
        VerdictCase{"BelowTheBath", 0, false, "20", "-197",
                    "* CALCULATION FAILED *\r\n\r\n * The minimal Temperature of LIN Immersion is "
                    "-196 °C *\r\n",
                    true, true},
        VerdictCase{"AtTheBathsLimit", 0, false, "20", "-196", kSuccess, false, false},
        VerdictCase{"AbsoluteZeroInTheBath", 0, false, "20", "-273",
                    "* CALCULATION FAILED *\r\n\r\n * The minimal Temperature of LIN Immersion is "
                    "-196 °C *\r\n",
                    true, true},
        VerdictCase{"BelowTheNitrogenFreezer", 1, false, "20", "-100",
                    "* CALCULATION FAILED *\r\n\r\n * The minimal Temperature of a LIN Batch "
                    "Freezer is -60 °C *\r\n",
                    true, true},
        VerdictCase{"AtTheNitrogenFreezersLimit", 1, false, "20", "-60", kSuccess, false, false},
        VerdictCase{"BelowTheCO2Freezer", 1, true, "20", "-50",
                    "* CALCULATION FAILED *\r\n\r\n * The minimal Temperature of a CO2 Batch "
                    "Freezer is -40 °C *\r\n",
                    true, true},
        VerdictCase{"NitrogenFreezerAtMinus50", 1, false, "20", "-50", kSuccess, false, false},
        VerdictCase{"AboveTheLimit", 1, false, "300", "260",
                    "* CALCULATION FAILED *\r\n\r\n * Final Temperature above limits * \r\n", true,
                    true},
        VerdictCase{"AtTheUpperLimit", 1, false, "300", "250", kSuccess, false, false},
        // No cooling: nothing to consume, yet a success.
        VerdictCase{"FinalEqualsStart", 0, false, "20", "20", kSuccess, false, true},
        VerdictCase{"Warming", 0, false, "20", "100", kSuccess, false, true}),
    [](const testing::TestParamInfo<VerdictCase>& info) { return info.param.name; });

} // namespace
