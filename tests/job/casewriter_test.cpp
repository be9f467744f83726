/*
 * Checks that CaseFileText and ParseCaseFile are inverses of each other for whole jobs, field by
 * field, and down to the exact bytes when a job is saved a second time. It also pins the file's
 * layout: the header line, LF endings, rows and keys in table order, escaped line breaks and
 * backslashes, and numbers written with a point. A fit's keys are written in place of the
 * dimensions the fit fills, and a case whose fit keys clash is refused with a line number and a
 * message. Values compares jobs through JobFieldTable, and ReadBack does a save followed by a
 * load.
 */
#include "job/casefile.h"
#include "job/casewriter.h"
#include "joining/jobfit.h"
#include "numbertext/numbertext.h"
#include "job/escape.h"
#include "job/jobfields.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every field's value as a case file holds it, for comparing whole jobs.
std::vector<std::string> Values(const MainFieldSet& fields)
{
    // Builds one "key=value" string per table entry, in table order, so a failing EXPECT_EQ on two
    // of these vectors shows the key that differs.
    std::vector<std::string> values;
    for (const JobField& field : JobFieldTable())
        values.push_back(field.key + "=" + field.Get(fields));
    return values;
}

// Writes the job and parses that text straight back; callers check read.error before trusting
// read.fields.
CaseFile ReadBack(const MainFieldSet& fields)
{
    return ParseCaseFile(CaseFileText(fields));
}

// value is the text as held in the job; written is the text AppendEscaped must produce for it;
// name becomes the test's name.
struct EscapeCase {
    const char* name;
    const char* value;
    const char* written;
};

// Gives gtest a printer for the case, so a failure shows the case's name rather than the bytes of
// the struct.
void PrintTo(const EscapeCase& c, std::ostream* out)
{
    *out << c.name;
}

class EscapeRule : public testing::TestWithParam<EscapeCase> {};

// Checks the escape rule on its own, then through a whole file in two text fields, so the reader's
// unescaping is also covered.
TEST_P(EscapeRule, WritesOneLineAndReadsBackTheSame)
{
    const EscapeCase& c = GetParam();
    std::string written;
    AppendEscaped(written, c.value);
    EXPECT_EQ(written, c.written);
    EXPECT_EQ(Unescaped(written), c.value);

    MainFieldSet job = DefaultCaseFields();
    job.cbShrinkage = true;
    job.dfProject = c.value;
    job.dfsNaam = c.value;
    const CaseFile read = ReadBack(job);
    // The streamed message is only evaluated when the assertion fails, which is exactly when
    // read.error is set and can be dereferenced.
    ASSERT_FALSE(read.error) << read.error->line << ": " << read.error->message;
    EXPECT_EQ(read.fields.dfProject, c.value);
    EXPECT_EQ(read.fields.dfsNaam, c.value);
}

// A line break is written as backslash plus letter, so a value always stays on one line. A
// backslash is doubled, so a typed backslash followed by n reads back as those two characters and
// not as a break. Blanks and '#' are written unchanged, so the reader does not trim values and
// does not treat a '#' inside a value as a comment.
INSTANTIATE_TEST_SUITE_P(
    Values, EscapeRule,
    testing::Values(EscapeCase{"Plain", "Pump shaft = 2", "Pump shaft = 2"},
                    EscapeCase{"TwoLines", "first\nsecond", "first\\nsecond"},
                    EscapeCase{"WindowsLines", "a\r\nb\r\n", "a\\r\\nb\\r\\n"},
                    EscapeCase{"LoneReturn", "a\rb", "a\\rb"},
                    EscapeCase{"Backslash", "C:\\new\\temp", "C:\\\\new\\\\temp"},
                    EscapeCase{"BackslashN", "\\n is no line", "\\\\n is no line"},
                    EscapeCase{"TrailingBackslash", "ends in \\", "ends in \\\\"},
                    EscapeCase{"Blanks", "  kept  ", "  kept  "},
                    EscapeCase{"Hash", "# not a comment", "# not a comment"}),
    [](const testing::TestParamInfo<EscapeCase>& info) { return info.param.name; });

// A case written by hand keeps reading as before: only \\, \n and \r are
// escapes.
TEST(EscapeRule, OtherBackslashesStayAsTyped)
{
    // A lone backslash and a backslash before any letter other than n or r come back unchanged.
    EXPECT_EQ(Unescaped("C:\\temp\\x"), "C:\\temp\\x");
    EXPECT_EQ(Unescaped("\\"), "\\");
    // In this file text, "Dock 3\B" keeps its backslash, while the escape in "a\nb" becomes a real
    // line break.
    const CaseFile c = ParseCaseFile("cbShrinkage=1\ndfsAdres=Dock 3\\B\ndfProject=a\\nb\n");
    ASSERT_FALSE(c.error);
    EXPECT_EQ(c.fields.dfsAdres, "Dock 3\\B");
    EXPECT_EQ(c.fields.dfProject, "a\nb");
}

// Gives each text field its own value. A number field gets its row plus ".25", so row 3 holds
// "3.25"; any other text field gets its key plus " text". Fields for which TextIn returns null are
// skipped by the if.
MainFieldSet EveryFieldSet()
{
    MainFieldSet job = DefaultCaseFields();
    for (const JobField& field : JobFieldTable())
        if (std::string* text = field.TextIn(job))
            *text = field.kind == JobFieldKind::Number ? std::to_string(field.row) + ".25"
                                                       : field.key + " text";
    // The total is not written (see HeaderFirst... below), so it must be empty or the round trip
    // would differ.
    job.dfnFactor_sum = "";
    // A fit's keys must make a fit; a job with one has tests of its own.
    PutFitKeys(FitKeys{}, job);
    // Each of these flags is given a value that differs from the one DefaultCaseFields writes
    // (rbHorizontal=0, rbVertical=1, cbTempDiff=0), so the test proves they are read back.
    job.cbTempDiff = true;
    job.cmbType = 1;
    job.rbCO2 = true;
    job.rbLIN = false;
    job.rbHorizontal = true;
    job.rbVertical = false;
    return job;
}

TEST(CaseWriter, EveryFieldRoundTrips)
{
    const MainFieldSet job = EveryFieldSet();
    const std::string text = CaseFileText(job);
    const CaseFile read = ParseCaseFile(text);
    ASSERT_FALSE(read.error) << read.error->line << ": " << read.error->message;
    // Compares every field in the table, not only the ones this job set.
    EXPECT_EQ(Values(read.fields), Values(job));
    // Two saves of one job are the same bytes.
    EXPECT_EQ(CaseFileText(read.fields), text);
}

TEST(CaseWriter, HeaderFirstThenLfEndedLinesInTableOrder)
{
    MainFieldSet job = DefaultCaseFields();
    job.cbShrinkage = true;
    job.dfsProd[0] = "S235JR";
    job.dfnFactor[0] = "100";
    job.dfnFactor_sum = "100";
    const std::string text = CaseFileText(job);
    // The first line is the header, made of a fixed text followed by ProgramVersion().
    EXPECT_EQ(text.substr(0, text.find('\n')),
              std::string("# Cryogenic Shrinkage ") + ProgramVersion());
    // No carriage return appears anywhere, so each line ends in a bare LF.
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
    // Row 1 is in use; rows 2 to 8 and the total the window works out are not
    // written.
    EXPECT_NE(text.find("\ndfsProd1=S235JR\ndfnFactor1=100\ndfnKrimp1=0\ndfnDens1=0\n"),
              std::string::npos);
    EXPECT_EQ(text.find("dfsProd2"), std::string::npos);
    EXPECT_EQ(text.find("dfnFactor_sum"), std::string::npos);
    // A field that is empty is still written, as "key=" with nothing after it.
    EXPECT_NE(text.find("\ndfnWeight=\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("rbHorizontal=0\nrbVertical=1\ncbShrinkage=1\ncbTempDiff=0\n"));
}

// A fit's keys stand in place of the dimensions it fills on the job's road;
// reading the file fills them again.
TEST(CaseWriter, AFitInPlaceOfTheDimensionsItFills)
{
    // Sets the separator to '.', yet fitClearance is typed as "0,04" below; the file still holds
    // "0.04".
    SetDecimalSeparator('.');
    MainFieldSet job = DefaultCaseFields();
    job.cbTempDiff = true;
    job.dfnStartingDimension = "12";
    // These are the values this fit would fill: 50 plus the typed 59 µm gives 50.059, and 50 minus
    // the clearance of 0.04 gives 49.96.
    job.dfnStartingDimensionShrink = "50.059";
    job.dfnFinalDimensionSchrink = "49.96";
    job.fitNominal = "50";
    job.fitClearance = "0,04";
    job.fitHole = "H7";
    job.fitShaftUpper = "59";
    job.fitShaftLower = "43";
    const std::string text = CaseFileText(job);
    // The filled dimensions are absent. fitShaft is absent too, because the shaft is given by its
    // deviations.
    EXPECT_EQ(text.find("dfnStartingDimensionShrink"), std::string::npos);
    EXPECT_EQ(text.find("dfnFinalDimensionSchrink"), std::string::npos);
    EXPECT_EQ(text.find("fitShaft="), std::string::npos);
    // On the temperature-difference road the fit does not fill dfnStartingDimension, so it is
    // written beside the fit.
    EXPECT_NE(text.find("\ndfnStartingDimension=12\n"), std::string::npos);
    EXPECT_NE(text.find("\nfitNominal=50\nfitClearance=0.04\nfitHole=H7\nfitShaftUpper=59\n"
                        "fitShaftLower=43\n"),
              std::string::npos);

    const CaseFile read = ParseCaseFile(text);
    ASSERT_FALSE(read.error) << read.error->message;
    // Reading the file resolves the fit and puts the dimensions back.
    EXPECT_EQ(read.fields.dfnStartingDimensionShrink, "50.059");
    EXPECT_EQ(read.fields.dfnFinalDimensionSchrink, "49.96");
    EXPECT_EQ(read.fields.fitClearance, "0.04");
    EXPECT_EQ(CaseFileText(read.fields), text);
}

// line is the 1-based line ParseCaseFile must name, and message is its exact wording.
struct FitFault {
    const char* name;
    const char* text;
    int line;
    const char* message;
};

void PrintTo(const FitFault& fault, std::ostream* out)
{
    *out << fault.name;
}

class FitFaults : public testing::TestWithParam<FitFault> {};

TEST_P(FitFaults, RefuseTheCaseNamingTheLine)
{
    const FitFault& c = GetParam();
    const CaseFile read = ParseCaseFile(c.text);
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->line, c.line);
    EXPECT_EQ(read.error->message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitFaults,
    testing::Values(
        FitFault{"dimension_the_fit_fills", "cbShrinkage=1\ndfnStartingDimension=50\nfitNominal=50\n"
                 "fitHole=H7\nfitShaft=s6\n", 5,
                 "dfnStartingDimension cannot be given with a fit: the fit fills it"},
        FitFault{"wanted_dimension_the_fit_fills", "cbTempDiff=1\nfitNominal=50\nfitHole=H7\n"
                 "fitShaft=s6\ndfnFinalDimensionSchrink=49.9\n", 5,
                 "dfnFinalDimensionSchrink cannot be given with a fit: the fit fills it"},
        FitFault{"no_shaft", "cbShrinkage=1\nfitNominal=50\nfitHole=H7\n", 3,
                 "the fit needs fitShaft, or fitShaftUpper and fitShaftLower"},
        FitFault{"no_nominal", "fitHole=H7\nfitShaft=s6\ncbShrinkage=1\n", 2,
                 "the fit needs fitNominal, its nominal size in mm"}),
    [](const testing::TestParamInfo<FitFault>& info) { return info.param.name; });

// A dimension the fit does not fill on the road, and an empty one as a CSV
// column gives it, stand beside the fit.
TEST(CaseReader, AFitKeepsTheOtherRoadsDimensions)
{
    // On the shrinkage road the fit fills only dfnStartingDimension. An empty value for it is
    // accepted and is filled as 50.059, while the shrink dimension of 80 is left as it was given.
    const CaseFile read = ParseCaseFile("cbShrinkage=1\ndfnStartingDimension=\n"
                                        "dfnStartingDimensionShrink=80\nfitNominal=50\n"
                                        "fitHole=H7\nfitShaft=s6\n");
    ASSERT_FALSE(read.error) << read.error->message;
    EXPECT_EQ(read.fields.dfnStartingDimension, "50.059");
    EXPECT_EQ(read.fields.dfnStartingDimensionShrink, "80");
}

TEST(CaseWriter, ARowInUseAfterEmptyRowsKeepsThemAll)
{
    MainFieldSet job = DefaultCaseFields();
    job.cbTempDiff = true;
    job.dfsProd[2] = "Brass";
    const CaseFile read = ReadBack(job);
    ASSERT_FALSE(read.error);
    // LastRowInUse counts from 1, so index 2 gives 3, and the empty rows 1 and 2 are written so
    // that row 3 keeps its place.
    EXPECT_EQ(LastRowInUse(read.fields), 3);
    EXPECT_EQ(Values(read.fields), Values(job));
}

struct NumberCase {
    const char* name;
    const char* typed;
    const char* written;
};

class NumbersWithPoint : public testing::TestWithParam<NumberCase> {};

// Whatever mark the window shows, the file holds "."; a text field keeps its
// commas.
TEST_P(NumbersWithPoint, WhateverTheMarkTyped)
{
    MainFieldSet job = DefaultCaseFields();
    job.cbShrinkage = true;
    job.dfnWeight = GetParam().typed;
    job.dfsNaam = "Smith, Jones";
    const std::string text = CaseFileText(job);
    EXPECT_NE(text.find(std::string("\ndfnWeight=") + GetParam().written + "\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\ndfsNaam=Smith, Jones\n"), std::string::npos);
}

// A comma is turned into a point, including inside an exponent. An unfinished "-" and an empty
// value are written as they are.
INSTANTIATE_TEST_SUITE_P(Marks, NumbersWithPoint,
                         testing::Values(NumberCase{"Comma", "1500,5", "1500.5"},
                                         NumberCase{"Point", "1500.5", "1500.5"},
                                         NumberCase{"Exponent", "-1,5E-3", "-1.5E-3"},
                                         NumberCase{"Unfinished", "-", "-"},
                                         NumberCase{"Empty", "", ""}),
                         [](const testing::TestParamInfo<NumberCase>& info) {
                             return info.param.name;
                         });

// A job the window would not calculate yet saves and opens as it was.
TEST(CaseWriter, UnfinishedJobRoundTrips)
{
    MainFieldSet job = DefaultCaseFields();
    job.cbShrinkage = true;
    job.dfsProd[0] = "S235JR";
    job.dfnFactor[0] = "45";
    // A product name typed with a comma, a bare "-" and a zero volume all survive the round trip
    // unchanged.
    job.dfsProd[1] = "typed, not picked";
    job.dfnFactor[1] = "45";
    job.dfnTempIn = "-";
    job.dfnVolume = "0";
    const CaseFile read = ReadBack(job);
    ASSERT_FALSE(read.error) << read.error->message;
    EXPECT_EQ(Values(read.fields), Values(job));
}

TEST(CaseReader, AZeroByteIsNoText)
{
    const CaseFile c = ParseCaseFile(std::string("cbShrinkage=1\r\ndfsNaam=a\0b\n", 26));
    ASSERT_TRUE(c.error);
    EXPECT_EQ(c.error->line, 2);
    EXPECT_EQ(c.error->message, "this is no text: it holds a zero byte");
}

TEST(CaseWriter, PlanValuesOnlyWhenGivenAfterTheRunsFields)
{
    MainFieldSet job = DefaultCaseFields();
    job.cbShrinkage = true;
    job.planPieces = "1000";
    job.planPrice = "0,25";
    const std::string text = CaseFileText(job);
    // The plan keys come after cbTempDiff. Only the plan values given are written, and planPrice
    // is written with a point.
    EXPECT_TRUE(text.ends_with("cbTempDiff=0\nplanPieces=1000\nplanPrice=0.25\n")) << text;
    const CaseFile read = ParseCaseFile(text);
    ASSERT_FALSE(read.error);
    EXPECT_EQ(read.fields.planPieces, "1000");
    EXPECT_EQ(read.fields.planPrice, "0.25");
    // planRoom was not given, so it reads back empty.
    EXPECT_EQ(read.fields.planRoom, "");
}

} // namespace
