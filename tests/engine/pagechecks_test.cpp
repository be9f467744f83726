/*
 * Tests the input checks that decide whether the main window may calculate. FirstRuleBroken gives
 * the first field whose text breaks a rule or is no usable number, and RuleBrokenMessage words
 * that verdict. The Check...Page functions report whether a page is complete; an unfilled field
 * leaves its page incomplete without turning red. CalculateShareTotal adds the shares of the named
 * rows as the total box shows them. Most cases run under both decimal marks, since a text with
 * either mark is read as a decimal number. The widest test ties the two views together: no rule is
 * broken exactly when every page the chosen calculation needs is complete.
 */
#include "enginecases.h"

#include "engine/pagechecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include <ostream>

namespace {

// One broken rule: a change to the shrinkage example and the field that
// must then be the first one red, under either decimal mark.
struct RuleCase {
    const char* name;
    std::function<void(MainFieldSet&)> change;
    const char* field; // nullptr: nothing red
};

// gtest prints a failing parameter with this instead of the raw bytes it would dump for a struct
// holding a std::function, so only the case name is shown.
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
        // The change is applied to a fresh copy under each mark, so both marks judge the same
        // texts.
        c.change(main);
        // FirstRuleBroken gives nothing when every field passes. Otherwise it gives the verdict of
        // the first failing field, whose name is compared.
        const std::optional<FieldVerdict> broken = FirstRuleBroken(main);
        if (c.field == nullptr) {
            // On an unexpected red field the message is printed to show which rule fired.
            EXPECT_FALSE(broken) << mark << ' ' << (broken ? RuleBrokenMessage(*broken) : "");
        } else {
            ASSERT_TRUE(broken) << mark;
            // Only the first broken field is compared; later fields may be red as well.
            EXPECT_EQ(broken->name, c.field) << mark;
        }
    }
}

// Each lambda changes one or two fields of the shrinkage example, and the field named in each case
// is where checking must first fail.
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
                     // "2,5" is read as 2.5, so the outlet at 20 lies above the inlet, and the
                     // outlet is the field turned red.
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
                     // Type 1 with CO2 judges the pressure by the CO2 bound: 14 passes and 13,9 is
                     // red. Under nitrogen, 0,5 is red as too low and 30 as too high.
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
                     // The blank name takes row 2 out of the total, so its share of 50 does not
                     // spoil the 100 of row 1.
                     m.dfsProd[1] = " ";
                     m.dfnFactor = {"100", "50", "0", "0", "0", "0", "0", "0"};
                 },
                 nullptr},
        RuleCase{"ClearedNameLeavesTheTotalShort", [](MainFieldSet& m) { m.dfsProd[1] = ""; },
                 "dfnFactor_sum"},
        RuleCase{"NameWithoutMaterial",
                 [](MainFieldSet& m) {
                     // Row 3 gets a name and a share, but its coefficient and heat content stay 0,
                     // and its name field is expected to be the red one.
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
        // fields[0] is the inlet here. A text that is no number, such as one with two marks or a
        // lone minus, leaves the field unfilled but not red, and the page incomplete.
        const PageVerdict page = CheckTemperaturePage(main);
        EXPECT_FALSE(page.complete) << text;
        EXPECT_FALSE(page.fields[0].filled) << text;
        EXPECT_FALSE(page.fields[0].red) << text;
    }
    // The unchanged examples complete the pages they use; the shrinkage page is checked on the
    // temperature difference example.
    EXPECT_TRUE(CheckTemperaturePage(ShrinkageExample()).complete);
    EXPECT_TRUE(CheckProductPage(ShrinkageExample()).complete);
    EXPECT_TRUE(CheckInstallationPage(ShrinkageExample()).complete);
    EXPECT_TRUE(CheckShrinkagePage(TempDiffExample()).complete);
}

// A case passes the checks exactly when every page of its calculation is
// complete, whichever field holds a text at the edge of its rule.
TEST(PageChecks, NothingBrokenExactlyWhenEveryPageIsComplete)
{
    using Text = std::string MainFieldSet::*;
    // Pointers to members let one loop put each text into each plain field in turn.
    const Text fields[] = {&MainFieldSet::dfnWeight,
                           &MainFieldSet::dfnFactor_sum,
                           &MainFieldSet::dfnTempIn,
                           &MainFieldSet::dfnTempOut,
                           &MainFieldSet::dfnStartingDimension,
                           &MainFieldSet::dfnStartTemperature,
                           &MainFieldSet::dfnStartingDimensionShrink,
                           &MainFieldSet::dfnFinalDimensionSchrink,
                           &MainFieldSet::dfnPressure,
                           &MainFieldSet::dfnVolume};
    // The texts lie on and just past several bounds, include texts that are no number, and include
    // 1e400 and 1e-400, which a double cannot hold.
    const char* texts[] = {"",       "-",     "abc",   "1.000,5", "1e400",  "0",     "-0",
                           "1e-400", "0,5",   "1",     "10",      "10.01",  "13.99", "14",
                           "24",     "24.01", "-100",  "-100.5",  "250",    "250,1", "-196",
                           "-196.1", "20",    "99.97", "100,03",  "100.04", "100",   "999999"};
    std::vector<MainFieldSet> examples = {ShrinkageExample(), TempDiffExample()};
    // A CO2 variant at 16 bar with an outlet of -40 °C brings the CO2 rules into the examples.
    MainFieldSet co2 = ShrinkageExample();
    co2.cmbType = 1;
    co2.rbLIN = false;
    co2.rbCO2 = true;
    co2.dfnPressure = "16";
    co2.dfnTempOut = "-40";
    examples.push_back(co2);

    // The product and installation pages always count. The temperature page counts only with
    // cbShrinkage and the shrinkage page only with cbTempDiff, so an empty field of the other
    // calculation changes nothing.
    const auto check = [](const MainFieldSet& main, const std::string& what) {
        bool complete = CheckProductPage(main).complete && CheckInstallationPage(main).complete;
        if (main.cbShrinkage)
            complete = complete && CheckTemperaturePage(main).complete;
        if (main.cbTempDiff)
            complete = complete && CheckShrinkagePage(main).complete;
        const std::optional<FieldVerdict> broken = FirstRuleBroken(main);
        EXPECT_EQ(!broken.has_value(), complete)
            << what << (broken ? ": " + RuleBrokenMessage(*broken) : std::string());
    };
    // 2 marks × 3 examples × 28 texts × (10 fields + 3 rows × 3 cells) make 3192 checks.
    for (const char mark : {'.', ','}) {
        UnderMark under(mark);
        for (const MainFieldSet& example : examples) {
            for (const char* text : texts) {
                for (const Text field : fields) {
                    MainFieldSet main = example;
                    main.*field = text;
                    check(main, std::string(1, mark) + " field \"" + text + '"');
                }
                // Only rows 1 to 3 are spoiled. In the examples rows 1 and 2 are named and row 3
                // is not, so both kinds of row are covered.
                for (std::size_t row = 0; row < 3; ++row) {
                    for (auto rowField : {&MainFieldSet::dfnFactor, &MainFieldSet::dfnKrimp,
                                          &MainFieldSet::dfnWarmte}) {
                        MainFieldSet main = example;
                        (main.*rowField)[row] = text;
                        check(main, std::string(1, mark) + " row " + std::to_string(row + 1) +
                                        " \"" + text + '"');
                    }
                }
            }
        }
    }
}

TEST(ShareTotal, CountsTheNamedRowsAsTheBoxShowsThem)
{
    UnderMark mark(',');
    MainFieldSet main = WorkedExample();
    // Row 4 has no name, so its 50 is left out. The three named shares, read with either mark,
    // total 99,99, which is shown with the active comma mark and still adds up.
    main.dfsProd = {"A", "B", "C", "", "", "", "", ""};
    main.dfnFactor = {"33.33", "33,33", "33.33", "50", "0", "0", "0", "0"};
    const ShareTotal total = CalculateShareTotal(main);
    EXPECT_EQ(total.text, "99,99");
    EXPECT_TRUE(total.addsUp);

    // With no named row the total is 0, which does not add up.
    main.dfsProd = {};
    EXPECT_EQ(CalculateShareTotal(main).text, "0");
    EXPECT_FALSE(CalculateShareTotal(main).addsUp);
}

// The named rows' shares, the total the box shows and whether it adds up.
struct TotalCase {
    const char* name;
    std::vector<std::string> shares;
    const char* text; // under ","
    bool addsUp;
};

void PrintTo(const TotalCase& c, std::ostream* out)
{
    *out << c.name;
}

class ShareTotals : public testing::TestWithParam<TotalCase> {};

TEST_P(ShareTotals, AddAsTheBoxShowsThem)
{
    const TotalCase& c = GetParam();
    for (const char mark : {',', '.'}) {
        UnderMark under(mark);
        MainFieldSet main = WorkedExample();
        for (std::size_t i = 0; i < 8; ++i) {
            // The first shares.size() rows are named and hold the case's shares; the rest are
            // unnamed with share 0.
            main.dfsProd[i] = i < c.shares.size() ? "Steel" : "";
            main.dfnFactor[i] = i < c.shares.size() ? c.shares[i] : "0";
        }
        // The expected text is written with commas and turned to points for the run under the
        // point mark.
        std::string text = c.text;
        if (mark == '.')
            std::replace(text.begin(), text.end(), ',', '.');
        const ShareTotal total = CalculateShareTotal(main);
        EXPECT_EQ(total.text, text) << mark;
        EXPECT_EQ(total.addsUp, c.addsUp) << mark;
    }
}

// A total of 99.97 still adds up and 99.969 does not. A share that is no number adds nothing. Once
// the running total passes fifteen digits the added 1 is lost, so 1e15 + 1 - 1e15 + 100 ends at
// exactly 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShareTotals,
    testing::Values(TotalCase{"Whole", {"60", "40"}, "100", true},
                    TotalCase{"NoRow", {}, "0", false},
                    TotalCase{"Thirds", {"33.33", "33,33", "33.34"}, "100", true},
                    // 0.1 + 0.2 is not 0.3 as a double; the box holds 0,3.
                    TotalCase{"TenthsRoundedByTheBox", {"0.1", "0.2", "99.7"}, "100", true},
                    TotalCase{"LowestBound", {"99.96", "0.01"}, "99,97", true},
                    TotalCase{"BelowTheLowestBound", {"99.96", "0.009"}, "99,969", false},
                    TotalCase{"ShareThatIsNoNumberAddsNothing", {"60", "forty", "40"}, "100", true},
                    TotalCase{"NegativeShare", {"150", "-50"}, "100", true},
                    // Sixteen digits are more than the box shows.
                    TotalCase{"BeyondFifteenDigits", {"1e15", "1"}, "1E+15", false},
                    TotalCase{
                        "BeyondFifteenDigitsDropped", {"1e15", "1", "-1e15", "100"}, "100", true},
                    TotalCase{"FifteenDigits", {"99999999999999", "1"}, "100000000000000", false},
                    // A total past the largest number stops the adding where it was.
                    TotalCase{"TooLargeToHold", {"100", "1.7976931348623157e308"}, "100", false},
                    TotalCase{"TooLargeAfterAnother", {"1e308", "1e308"}, "1E+308", false}),
    [](const testing::TestParamInfo<TotalCase>& info) { return info.param.name; });

TEST(PageChecks, MessageNamesFieldTextAndRule)
{
    UnderMark mark('.');
    MainFieldSet main = ShrinkageExample();
    // The inlet holds a number far outside -100 to 250, so the message quotes the text and states
    // the bounds.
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
