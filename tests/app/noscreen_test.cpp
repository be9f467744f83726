// The windowed program answers its own command line without a display:
// no DISPLAY, no WAYLAND_DISPLAY, and the X11 platform asked for.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <sys/wait.h>

namespace {

// One run of the program: its arguments, the expected exit status, and text that each stream must
// contain, where an empty part matches any output.
struct RunCase {
    const char* name;
    const char* arguments;
    int status;
    const char* out; // a part of standard output
    const char* err; // a part of standard error
};

// Lets gtest show a failing case by its name instead of its raw bytes.
void PrintTo(const RunCase& c, std::ostream* out)
{
    *out << c.name;
}

// A file that cannot be opened reads as an empty string.
std::string Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class NoScreen : public testing::TestWithParam<RunCase> {};

TEST_P(NoScreen, AnswersWithoutAWindow)
{
    const RunCase& c = GetParam();
    // Each case gets its own directory, so the cases' output files never mix.
    const std::filesystem::path dir =
        std::filesystem::path(testing::TempDir()) / ("noscreen_" + std::string(c.name));
    std::filesystem::create_directories(dir);
    // An argument list may send standard output elsewhere itself.
    const bool ownOutput = std::string(c.arguments).find('>') != std::string::npos;
    // Unsetting both display variables while asking for xcb makes any attempt to open a display
    // fail. Standard error always goes to a file, standard output only when the arguments do not
    // redirect it; with "--help >/dev/full" the "out" file is never written, reads as empty and
    // still contains "".
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb '" +
                                std::string(CS_PROGRAM_PATH) + "' " + c.arguments +
                                (ownOutput ? "" : " >'" + (dir / "out").string() + "'") + " 2>'" +
                                (dir / "err").string() + "'";
    const int result = std::system(command.c_str());
    // After a signal the exit status means nothing, so the case stops here.
    ASSERT_TRUE(WIFEXITED(result)) << "ended by a signal: " << Read(dir / "err");
    EXPECT_EQ(WEXITSTATUS(result), c.status) << Read(dir / "err");
    EXPECT_NE(Read(dir / "out").find(c.out), std::string::npos) << Read(dir / "out");
    EXPECT_NE(Read(dir / "err").find(c.err), std::string::npos) << Read(dir / "err");
    // Reached unless the assertion above failed, which leaves the directory behind for inspection.
    std::filesystem::remove_all(dir);
}

// The last argument names each instance after its case, such as
// Options/NoScreen.AnswersWithoutAWindow/Help.
INSTANTIATE_TEST_SUITE_P(
    Options, NoScreen,
    testing::Values(
        RunCase{"Help", "--help", 0, "usage: cryoshrink [OPTION...] [FILE.case]", ""},
        RunCase{"Version", "--version", 0, "cryoshrink ", ""},
        RunCase{"Unknown", "--frobnicate", 2, "", "cryoshrink: unknown option --frobnicate\nusage:"},
        RunCase{"CheckMaterials", "--check-materials", 0, "materials read from", ""},
        RunCase{"CheckMaterialsToAFullOutput", "--check-materials >/dev/full", 1, "",
                "cryoshrink: cannot write the output: No space left on device"},
        RunCase{"HelpToAFullOutput", "--help >/dev/full", 1, "",
                "cryoshrink: cannot write the output"}),
    [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

} // namespace
