#include "job/casefile.h"
#include "job/casewriter.h"
#include "job/escape.h"
#include "job/jobfields.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every field's value as a case file holds it, for comparing whole jobs.
std::vector<std::string> Values(const MainFieldSet& fields)
{
    std::vector<std::string> values;
    for (const JobField& field : JobFieldTable())
        values.push_back(field.key + "=" + field.Get(fields));
    return values;
}

CaseFile ReadBack(const MainFieldSet& fields)
{
    return ParseCaseFile(CaseFileText(fields));
}

struct EscapeCase {
    const char* name;
    const char* value;
    const char* written;
};

void PrintTo(const EscapeCase& c, std::ostream* out)
{
    *out << c.name;
}

class EscapeRule : public testing::TestWithParam<EscapeCase> {};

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
    ASSERT_FALSE(read.error) << read.error->line << ": " << read.error->message;
    EXPECT_EQ(read.fields.dfProject, c.value);
    EXPECT_EQ(read.fields.dfsNaam, c.value);
}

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
    EXPECT_EQ(Unescaped("C:\\temp\\x"), "C:\\temp\\x");
    EXPECT_EQ(Unescaped("\\"), "\\");
    const CaseFile c = ParseCaseFile("cbShrinkage=1\ndfsAdres=Dock 3\\B\ndfProject=a\\nb\n");
    ASSERT_FALSE(c.error);
    EXPECT_EQ(c.fields.dfsAdres, "Dock 3\\B");
    EXPECT_EQ(c.fields.dfProject, "a\nb");
}

MainFieldSet EveryFieldSet()
{
    MainFieldSet job = DefaultCaseFields();
    for (const JobField& field : JobFieldTable())
        if (std::string* text = field.TextIn(job))
            *text = field.kind == JobFieldKind::Number ? std::to_string(field.row) + ".25"
                                                       : field.key + " text";
    job.dfnFactor_sum = "";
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
    EXPECT_EQ(text.substr(0, text.find('\n')),
              std::string("# Cryogenic Shrinkage ") + ProgramVersion());
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
    // Row 1 is in use; rows 2 to 8 and the total the window works out are not
    // written.
    EXPECT_NE(text.find("\ndfsProd1=S235JR\ndfnFactor1=100\ndfnKrimp1=0\ndfnDens1=0\n"),
              std::string::npos);
    EXPECT_EQ(text.find("dfsProd2"), std::string::npos);
    EXPECT_EQ(text.find("dfnFactor_sum"), std::string::npos);
    EXPECT_NE(text.find("\ndfnWeight=\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("rbHorizontal=0\nrbVertical=1\ncbShrinkage=1\ncbTempDiff=0\n"));
}

TEST(CaseWriter, ARowInUseAfterEmptyRowsKeepsThemAll)
{
    MainFieldSet job = DefaultCaseFields();
    job.cbTempDiff = true;
    job.dfsProd[2] = "Brass";
    const CaseFile read = ReadBack(job);
    ASSERT_FALSE(read.error);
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
    EXPECT_TRUE(text.ends_with("cbTempDiff=0\nplanPieces=1000\nplanPrice=0.25\n")) << text;
    const CaseFile read = ParseCaseFile(text);
    ASSERT_FALSE(read.error);
    EXPECT_EQ(read.fields.planPieces, "1000");
    EXPECT_EQ(read.fields.planPrice, "0.25");
    EXPECT_EQ(read.fields.planRoom, "");
}

} // namespace
