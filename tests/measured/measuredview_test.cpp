// What the results window shows of a measured opinion.

#include "measured/measuredview.h"
#include "support/undermark.h"

#include <gtest/gtest.h>

namespace {

// Builds a shrinkage opinion whose heat, nitrogen and basis are fixed, so each test varies only
// the measured final dimension; the tip texts expected below are assembled from these values.
MeasuredOpinion ShrinkageOpinion(std::string final)
{
    MeasuredOpinion opinion;
    opinion.bShrinkage = true;
    opinion.dfnShrink = std::move(final);
    opinion.dfnHeat = "243.457";
    opinion.dfnNitrogen = "1.537";
    opinion.basis = "6061-T6 curve";
    return opinion;
}

// The result fields as the window shows them; the temperature defaults to -196 because most cases
// concern only dimensions.
ResultFieldSet Shown(std::string start, std::string final, std::string temperature = "-196")
{
    ResultFieldSet results;
    results.dfnStartDimension = std::move(start);
    results.dfnShrink = std::move(final);
    results.dfnTempDiff = std::move(temperature);
    return results;
}

TEST(MeasuredView, TipsNameTheFigureAndItsCurves)
{
    // The expected texts use '.' as the decimal mark, so the view is built under that mark.
    UnderMark mark('.');
    const MeasuredView view = MeasuredViewOf(ShrinkageOpinion("99.611"), Shown("100", "99.518"));
    EXPECT_EQ(view.dfnShrinkTip, "Measured cryogenic data, 6061-T6 curve: 99.611 mm");
    EXPECT_EQ(view.dfnHeatTip, "Measured cryogenic data, 6061-T6 curve: 243.457 kJ");
    EXPECT_EQ(view.dfnNitrogenTip, "Measured cryogenic data, 6061-T6 curve: 1.537 kg LIN / piece");
    // A shrinkage opinion carries no temperature or CO2 figure, so those tips stay empty.
    EXPECT_EQ(view.dfnTempDiffTip, "");
    EXPECT_EQ(view.dfnCO2Tip, "");
}

TEST(MeasuredView, MissingFiguresShowTheNote)
{
    MeasuredOpinion opinion = ShrinkageOpinion("99.838");
    opinion.dfnHeat.clear();
    opinion.dfnNitrogen.clear();
    opinion.note = "no measured enthalpy for Ti-6Al-4V Grade 5 (3.7165)";
    const MeasuredView view = MeasuredViewOf(opinion, Shown("100", "99.824"));
    // With a figure missing, the tip drops the basis and shows the note, and both missing figures
    // get the same text.
    EXPECT_EQ(view.dfnHeatTip,
              "Measured cryogenic data: no measured enthalpy for Ti-6Al-4V Grade 5 (3.7165)");
    EXPECT_EQ(view.dfnNitrogenTip, view.dfnHeatTip);
    // No line, because the gap is small: the shown shrinkage is 100 - 99.824 = 0.176, a tenth of
    // that is 0.0176, and the measured 99.838 differs from the shown figure by only 0.014.
    EXPECT_EQ(view.line, "");
}

// One row of the table: the mode, the measured figure, the shown fields and the line expected,
// where an empty line means none is shown.
struct LineCase {
    const char* what;
    bool shrinkage;
    const char* measured; // final dimension or final temperature
    ResultFieldSet shown;
    const char* line;
};

// Names a failing case by its label instead of the bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.what;
}

class MeasuredLine : public testing::TestWithParam<LineCase> {};

TEST_P(MeasuredLine, ShowsOnlyAFarFigure)
{
    UnderMark mark('.');
    const LineCase& c = GetParam();
    MeasuredOpinion opinion;
    opinion.bShrinkage = c.shrinkage;
    (c.shrinkage ? opinion.dfnShrink : opinion.dfnTempDiff) = c.measured;
    EXPECT_EQ(MeasuredViewOf(opinion, c.shown).line, c.line);
}

// Dimensions are compared against a tenth of the shown change, and temperatures against 5 K, a gap
// of exactly 5 K showing nothing: -116 against -111 gives no line, while -105 does. Growth works
// the same way: 100.05 against 100.1 differs by 0.05, more than a tenth of 0.1.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeasuredLine,
    testing::Values(
        LineCase{"aluminium shrinks less", true, "99.611", Shown("100", "99.518"),
                 "Measured data: 99.611 mm — less shrinkage than shown"},
        LineCase{"more shrinkage", true, "99.4", Shown("100", "99.518"),
                 "Measured data: 99.4 mm — more shrinkage than shown"},
        // A tenth of 0.482 mm is 0.0482 mm.
        LineCase{"within a tenth", true, "99.566", Shown("100", "99.518"), ""},
        LineCase{"just beyond a tenth", true, "99.567", Shown("100", "99.518"),
                 "Measured data: 99.567 mm — less shrinkage than shown"},
        LineCase{"a part that grows", true, "100.05", Shown("100", "100.1"),
                 "Measured data: 100.05 mm — less growth than shown"},
        LineCase{"no change at all", true, "100", Shown("100", "100"), ""},
        LineCase{"no measured figure", true, "", Shown("100", "99.518"), ""},
        LineCase{"colder by 15 K", false, "-126", Shown("100", "99.7", "-111"),
                 "Measured data: -126 °C — colder than shown"},
        LineCase{"within 5 K", false, "-116", Shown("100", "99.7", "-111"), ""},
        LineCase{"warmer by 6 K", false, "-105", Shown("100", "99.7", "-111"),
                 "Measured data: -105 °C — warmer than shown"}));

} // namespace
