#include "enginecases.h"

#include "engine/calculation.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr const char* kSuccess = " * Calculation Successfull *";

struct WholeRunCase {
    const char* name;
    bool tempDiff;
    int type;
    bool co2;
    // dfnStartDimension, dfnShrink, dfnStartTemp, dfnTempDiff, dfnHeat,
    // dfnNitrogen, dfnCO2, dfnResidence, dfnResMin, dfnResSec
    std::array<const char*, 10> shown;
};

class WholeRun : public testing::TestWithParam<WholeRunCase> {};

TEST_P(WholeRun, FillsTheResultsWindow)
{
    UnderMark mark('.');
    const WholeRunCase& c = GetParam();
    MainFieldSet main = c.tempDiff ? TempDiffExample() : ShrinkageExample();
    main.cmbType = c.type;
    main.rbCO2 = c.co2;
    main.rbLIN = !c.co2;
    if (c.type == 1) {
        main.dfnTempOut = c.co2 ? "-40" : "-60";
        main.dfnFinalDimensionSchrink = "99.9";
    }
    ResultFieldSet results = ResultFieldSet::AfterLoad(c.co2);
    const auto error = RunCalculation(main, results);
    ASSERT_FALSE(error) << error->message;

    const std::array<std::string, 10> shown = {
        results.dfnStartDimension, results.dfnShrink,   results.dfnStartTemp, results.dfnTempDiff,
        results.dfnHeat,           results.dfnNitrogen, results.dfnCO2,       results.dfnResidence,
        results.dfnResMin,         results.dfnResSec};
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], c.shown[i]) << "field " << i;
    EXPECT_EQ(results.dfsRemark, kSuccess);
    EXPECT_EQ(results.dfsRemarkColour, TextColour::Green);
    EXPECT_EQ(results.dfnTempDiffColour, TextColour::Normal);
    EXPECT_TRUE(results.pbPrintEnabled);
    EXPECT_TRUE(results.frmResidenceVisible);
    EXPECT_EQ(results.frmNitroConsVisible, !c.co2);
    EXPECT_EQ(results.frmCO2ConsVisible, c.co2);
}

INSTANTIATE_TEST_SUITE_P(
    Installations, WholeRun,
    testing::Values(
        WholeRunCase{"ShrinkageImmersion",
                     false,
                     0,
                     false,
                     {"100", "99.671", "20", "-196", "206.064", "1.301", "", "30", "0", "30"}},
        // 1.5 kg × 80 K × 0.636 = 76.32 kJ
        WholeRunCase{"ShrinkageNitrogenFreezer",
                     false,
                     1,
                     false,
                     {"100", "99.874", "20", "-60", "76.32", "0.3", "", "437", "7", "17"}},
        WholeRunCase{"ShrinkageCO2Freezer",
                     false,
                     1,
                     true,
                     {"100", "99.905", "20", "-40", "57.24", "", "0.238", "393", "6", "33"}},
        // 20 °C down to -108 °C: 1.5 kg × 128 K × 0.636 = 122.112 kJ
        WholeRunCase{"TempDiffImmersion",
                     true,
                     0,
                     false,
                     {"100", "99.8", "20", "-108", "122.112", "0.771", "", "13", "0", "13"}},
        WholeRunCase{"TempDiffNitrogenFreezer",
                     true,
                     1,
                     false,
                     {"100", "99.9", "20", "-43", "60.102", "0.236", "", "301", "5", "1"}}),
    [](const testing::TestParamInfo<WholeRunCase>& info) { return info.param.name; });

// Later steps see the final temperature as displayed, the clamp included.
TEST(WholeRun, ClampedFinalTemperatureIsTheOneTheVerdictSees)
{
    UnderMark mark('.');
    MainFieldSet main = TempDiffExample();
    main.dfnFinalDimensionSchrink = "99";
    ResultFieldSet results = ResultFieldSet::AfterLoad(false);
    ASSERT_FALSE(RunCalculation(main, results));
    EXPECT_EQ(results.dfnTempDiff, "-273");
    EXPECT_EQ(results.dfnTempDiffColour, TextColour::Red);
    EXPECT_EQ(results.dfsRemark, "* CALCULATION FAILED *\r\n\r\n * The minimal Temperature of LIN "
                                 "Immersion is -196 °C *\r\n");
    EXPECT_FALSE(results.pbPrintEnabled);
}

// The results window stays open between runs: what a run does not set stays.
TEST(SecondRun, FailedVerdictThenSuccess)
{
    UnderMark mark('.');
    MainFieldSet main = ShrinkageExample();
    main.dfnTempOut = "-200";
    ResultFieldSet results = ResultFieldSet::AfterLoad(false);
    ASSERT_FALSE(RunCalculation(main, results));
    ASSERT_FALSE(results.frmResidenceVisible);
    ASSERT_FALSE(results.frmNitroConsVisible);
    ASSERT_EQ(results.dfnTempDiffColour, TextColour::Red);
    ASSERT_FALSE(results.pbPrintEnabled);

    main.dfnTempOut = "-196";
    ASSERT_FALSE(RunCalculation(main, results));
    EXPECT_FALSE(results.frmResidenceVisible); // hidden by the failed run
    EXPECT_TRUE(results.frmNitroConsVisible);  // the consumption shows it again
    EXPECT_FALSE(results.frmCO2ConsVisible);
    EXPECT_EQ(results.dfnTempDiffColour, TextColour::Red); // once red, stays red
    EXPECT_EQ(results.dfsRemark, kSuccess);
    EXPECT_EQ(results.dfsRemarkColour, TextColour::Green);
    EXPECT_TRUE(results.pbPrintEnabled);
}

TEST(SecondRun, StopAfterASuccessIsNotShownAsSuccess)
{
    UnderMark mark('.');
    MainFieldSet main = ShrinkageExample();
    ResultFieldSet results = ResultFieldSet::AfterLoad(false);
    ASSERT_FALSE(RunCalculation(main, results));
    ASSERT_EQ(results.dfsRemark, kSuccess);

    main.dfnStartingDimension = "200";
    main.dfnWeight = "abc";
    const auto error = RunCalculation(main, results);
    ASSERT_TRUE(error);
    EXPECT_EQ(
        results.dfsRemark,
        "* CALCULATION FAILED *\r\n\r\nTotal Energy: \"Product Weight\" is no number: \"abc\"");
    EXPECT_EQ(results.dfsRemarkColour, TextColour::Red);
    EXPECT_FALSE(results.pbPrintEnabled);
    EXPECT_EQ(results.dfnShrink, "199.342"); // written by this run before the stop
    EXPECT_EQ(results.dfnHeat, "206.064");   // the earlier run's, not reached
    EXPECT_EQ(results.dfnResidence, "30");
    EXPECT_TRUE(results.frmResidenceVisible);
    EXPECT_EQ(results.dfnTempDiffColour, TextColour::Normal);
}

struct StopCase {
    const char* name;
    bool tempDiff;
    void (*spoil)(MainFieldSet&);
    const char* step;
    const char* fieldName;
    const char* fieldCaption;
    const char* text;
    const char* message;
};

class EachStep : public testing::TestWithParam<StopCase> {};

TEST_P(EachStep, StopsWithTheMendedRemark)
{
    UnderMark mark('.');
    const StopCase& c = GetParam();
    MainFieldSet main = c.tempDiff ? TempDiffExample() : ShrinkageExample();
    c.spoil(main);
    ResultFieldSet results = ResultFieldSet::AfterLoad(false);
    const auto error = RunCalculation(main, results);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->step, c.step);
    EXPECT_EQ(error->fieldName, c.fieldName);
    EXPECT_EQ(error->fieldCaption, c.fieldCaption);
    EXPECT_EQ(error->text, c.text);
    EXPECT_EQ(error->message, c.message);
    EXPECT_EQ(results.dfsRemark, std::string("* CALCULATION FAILED *\r\n\r\n") + c.message);
    EXPECT_EQ(results.dfsRemarkColour, TextColour::Red);
    EXPECT_FALSE(results.pbPrintEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, EachStep,
    testing::Values(
        StopCase{"MixAverages", false, [](MainFieldSet& m) { m.dfnWarmte[1] = "0.9.1"; },
                 "Mix Averages", "dfnWarmte2", "Heat content of product row 2", "0.9.1",
                 "Mix Averages: \"Heat content of product row 2\" is no number: \"0.9.1\""},
        StopCase{"Shrinkage", false, [](MainFieldSet& m) { m.dfnTempOut = "-"; }, "Shrinkage",
                 "dfnTempOut", "Temperature at Outlet", "-",
                 "Shrinkage: \"Temperature at Outlet\" is no number: \"-\""},
        StopCase{"TemperatureDifference", true, [](MainFieldSet& m) { m.dfnStartTemperature = ""; },
                 "Temperature Difference", "dfnStartTemperature",
                 "Starting Temperature of Material", "",
                 "Temperature Difference: \"Starting Temperature of Material\" is empty"},
        StopCase{"TotalEnergy", false, [](MainFieldSet& m) { m.dfnWeight = "1.5 kg"; },
                 "Total Energy", "dfnWeight", "Product Weight", "1.5 kg",
                 "Total Energy: \"Product Weight\" is no number: \"1.5 kg\""},
        StopCase{"CryogenConsumption", false, [](MainFieldSet& m) { m.dfnVolume = "-1"; },
                 "Cryogen Consumption", "dfnVolume", "Volume", "-1",
                 "Cryogen Consumption: square root of a negative number, \"Volume\" is \"-1\""},
        StopCase{"ResidenceTime", false,
                 [](MainFieldSet& m) {
                     m.dfnTempIn = "-100";
                     m.dfnTempOut = "-292";
                 },
                 "Residence Time", "", "", "",
                 "Residence Time: division by zero, the mean temperature of the part equals the "
                 "installation's reference temperature of -196 °C"},
        StopCase{"Overflow", false, [](MainFieldSet& m) { m.dfnWeight = "1e308"; },
                 "Residence Time", "", "", "",
                 "Residence Time: overflow, a value is too large to compute"},
        // A text pasted with a line break still gives a one-line message.
        StopCase{"LineBreakInText", false, [](MainFieldSet& m) { m.dfnTempIn = "2\r\n0"; },
                 "Shrinkage", "dfnTempIn", "Temperature at Inlet", "2\r\n0",
                 "Shrinkage: \"Temperature at Inlet\" is no number: \"2  0\""},
        StopCase{"LongText", false,
                 [](MainFieldSet& m) { m.dfnTempIn = std::string(50, 'x') + "°"; }, "Shrinkage",
                 "dfnTempIn", "Temperature at Inlet",
                 "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx°",
                 "Shrinkage: \"Temperature at Inlet\" is no number: "
                 "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\""}),
    [](const testing::TestParamInfo<StopCase>& info) { return info.param.name; });

// Whatever the texts, a result field holds a number or stays empty: never an
// infinity, a not-a-number or a "-0".
TEST(AnyInput, WritesOnlyNumbers)
{
    UnderMark mark('.');
    const std::array<const char*, 16> texts = {
        "0",  "-0",   "1",   "-1",   "1e308", "-1e308", "1e-308", "4e-324",
        "20", "-196", "250", "-273", "99.8",  "100",    "26.28",  "1e154"};
    std::mt19937 random(20240601);
    auto any = [&] { return std::string(texts[random() % texts.size()]); };
    for (int i = 0; i < 20000; ++i) {
        MainFieldSet main = WorkedExample();
        for (int row = 0; row < 2; ++row) {
            main.dfnFactor[row] = any();
            main.dfnKrimp[row] = any();
            main.dfnWarmte[row] = any();
        }
        main.dfnWeight = any();
        main.dfnTempIn = any();
        main.dfnTempOut = any();
        main.dfnStartingDimension = any();
        main.dfnStartTemperature = any();
        main.dfnStartingDimensionShrink = any();
        main.dfnFinalDimensionSchrink = any();
        main.dfnPressure = any();
        main.dfnVolume = any();
        main.cbShrinkage = random() % 2 == 0;
        main.cbTempDiff = !main.cbShrinkage;
        main.cmbType = static_cast<int>(random() % 2);
        main.rbCO2 = main.cmbType == 1 && random() % 2 == 0;
        main.rbLIN = !main.rbCO2;
        main.rbHorizontal = random() % 2 == 0;
        main.rbVertical = !main.rbHorizontal;
        ResultFieldSet results = ResultFieldSet::AfterLoad(main.rbCO2);
        const auto error = RunCalculation(main, results);
        for (const std::string* text :
             {&results.dfnStartDimension, &results.dfnShrink, &results.dfnStartTemp,
              &results.dfnTempDiff, &results.dfnHeat, &results.dfnNitrogen, &results.dfnCO2,
              &results.dfnResidence, &results.dfnResMin, &results.dfnResSec}) {
            ASSERT_TRUE(text->empty() || IsNumberText(*text)) << '"' << *text << "\" in case " << i;
            ASSERT_NE(*text, "-0") << "case " << i;
        }
        if (error) {
            ASSERT_EQ(results.dfsRemark, "* CALCULATION FAILED *\r\n\r\n" + error->message);
            ASSERT_FALSE(results.pbPrintEnabled);
        } else {
            ASSERT_EQ(results.pbPrintEnabled, results.dfsRemark == kSuccess);
        }
    }
}

} // namespace
