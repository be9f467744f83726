// A job's fit from its keys: the dimensions it fills on each road, the line
// that names it, and the keys that make no fit, each with its reason.

#include "joining/fitline.h"
#include "joining/jobfit.h"
#include "support/undermark.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sets only the three class keys; the clearance and deviation keys stay empty.
FitKeys Classes(std::string nominal, std::string hole, std::string shaft)
{
    FitKeys keys;
    keys.nominal = std::move(nominal);
    keys.hole = std::move(hole);
    keys.shaft = std::move(shaft);
    return keys;
}

// mark is the decimal mark under which the fit is resolved. start, wanted and line are the texts
// expected with that mark.
struct FitCase {
    const char* name;
    char mark;
    FitKeys keys;
    const char* start;
    const char* wanted;
    const char* line;
};

void PrintTo(const FitCase& c, std::ostream* out)
{
    *out << c.name;
}

FitKeys WithClearance(FitKeys keys, std::string clearance)
{
    keys.clearance = std::move(clearance);
    return keys;
}

// Clears the shaft class, because a class and deviations given together are refused (see
// APartByClassAndByDeviations).
FitKeys TypedShaft(FitKeys keys, std::string upper, std::string lower)
{
    keys.shaft.clear();
    keys.shaftUpper = std::move(upper);
    keys.shaftLower = std::move(lower);
    return keys;
}

class JobFitFills : public testing::TestWithParam<FitCase> {};

TEST_P(JobFitFills, TheDimensionsAndTheLine)
{
    const FitCase& c = GetParam();
    // The same fit gives "50.059" under '.' and "50,059" under ',', so c.mark decides how the
    // texts are written.
    UnderMark mark(c.mark);
    const JobFitResult result = ResolveJobFit(c.keys);
    ASSERT_TRUE(result.fit) << result.refusal;
    EXPECT_EQ(StartingDimensionText(*result.fit), c.start);
    EXPECT_EQ(WantedFinalDimensionText(*result.fit), c.wanted);
    EXPECT_EQ(FitLine(*result.fit), c.line);
}

// start is the nominal size plus the shaft's upper deviation: 50 + 0.059, 40 − 0.009 = 39.991, and
// 60 + 0.021 for the typed +21 µm. wanted is the nominal size minus the joining clearance, which
// by default is 0.001 × nominal (50 − 0.050 = 49.95, 25 − 0.025 = 24.975). A clearance typed as
// "0,03" under '.' replaces the default and gives 49.97. When part of the interference range is
// negative the line says "transition"; when all of it is negative it says "clearance".
INSTANTIATE_TEST_SUITE_P(
    Table, JobFitFills,
    testing::Values(
        FitCase{"H7_s6_at_50", '.', Classes("50", "H7", "s6"), "50.059", "49.95",
                "Ø50 H7/s6 · interference 0.018 to 0.059 mm · joining clearance 0.050 mm"},
        FitCase{"comma_mark", ',', Classes("50", "H7", "s6"), "50,059", "49,95",
                "Ø50 H7/s6 · interference 0,018 to 0,059 mm · joining clearance 0,050 mm"},
        FitCase{"own_clearance", '.', WithClearance(Classes("50", "H7", "s6"), "0,03"), "50.059",
                "49.97",
                "Ø50 H7/s6 · interference 0.018 to 0.059 mm · joining clearance 0.030 mm"},
        FitCase{"half_micrometres", '.', Classes("25", "H7", "js6"), "25.0065", "24.975",
                "Ø25 H7/js6 · transition, interference -0.0275 to 0.0065 mm · joining clearance "
                "0.025 mm"},
        FitCase{"clearance_fit", '.', Classes("40", "H7", "g6"), "39.991", "39.96",
                "Ø40 H7/g6 · clearance 0.009 to 0.050 mm · joining clearance 0.040 mm"},
        FitCase{"bearing_seat_typed", '.', TypedShaft(Classes("60", "H7", ""), "21", "2"),
                "60.021", "59.94",
                "Ø60 H7 / +21/+2 µm · transition, interference -0.028 to 0.021 mm · joining "
                "clearance 0.060 mm"}));

struct RefusalCase {
    const char* name;
    FitKeys keys;
    const char* refusal;
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.name;
}

// Takes a pointer to a member so that one table row can empty any single key.
FitKeys Without(FitKeys keys, std::string FitKeys::*key)
{
    keys.*key = {};
    return keys;
}

class JobFitRefuses : public testing::TestWithParam<RefusalCase> {};

TEST_P(JobFitRefuses, WithTheReason)
{
    const RefusalCase& c = GetParam();
    UnderMark mark('.');
    const JobFitResult result = ResolveJobFit(c.keys);
    EXPECT_FALSE(result.fit);
    EXPECT_EQ(result.refusal, c.refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Table, JobFitRefuses,
    testing::Values(
        RefusalCase{"no_nominal", Without(Classes("50", "H7", "s6"), &FitKeys::nominal),
                    "the fit needs fitNominal, its nominal size in mm"},
        RefusalCase{"nominal_no_number", Classes("fifty", "H7", "s6"),
                    "fitNominal is no number: \"fifty\""},
        RefusalCase{"no_hole", Classes("50", "", "s6"),
                    "the fit needs fitHole, or fitHoleUpper and fitHoleLower"},
        RefusalCase{"no_shaft", Classes("50", "H7", ""),
                    "the fit needs fitShaft, or fitShaftUpper and fitShaftLower"},
        RefusalCase{"lower_missing", TypedShaft(Classes("50", "H7", ""), "59", ""),
                    "fitShaftUpper needs fitShaftLower"},
        RefusalCase{"negative_clearance", WithClearance(Classes("50", "H7", "s6"), "-0.01"),
                    "fitClearance is below 0: \"-0.01\""}));

TEST(JobFitRefuses, APartByClassAndByDeviations)
{
    FitKeys keys = Classes("50", "H7", "s6");
    keys.shaftUpper = "59";
    keys.shaftLower = "43";
    EXPECT_EQ(ResolveJobFit(keys).refusal,
              "fitShaft and fitShaftUpper/fitShaftLower cannot both be given: a part takes its "
              "class or its deviations");
}

// Only the start of the refusal is checked; the reason after "shaft: " is left to whatever
// supplies the class.
TEST(JobFitRefuses, AClassTheStandardDoesNotGiveNamesThePart)
{
    const JobFitResult result = ResolveJobFit(Classes("50", "H7", "s19"));
    EXPECT_FALSE(result.fit);
    EXPECT_TRUE(result.refusal.starts_with("the fit is refused: shaft: ")) << result.refusal;
}

// The shrinkage road fills only dfnStartingDimension. The temperature-difference road fills its
// own start dimension and the wanted final dimension, and leaves dfnStartingDimension empty.
TEST(JobFitFills, OnlyTheDimensionsOfTheRoad)
{
    UnderMark mark('.');
    const JobFitResult result = ResolveJobFit(Classes("50", "H7", "s6"));
    ASSERT_TRUE(result.fit);

    MainFieldSet shrinkage;
    shrinkage.cbShrinkage = true;
    FillDimensions(*result.fit, shrinkage);
    EXPECT_EQ(shrinkage.dfnStartingDimension, "50.059");
    EXPECT_EQ(shrinkage.dfnStartingDimensionShrink, "");
    EXPECT_EQ(shrinkage.dfnFinalDimensionSchrink, "");

    MainFieldSet tempDiff;
    tempDiff.cbTempDiff = true;
    FillDimensions(*result.fit, tempDiff);
    EXPECT_EQ(tempDiff.dfnStartingDimension, "");
    EXPECT_EQ(tempDiff.dfnStartingDimensionShrink, "50.059");
    EXPECT_EQ(tempDiff.dfnFinalDimensionSchrink, "49.95");
}

TEST(JobFitKeys, GoBetweenTheFieldsAndOneValue)
{
    FitKeys keys = TypedShaft(Classes("50", "H7", ""), "59", "43");
    keys.clearance = "0.04";
    MainFieldSet fields;
    // A default MainFieldSet has no fit. After PutFitKeys it does, and FitKeysOf gives back the
    // very keys that were put in.
    EXPECT_FALSE(HasFit(fields));
    PutFitKeys(keys, fields);
    EXPECT_TRUE(HasFit(fields));
    EXPECT_EQ(fields.fitShaftLower, "43");
    EXPECT_EQ(FitKeysOf(fields), keys);
}

} // namespace
