// Whether the part goes in: the run's answer and the measured data's, from
// results as the run leaves them, and the whole road for Ø50 H7/s6 in C45.

#include "../measured/shippeddata.h"

#include "engine/calculation.h"
#include "engine/remarks.h"
#include "joining/joining.h"
#include "support/undermark.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Ø50 H7/s6 with the shop's joining clearance of 0.001 × 50.
constexpr JoiningFit kH7s6{50.059, 50.0, 0.05};

// Builds results as a run leaves them, with the remark and its colour agreeing with success.
ResultFieldSet Verdict(bool success, std::string finalTemperature, std::string finalDimension = {})
{
    ResultFieldSet results;
    results.dfnTempDiff = std::move(finalTemperature);
    results.dfnShrink = std::move(finalDimension);
    results.dfsRemark = success ? remarks::kSuccessful : remarks::kFailed;
    results.dfsRemarkColour = success ? TextColour::Green : TextColour::Red;
    return results;
}

// Sets exactly one of the two road flags and exactly one of the two gas flags; cmbType picks the
// installation.
MainFieldSet Road(bool shrinkage, int cmbType = 0, bool co2 = false)
{
    MainFieldSet main;
    main.cbShrinkage = shrinkage;
    main.cbTempDiff = !shrinkage;
    main.cmbType = cmbType;
    main.rbCO2 = co2;
    main.rbLIN = !co2;
    return main;
}

// stopped marks a run that did not finish. clearance is set only when a final dimension gives one,
// as on the shrinkage road.
struct RunCase {
    const char* name;
    char mark;
    MainFieldSet main;
    ResultFieldSet results;
    bool stopped;
    bool joins;
    std::optional<double> clearance;
    const char* words;
};

void PrintTo(const RunCase& c, std::ostream* out)
{
    *out << c.name;
}

class RunJoining : public testing::TestWithParam<RunCase> {};

TEST_P(RunJoining, AnswersFromTheRunsResults)
{
    const RunCase& c = GetParam();
    UnderMark mark(c.mark);
    const JoiningAnswer answer = JoiningOfRun(kH7s6, c.main, c.results, c.stopped);
    // Every case expects an answer, even a stopped run, which then gives no words and no join.
    EXPECT_TRUE(answer.bAnswered);
    EXPECT_EQ(answer.bJoins, c.joins);
    EXPECT_EQ(answer.clearanceAtJoining, c.clearance);
    EXPECT_EQ(answer.words, c.words);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunJoining,
    testing::Values(
        RunCase{"temperature_difference_succeeds", '.', Road(false), Verdict(true, "-179"), false,
                true, std::nullopt, ""},
        RunCase{"installation_too_warm", '.', Road(false), Verdict(false, "-205"), false, false,
                std::nullopt,
                "Will not go in: this installation does not reach the -205 °C needed."},
        RunCase{"clearance_short", '.', Road(true), Verdict(true, "-196", "49.988"), false, false,
                0.012,
                "Will not go in: the clearance at joining is 0.012 mm, short of the 0.050 mm "
                "wanted."},
        RunCase{"clearance_short_comma", ',', Road(true), Verdict(true, "-196", "49,988"), false,
                false, 0.012,
                "Will not go in: the clearance at joining is 0,012 mm, short of the 0,050 mm "
                "wanted."},
        RunCase{"clearance_just_enough", '.', Road(true), Verdict(true, "-196", "49.95"), false,
                true, 0.05, ""},
        RunCase{"clearance_ample", '.', Road(true), Verdict(true, "-196", "49.871"), false, true,
                0.129, ""},
        RunCase{"shrinkage_below_the_installation", '.', Road(true, 1), Verdict(false, "-80", "49.9"),
                false, false, 0.1,
                "Will not go in: this installation does not reach the -80 °C needed."},
        RunCase{"stopped_run_says_nothing", '.', Road(true), Verdict(false, "", ""), true, false,
                std::nullopt, ""}));

struct MeasuredCase {
    const char* name;
    MainFieldSet main;
    ResultFieldSet results;
    MeasuredOpinion opinion;
    bool answered;
    bool joins;
    std::optional<double> clearance;
    const char* words;
};

void PrintTo(const MeasuredCase& c, std::ostream* out)
{
    *out << c.name;
}

// Puts the figure in dfnShrink on the shrinkage road and in dfnTempDiff otherwise, matching the
// field each road reads.
MeasuredOpinion Measured(bool shrinkage, std::string figure, bool notReached = false)
{
    MeasuredOpinion opinion;
    opinion.bShrinkage = shrinkage;
    (shrinkage ? opinion.dfnShrink : opinion.dfnTempDiff) = std::move(figure);
    opinion.bFinalNotReached = notReached;
    return opinion;
}

class MeasuredJoining : public testing::TestWithParam<MeasuredCase> {};

TEST_P(MeasuredJoining, AnswersFromTheMeasuredFigures)
{
    const MeasuredCase& c = GetParam();
    UnderMark mark('.');
    const JoiningAnswer answer = JoiningOfMeasured(kH7s6, c.main, c.results, c.opinion);
    EXPECT_EQ(answer.bAnswered, c.answered);
    EXPECT_EQ(answer.bJoins, c.joins);
    EXPECT_EQ(answer.clearanceAtJoining, c.clearance);
    EXPECT_EQ(answer.words, c.words);
}

// Measured 49.97 gives 50.0 − 49.97 = 0.030, short of 0.050. Without a measured figure there is no
// answer at all. On the temperature-difference road, -196 still joins in the bath, while cmbType 1
// stops at -60 °C, or at -40 °C with CO2, so -70 and -41 fail. The words give the wanted dimension
// with three decimals, 49.950.
INSTANTIATE_TEST_SUITE_P(
    Table, MeasuredJoining,
    testing::Values(
        MeasuredCase{"measured_clearance_short", Road(true), Verdict(true, "-196", "49.871"),
                     Measured(true, "49.97"), true, false, 0.03,
                     "Measured data: will not go in: the clearance at joining is 0.030 mm, short "
                     "of the 0.050 mm wanted."},
        MeasuredCase{"measured_clearance_enough", Road(true), Verdict(true, "-196", "49.871"),
                     Measured(true, "49.9"), true, true, 0.1, ""},
        MeasuredCase{"no_measured_dimension", Road(true), Verdict(true, "-196", "49.871"),
                     Measured(true, ""), false, false, std::nullopt, ""},
        MeasuredCase{"reached_in_the_bath", Road(false), Verdict(true, "-179"),
                     Measured(false, "-190"), true, true, std::nullopt, ""},
        MeasuredCase{"reached_at_the_bath_limit", Road(false), Verdict(true, "-179"),
                     Measured(false, "-196"), true, true, std::nullopt, ""},
        MeasuredCase{"colder_than_the_freezer", Road(false, 1), Verdict(true, "-55"),
                     Measured(false, "-70"), true, false, std::nullopt,
                     "Measured data: will not go in: 49.950 mm is not reached above -60 °C."},
        MeasuredCase{"colder_than_the_co2_freezer", Road(false, 1, true), Verdict(true, "-35"),
                     Measured(false, "-41"), true, false, std::nullopt,
                     "Measured data: will not go in: 49.950 mm is not reached above -40 °C."},
        MeasuredCase{"not_reached_in_the_measured_range", Road(false), Verdict(true, "-179"),
                     Measured(false, "", true), true, false, std::nullopt,
                     "Measured data: will not go in: 49.950 mm is not reached above -196 °C."},
        MeasuredCase{"no_measured_data", Road(false), Verdict(true, "-179"), Measured(false, ""),
                     false, false, std::nullopt, ""}));

// The road a new user takes: C45, Ø50 H7/s6, a liquid nitrogen bath. The
// calculation finds a temperature the bath reaches; the measured data say
// the shaft never gets small enough.
TEST(JoiningRoad, H7s6InC45GoesInByTheCalculationButNotByTheMeasuredData)
{
    UnderMark mark('.');
    MainFieldSet main = Road(false);
    // Every row is set to "0" first, so only row 1 carries a material.
    main.dfnFactor.fill("0");
    main.dfnKrimp.fill("0");
    main.dfnDens.fill("0");
    main.dfnWarmte.fill("0");
    main.dfsProd[0] = "C45 (1.0503)";
    main.dfnFactor[0] = "100";
    main.dfnKrimp[0] = "11.5";
    main.dfnDens[0] = "7850";
    main.dfnWarmte[0] = "0.46";
    main.dfnWeight = "1500";
    main.dfnPressure = "2";
    main.dfnVolume = "900";
    main.dfnStartTemperature = "20";
    main.dfnStartingDimensionShrink = "50.059";
    main.dfnFinalDimensionSchrink = "49.95";
    // The JoiningFit constant gives the same two dimensions that are typed into the fields above,
    // so both answers judge the same fit.
    EXPECT_DOUBLE_EQ(kH7s6.StartingDimension(), 50.059);
    EXPECT_DOUBLE_EQ(kH7s6.WantedFinalDimension(), 49.95);

    ResultFieldSet results = ResultFieldSet::AfterLoad(false);
    // RunCalculation returns an empty optional when the run goes through.
    ASSERT_FALSE(RunCalculation(main, results).has_value());
    // The opinion is built from the shipped materials and measured data, not from the run's
    // results.
    const MeasuredOpinion opinion =
        MeasuredOpinionOf(main, false, ShippedMaterials(), ShippedMeasuredData());

    const JoiningAnswer run = JoiningOfRun(kH7s6, main, results, false);
    const JoiningAnswer measured = JoiningOfMeasured(kH7s6, main, results, opinion);
    EXPECT_TRUE(run.bJoins) << results.dfsRemark;
    EXPECT_TRUE(measured.bAnswered);
    EXPECT_FALSE(measured.bJoins);
    EXPECT_EQ(run.words, "");
    EXPECT_EQ(measured.words,
              "Measured data: will not go in: 49.950 mm is not reached above -196 °C.");
}

} // namespace
