// Runs the built cryoshrink-cli on the case files under cases/ and compares
// its output with the expected files beside them.

#include "clirun.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#include <process.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

namespace {

std::string CasePath(const std::string& name)
{
    return std::string(CS_CLI_CASES) + "/" + name;
}

// Lines for people end as the platform's do; a text already in CR LF (CSV
// ends its records so everywhere) stays as it is.
std::string PlatformLines(std::string text)
{
#ifdef _WIN32
    if (text.find("\r\n") == std::string::npos) {
        std::string crlf;
        for (char c : text)
            crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        text = crlf;
    }
#endif
    return text;
}

// What the tool writes for an expected file.
std::string Expected(const std::string& path)
{
    return PlatformLines(ReadFile(path));
}

fs::path Utf8Path(const std::string& utf8)
{
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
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
    EXPECT_EQ(result.out, Expected(CasePath(std::string(c.file) + ".expected")));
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
                   "measured_cases.csv: 2 of 5 rows stopped or refused; see the error column\n"},
        // A fit fills the dimensions and adds its lines; whether the part
        // goes in is a figure, not a fault.
        GoldenCase{"FitTempDiffMeasured", "--measured --decimal-separator=.", "fit_tempdiff.case",
                   0},
        GoldenCase{"FitShrinkageUnderAComma", "--decimal-separator=, --measured",
                   "fit_shrinkage.case", 0},
        GoldenCase{"FitCsvColumns", "--csv --measured --decimal-separator=.", "fit_cases.csv", 0,
                   "fit_cases.csv: 2 of 6 rows stopped or refused; see the error column\n"},
        // The production plan after all other lines: the example, a CO2 tank
        // in its room with a price, a red verdict and a stopped run (its
        // exit status kept), and plan values that are all empty.
        GoldenCase{"PlanExample", "--decimal-separator=.", "plan_example.case", 0},
        GoldenCase{"PlanCO2VesselInRoomUnderAComma", "--decimal-separator=,",
                   "plan_co2_vessel_in_room.case", 0},
        GoldenCase{"PlanAfterARedVerdict", "--decimal-separator=.", "plan_verdict_red.case", 0},
        GoldenCase{"PlanAfterAStoppedRun", "--decimal-separator=.", "plan_stopped.case", 1},
        GoldenCase{"PlanValuesAllEmpty", "--decimal-separator=.", "plan_empty_values.case", 0},
        GoldenCase{"PlanCsvColumns", "--csv --decimal-separator=.", "plan_cases.csv", 0,
                   "plan_cases.csv: 1 of 5 rows stopped or refused; see the error column\n"}),
    [](const testing::TestParamInfo<GoldenCase>& info) { return info.param.name; });

// A case driven by a fit gives exactly what the same case gives with the
// dimensions the fit fills typed in, and then the fit's lines.
TEST(FitCase, GivesTheTypedOutputAndThenItsLines)
{
    for (const auto& [file, typed, mark] :
         {std::tuple{"fit_tempdiff.case", "fit_tempdiff_typed.case", "."},
          std::tuple{"fit_shrinkage.case", "fit_shrinkage_typed.case", ","}}) {
        for (const char* measured : {"", "--measured "}) {
            const std::string options = std::string(measured) + "--decimal-separator=" + mark + " ";
            const Result byFit = RunCli("calc " + options + Quoted(CasePath(file)));
            const Result byHand = RunCli("calc " + options + Quoted(CasePath(typed)));
            EXPECT_EQ(byFit.status, 0) << byFit.err;
            EXPECT_EQ(byHand.status, 0) << byHand.err;
            ASSERT_TRUE(byFit.out.starts_with(byHand.out)) << file << "\n" << byFit.out;
            const std::string added = byFit.out.substr(byHand.out.size());
            EXPECT_TRUE(added.starts_with("fit.nominal=")) << added;
            EXPECT_NE(added.find("fit.joins="), std::string::npos) << added;
            EXPECT_EQ(added.find("measured.fit.joins=") != std::string::npos, *measured != '\0');
        }
    }
}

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
        // Nor does a required field left empty or without a number; the
        // message quotes it as written.
        FaultCase{"EmptyInlet", "--decimal-separator=. @empty_inlet.case",
                  "empty_inlet.case: dfnTempIn \"\": \"Temperature at Inlet\" must be a number "
                  "between -100 and 250 °C"},
        FaultCase{"LoneDashWeight", "--decimal-separator=. @lone_dash_weight.case",
                  "lone_dash_weight.case: dfnWeight \"-\": \"Product Weight\" must be a number "
                  "above 0 g"},
        FaultCase{"GroupedWeight", "--decimal-separator=, @grouped_weight.case",
                  "grouped_weight.case: dfnWeight \"1.000,5\": \"Product Weight\" must be a "
                  "number above 0 g"},
        FaultCase{"MalformedCsv", "--csv @malformed.csv",
                  "malformed.csv:3: text after the closing quote"},
        FaultCase{"UnknownCsvHeader", "--csv @unknown_header.csv",
                  "unknown_header.csv:1: unknown field \"dfnTempInn\" in the header"},
        FaultCase{"RaggedCsvRow", "--csv @ragged.csv",
                  "ragged.csv:3: the row has 1 fields where the header has 2"},
        FaultCase{"PlanValueOutOfRange", "@plan_hours_refused.case",
                  "plan_hours_refused.case: planHours \"25\": \"Working hours per day\" must be "
                  "more than 0 and at most 24"},
        FaultCase{"PlanWithoutPieces", "@plan_without_pieces.case",
                  "planPieces \"\": \"Pieces per working day\" must be given with the other "
                  "plan values"},
        FaultCase{"PlanAirWithoutRoom", "@plan_air_without_room.case",
                  "planAirChanges \"2\": \"Fresh air\" needs a room volume (planRoom)"},
        FaultCase{"FitAndTheDimensionItFills", "@fit_and_dimension.case",
                  "fit_and_dimension.case:5: dfnStartingDimension cannot be given with a fit: the "
                  "fit fills it"},
        FaultCase{"FitOfAClassTheStandardLacks", "@fit_bad_class.case",
                  "fit_bad_class.case:4: the fit is refused: shaft: \"s19\""},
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
#ifdef _WIN32
    GTEST_SKIP() << "Windows takes it from the regional settings; a test of the build sets them";
#endif
    const Result point = RunCli("calc " + Quoted(CasePath("shrinkage_immersion.case")), "LC_ALL=C");
    EXPECT_EQ(point.status, 0);
    EXPECT_EQ(point.out, Expected(CasePath("shrinkage_immersion.case.expected")));

    const Result comma =
        RunCli("calc " + Quoted(CasePath("tempdiff_comma.case")), "LC_ALL=de_DE.UTF-8");
    EXPECT_EQ(comma.status, 0);
    EXPECT_EQ(comma.out, Expected(CasePath("tempdiff_comma.case.expected")));

    const Result numeric =
        RunCli("calc " + Quoted(CasePath("tempdiff_comma.case")), "LC_NUMERIC=nl_NL.UTF-8");
    EXPECT_EQ(numeric.out, Expected(CasePath("tempdiff_comma.case.expected")));
}

struct LocaleCase {
    const char* name;
    const char* locale;
    const char* shrink; // the final dimension as the window writes it there
};

void PrintTo(const LocaleCase& c, std::ostream* out)
{
    *out << c.locale;
}

class LocaleMark : public testing::TestWithParam<LocaleCase> {};

// The tool writes the decimal mark the windows write under the same locale
// (Qt's locale data, installed here or not): some territories write
// otherwise than their language.
TEST_P(LocaleMark, IsTheWindowsMark)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows takes it from the regional settings; a test of the build sets them";
#endif
    const Result result = RunCli("calc " + Quoted(CasePath("shrinkage_immersion.case")),
                                 std::string("LANG=") + GetParam().locale);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find(std::string("\ndfnShrink=") + GetParam().shrink + "\n"),
              std::string::npos)
        << result.out;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleMark,
    testing::Values(LocaleCase{"de_DE", "de_DE.UTF-8", "99,671"},
                    LocaleCase{"de_CH", "de_CH.UTF-8", "99.671"},
                    LocaleCase{"fr_CH", "fr_CH.UTF-8", "99,671"},
                    LocaleCase{"es_MX", "es_MX.UTF-8", "99.671"},
                    LocaleCase{"en_US", "en_US.UTF-8", "99.671"},
                    LocaleCase{"nl_BE", "nl_BE.UTF-8", "99,671"}),
    [](const testing::TestParamInfo<LocaleCase>& info) { return info.param.name; });

// A case file kept with CR LF line ends, in a folder whose name has blanks
// and letters outside ASCII, as Windows users' folders do.
TEST(Files, CrLfCaseInAFolderWithBlanksAndAccents)
{
    const fs::path folder = fs::temp_directory_path() /
                            Utf8Path("cryoshrink K\xC3\xBChlung \xC3\xB8 \xD0\xB4 " + OwnProcessId());
    fs::create_directories(folder);
    const std::string name = "case n\xC2\xB0 1.case";
    std::string crlf;
    for (char c : ReadFile(CasePath("shrinkage_immersion.case")))
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::ofstream(folder / Utf8Path(name), std::ios::binary) << crlf;

    const std::u8string folderText = folder.u8string();
    const std::string path = std::string(folderText.begin(), folderText.end()) + "/" + name;
    const Result result = RunCli("calc --decimal-separator=. " + Quoted(path));
    fs::remove_all(folder);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, Expected(CasePath("shrinkage_immersion.case.expected")));
    EXPECT_EQ(result.err, "");
}

// Without a file named, decode reads the materials list beside the tool.
TEST(Files, DecodeReadsTheListBesideTheTool)
{
    const Result result = RunCli("materials decode");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, Expected(CS_MATERIALS_LIST));
    EXPECT_NE(result.err.find("metalEnc.dat"), std::string::npos) << result.err;
}

struct FitCommandCase {
    const char* name;
    const char* arguments;
    const char* out; // lines ended by LF; empty for a refusal
    const char* error = ""; // what standard error holds for a refusal
};

class FitCommand : public testing::TestWithParam<FitCommandCase> {};

TEST_P(FitCommand, WritesTheLimitsOrRefuses)
{
    const FitCommandCase& c = GetParam();
    const Result result = RunCli(std::string("fit ") + c.arguments);
    EXPECT_EQ(result.out, PlatformLines(c.out));
    if (*c.out != '\0') {
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
    } else {
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find(c.error), std::string::npos) << result.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FitCommand,
    testing::Values(
        FitCommandCase{"InterferenceFit", "--decimal-separator=. 50 H7/s6",
                       "fit.nominal=50\nfit.hole=H7\nfit.hole.upper=0.025\nfit.hole.lower=0\n"
                       "fit.shaft=s6\nfit.shaft.upper=0.059\nfit.shaft.lower=0.043\n"
                       "fit.interference.max=0.059\nfit.interference.min=0.018\n"
                       "fit.kind=interference\n"},
        FitCommandCase{"ClearanceFitShaftFirst", "--decimal-separator=. 50 g6 H7",
                       "fit.nominal=50\nfit.hole=H7\nfit.hole.upper=0.025\nfit.hole.lower=0\n"
                       "fit.shaft=g6\nfit.shaft.upper=-0.009\nfit.shaft.lower=-0.025\n"
                       "fit.interference.max=-0.009\nfit.interference.min=-0.05\n"
                       "fit.kind=clearance\n"},
        FitCommandCase{"TransitionFit", "--decimal-separator=. 50 H7 k6",
                       "fit.nominal=50\nfit.hole=H7\nfit.hole.upper=0.025\nfit.hole.lower=0\n"
                       "fit.shaft=k6\nfit.shaft.upper=0.018\nfit.shaft.lower=0.002\n"
                       "fit.interference.max=0.018\nfit.interference.min=-0.023\n"
                       "fit.kind=transition\n"},
        FitCommandCase{"HalfMicrometresStay", "--decimal-separator=. 25 js6",
                       "fit.nominal=25\nfit.shaft=js6\nfit.shaft.upper=0.0065\n"
                       "fit.shaft.lower=-0.0065\n"},
        FitCommandCase{"UnderAComma", "--decimal-separator=, 25,5 js6",
                       "fit.nominal=25,5\nfit.shaft=js6\nfit.shaft.upper=0,0065\n"
                       "fit.shaft.lower=-0,0065\n"},
        FitCommandCase{"HoleOnly", "--decimal-separator=. 50 H7",
                       "fit.nominal=50\nfit.hole=H7\nfit.hole.upper=0.025\nfit.hole.lower=0\n"},
        FitCommandCase{"UnknownClass", "50 Q7", "", "\"Q7\" is not an ISO 286 tolerance class"},
        FitCommandCase{"NotAtThatSize", "20 H7/t6", "",
                       "t6 is not defined at 20 mm: ISO 286 gives t only over 24 mm"},
        FitCommandCase{"ZeroSize", "0 H7", "", "the nominal size must be over 0 mm"},
        FitCommandCase{"BeyondTheTables", "3150.5 H7", "", "ISO 286 goes up to 3150 mm"},
        FitCommandCase{"NominalNoNumber", "abc H7", "", "the nominal size \"abc\" is no number"},
        FitCommandCase{"TwoHoles", "50 H7 G7", "", "two hole classes: H7 and G7"},
        FitCommandCase{"NoClass", "50", "", "no tolerance class given"},
        FitCommandCase{"ThreeClasses", "50 H7/s6 g6", "", "one hole class and one shaft class"},
        FitCommandCase{"UnknownOption", "--verbose 50 H7", "", "unknown option --verbose"}),
    [](const testing::TestParamInfo<FitCommandCase>& info) { return info.param.name; });

} // namespace
