#include "job/casefile.h"
#include "joining/jobfit.h"
#include "job/csv.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(CaseFile, UnsetFieldsAreAsAfterLoadAndAFirstProduct)
{
    const CaseFile c = ParseCaseFile("cbShrinkage=1\n");
    ASSERT_FALSE(c.error) << c.error->message;
    const MainFieldSet& f = c.fields;
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(f.dfsProd[i], "");
        EXPECT_EQ(f.dfnFactor[i], "0");
        EXPECT_EQ(f.dfnKrimp[i], "0");
        EXPECT_EQ(f.dfnDens[i], "0");
        EXPECT_EQ(f.dfnWarmte[i], "0");
    }
    EXPECT_EQ(f.dfnTempIn, "");
    EXPECT_EQ(f.dfnWeight, "");
    EXPECT_EQ(f.dfnFactor_sum, "");
    EXPECT_TRUE(f.rbVertical);
    EXPECT_FALSE(f.rbHorizontal);
    EXPECT_TRUE(f.rbLIN);
    EXPECT_FALSE(f.rbCO2);
    EXPECT_EQ(f.cmbType, 0);
    EXPECT_TRUE(f.cbShrinkage);
    EXPECT_FALSE(f.cbTempDiff);
}

TEST(CaseFile, TextIsEverythingAfterTheFirstEquals)
{
    const CaseFile c = ParseCaseFile("\xEF\xBB\xBF"
                                     "# a comment = not a field\n"
                                     "\n"
                                     "  \t\n"
                                     "cbTempDiff=1\r\n"
                                     "dfsNaam=  Smith = Jones  \r\n"
                                     "dfProject=\n"
                                     "dfnTempIn =20\n"
                                     "dfsProd8=#8\r\r\n"
                                     "  # an indented comment = no field either\n"
                                     "dfnWarmte3=0,5");
    ASSERT_FALSE(c.error) << c.error->message;
    EXPECT_EQ(c.fields.dfsNaam, "  Smith = Jones  ");
    EXPECT_EQ(c.fields.dfProject, "");
    EXPECT_EQ(c.fields.dfnTempIn, "20");
    EXPECT_EQ(c.fields.dfsProd[7], "#8");
    EXPECT_EQ(c.fields.dfnWarmte[2], "0,5");
}

struct LineEndCase {
    const char* name;
    const char* text;
};

class CaseFileLineEnds : public testing::TestWithParam<LineEndCase> {};

// Every kind of line end separates the fields alike: a lone CR does not glue
// the next line onto the name.
TEST_P(CaseFileLineEnds, SeparateTheFields)
{
    const CaseFile c = ParseCaseFile(GetParam().text);
    ASSERT_FALSE(c.error) << c.error->line << ": " << c.error->message;
    EXPECT_EQ(c.fields.dfsNaam, "ACME");
    EXPECT_EQ(c.fields.cmbType, 1);
    EXPECT_TRUE(c.fields.cbShrinkage);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, CaseFileLineEnds,
    testing::Values(LineEndCase{"LF", "dfsNaam=ACME\ncmbType=1\ncbShrinkage=1\n"},
                    LineEndCase{"CRLF", "dfsNaam=ACME\r\ncmbType=1\r\ncbShrinkage=1"},
                    LineEndCase{"LoneCR", "dfsNaam=ACME\rcmbType=1\rcbShrinkage=1\r"},
                    LineEndCase{"Mixed", "dfsNaam=ACME\r\rcmbType=1\n\r\ncbShrinkage=1"}),
    [](const testing::TestParamInfo<LineEndCase>& info) { return info.param.name; });

TEST(CaseFile, TakesEveryFieldOfTheMainWindow)
{
    std::string text =
        "cbShrinkage=1\ncbTempDiff=0\ncmbType=1\nrbLIN=0\nrbCO2=1\nrbHorizontal=1\nrbVertical=0\n";
    // A fit's keys must make a fit (tests/job/casewriter_test.cpp).
    const auto names = MainTexts(DefaultCaseFields());
    for (const auto& [name, value] : names)
        if (!IsFitKey(name))
            text += name + "=" + name + "\n";
    const CaseFile c = ParseCaseFile(text);
    ASSERT_FALSE(c.error) << c.error->line << ": " << c.error->message;
    // The main window's texts, the fit's keys and the production plan's
    // eleven inputs.
    EXPECT_EQ(names.size(), 6u + 5u * 8u + 8u + 2u + kFitKeyNames.size() + 11u);
    for (const auto& [name, value] : MainTexts(c.fields)) {
        if (!IsFitKey(name)) {
            EXPECT_EQ(*value, name);
        }
    }
    EXPECT_EQ(c.fields.dfnWarmte[7], "dfnWarmte8");
    EXPECT_EQ(c.fields.dfnFinalDimensionSchrink, "dfnFinalDimensionSchrink");
    EXPECT_EQ(c.fields.cmbType, 1);
    EXPECT_TRUE(c.fields.rbCO2);
    EXPECT_TRUE(c.fields.rbHorizontal);
}

// A row given values but no name counts as "Product N"; a builder reused for
// the next case of a batch keeps nothing of the last one.
TEST(CaseBuilder, NamesNamelessRowsAndResetsForTheNextCase)
{
    CaseBuilder builder;
    for (const auto& [key, text] : {std::pair{"cbShrinkage", "1"},
                                    {"cmbType", "1"},
                                    {"rbCO2", "1"},
                                    {"dfnKrimp2", "23"},
                                    {"dfnWarmte3", "0.9"},
                                    {"dfsProd3", "Brass"},
                                    {"dfsNaam", "Smith"}})
        ASSERT_FALSE(builder.Set(key, text)) << key;
    ASSERT_FALSE(builder.Finish());
    EXPECT_EQ(builder.Fields().dfsProd[0], "");
    EXPECT_EQ(builder.Fields().dfsProd[1], "Product 2");
    EXPECT_EQ(builder.Fields().dfsProd[2], "Brass");

    builder.Reset();
    const char* next = "rbLIN=1\ncbTempDiff=1\ndfnKrimp1=11.5\n";
    ASSERT_FALSE(builder.Set("rbLIN", "1"));
    ASSERT_FALSE(builder.Set("cbTempDiff", "1"));
    ASSERT_FALSE(builder.Set("dfnKrimp1", "11.5"));
    ASSERT_FALSE(builder.Finish());
    EXPECT_FALSE(builder.Given("dfnKrimp2"));
    EXPECT_EQ(builder.Fields().dfsProd[0], "Product 1");
    EXPECT_EQ(builder.Fields(), ParseCaseFile(next).fields);
}

struct PairCase {
    const char* name;
    const char* text;
    bool lin, co2, horizontal, vertical;
};

class OptionButtons : public testing::TestWithParam<PairCase> {};

// Selecting one button of a pair deselects the other, as in the window.
TEST_P(OptionButtons, ExcludeEachOther)
{
    const PairCase& p = GetParam();
    const CaseFile c = ParseCaseFile(std::string("cbShrinkage=1\ncmbType=1\n") + p.text);
    ASSERT_FALSE(c.error) << c.error->message;
    EXPECT_EQ(c.fields.rbLIN, p.lin);
    EXPECT_EQ(c.fields.rbCO2, p.co2);
    EXPECT_EQ(c.fields.rbHorizontal, p.horizontal);
    EXPECT_EQ(c.fields.rbVertical, p.vertical);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, OptionButtons,
    testing::Values(PairCase{"CO2", "rbCO2=1\n", false, true, false, true},
                    PairCase{"NotLIN", "rbLIN=0\n", false, true, false, true},
                    PairCase{"Horizontal", "rbHorizontal=1\n", true, false, true, false},
                    PairCase{"NotVertical", "rbVertical=0\n", true, false, true, false},
                    PairCase{"BothGiven", "rbLIN=0\nrbCO2=1\n", false, true, false, true}),
    [](const testing::TestParamInfo<PairCase>& info) { return info.param.name; });

struct FaultCase {
    const char* name;
    const char* text;
    int line;
    const char* message;
};

class CaseFileFault : public testing::TestWithParam<FaultCase> {};

TEST_P(CaseFileFault, NamesTheLine)
{
    const FaultCase& f = GetParam();
    const CaseFile c = ParseCaseFile(f.text);
    ASSERT_TRUE(c.error);
    EXPECT_EQ(c.error->line, f.line);
    EXPECT_EQ(c.error->message, f.message);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CaseFileFault,
    testing::Values(
        FaultCase{"Unknown", "cbShrinkage=1\ndfnTemp=1\n", 2, "unknown field \"dfnTemp\""},
        FaultCase{"RowNine", "dfnFactor9=1\n", 1, "unknown field \"dfnFactor9\""},
        FaultCase{"NoEquals", "cbShrinkage=1\n\n indented\n", 3, "a line without \"=\""},
        // A lone CR ends a line, so the fault is on the line after it.
        FaultCase{"NoEqualsAfterLoneCR", "cbShrinkage=1\rdfsNaam\r\n", 2, "a line without \"=\""},
        // A name or value of any length is quoted by its start only.
        FaultCase{"LongName", "cbShrinkage=1\nx123456789x123456789x123456789x123456789x123=1\n", 2,
                  "unknown field \"x123456789x123456789x123456789x123456789...\""},
        FaultCase{"FlagWord", "cbShrinkage=yes\n", 1, "cbShrinkage takes 0 or 1, not \"yes\""},
        FaultCase{"FlagBlank", "cbShrinkage=1 \n", 1, "cbShrinkage takes 0 or 1, not \"1 \""},
        FaultCase{"TypeTwo", "cmbType=2\n", 1,
                  "cmbType takes 0 (Immersion Bath) or 1 (Batch Freezer), not \"2\""},
        FaultCase{"Twice", "cbShrinkage=1\ncbShrinkage=1\n", 2, "cbShrinkage is given twice"},
        FaultCase{"Neither", "dfnTempIn=1\n", 0,
                  "exactly one of cbShrinkage and cbTempDiff must be 1; neither is"},
        FaultCase{"NeitherGivenAsZero", "cbShrinkage=0\ncbTempDiff=0\n", 2,
                  "exactly one of cbShrinkage and cbTempDiff must be 1; neither is"},
        FaultCase{"Both", "cbTempDiff=1\ndfnTempIn=1\ncbShrinkage=1\n", 3,
                  "exactly one of cbShrinkage and cbTempDiff must be 1; both are"},
        FaultCase{"NoGas", "cbShrinkage=1\nrbCO2=0\nrbLIN=0\n", 3,
                  "rbLIN and rbCO2 cannot both be 0"},
        FaultCase{"TwoPositions", "rbVertical=1\ncbShrinkage=1\nrbHorizontal=1\n", 3,
                  "rbHorizontal and rbVertical cannot both be 1"},
        FaultCase{"ImmersionWithCO2", "cbShrinkage=1\nrbCO2=1\n", 2,
                  "cmbType 0 (Immersion Bath) works with liquid nitrogen only, not with rbCO2=1"},
        FaultCase{"ImmersionChosenAfterCO2", "rbCO2=1\ncbShrinkage=1\ncmbType=0\n", 3,
                  "cmbType 0 (Immersion Bath) works with liquid nitrogen only, not with rbCO2=1"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

TEST(Csv, ReadsQuotedFieldsAndLineBreaks)
{
    const CsvTable table = ParseCsv("\xEF\xBB\xBF"
                                    "a,b,c\r\n"
                                    "\"x, y\",\"say \"\"hi\"\"\",\"two\r\nlines\"\r\n"
                                    "\r\n"
                                    ",,\n"
                                    "lone\rcr,\"\",last");
    ASSERT_FALSE(table.error) << table.error->message;
    ASSERT_EQ(table.records.size(), 4u);
    EXPECT_EQ(table.records[0].cells, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(table.records[1].cells,
              (std::vector<std::string>{"x, y", "say \"hi\"", "two\r\nlines"}));
    EXPECT_EQ(table.records[2].cells, (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(table.records[2].line, 5);
    EXPECT_EQ(table.records[3].cells, (std::vector<std::string>{"lone\rcr", "", "last"}));
    EXPECT_EQ(table.records[3].line, 6);
}

// An input that comes a few bytes at a time, as a pipe may give it.
class PieceSource : public ByteSource {
public:
    PieceSource(std::string_view text, std::size_t piece) : m_text(text), m_piece(piece) {}
    std::size_t Read(char* buffer, std::size_t size) override
    {
        const std::size_t count = std::min({size, m_piece, m_text.size()});
        m_text.copy(buffer, count);
        m_text.remove_prefix(count);
        return count;
    }

private:
    std::string_view m_text;
    std::size_t m_piece;
};

// A cell split between two pieces of the input reads as one.
TEST(Csv, SameRecordsWhateverPiecesTheInputComesIn)
{
    const std::string text = "name,share,remark\r\n"
                             "Steel,60.5,\"x, \"\"y\"\"\"\r\n"
                             "\r\n"
                             "lone\rcr,,\"two\nlines\"\n"
                             "trailing,comma,\r\n"
                             "\n"
                             "cr before,the end\r\r\n"
                             "M\xC3\xBCller & S\xC3\xB6hne,100,last";
    const CsvTable whole = ParseCsv(text);
    ASSERT_FALSE(whole.error) << whole.error->message;
    ASSERT_EQ(whole.records.size(), 6u);
    EXPECT_EQ(whole.records[3].cells, (std::vector<std::string>{"trailing", "comma", ""}));
    EXPECT_EQ(whole.records[4].cells, (std::vector<std::string>{"cr before", "the end\r"}));
    EXPECT_EQ(whole.records[4].line, 8);
    for (const std::size_t piece : {1, 2, 3, 7, 64}) {
        PieceSource source(text, piece);
        CsvReader reader(source);
        CsvRecord record;
        std::size_t count = 0;
        for (; reader.Next(record); ++count) {
            ASSERT_LT(count, whole.records.size()) << piece;
            EXPECT_EQ(record.cells, whole.records[count].cells) << piece;
            EXPECT_EQ(record.line, whole.records[count].line) << piece;
            // Written back, however it was read, as its cells one by one.
            std::string written, cellByCell;
            AppendCsvCells(written, record);
            for (const std::string& cell : record.cells)
                AppendCsvCell(cellByCell, cell), cellByCell += ',';
            cellByCell.pop_back();
            EXPECT_EQ(written, cellByCell) << piece << ' ' << count;
        }
        EXPECT_FALSE(reader.Error()) << piece;
        EXPECT_EQ(count, whole.records.size()) << piece;

        // Read as views, the same records, written back the same.
        PieceSource viewed(text, piece);
        CsvReader viewing(viewed);
        CsvRecordView view;
        for (count = 0; viewing.NextView(view); ++count) {
            ASSERT_LT(count, whole.records.size()) << piece;
            const CsvRecord& expected = whole.records[count];
            EXPECT_EQ(std::vector<std::string>(view.cells.begin(), view.cells.end()),
                      expected.cells)
                << piece;
            EXPECT_EQ(view.line, expected.line) << piece;
            std::string written, asRead;
            AppendCsvCells(written, view);
            AppendCsvCells(asRead, expected);
            EXPECT_EQ(written, asRead) << piece << ' ' << count;
        }
        EXPECT_FALSE(viewing.Error()) << piece;
        EXPECT_EQ(count, whole.records.size()) << piece;

        // A pass that only counts the cells sees the same records.
        PieceSource again(text, piece);
        CsvReader counting(again);
        CsvShape shape;
        for (count = 0; counting.NextShape(shape); ++count) {
            ASSERT_LT(count, whole.records.size()) << piece;
            EXPECT_EQ(shape.cells, whole.records[count].cells.size()) << piece;
            EXPECT_EQ(shape.line, whole.records[count].line) << piece;
        }
        EXPECT_FALSE(counting.Error()) << piece;
        EXPECT_EQ(count, whole.records.size()) << piece;
    }
    // A quote inside a plain cell is found wherever the piece ends, also by
    // a pass that only counts.
    for (const std::size_t piece : {1, 4, 64}) {
        PieceSource source("a,b\n\nplain,te\"xt\n", piece);
        CsvReader reader(source);
        CsvRecord record;
        while (reader.Next(record)) {
        }
        ASSERT_TRUE(reader.Error()) << piece;
        EXPECT_EQ(reader.Error()->message, "a quote inside a field that is not quoted");
        EXPECT_EQ(reader.Error()->line, 3);

        PieceSource again("a,b\n\nplain,te\"xt\n", piece);
        CsvReader counting(again);
        CsvShape shape;
        while (counting.NextShape(shape)) {
        }
        ASSERT_TRUE(counting.Error()) << piece;
        EXPECT_EQ(counting.Error()->message, "a quote inside a field that is not quoted");
        EXPECT_EQ(counting.Error()->line, 3);
    }
}

TEST(Csv, TrailingCommaEndsWithAnEmptyField)
{
    const CsvTable table = ParseCsv("a,b\n1,");
    ASSERT_FALSE(table.error);
    ASSERT_EQ(table.records.size(), 2u);
    EXPECT_EQ(table.records[1].cells, (std::vector<std::string>{"1", ""}));
}

struct CsvFaultCase {
    const char* name;
    const char* text;
    int line;
    const char* message;
};

class CsvFault : public testing::TestWithParam<CsvFaultCase> {};

TEST_P(CsvFault, NamesTheLine)
{
    const CsvFaultCase& f = GetParam();
    const CsvTable table = ParseCsv(f.text);
    ASSERT_TRUE(table.error);
    EXPECT_EQ(table.error->line, f.line);
    EXPECT_EQ(table.error->message, f.message);
}

INSTANTIATE_TEST_SUITE_P(Faults, CsvFault,
                         testing::Values(CsvFaultCase{"Unclosed", "a\n\"open\nstill open", 2,
                                                      "a quoted field is not closed"},
                                         CsvFaultCase{"AfterClosingQuote", "a\n\"x\"y\n", 2,
                                                      "text after the closing quote of a field"},
                                         CsvFaultCase{"QuoteInside", "a,b\n1,x\"y\n", 2,
                                                      "a quote inside a field that is not quoted"}),
                         [](const testing::TestParamInfo<CsvFaultCase>& info) {
                             return info.param.name;
                         });

TEST(Csv, QuotesOnlyWhatNeedsIt)
{
    std::string out;
    for (const char* cell : {"plain", "a,b", "say \"hi\"", "two\r\nlines", ""}) {
        AppendCsvCell(out, cell);
        out += '|';
    }
    EXPECT_EQ(out, "plain|\"a,b\"|\"say \"\"hi\"\"\"|\"two\r\nlines\"||");

    // What is written reads back the same.
    std::string row;
    const std::vector<std::string> cells = {"x, y", "\"", "\r\n", "", " blank "};
    for (const std::string& cell : cells) {
        if (!row.empty())
            row += ',';
        AppendCsvCell(row, cell);
    }
    const CsvTable table = ParseCsv(row);
    ASSERT_FALSE(table.error);
    ASSERT_EQ(table.records.size(), 1u);
    EXPECT_EQ(table.records[0].cells, cells);
}

} // namespace
