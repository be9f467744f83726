// The curve's points: which outlets, from which run, and what a run that
// stops or fails its verdict leaves.

#include "curve/curve.h"
#include "curve/curvefile.h"
#include "curve/curvereadout.h"
#include "joining/jobfit.h"
#include "measured/shippeddata.h"
#include "support/undermark.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// A 100 mm 6061-T6 part of 1500 g in a LIN bath, on the chosen road.
MainFieldSet Aluminium(bool shrinkage)
{
    MainFieldSet main;
    main.dfsProd[0] = "6061-T6";
    main.dfnFactor[0] = "100";
    main.dfnKrimp[0] = "23.6";
    main.dfnWarmte[0] = "0.896";
    main.dfnWeight = "1500";
    main.cbShrinkage = shrinkage;
    main.cbTempDiff = !shrinkage;
    main.dfnTempIn = "20";
    main.dfnTempOut = "-196";
    main.dfnStartingDimension = "100";
    main.dfnStartTemperature = "20";
    main.dfnStartingDimensionShrink = "100";
    main.dfnFinalDimensionSchrink = "99.7";
    main.dfnPressure = "2";
    main.dfnVolume = "900";
    return main;
}

CurveOutcome Build(const MainFieldSet& main)
{
    return BuildCurve(main, ShippedMaterials(), ShippedMeasuredData());
}

std::vector<std::string> Temperatures(const CurveData& curve)
{
    std::vector<std::string> texts;
    for (const CurvePoint& point : curve.points)
        texts.push_back(point.temperatureText);
    return texts;
}

struct OutletRow {
    const char* name;
    bool shrinkage;
    const char* field; // changed from the aluminium part
    const char* text;
    std::size_t count;
    std::vector<std::string> first; // the first few outlets
    std::vector<std::string> last;  // the last few
    const char* run;                // the run's own temperature as shown
};

void PrintTo(const OutletRow& row, std::ostream* out)
{
    *out << row.name;
}

class CurveOutlets : public testing::TestWithParam<OutletRow> {};

void Set(MainFieldSet& main, const std::string& field, const std::string& text)
{
    if (field == "dfnTempOut")
        main.dfnTempOut = text;
    else if (field == "dfnTempIn")
        main.dfnTempIn = text;
    else if (field == "dfnStartTemperature")
        main.dfnStartTemperature = text;
    else if (field == "dfnFinalDimensionSchrink")
        main.dfnFinalDimensionSchrink = text;
}

TEST_P(CurveOutlets, EveryWholeDegreeAndTheRunsOwn)
{
    UnderMark mark('.');
    const OutletRow& row = GetParam();
    MainFieldSet main = Aluminium(row.shrinkage);
    Set(main, row.field, row.text);
    const CurveOutcome outcome = Build(main);
    ASSERT_TRUE(outcome.curve) << outcome.error->message;
    const CurveData& curve = *outcome.curve;
    const std::vector<std::string> texts = Temperatures(curve);
    EXPECT_EQ(texts.size(), row.count);
    ASSERT_GE(texts.size(), row.first.size() + row.last.size());
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + row.first.size()), row.first);
    EXPECT_EQ(std::vector<std::string>(texts.end() - row.last.size(), texts.end()), row.last);
    EXPECT_EQ(curve.runTemperatureText, row.run);
    for (std::size_t i = 1; i < curve.points.size(); ++i)
        EXPECT_LT(curve.points[i].temperature, curve.points[i - 1].temperature) << texts[i];
}

INSTANTIATE_TEST_SUITE_P(
    Roads, CurveOutlets,
    testing::Values(
        OutletRow{"FromTwentyToLiquidNitrogen", true, "dfnTempOut", "-196", 217,
                  {"20", "19"}, {"-195", "-196"}, "-196"},
        OutletRow{"OutletBetweenWholeDegrees", true, "dfnTempOut", "-150.5", 218,
                  {"20"}, {"-196"}, "-150.5"},
        OutletRow{"InletBetweenWholeDegrees", true, "dfnTempIn", "20.5", 218,
                  {"20.5", "20", "19"}, {"-196"}, "-196"},
        OutletRow{"NeededTemperatureOnTheWayDown", false, "dfnFinalDimensionSchrink", "99.7", 217,
                  {"20"}, {"-196"}, "-111"},
        // Wanting it larger needs warming: the curve reaches up to it.
        OutletRow{"NeededTemperatureAboveTheStart", false, "dfnFinalDimensionSchrink", "100.1",
                  259, {"62", "61"}, {"-196"}, "62"},
        // Beyond what any installation reaches: the curve goes on to it.
        OutletRow{"NeededTemperatureBelowLiquidNitrogen", false, "dfnFinalDimensionSchrink",
                  "99.4", 272, {"20"}, {"-250", "-251"}, "-251"}),
    [](const testing::TestParamInfo<OutletRow>& info) { return std::string(info.param.name); });

TEST(Curve, EachPointIsTheRunAtThatOutlet)
{
    UnderMark mark(',');
    const CurveOutcome outcome = Build(Aluminium(true));
    ASSERT_TRUE(outcome.curve);
    const CurveData& curve = *outcome.curve;
    ASSERT_EQ(curve.points.size(), 217u);
    // The run's own figures at its own outlet, as the results window shows
    // them; the measured opinion's where the README has them.
    const CurvePoint& last = curve.points.back();
    EXPECT_EQ(last.dimension.text, "99,518");
    EXPECT_EQ(last.measuredDimension.text, "99,611");
    EXPECT_EQ(curve.points.front().dimension.text, "100");
    EXPECT_EQ(curve.points.front().energy.text, "0");
    EXPECT_TRUE(curve.bMeasured);
    EXPECT_EQ(curve.measuredBasis, "6061-T6 curve");
    ASSERT_TRUE(curve.installation);
    EXPECT_EQ(curve.installation->lowest, -196);
    EXPECT_FALSE(curve.bVerdictRed);
    EXPECT_TRUE(curve.levels.empty());
}

TEST(Curve, TheWantedDimensionIsALevelOnTheTemperatureDifferenceRoad)
{
    UnderMark mark('.');
    const CurveOutcome outcome = Build(Aluminium(false));
    ASSERT_TRUE(outcome.curve);
    ASSERT_EQ(outcome.curve->levels.size(), 1u);
    EXPECT_EQ(outcome.curve->levels[0].text, "99.7");
    EXPECT_DOUBLE_EQ(outcome.curve->levels[0].dimension, 99.7);
    EXPECT_FALSE(outcome.curve->bShrinkage);
}

TEST(Curve, AFitHoldsThePartAgainstItsBoreAndTheBoreLessTheClearance)
{
    UnderMark mark(',');
    // A C45 shaft of Ø50 H7/s6, the dimensions filled from the fit as the
    // Fit dialog fills them: 50.059 mm cooled to 50 - 0.05 mm.
    for (const bool shrinkage : {false, true}) {
        MainFieldSet main = Aluminium(shrinkage);
        main.dfsProd[0] = "C45 (1.0503)";
        main.dfnKrimp[0] = "11,5";
        main.dfnWarmte[0] = "0,46";
        main.fitNominal = "50";
        main.fitHole = "H7";
        main.fitShaft = "s6";
        const JobFitResult fit = ResolveJobFit(FitKeysOf(main));
        ASSERT_TRUE(fit.fit) << fit.refusal;
        FillDimensions(*fit.fit, main);
        const CurveOutcome outcome = Build(main);
        ASSERT_TRUE(outcome.curve) << outcome.error->message;
        const std::vector<CurveLevel>& levels = outcome.curve->levels;
        ASSERT_EQ(levels.size(), 2u);
        EXPECT_EQ(levels[0].label, "Smallest bore");
        EXPECT_EQ(levels[0].text, "50,000");
        EXPECT_TRUE(levels[0].bBore);
        EXPECT_EQ(levels[1].label, "Smallest bore less joining clearance");
        EXPECT_EQ(levels[1].text, "49,950");
        EXPECT_DOUBLE_EQ(levels[1].dimension, 49.95);
        EXPECT_FALSE(levels[1].bBore);
    }
}

TEST(Curve, ARedVerdictStillHasItsCurve)
{
    UnderMark mark('.');
    MainFieldSet main = Aluminium(true);
    main.cmbType = 1;
    main.rbLIN = false;
    main.rbCO2 = true;
    main.dfnPressure = "16";
    main.dfnTempOut = "-80";
    const CurveOutcome outcome = Build(main);
    ASSERT_TRUE(outcome.curve);
    EXPECT_TRUE(outcome.curve->bVerdictRed);
    ASSERT_TRUE(outcome.curve->installation);
    EXPECT_EQ(outcome.curve->installation->lowest, -40);
    EXPECT_STREQ(outcome.curve->installation->name, "CO2 batch freezer");
    EXPECT_EQ(outcome.curve->points.size(), 217u);
}

TEST(Curve, ARunThatStopsHasNone)
{
    UnderMark mark('.');
    MainFieldSet main = Aluminium(true);
    main.dfnWeight = "heavy";
    const CurveOutcome outcome = Build(main);
    EXPECT_FALSE(outcome.curve);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->fieldName, "dfnWeight");
}

TEST(Curve, AMaterialWithoutMeasuredDataHasNoMeasuredFigures)
{
    UnderMark mark('.');
    MainFieldSet main = Aluminium(true);
    main.dfsProd[0] = "CuZn39Pb3 (CW614N)";
    main.dfnKrimp[0] = "20.9";
    main.dfnWarmte[0] = "0.38";
    const CurveOutcome outcome = Build(main);
    ASSERT_TRUE(outcome.curve);
    EXPECT_FALSE(outcome.curve->bMeasured);
    EXPECT_EQ(outcome.curve->measuredNote, "no measured data for CuZn39Pb3 (CW614N)");
    for (const CurvePoint& point : outcome.curve->points) {
        EXPECT_TRUE(point.dimension.Had());
        EXPECT_FALSE(point.measuredDimension.Had());
        EXPECT_FALSE(point.measuredEnergy.Had());
    }
}

TEST(CurveReadout, NamesTheNearestPointUnderEitherMark)
{
    for (const char decimal : {'.', ','}) {
        UnderMark mark(decimal);
        const CurveOutcome outcome = Build(Aluminium(true));
        ASSERT_TRUE(outcome.curve);
        const std::string text = CurveReadout(*outcome.curve, -195.8);
        const std::string expected = decimal == '.'
                                         ? "-196 °C: calculated 99.518 mm, 290.304 kJ; measured "
                                           "99.611 mm, 243.457 kJ"
                                         : "-196 °C: calculated 99,518 mm, 290,304 kJ; measured "
                                           "99,611 mm, 243,457 kJ";
        EXPECT_EQ(text, expected);
        EXPECT_EQ(CurveReadout(CurveData{}, 0), "");
    }
}

TEST(CurveFile, KindByTheSuffixInAnyCase)
{
    EXPECT_EQ(CurveFileKindOf("points.csv"), CurveFileKind::Csv);
    EXPECT_EQ(CurveFileKindOf("C:\\out\\Curve.PNG"), CurveFileKind::Png);
    EXPECT_EQ(CurveFileKindOf("a.Svg"), CurveFileKind::Svg);
    EXPECT_EQ(CurveFileKindOf("/tmp/x.pdf"), CurveFileKind::Pdf);
    EXPECT_FALSE(CurveFileKindOf("curve.txt"));
    EXPECT_FALSE(CurveFileKindOf("pdf"));
    EXPECT_FALSE(CurveFileKindOf("curve.pdf.bak"));
    EXPECT_FALSE(CurveFileKindOf(""));
}

} // namespace
