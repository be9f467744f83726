#include "app/programoptions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct OptionsCase {
    const char* name;
    std::vector<std::string> arguments;
    bool help, version, checkMaterials;
    const char* file; // nullptr: none
    const char* fault;
};

void PrintTo(const OptionsCase& c, std::ostream* out)
{
    *out << c.name;
}

class ProgramOptionsTest : public testing::TestWithParam<OptionsCase> {};

TEST_P(ProgramOptionsTest, ReadsTheCommandLine)
{
    const OptionsCase& c = GetParam();
    const ProgramOptions options = ParseProgramOptions(c.arguments);
    EXPECT_EQ(options.fault, c.fault);
    if (!options.fault.empty())
        return;
    EXPECT_EQ(options.help, c.help);
    EXPECT_EQ(options.version, c.version);
    EXPECT_EQ(options.checkMaterials, c.checkMaterials);
    EXPECT_EQ(options.file.value_or("(none)"), c.file != nullptr ? c.file : "(none)");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ProgramOptionsTest,
    testing::Values(
        OptionsCase{"Nothing", {}, false, false, false, nullptr, ""},
        OptionsCase{"Help", {"--help"}, true, false, false, nullptr, ""},
        OptionsCase{"ShortHelp", {"-h"}, true, false, false, nullptr, ""},
        OptionsCase{"Version", {"--version"}, false, true, false, nullptr, ""},
        OptionsCase{"CheckMaterials", {"--check-materials"}, false, false, true, nullptr, ""},
        OptionsCase{"File", {"pump shaft.case"}, false, false, false, "pump shaft.case", ""},
        OptionsCase{"FileAfterDashes", {"--", "-odd.case"}, false, false, false, "-odd.case", ""},
        OptionsCase{"QtPlatform", {"-platform", "offscreen", "job.case"}, false, false, false,
                    "job.case", ""},
        OptionsCase{"QtStyleGlued", {"-style=fusion", "--reverse"}, false, false, false, nullptr,
                    ""},
        OptionsCase{"QtStyleDoubleDash", {"--style", "fusion"}, false, false, false, nullptr, ""},
        OptionsCase{"Unknown", {"--frobnicate"}, false, false, false, nullptr,
                    "unknown option --frobnicate"},
        OptionsCase{"UnknownShort", {"-x"}, false, false, false, nullptr, "unknown option -x"},
        OptionsCase{"ValueOnAFlag", {"--help=yes"}, false, false, false, nullptr,
                    "unknown option --help=yes"},
        OptionsCase{"QtOptionWithoutValue", {"-platform"}, false, false, false, nullptr,
                    "option -platform needs a value"},
        OptionsCase{"TwoFiles", {"a.case", "b.case"}, false, false, false, nullptr,
                    "one file only"}),
    [](const testing::TestParamInfo<OptionsCase>& info) { return info.param.name; });

} // namespace
