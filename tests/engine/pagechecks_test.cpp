#include "enginecases.h"

#include "engine/pagechecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// One broken rule: a change to the shrinkage example and the field that
// must then be the first one red, under either decimal mark.
struct RuleCase {
    const char* name;
    std::function<void(MainFieldSet&)> change;
    const char* field; // nullptr: nothing red
};

void PrintTo(const RuleCase& c, std::ostream* out)
{
    *out << c.name;
}

class PageRules : public testing::TestWithParam<RuleCase> {};

TEST_P(PageRules, JudgeTheNumberTheRunUses)
{
    const RuleCase& c = GetParam();
    for (const char mark : {'.', ','}) {
        UnderMark under(mark);
        MainFieldSet main = ShrinkageExample();
        c.change(main);
        const std::optional<FieldVerdict> broken = FirstRuleBroken(main);
        if (c.field == nullptr) {
            EXPECT_FALSE(broken) << mark << ' ' << (broken ? RuleBrokenMessage(*broken) : "");
        } else {
            ASSERT_TRUE(broken) << mark;
            EXPECT_EQ(broken->name, c.field) << mark;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PageRules,
    testing::Values(
        RuleCase{"Example", [](MainFieldSet&) {}, nullptr},
        // Either mark is the decimal mark, never a grouping mark.
        RuleCase{"InletWithTheOtherMark", [](MainFieldSet& m) { m.dfnTempIn = "25,1"; }, nullptr},
        RuleCase{"InletNegativeWithTheOtherMark", [](MainFieldSet& m) { m.dfnTempIn = "-99,5"; },
                 nullptr},
        RuleCase{"InletBelowTheOutletReadWithTheOtherMark",
                 [](MainFieldSet& m) {
                     m.dfnTempIn = "2,5";
                     m.dfnTempOut = "20";
                 },
                 "dfnTempOut"},
        RuleCase{"InletAbove250", [](MainFieldSet& m) { m.dfnTempIn = "250.5"; }, "dfnTempIn"},
        RuleCase{"InletFarAbove", [](MainFieldSet& m) { m.dfnTempIn = "1E+23"; }, "dfnTempIn"},
        RuleCase{"Inlet250", [](MainFieldSet& m) { m.dfnTempIn = "250"; }, nullptr},
        RuleCase{"OutletEqualsInlet", [](MainFieldSet& m) { m.dfnTempOut = "20"; }, nullptr},
        RuleCase{"OutletBelow196", [](MainFieldSet& m) { m.dfnTempOut = "-197"; }, "dfnTempOut"},
        RuleCase{"NitrogenPressureBelowOne", [](MainFieldSet& m) { m.dfnPressure = "0,5"; },
                 "dfnPressure"},
        RuleCase{"NitrogenPressureWithTheOtherMark", [](MainFieldSet& m) { m.dfnPressure = "5,5"; },
                 nullptr},
        RuleCase{"NitrogenPressure30", [](MainFieldSet& m) { m.dfnPressure = "30"; },
                 "dfnPressure"},
        RuleCase{"CO2Pressure",
                 [](MainFieldSet& m) {
                     m.cmbType = 1;
                     m.rbLIN = false;
                     m.rbCO2 = true;
                     m.dfnPressure = "14";
                 },
                 nullptr},
        RuleCase{"CO2PressureBelow14",
                 [](MainFieldSet& m) {
                     m.cmbType = 1;
                     m.rbLIN = false;
                     m.rbCO2 = true;
                     m.dfnPressure = "13,9";
                 },
                 "dfnPressure"},
        RuleCase{"NegativeWeight", [](MainFieldSet& m) { m.dfnWeight = "-1500"; }, "dfnWeight"},
        RuleCase{"ZeroWeight", [](MainFieldSet& m) { m.dfnWeight = "0"; }, "dfnWeight"},
        RuleCase{"NegativeDimension", [](MainFieldSet& m) { m.dfnStartingDimension = "-100"; },
                 "dfnStartingDimension"},
        RuleCase{"ZeroVolume", [](MainFieldSet& m) { m.dfnVolume = "0"; }, "dfnVolume"},
        // Rows: the total and the run count the same rows.
        RuleCase{"ShareAbove100",
                 [](MainFieldSet& m) { m.dfnFactor = {"1000", "0", "0", "0", "0", "0", "0", "0"}; },
                 "dfnFactor1"},
        RuleCase{
            "NegativeShareMakingUpTheTotal",
            [](MainFieldSet& m) { m.dfnFactor = {"150", "-50", "0", "0", "0", "0", "0", "0"}; },
            "dfnFactor1"},
        RuleCase{"WordAsShare", [](MainFieldSet& m) { m.dfnFactor[1] = "forty"; }, "dfnFactor2"},
        RuleCase{"NamelessRowOutsideTheTotal",
                 [](MainFieldSet& m) {
                     m.dfsProd[1] = " ";
                     m.dfnFactor = {"100", "50", "0", "0", "0", "0", "0", "0"};
                 },
                 nullptr},
        RuleCase{"ClearedNameLeavesTheTotalShort", [](MainFieldSet& m) { m.dfsProd[1] = ""; },
                 "dfnFactor_sum"},
        RuleCase{"NameWithoutMaterial",
                 [](MainFieldSet& m) {
                     m.dfsProd[2] = "Copper";
                     m.dfnFactor = {"40", "30", "30", "0", "0", "0", "0", "0"};
                 },
                 "dfsProd3"},
        RuleCase{"MissingHeatContent", [](MainFieldSet& m) { m.dfnWarmte[1] = "999999"; },
                 "dfsProd2"},
        RuleCase{"SumGivenOtherThanTheShares", [](MainFieldSet& m) { m.dfnFactor_sum = "55"; },
                 "dfnFactor_sum"},
        // An unfilled field keeps Calculate disabled as a red one does.
        RuleCase{"EmptyWeight", [](MainFieldSet& m) { m.dfnWeight = ""; }, "dfnWeight"},
        RuleCase{"LoneMinusWeight", [](MainFieldSet& m) { m.dfnWeight = "-"; }, "dfnWeight"},
        RuleCase{"TwoMarksInTheInlet", [](MainFieldSet& m) { m.dfnTempIn = "1.000,5"; },
                 "dfnTempIn"},
        RuleCase{"EmptyVolume", [](MainFieldSet& m) { m.dfnVolume = ""; }, "dfnVolume"},
        // A field of the other calculation's page is not asked for.
        RuleCase{"EmptyStartTemperatureOfTheOtherCalculation",
                 [](MainFieldSet& m) { m.dfnStartTemperature = ""; }, nullptr}),
    [](const testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

TEST(PageChecks, UnfilledFieldsLeaveThePageIncomplete)
{
    UnderMark mark('.');
    for (const char* text : {"", "-", "1.000,5", "1,2,3", "abc"}) {
        MainFieldSet main = ShrinkageExample();
        main.dfnTempIn = text;
        const PageVerdict page = CheckTemperaturePage(main);
        EXPECT_FALSE(page.complete) << text;
        EXPECT_FALSE(page.fields[0].filled) << text;
        EXPECT_FALSE(page.fields[0].red) << text;
    }
    EXPECT_TRUE(CheckTemperaturePage(ShrinkageExample()).complete);
    EXPECT_TRUE(CheckProductPage(ShrinkageExample()).complete);
    EXPECT_TRUE(CheckInstallationPage(ShrinkageExample()).complete);
    EXPECT_TRUE(CheckShrinkagePage(TempDiffExample()).complete);
}

TEST(ShareTotal, CountsTheNamedRowsAsTheBoxShowsThem)
{
    UnderMark mark(',');
    MainFieldSet main = WorkedExample();
    main.dfsProd = {"A", "B", "C", "", "", "", "", ""};
    main.dfnFactor = {"33.33", "33,33", "33.33", "50", "0", "0", "0", "0"};
    const ShareTotal total = CalculateShareTotal(main);
    EXPECT_EQ(total.text, "99,99");
    EXPECT_TRUE(total.addsUp);

    main.dfsProd = {};
    EXPECT_EQ(CalculateShareTotal(main).text, "0");
    EXPECT_FALSE(CalculateShareTotal(main).addsUp);
}

TEST(PageChecks, MessageNamesFieldTextAndRule)
{
    UnderMark mark('.');
    MainFieldSet main = ShrinkageExample();
    main.dfnTempIn = "1E+23";
    EXPECT_EQ(RuleBrokenMessage(*FirstRuleBroken(main)),
              "dfnTempIn \"1E+23\": \"Temperature at Inlet\" must be between -100 and 250 °C");
    // An unfilled field asks for a number, quoted as written.
    main.dfnTempIn = "1.000,5";
    EXPECT_EQ(RuleBrokenMessage(*FirstRuleBroken(main)),
              "dfnTempIn \"1.000,5\": \"Temperature at Inlet\" must be a number between -100 "
              "and 250 °C");
}

} // namespace
