#include "files/datafiles.h"
#include "files/pathtext.h"

#include "support/testfolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

namespace {

namespace fs = std::filesystem;

// An installation laid out in a folder of its own: programs in bin/, data
// files where this build installs them, and the installed data folders
// (XDG_DATA_DIRS) inside it too, so that no test writes anywhere else.
class DataFilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        fs::remove_all(m_root);
        fs::create_directories(m_bin);
        if (const char* value = std::getenv("XDG_DATA_DIRS"))
            m_savedDataDirs = value;
        SetDataDirs((PathText(m_root / "xdg1") + ":" + PathText(m_root / "xdg2")).c_str());
    }
    void TearDown() override
    {
        SetDataDirs(m_savedDataDirs ? m_savedDataDirs->c_str() : nullptr);
        fs::remove_all(m_root);
    }

    // Nothing unsets it.
    static void SetDataDirs(const char* value)
    {
#ifdef _WIN32
        _putenv_s("XDG_DATA_DIRS", value != nullptr ? value : "");
#else
        if (value == nullptr)
            unsetenv("XDG_DATA_DIRS");
        else
            setenv("XDG_DATA_DIRS", value, 1);
#endif
    }

    static void Put(const fs::path& file)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }

    // A folder of each test's own: tests run side by side, from several builds.
    const fs::path m_root = FolderOfTheTest("cs-datafiles-");
    const fs::path m_bin = m_root / "bin";
    std::optional<std::string> m_savedDataDirs;
};

TEST_F(DataFilesTest, BesideTheProgramComesFirst)
{
    const std::vector<fs::path> places = DataFilePlaces("curve.csv", m_bin);
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(places.front(), m_bin / "curve.csv");
#ifdef _WIN32
    // A Windows folder holds its data files beside the programs only.
    EXPECT_EQ(places.size(), 1U);
#else
    // Then the installed data folder found from the program's folder, then
    // those of XDG_DATA_DIRS in order.
    const std::vector<fs::path> expected = {
        m_bin / "curve.csv", m_root / "share" / "cryoshrink" / "curve.csv",
        m_root / "xdg1" / "cryoshrink" / "curve.csv", m_root / "xdg2" / "cryoshrink" / "curve.csv"};
    EXPECT_EQ(places, expected);
#endif

    for (const fs::path& place : places)
        Put(place);
    EXPECT_EQ(FindDataFile("curve.csv", m_bin).file, m_bin / "curve.csv");
}

#ifndef _WIN32
TEST_F(DataFilesTest, TheInstalledDataFolderServesWhenNothingIsBesideTheProgram)
{
    Put(m_root / "share" / "cryoshrink" / "curve.csv");
    // A folder of that name beside the program is no file.
    fs::create_directories(m_bin / "curve.csv");
    const DataFileLookup lookup = FindDataFile("curve.csv", m_bin);
    EXPECT_TRUE(lookup.Found());
    EXPECT_EQ(lookup.file, m_root / "share" / "cryoshrink" / "curve.csv");
}
#endif

#ifndef _WIN32
TEST_F(DataFilesTest, TheDataFoldersAreSearchedInTheirOrder)
{
    Put(m_root / "xdg2" / "cryoshrink" / "curve.csv");
    EXPECT_EQ(FindDataFile("curve.csv", m_bin).file, m_root / "xdg2" / "cryoshrink" / "curve.csv");
    Put(m_root / "xdg1" / "cryoshrink" / "curve.csv");
    EXPECT_EQ(FindDataFile("curve.csv", m_bin).file, m_root / "xdg1" / "cryoshrink" / "curve.csv");
}

struct DataDirsCase {
    const char* name;
    const char* value; // nullptr: unset
    std::vector<const char*> folders;
};

void PrintTo(const DataDirsCase& c, std::ostream* out)
{
    *out << c.name;
}

class DataDirsTest : public DataFilesTest, public testing::WithParamInterface<DataDirsCase> {};

// Only reads the variable; nothing is written there.
TEST_P(DataDirsTest, GiveTheInstalledFolders)
{
    SetDataDirs(GetParam().value);
    std::vector<fs::path> expected;
    for (const char* folder : GetParam().folders)
        expected.push_back(fs::path(folder) / "cryoshrink");
    EXPECT_EQ(InstalledDataFolders(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    XdgDataDirs, DataDirsTest,
    testing::Values(
        DataDirsCase{"Unset", nullptr, {"/usr/local/share", "/usr/share"}},
        DataDirsCase{"Empty", "", {"/usr/local/share", "/usr/share"}},
        DataDirsCase{"InOrder", "/opt/kde/share:/usr/share/", {"/opt/kde/share", "/usr/share/"}},
        // Relative folders and empty entries are no folders; one named
        // twice is looked in once.
        DataDirsCase{"RelativeIgnored", "share::./x:/srv/data:/srv/data", {"/srv/data"}}),
    [](const testing::TestParamInfo<DataDirsCase>& info) { return info.param.name; });
#endif

TEST_F(DataFilesTest, NotFoundNamesEveryPlaceLooked)
{
    const DataFileLookup lookup = FindDataFile("no-such-file.dat", m_bin);
    EXPECT_FALSE(lookup.Found());
    EXPECT_EQ(lookup.looked, DataFilePlaces("no-such-file.dat", m_bin));
    const std::string text = LookedPlacesText(lookup);
    for (const fs::path& place : lookup.looked)
        EXPECT_NE(text.find("\"" + PathText(place) + "\""), std::string::npos) << text;
}

TEST(DataFiles, TheRunningProgramsFolderHoldsTheTest)
{
    const fs::path folder = ProgramFolder();
    EXPECT_TRUE(fs::is_directory(folder)) << PathText(folder);
}

// Names with blanks and letters outside ASCII, which Windows would lose in
// its ANSI code page, open through the path made from the UTF-8 text.
TEST_F(DataFilesTest, UnicodeNamesOpen)
{
    const std::string name = "K\xC3\xBChlung \xE2\x84\x96 1 \xD0\xB4.case";
    const fs::path file = m_bin / PathFromText(name);
    std::ofstream(file, std::ios::binary) << "ok";
    std::ifstream in(PathFromText(PathText(m_bin) + "/" + name), std::ios::binary);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "ok");
    EXPECT_EQ(PathText(file.filename()), name);
    EXPECT_TRUE(FindDataFile(name, m_bin).Found());
}

} // namespace
