// Runs the built cryoshrink-cli on the case files under cases/ and compares
// its output with the expected files beside them.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

std::string CasePath(const std::string& name)
{
    return std::string(CS_CLI_CASES) + "/" + name;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// `environment` goes before the command, as in a shell: "LC_ALL=C".
Result RunCli(const std::string& arguments, const std::string& environment = "LC_ALL=C")
{
    const std::filesystem::path errors = std::filesystem::temp_directory_path() /
                                         ("cryoshrink-cli-test-" + std::to_string(::getpid()));
    const std::string command = "env -u LC_ALL -u LANG -u LC_NUMERIC " + environment + " " +
                                Quoted(CS_CLI_PATH) + " " + arguments + " 2>" +
                                Quoted(errors.string());
    Result result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return result;
    char buffer[4096];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.out.append(buffer, read);
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = ReadFile(errors.string());
    std::filesystem::remove(errors);
    return result;
}

struct GoldenCase {
    const char* name;
    const char* arguments; // before the file
    const char* file;
    int status;
    const char* errorEnd = ""; // what standard error ends with; empty: nothing at all
};

class Golden : public testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, WritesTheExpectedOutput)
{
    const GoldenCase& c = GetParam();
    const Result result =
        RunCli(std::string("calc ") + c.arguments + " " + Quoted(CasePath(c.file)));
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_EQ(result.out, ReadFile(CasePath(std::string(c.file) + ".expected")));
    if (*c.errorEnd == '\0')
        EXPECT_EQ(result.err, "");
    else
        EXPECT_TRUE(result.err.ends_with(c.errorEnd)) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Golden,
    testing::Values(
        GoldenCase{"ShrinkageImmersion", "--decimal-separator=.", "shrinkage_immersion.case", 0},
        GoldenCase{"CO2Freezer", "--decimal-separator=.", "co2_freezer.case", 0},
        // Inputs typed with a point are rewritten to the comma.
        GoldenCase{"TempDiffUnderAComma", "--decimal-separator=,", "tempdiff_comma.case", 0},
        // A verdict against the run is still a full run.
        GoldenCase{"FailedVerdict", "--decimal-separator=.", "verdict_failed_freezer.case", 0},
        GoldenCase{"StoppedRun", "--decimal-separator=.", "stopped_residence.case", 1},
        // Rows that stopped or were refused are counted on standard error.
        GoldenCase{"CsvCases", "--csv --decimal-separator=.", "cases.csv", 0,
                   "cases.csv: 3 of 6 rows stopped or refused; see the error column\n"},
        // Rows the main window would not let reach Calculate: each names
        // its field, its text and the rule in the error column.
        GoldenCase{"CsvRowsRefused", "--csv --decimal-separator=.", "refused.csv", 0,
                   "refused.csv: 11 of 12 rows stopped or refused; see the error column\n"},
        GoldenCase{"OptionsInAnyOrder", "--decimal-separator=. --csv", "cases.csv", 0,
                   "cases.csv: 3 of 6 rows stopped or refused; see the error column\n"},
        // The measured opinion from the data files beside the tool.
        GoldenCase{"MeasuredMix", "--measured --decimal-separator=.", "measured_mix.case", 0},
        GoldenCase{"MeasuredTempDiffUnderAComma", "--decimal-separator=, --measured",
                   "measured_tempdiff.case", 0},
        GoldenCase{"MeasuredNoteOnly", "--measured --decimal-separator=.", "measured_brass.case",
                   0},
        GoldenCase{"MeasuredCsvColumns", "--csv --measured --decimal-separator=.",
                   "measured_cases.csv", 0,
                   "measured_cases.csv: 2 of 5 rows stopped or refused; see the error column\n"}),
    [](const testing::TestParamInfo<GoldenCase>& info) { return info.param.name; });

struct FaultCase {
    const char* name;
    const char* arguments; // "@" stands for the folder of the case files
    const char* message;   // what standard error must hold
};

class Fault : public testing::TestWithParam<FaultCase> {};

TEST_P(Fault, ExitsWithTwoAndNamesTheLine)
{
    const FaultCase& c = GetParam();
    std::string arguments = c.arguments;
    for (std::size_t at = arguments.find('@'); at != std::string::npos;
         at = arguments.find('@', at))
        arguments.replace(at, 1, std::string(CS_CLI_CASES) + "/");
    const Result result = RunCli("calc " + arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Fault,
    testing::Values(
        FaultCase{"UnknownField", "@unknown_field.case",
                  "unknown_field.case:3: unknown field \"dfnTempOuts\""},
        FaultCase{"LineWithoutEquals", "@no_equals.case", "no_equals.case:4: a line without \"=\""},
        FaultCase{
            "BadValue", "@bad_value.case",
            "bad_value.case:2: cmbType takes 0 (Immersion Bath) or 1 (Batch Freezer), not \"2\""},
        FaultCase{
            "BothChoices", "@both_choices.case",
            "both_choices.case:3: exactly one of cbShrinkage and cbTempDiff must be 1; both are"},
        FaultCase{
            "NoChoice", "@no_choice.case",
            "no_choice.case: exactly one of cbShrinkage and cbTempDiff must be 1; neither is"},
        FaultCase{"GivenTwice", "@twice.case", "twice.case:3: dfnTempIn is given twice"},
        FaultCase{"BothGases", "@both_gases.case",
                  "both_gases.case:3: rbLIN and rbCO2 cannot both be 1"},
        // What the main window colours red never reaches the run.
        FaultCase{"OutletBelowTheBath", "--decimal-separator=. @verdict_failed.case",
                  "verdict_failed.case: dfnTempOut \"-200\": \"Temperature at Outlet\" must be "
                  "between -196 °C and the Temperature at Inlet"},
        FaultCase{"NegativeVolume", "--decimal-separator=. @stopped.case",
                  "stopped.case: dfnVolume \"-900\": \"Volume\" must be above 0 litre"},
        FaultCase{"MalformedCsv", "--csv @malformed.csv",
                  "malformed.csv:3: text after the closing quote"},
        FaultCase{"UnknownCsvHeader", "--csv @unknown_header.csv",
                  "unknown_header.csv:1: unknown field \"dfnTempInn\" in the header"},
        FaultCase{"RaggedCsvRow", "--csv @ragged.csv",
                  "ragged.csv:3: the row has 1 fields where the header has 2"},
        FaultCase{"NoFile", "", "no case file given"},
        FaultCase{"TwoFiles", "@twice.case @twice.case", "one case file only"},
        FaultCase{"BadSeparator", "--decimal-separator=x @twice.case", "the decimal separator is"},
        FaultCase{"UnknownOption", "--verbose @twice.case", "unknown option --verbose"},
        FaultCase{"MissingFile", "@no_such.case", "cannot open"},
        FaultCase{"FolderAsFile", "@", "is a folder"}),
    [](const testing::TestParamInfo<FaultCase>& info) { return info.param.name; });

// Without the option the decimal mark is the locale's: a German locale gives
// the comma, whether it is installed here or not.
TEST(DecimalMark, ComesFromTheLocaleWithoutTheOption)
{
    const Result point = RunCli("calc " + Quoted(CasePath("shrinkage_immersion.case")), "LC_ALL=C");
    EXPECT_EQ(point.status, 0);
    EXPECT_EQ(point.out, ReadFile(CasePath("shrinkage_immersion.case.expected")));

    const Result comma =
        RunCli("calc " + Quoted(CasePath("tempdiff_comma.case")), "LC_ALL=de_DE.UTF-8");
    EXPECT_EQ(comma.status, 0);
    EXPECT_EQ(comma.out, ReadFile(CasePath("tempdiff_comma.case.expected")));

    const Result numeric =
        RunCli("calc " + Quoted(CasePath("tempdiff_comma.case")), "LC_NUMERIC=nl_NL.UTF-8");
    EXPECT_EQ(numeric.out, ReadFile(CasePath("tempdiff_comma.case.expected")));
}

} // namespace
